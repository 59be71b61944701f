/*
 * Hands each Object a handle slot while it is alive and raises the slot's generation on release,
 * so that Refs holding the old number read empty even after the slot is reused.
 */
#include "engine/object/Object.h"

namespace ze {

namespace {
uint64_t g_nextId = 1;
}

uint32_t HandleTable::Acquire(Object* obj) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back(Slot{});
    // The free list never holds more than there are slots: a release then never grows it.
    if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
  }
  slots_[index].obj = obj;
  return index;
}

void HandleTable::Release(uint32_t index) {
  if (index == 0) return;
  Slot& s = slots_[index];
  s.obj = nullptr;
  ++s.gen;
  free_.push_back(index);
}

size_t HandleTable::LiveCount() { return slots_.size() - 1 - free_.size(); }

void HandleTable::Reserve(size_t more) {
  if (free_.size() >= more) return;
  // With 10 slots, 3 of them free, Reserve(8) asks for room for 10 + 5 = 15.
  const size_t want = slots_.size() + (more - free_.size());
  if (slots_.capacity() < want) slots_.reserve(want);
  if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
}

Object::Object() : id_(g_nextId++) {
  handle_ = HandleTable::Acquire(this);
  gen_ = HandleTable::At(handle_).gen;
}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
  if (handle_ != 0 && HandleTable::At(handle_).gen == gen_) HandleTable::Release(handle_);
  // Zero marks the handle as given back, so the destructor can call this again after Destroy
  // without releasing twice.
  handle_ = 0;
}

}  // namespace ze
