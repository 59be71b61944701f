#pragma once
// The one live copy of a component that lives for the whole run (created in scene 0, or on
// first use): a later copy destroys its own object at once.
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

// From Awake: true when self is now the live copy (kept across scenes), false when it was a
// duplicate and its object is going.
template <class T>
bool KeepOne(T* self, Ref<T>& live) {
  if (T* other = live.get(); other && other != self) {
    GameObject::Destroy(self->gameObject());
    return false;
  }
  live = self;
  GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}

// The live copy, or a new one on an object of its own when no scene placed it.
template <class T>
T* EnsureOne(Ref<T>& live, const char* name) {
  if (T* t = live.get()) return t;
  return GameObject::Create(name)->AddComponent<T>();
}

}  // namespace ze
