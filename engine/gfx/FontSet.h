#pragma once
// The fonts text is set in: a "role" names a primary face, and a fallback
// chain of system faces stands behind every role, chosen per codepoint, so a
// line may mix Latin, Cyrillic and CJK without the caller picking fonts.
// Default faces come from Debian's fonts-noto-core, fonts-noto-cjk and
// fonts-dejavu-core; a face whose file is missing is skipped with a warning.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace ze {

class FontSet {
 public:
  struct Face {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
  };

  FontSet();  // initialises SDL_ttf (reference counted) and opens the default faces
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Maps a role ("default", "bold", a game font name) to its primary face.
  // False when the face cannot be opened; the role then uses the chain alone.
  bool SetRole(const std::string& role, const Face& face);
  // Picks the CJK faces' regional forms from a language code ("JA", "KO",
  // "CN"/"ZH", "TW"); other codes keep the current choice.
  void SetLanguage(std::string_view code);
  // Bumped whenever a change may alter how text looks, so caches can key on it.
  uint32_t Generation() const { return generation_; }
  bool HasAnyFace() const;
  // Names every face's file with its size and modification time, so text set ahead in
  // these fonts is known to still look the same.
  std::string FilesStamp() const;

  // The face that draws `cp` in `role`: the role's primary if it has the
  // glyph, else the first face of the chain that has it, else the primary.
  // -1 only when no face opened at all.
  int FaceFor(const std::string& role, char32_t cp);
  // Whether a face has a real glyph (not the missing-glyph box) for cp.
  bool Provides(int face, char32_t cp) const;
  // File and collection index of a face, for diagnostics.
  const Face* FaceInfo(int face) const;
  // A face at a pixel size, with an outline stroke of `outline` pixels
  // (0 = plain). Owned here; nullptr when the face cannot be opened.
  // Pointers stay valid until the next Trim().
  TTF_Font* Font(int face, int size, int outline = 0);
  // Closes the open sizes once there are too many; call between layouts,
  // never while holding a pointer from Font().
  void Trim();

 private:
  struct FaceSlot {
    Face face;
    TTF_Font* probe = nullptr;  // any size; glyph coverage does not depend on it
  };
  struct Mapped {
    void* data = nullptr;
    size_t size = 0;
  };
  int AddFace(const Face& face);
  // A face at a size, read from the font file mapped into memory once: every size opened
  // from the file itself would read it again through seeks and small reads.
  TTF_Font* Open(const Face& face, int size);
  int RolePrimary(const std::string& role) const;
  void Changed();

  std::unordered_map<std::string, Mapped> files_;  // by path; unmapped after every font closed
  std::vector<FaceSlot> faces_;
  std::unordered_map<std::string, int> roles_;
  std::vector<int> chain_;
  int cjkSlot_ = -1;  // chain entry holding the CJK collection, re-pointed by language
  std::unordered_map<uint64_t, int> glyphFace_;
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
  uint32_t generation_ = 1;
};

}  // namespace ze
