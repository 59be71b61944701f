#pragma once
// Base of everything that lives in a scene (objects and their components).
// Each live Object owns a slot in the handle table; Destroy releases the slot at
// once, so every Ref to it reads empty from that call on, while the memory itself
// is freed at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace ze {

class Object;
class Transform;

// The object whose handle a reference watches: the object itself, or a
// transform's GameObject (transforms live and die with their object).
inline const Object* HandleOwner(const Object* o) { return o; }
const Object* HandleOwner(const Transform* t);

struct HandleSlot {
  Object* obj = nullptr;
  uint32_t gen = 1;
};

class HandleTable {
 public:
  using Slot = HandleSlot;
  static uint32_t Acquire(Object* obj);
  static void Release(uint32_t index);
  static const Slot& At(uint32_t index) { return slots_[index]; }
  static size_t LiveCount();
  // Room for `more` handles beyond those alive, so objects made later take no allocation.
  static void Reserve(size_t more);

 private:
  static inline std::vector<Slot> slots_{Slot{}};  // slot 0 is never handed out
  static inline std::vector<uint32_t> free_;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t HandleIndex() const { return handle_; }
  uint32_t HandleGen() const { return gen_; }
  // Unique for the life of the process; used to key tweens and delayed calls.
  uint64_t InstanceId() const { return id_; }
  // False once Destroy was called on this object (or on an object it belongs to).
  bool IsAlive() const { return handle_ != 0 && HandleTable::At(handle_).gen == gen_; }

 protected:
  // Called by Destroy: releases the handle so that Refs read empty.
  void ReleaseHandle();

 private:
  uint32_t handle_ = 0;
  uint32_t gen_ = 0;
  uint64_t id_ = 0;
};

// A reference that reads empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.get()); }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p) {
      const Object* o = HandleOwner(p);
      index_ = o->HandleIndex();
      gen_ = o->HandleGen();
      if (!o->IsAlive()) ptr_ = nullptr;
    } else {
      index_ = gen_ = 0;
    }
  }
  T* get() const { return (ptr_ && HandleTable::At(index_).gen == gen_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace ze
