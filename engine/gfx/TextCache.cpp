/*
 * Pairs a list in recency order with a map from key to list node, so lookup, promotion and
 * eviction need no search through the list. The two must always hold the same keys, and bytes_ the
 * sum over the list.
 */
#include "engine/gfx/TextCache.h"

namespace ze {

const TextCache::Entry* TextCache::Find(const std::string& key) {
  auto it = map_.find(key);
  if (it == map_.end()) return nullptr;
  // Splicing relinks the node without copying it, so the iterators in map_ stay valid.
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->second;
}

const TextCache::Entry& TextCache::Put(const std::string& key, Entry entry) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= it->second->second.bytes;
    // An entry put back with the same texture keeps it; releasing it would destroy what the new
    // entry uses.
    if (it->second->second.texture != entry.texture && release_) release_(it->second->second.texture);
    order_.erase(it->second);
    map_.erase(it);
  }
  bytes_ += entry.bytes;
  order_.emplace_front(key, std::move(entry));
  map_[key] = order_.begin();
  Evict();
  return order_.front().second;
}

TextCache::Entry* TextCache::Peek(const std::string& key) {
  auto it = map_.find(key);
  return it == map_.end() ? nullptr : &it->second->second;
}

void TextCache::Evict() {
  while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    Item& last = order_.back();
    bytes_ -= last.second.bytes;
    if (release_) release_(last.second.texture);
    // The key lives in the list node, so the map entry goes first.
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
