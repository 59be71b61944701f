#include "engine/res/Resources.h"

#include <cctype>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/res/Assets.h"
#include "engine/res/Template.h"
#include "engine/sys/Log.h"

namespace ze {

namespace fs = std::filesystem;

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

namespace {
struct Index {
  std::vector<std::string> roots;
  // lower-case relative path with extension -> absolute file
  std::unordered_map<std::string, std::string> files;
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
  std::map<std::string, bool, std::less<>> missingTemplates;
};
Index& Idx() {
  static Index idx;
  return idx;
}
}  // namespace

void Resources::Init(std::vector<std::string> roots) {
  Index& idx = Idx();
  idx.roots = std::move(roots);
  idx.files.clear();
  ClearCache();
  for (const std::string& root : idx.roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      // Lexically: the walk's paths start with the root, and fs::relative would resolve
      // every component of every file through the file system.
      std::string rel = it->path().lexically_relative(root).generic_string();
      idx.files.emplace(ToLower(rel), it->path().string());
    }
  }
}

const std::vector<std::string>& Resources::Roots() { return Idx().roots; }

std::string Resources::Find(std::string_view folder, std::string_view resourcePath,
                            std::initializer_list<std::string_view> extensions) {
  std::string key = ToLower(folder);
  if (!key.empty()) key += '/';
  std::string_view p = resourcePath;
  while (!p.empty() && p.front() == '/') p.remove_prefix(1);
  if (p.find("..") != std::string_view::npos) return {};
  key += ToLower(p);
  const auto& files = Idx().files;
  for (std::string_view ext : extensions) {
    auto it = files.find(key + std::string(ext));
    if (it != files.end()) return it->second;
  }
  return {};
}

namespace {
struct Ledger {
  bool on = false;
  std::set<std::string> seen;
};
Ledger& TheLedger() {
  static Ledger l;
  return l;
}
}  // namespace

void SpriteLedger::Record(bool on) {
  TheLedger().on = on;
  if (!on) TheLedger().seen.clear();
}
void SpriteLedger::Note(std::string_view path) {
  if (TheLedger().on && !path.empty()) TheLedger().seen.insert(ToLower(path));
}
std::set<std::string> SpriteLedger::Seen() { return TheLedger().seen; }

std::string Resources::SpriteFile(std::string_view path) {
  SpriteLedger::Note(path);
  return Find("sprites", path, {".png", ".svg"});
}
std::string Resources::ClipFile(std::string_view path) { return Find("audio", path, {".wav", ".ogg", ".mp3"}); }
std::string Resources::SceneFile(std::string_view name) { return Find("scenes", name, {".json"}); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string file = Find("", path, {"", ".txt", ".json", ".xml", ".plist", ".csv"});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const Template* Resources::LoadTemplate(std::string_view path) {
  Index& idx = Idx();
  // The key is lowered into a kept buffer: a lookup of a loaded template allocates nothing.
  static std::string lowered;
  lowered.assign(path);
  for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (auto it = idx.templates.find(lowered); it != idx.templates.end()) return it->second.get();
  std::string key = lowered;
  if (idx.missingTemplates.count(key)) return nullptr;
  std::string file = Find("", path, {".json"});
  std::unique_ptr<Template> tpl;
  if (!file.empty()) tpl = Template::LoadFile(file, std::string(path));
  if (!tpl) {
    idx.missingTemplates[key] = true;
    return nullptr;
  }
  const Template* raw = tpl.get();
  idx.templates.emplace(key, std::move(tpl));
  return raw;
}

std::vector<std::pair<std::string, std::string>> Resources::ListFiles(std::string_view extension) {
  std::vector<std::pair<std::string, std::string>> out;
  std::string ext = ToLower(extension);
  for (const std::string& root : Idx().roots) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec) || ToLower(it->path().extension().string()) != ext) continue;
      // Lexically: the walk's paths start with the root, and fs::relative would resolve
      // every component of every file through the file system.
      std::string rel = it->path().lexically_relative(root).generic_string();
      rel.resize(rel.size() - ext.size());
      out.emplace_back(rel, it->path().string());
    }
  }
  return out;
}

void Resources::ClearCache() {
  Idx().templates.clear();
  Idx().missingTemplates.clear();
}

}  // namespace ze
