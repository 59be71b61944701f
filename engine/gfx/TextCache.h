#pragma once
// Least-recently-used store of rendered texts, so a label that did not change
// is not rasterised again each frame. Bounded by entry count and by pixel
// bytes; evicted textures go back through the release callback.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Bitmap.h"

namespace ze {

class TextCache {
 public:
  struct Entry {
    TextureId texture = kNoTexture;  // kNoTexture for a text with nothing to draw
    Rect rect;                       // where the texture goes, relative to the box's top-left
    size_t bytes = 0;
    uint64_t frame = 0;  // frame it was rendered in
    Bitmap pixels;        // kept until the texture moves to an atlas page
  };

  explicit TextCache(std::function<void(TextureId)> release) : release_(std::move(release)) {}
  ~TextCache() { Clear(); }
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The entry for key, marked as most recently used; nullptr when absent.
  const Entry* Find(const std::string& key);
  // Stores an entry (replacing one with the same key), then evicts the least
  // recently used ones until both limits hold again; the newest always stays.
  const Entry& Put(const std::string& key, Entry entry);
  // The entry without touching its recency, for in-place changes; nullptr when absent.
  Entry* Peek(const std::string& key);
  void Clear();
  // Every entry, most recent first.
  template <class Fn>
  void ForEach(const Fn& fn) const {
    for (const auto& [key, entry] : order_) fn(key, entry);
  }
  void SetLimits(size_t maxEntries, size_t maxBytes);
  size_t Size() const { return map_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  using Item = std::pair<std::string, Entry>;
  void Evict();

  std::function<void(TextureId)> release_;
  std::list<Item> order_;  // front = most recent
  std::unordered_map<std::string, std::list<Item>::iterator> map_;
  size_t bytes_ = 0;
  size_t maxEntries_ = 1024;
  size_t maxBytes_ = 96u << 20;
};

}  // namespace ze
