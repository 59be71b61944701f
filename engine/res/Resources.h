#pragma once
// Content lookup by resource path ("Prefab/loading", "UI/btn_play"): case-insensitive,
// without extension, across the assets folder and any extra roots (the build's
// generated assets). Pictures live under sprites/, clips under audio/, templates and
// text assets at their path, scenes under scenes/.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

class Template;

class Resources {
 public:
  // Indexes the roots (first root wins on clashes). Call again after files change.
  // With an index file (see WriteIndex) that still matches the roots, its list is taken
  // instead of walking them; one that does not match is passed over.
  static void Init(std::vector<std::string> roots, const std::string& indexFile = "");
  // Writes the current roots' files, with the modification time of every folder, to
  // `file` for Init. False (and no file) when a root holds links, whose targets a folder's
  // time does not cover.
  static bool WriteIndex(const std::string& file);
  static const std::vector<std::string>& Roots();

  // Absolute file for a resource path with one of the extensions (".png" style,
  // tried in order), or "" when none exists. `folder` is a prefix such as "sprites".
  static std::string Find(std::string_view folder, std::string_view resourcePath,
                          std::initializer_list<std::string_view> extensions);

  static std::string SpriteFile(std::string_view path);  // .png, .svg
  static std::string ClipFile(std::string_view path);    // .wav, .ogg, .mp3
  static std::string SceneFile(std::string_view sceneName);
  // Text asset (.txt, .json, .xml, .plist, .csv, or the exact name); nullopt when missing.
  static std::optional<std::string> LoadText(std::string_view path);
  // Parsed template at a resource path (cached); nullptr when there is none or it
  // does not parse (logged).
  static const Template* LoadTemplate(std::string_view path);

  // Every file under the roots with this extension, as (resource path, absolute file).
  static std::vector<std::pair<std::string, std::string>> ListFiles(std::string_view extension);

  // Forgets cached templates (tests that write content files).
  static void ClearCache();
};

std::string ToLower(std::string_view s);

}  // namespace ze
