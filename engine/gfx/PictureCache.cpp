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
  char magic[8] = {'Z', 'P', 'I', 'C', 'T', '0', '0', '1'};
  uint64_t sourceSize = 0;
  int64_t sourceMtimeNs = 0;
  int32_t width = 0, height = 0;
  uint32_t pathLength = 0;  // the source path follows the header, so a hash clash is caught
  uint32_t reserved = 0;
};

bool Stamp(const std::string& source, Header& h) {
  struct stat st {};
  if (stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  h.sourceSize = uint64_t(st.st_size);
  h.sourceMtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return true;
}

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
  if (std::memcmp(h.magic, Header{}.magic, sizeof h.magic) != 0 || h.width <= 0 || h.height <= 0 ||
      h.width > 16384 || h.height > 16384 || h.pathLength > 4096)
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
  const std::string& folder = TheFolder();
  if (folder.empty()) return;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    if (it->path().extension() != ".pict") continue;
    const std::string file = it->path().string();
    if (auto e = ReadEntry(file)) entries.emplace(file, std::move(*e));
  }
}

std::optional<Bitmap> PictureCache::Find(const std::string& source, int width, int height) {
  const std::string& folder = TheFolder();
  if (folder.empty() || width <= 0 || height <= 0) return std::nullopt;
  const std::string file = EntryFile(folder, source, width, height);
  std::optional<Entry> e;
  if (auto it = Preloaded().find(file); it != Preloaded().end()) {
    e = std::move(it->second);
    Preloaded().erase(it);
  } else {
    e = ReadEntry(file);
  }
  Header now;
  if (!e || e->source != source || !Stamp(source, now) || e->header.sourceSize != now.sourceSize ||
      e->header.sourceMtimeNs != now.sourceMtimeNs)
    return std::nullopt;
  return std::move(e->image);
}

bool PictureCache::Write(const std::string& folder, const std::string& source, int width, int height,
                         const Bitmap& image) {
  Header h;
  if (image.Empty() || !Stamp(source, h)) return false;
  h.width = image.w;
  h.height = image.h;
  h.pathLength = uint32_t(source.size());
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string file = EntryFile(folder, source, width, height);
  const std::string temp = file + ".tmp";
  {
    File f(std::fopen(temp.c_str(), "wb"), &std::fclose);
    if (!f) return false;
    const size_t bytes = image.pixels.size() * sizeof(uint32_t);
    if (std::fwrite(&h, sizeof h, 1, f.get()) != 1 ||
        std::fwrite(source.data(), 1, source.size(), f.get()) != source.size() ||
        std::fwrite(image.pixels.data(), 1, bytes, f.get()) != bytes || std::fflush(f.get()) != 0)
      return false;
  }
  return std::rename(temp.c_str(), file.c_str()) == 0;
}

}  // namespace ze
