/*
 * Opens fonts through SDL_ttf and answers which face draws a codepoint and which open font draws a
 * face at a size. Faces are only appended, so an index into faces_ keeps its meaning and serves as
 * the identifier in roles, fallback chain and both caches. A codepoint lookup goes from role to
 * primary face to chain, and its result is cached until a role or the language changes. Font files
 * are mapped into memory once and shared by the sizes opened from them, so fonts have to be closed
 * before the mappings go.
 */
#include "engine/gfx/FontSet.h"

#include <SDL2/SDL_ttf.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/sys/Log.h"

namespace ze {
namespace {

constexpr const char* kNotoDir = "/usr/share/fonts/truetype/noto/";
constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Faces inside NotoSansCJK-Regular.ttc.
constexpr int kCjkJapanese = 0, kCjkKorean = 1, kCjkSimplified = 2, kCjkTraditional = 3;
// More open sizes than any screen uses; best fit probes sizes, so old ones go.
constexpr size_t kMaxOpenFonts = 96;

}  // namespace

FontSet::FontSet() {
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf init failed: ") + TTF_GetError());
    return;
  }
  const int sans = AddFace({std::string(kNotoDir) + "NotoSans-Regular.ttf", 0});
  const int bold = AddFace({std::string(kNotoDir) + "NotoSans-Bold.ttf", 0});
  const int cjk = AddFace({kCjkFile, kCjkJapanese});
  const int dejavu = AddFace({kDejaVu, 0});
  // CJK before DejaVu so CJK punctuation and full-width forms keep CJK metrics.
  for (int f : {sans, cjk, dejavu}) {
    if (f < 0) continue;
    // Taken before the push, so it is the index this entry is about to get; it stays -1 when the
    // CJK file did not open.
    if (f == cjk) cjkSlot_ = static_cast<int>(chain_.size());
    chain_.push_back(f);
  }
  if (sans >= 0) roles_["default"] = sans;
  if (bold >= 0) roles_["bold"] = bold;
  if (chain_.empty()) Log::Error("No system font could be opened; text will not draw");
}

// The order matters: open fonts and probes read from the mapped files, so they close before
// munmap, and TTF_Quit comes last because closing a font needs the library.
FontSet::~FontSet() {
  if (!TTF_WasInit()) return;
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  for (FaceSlot& slot : faces_) {
    if (slot.probe) TTF_CloseFont(slot.probe);
  }
  for (auto& [path, m] : files_) munmap(m.data, m.size);
  TTF_Quit();
}

TTF_Font* FontSet::Open(const Face& face, int size) {
  auto it = files_.find(face.path);
  // A failed mapping is stored as an empty entry too, so later sizes go straight to opening by
  // path instead of trying to map again.
  if (it == files_.end()) {
    Mapped m;
    const int fd = open(face.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
      void* data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (data != MAP_FAILED) m = {data, size_t(st.st_size)};
    }
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) close(fd);
    it = files_.emplace(face.path, m).first;
  }
  if (!it->second.data) return TTF_OpenFontIndex(face.path.c_str(), size, face.index);
  SDL_RWops* rw = SDL_RWFromConstMem(it->second.data, int(it->second.size));
  // The 1 makes SDL_ttf close the stream with the font, or at once if opening fails; the mapped
  // bytes remain owned by files_.
  return rw ? TTF_OpenFontIndexRW(rw, 1, size, face.index) : nullptr;
}

// Returns the existing slot for a path and index already known, so setting the same face twice
// adds nothing. A face that does not open takes no slot.
int FontSet::AddFace(const Face& face) {
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].face.path == face.path && faces_[i].face.index == face.index) return static_cast<int>(i);
  }
  TTF_Font* probe = Open(face, 16);
  if (!probe) {
    Log::Warning("Font not available: " + face.path + " (" + TTF_GetError() + ")");
    return -1;
  }
  faces_.push_back({face, probe});
  return static_cast<int>(faces_.size()) - 1;
}

bool FontSet::SetRole(const std::string& role, const Face& face) {
  const int f = AddFace(face);
  if (f < 0) {
    // With its entry gone, the role resolves through RolePrimary to "default", then to the front
    // of the chain.
    roles_.erase(role);
  } else {
    roles_[role] = f;
  }
  Changed();
  return f >= 0;
}

void FontSet::SetLanguage(std::string_view code) {
  std::string c(code);
  for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  int index = -1;
  if (c == "JA" || c == "JP") index = kCjkJapanese;
  if (c == "KO" || c == "KR") index = kCjkKorean;
  if (c == "CN" || c == "ZH" || c == "ZH-CN") index = kCjkSimplified;
  if (c == "TW" || c == "ZH-TW") index = kCjkTraditional;
  // An unknown code, or a chain without a CJK entry, leaves things as they are.
  if (index < 0 || cjkSlot_ < 0) return;
  const int f = AddFace({kCjkFile, index});
  // Returning before Changed() when the face is the same keeps the caches and the generation.
  if (f < 0 || chain_[cjkSlot_] == f) return;
  chain_[cjkSlot_] = f;
  Changed();
}

bool FontSet::HasAnyFace() const { return !faces_.empty(); }

std::string FontSet::FilesStamp() const {
  std::string stamp;
  for (const FaceSlot& slot : faces_) {
    struct stat st {};
    // One unreadable file empties the whole stamp, since a partial one could match fonts that
    // differ.
    if (stat(slot.face.path.c_str(), &st) != 0) return {};
    stamp += slot.face.path + '#' + std::to_string(slot.face.index) + ' ' + std::to_string(st.st_size) + ' ' +
             std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ';';
  }
  return stamp;
}

// Drops the cached face choices, which may name a replaced face. Open fonts stay, because they are
// keyed by face index and not by role.
void FontSet::Changed() {
  glyphFace_.clear();
  ++generation_;
}

int FontSet::RolePrimary(const std::string& role) const {
  auto it = roles_.find(role);
  if (it != roles_.end()) return it->second;
  it = roles_.find("default");
  if (it != roles_.end()) return it->second;
  return chain_.empty() ? -1 : chain_.front();
}

bool FontSet::Provides(int face, char32_t cp) const {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return false;
  return TTF_GlyphIsProvided32(faces_[face].probe, cp) != 0;
}

// The pointer leads into faces_, so use it before another face is added.
const FontSet::Face* FontSet::FaceInfo(int face) const {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  return &faces_[face].face;
}

// Closes the whole cache rather than the oldest sizes; Font() reopens what is still needed.
void FontSet::Trim() {
  if (fonts_.size() < kMaxOpenFonts) return;
  for (auto& [k, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
}

int FontSet::FaceFor(const std::string& role, char32_t cp) {
  const int primary = RolePrimary(role);
  if (primary < 0) return -1;
  // Primary face in the high half, codepoint in the low: face 2 with U+0041 gives 0x200000041.
  // Roles with the same primary share entries.
  const uint64_t key = (static_cast<uint64_t>(primary) << 32) | cp;
  if (auto it = glyphFace_.find(key); it != glyphFace_.end()) return it->second;
  int chosen = primary;
  if (!TTF_GlyphIsProvided32(faces_[primary].probe, cp)) {
    for (int f : chain_) {
      if (TTF_GlyphIsProvided32(faces_[f].probe, cp)) {
        chosen = f;
        break;
      }
    }
  }
  // A codepoint no face has is cached as well, so the chain is not searched again for it.
  glyphFace_.emplace(key, chosen);
  return chosen;
}

TTF_Font* FontSet::Font(int face, int size, int outline) {
  if (face < 0 || face >= static_cast<int>(faces_.size()) || size <= 0) return nullptr;
  const auto key = std::make_tuple(face, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const Face& f = faces_[face].face;
  TTF_Font* font = Open(f, size);
  // A failure is not cached, so the next call tries again.
  if (!font) {
    Log::Warning("Font open failed: " + f.path + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  fonts_.emplace(key, font);
  return font;
}

}  // namespace ze
