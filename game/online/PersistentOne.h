#pragma once
// The one live instance of a component kept across scenes (downloads, support, the
// remote switch): scene 0 may open again and bring another, which gives way.
#include "engine/object/GameObject.h"

namespace ze {

// Call from Awake. False when another instance lives; this one's object is then removed.
template <class T>
bool AdoptPersistentOne(Ref<T>& current, T* self) {
  if (T* live = current.get(); live && live != self) {
    GameObject::Destroy(self->gameObject());
    return false;
  }
  current = self;
  GameObject::DontDestroyOnLoad(self->gameObject());
  return true;
}

// The live instance; else one found in the scenes; else a new object named `name`.
template <class T>
T& FindOrMakePersistentOne(Ref<T>& current, const char* name) {
  if (T* live = current.get()) return *live;
  T* found = GameObject::FindObjectOfType<T>(true);
  if (!found) found = GameObject::Create(name)->template AddComponent<T>();
  current = found;
  GameObject::DontDestroyOnLoad(found->gameObject());
  return *found;
}

}  // namespace ze
