/*
 * Keeps pixel entries on disk, one file per picture size or text, and serves them back after
 * checking that they belong to the request. WriteEntry produces the files for both kinds;
 * ReadEntry parses them, in bulk for Preload or singly for TakeEntry. Find and FindText both go
 * through TakeEntry, which removes an entry from the preloaded map as it hands it out. A picture
 * must then still match its source file's stamp, while a text is matched by name alone. The
 * folder, the map and the count of waiting texts are process-wide, and with no folder set every
 * lookup comes back empty.
 */
#include "engine/gfx/PictureCache.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ze {
namespace {

std::string& TheFolder() {
  static std::string folder;
  return folder;
}


// Entry layout: this header, then width * height RGBA pixels.
struct Header {
  // ReadEntry rejects a file whose first eight bytes differ, so changing this tag retires every
  // entry written before.
  char magic[8] = {'Z', 'P', 'I', 'C', 'T', '0', '0', '2'};
  uint64_t sourceSize = 0;
  int64_t sourceMtimeNs = 0;
  int32_t width = 0, height = 0;
  uint32_t pathLength = 0;  // the source's name follows the header, so a hash clash is caught
  float offsetX = 0, offsetY = 0;  // a text's placement in its box
  uint32_t reserved = 0;
};

// A text entry's name: the key and the fonts, apart from any file path.
std::string TextName(const std::string& key, const std::string& fonts) {
  // The length is explicit and must cover both marker bytes (1 + 4 + 1 = 6); IsText compares the
  // same six bytes.
  std::string name("\x01text\x01", 6);
  name += fonts;
  name += '\x01';
  name += key;
  return name;
}

// Fills only the size and time fields; false for a missing source or one that is not a regular
// file. A time of 2 s and 5 ns becomes 2000000005.
bool Stamp(const std::string& source, Header& h) {
  struct stat st {};
  if (stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  h.sourceSize = uint64_t(st.st_size);
  h.sourceMtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

// The result names the entry's file, so a change here makes existing entries unfindable.
// Multiplication wraps modulo 2^64.
uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

struct Entry {
  Header header;
  std::string source;
  Bitmap image;
};

std::optional<Entry> ReadEntry(const std::string& file) {
  File f(std::fopen(file.c_str(), "rb"), &std::fclose);
  Entry e;
  if (!f || std::fread(&e.header, sizeof e.header, 1, f.get()) != 1) return std::nullopt;
  const Header& h = e.header;
  // Checked before anything is allocated from the header: the name stays within 1 MiB and the
  // pixels within 16384 x 16384 x 4 bytes = 1 GiB.
  if (std::memcmp(h.magic, Header{}.magic, sizeof h.magic) != 0 || h.width <= 0 || h.height <= 0 ||
      h.width > 16384 || h.height > 16384 || h.pathLength > (1u << 20))
    return std::nullopt;
  e.source.resize(h.pathLength);
  if (std::fread(e.source.data(), 1, e.source.size(), f.get()) != e.source.size()) return std::nullopt;
  e.image = Bitmap(h.width, h.height);
  const size_t bytes = e.image.pixels.size() * sizeof(uint32_t);
  if (std::fread(e.image.pixels.data(), 1, bytes, f.get()) != bytes) return std::nullopt;
  return e;
}

// Entries read by Preload, by entry file; taken out by Find.
std::unordered_map<std::string, Entry>& Preloaded() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}
// Number of text entries in Preloaded(). It has to change together with the map, because
// HoldsTexts answers from it alone.
size_t& PreloadedTexts() {
  static size_t n = 0;
  return n;
}
bool IsText(const std::string& name) { return name.compare(0, 6, "\x01text\x01") == 0; }

}  // namespace

namespace {
// `width` and `height` only go into the file name; the header records the image's real size, which
// is what ReadEntry allocates from. Texts pass 0 x 0.
bool WriteEntry(const std::string& folder, const std::string& name, int width, int height, Header h,
                const Bitmap& image) {
  if (image.Empty()) return false;
  h.width = image.w;
  h.height = image.h;
  h.pathLength = uint32_t(name.size());
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string file = PictureCache::EntryFile(folder, name, width, height);
  const std::string temp = file + ".tmp";
  {
    File f(std::fopen(temp.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    const size_t bytes = image.pixels.size() * sizeof(uint32_t);
    // The flush is tested because the closing done by File discards its result. The block ends
    // before the rename, so the file is closed by then.
    if (std::fwrite(&h, sizeof h, 1, f.get()) != 1 || std::fwrite(name.data(), 1, name.size(), f.get()) != name.size() ||
        std::fwrite(image.pixels.data(), 1, bytes, f.get()) != bytes || std::fflush(f.get()) != 0)
      return false;
  }
  return std::rename(temp.c_str(), file.c_str()) == 0;
}

// The entry of `name`, from those read ahead or else from its file.
std::optional<Entry> TakeEntry(const std::string& name, int width, int height) {
  const std::string& folder = TheFolder();
  if (folder.empty()) return std::nullopt;
  const std::string file = PictureCache::EntryFile(folder, name, width, height);
  std::optional<Entry> e;
  // A preloaded entry is moved out and erased, so a second request for a picture reads its file
  // again, and a second request for a text gets nothing.
  if (auto it = Preloaded().find(file); it != Preloaded().end()) {
    e = std::move(it->second);
    Preloaded().erase(it);
    if (IsText(e->source)) --PreloadedTexts();
  } else if (!IsText(name)) {
    e = ReadEntry(file);
  }
  // Two names with the same hash and size share a file name; the stored name tells them apart.
  if (!e || e->source != name) return std::nullopt;
  return e;
}
}  // namespace

void PictureCache::SetFolder(std::string folder) { TheFolder() = std::move(folder); }
const std::string& PictureCache::Folder() { return TheFolder(); }

std::string PictureCache::EntryFile(const std::string& folder, const std::string& source, int width, int height) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.pict",
                static_cast<unsigned long long>(Fnv1a(source)), width, height);
  return (std::filesystem::path(folder) / name).string();
}

void PictureCache::Preload() {
  auto& entries = Preloaded();
  entries.clear();
  PreloadedTexts() = 0;
  const std::string& folder = TheFolder();
  if (folder.empty()) return;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    // This also passes over leftovers of WriteEntry, whose extension is ".tmp".
    if (it->path().extension() != ".pict") continue;
    const std::string file = it->path().string();
    if (auto e = ReadEntry(file)) {
      if (IsText(e->source)) ++PreloadedTexts();
      entries.emplace(file, std::move(*e));
    }
  }
}

std::optional<Bitmap> PictureCache::Find(const std::string& source, int width, int height) {
  if (TheFolder().empty() || width <= 0 || height <= 0) return std::nullopt;
  std::optional<Entry> e = TakeEntry(source, width, height);
  Header now;
  // The source is stamped again at lookup, so an edit after Preload still rejects the entry.
  if (!e || !Stamp(source, now) || e->header.sourceSize != now.sourceSize ||
      e->header.sourceMtimeNs != now.sourceMtimeNs)
    return std::nullopt;
  return std::move(e->image);
}


bool PictureCache::Write(const std::string& folder, const std::string& source, int width, int height,
                         const Bitmap& image) {
  Header h;
  return Stamp(source, h) && WriteEntry(folder, source, width, height, h, image);
}

bool PictureCache::HoldsTexts() { return PreloadedTexts() > 0; }

std::optional<PictureCache::Text> PictureCache::FindText(const std::string& key, const std::string& fonts) {
  // Testing the count first spares building and hashing the name once all texts are taken.
  if (TheFolder().empty() || !HoldsTexts()) return std::nullopt;
  std::optional<Entry> e = TakeEntry(TextName(key, fonts), 0, 0);
  if (!e) return std::nullopt;
  return Text{std::move(e->image), {e->header.offsetX, e->header.offsetY}};
}

bool PictureCache::WriteText(const std::string& folder, const std::string& key, const std::string& fonts,
                             const Bitmap& image, Vector2 offset) {
  Header h;
  h.offsetX = offset.x;
  h.offsetY = offset.y;
  return WriteEntry(folder, TextName(key, fonts), 0, 0, h, image);
}

}  // namespace ze
