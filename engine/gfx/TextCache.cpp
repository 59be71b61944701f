#include "engine/gfx/TextCache.h"

namespace ze {

const TextCache::Entry* TextCache::Find(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->second;
}

const TextCache::Entry& TextCache::Put(const std::string& key, const Entry& entry) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= it->second->second.bytes;
    if (it->second->second.texture != entry.texture && release_) release_(it->second->second.texture);
    order_.erase(it->second);
    map_.erase(it);
  }
  order_.emplace_front(key, entry);
  map_[key] = order_.begin();
  bytes_ += entry.bytes;
  Evict();
  return order_.front().second;
}

void TextCache::Evict() {
  while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    Item& last = order_.back();
    bytes_ -= last.second.bytes;
    if (release_) release_(last.second.texture);
    map_.erase(last.first);
    order_.pop_back();
  }
}

void TextCache::Clear() {
  for (Item& item : order_) {
    if (release_) release_(item.second.texture);
  }
  order_.clear();
  map_.clear();
  bytes_ = 0;
}

void TextCache::SetLimits(size_t maxEntries, size_t maxBytes) {
  maxEntries_ = maxEntries > 0 ? maxEntries : 1;
  maxBytes_ = maxBytes;
  Evict();
}

}  // namespace ze
