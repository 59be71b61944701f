#pragma once
// A scene object: name, tag, own active flag, a transform, components, children.
// Objects are owned by their parent (roots by their scene). Destroy releases every
// handle at once and frees the memory at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace ze {

class Scene;
class Template;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject", bool rect = false);
  ~GameObject() override;

  // Creates an object in the active scene (or under `parent`).
  static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_.get(); }
  RectTransform* rectTransform() const;
  Scene* scene() const;

  // Components. AddComponent on an active object runs Awake and OnEnable at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponentRaw(std::unique_ptr<Component> c) { Component* r = c.get(); Attach(std::move(c)); return r; }
  // Builds the component without running Awake/OnEnable; used by the content loader,
  // which sets fields first and activates the whole tree afterwards.
  Component* AddComponentDetached(std::unique_ptr<Component> c);

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents<T>(out);
    return out;
  }
  template <class T> void AppendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Self first, then parents up to the root. Only active objects unless asked.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parentObject())
      if (includeInactive || g->activeInHierarchy())
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  // Depth-first, self first, children in order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into a kept list (cleared first), so a frame that asks makes no new list.
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const;
  GameObject* FindChild(std::string_view path) const;  // relative path "A/B"
  GameObject* GetChild(int index) const;              // nullptr when out of range
  int childCount() const { return transform_->childCount(); }

  // Finds an active object by name or by absolute path ("Canvas/NeedBuyCus1").
  static GameObject* Find(std::string_view nameOrPath);
  // Active objects with this tag, depth-first over the active scene's roots in
  // order, then the persistent objects.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The same into a kept list (its room reused).
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
  static GameObject* FindWithTag(std::string_view tag);
  // Components of a type in the active and persistent scenes, depth-first in
  // hierarchy order (active objects unless asked).
  template <class T> static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEach([&](GameObject* g) { return !(found = g->GetComponent<T>()); }, includeInactive);
    return found;
  }
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEach([&](GameObject* g) { g->AppendComponents<T>(out); return true; }, includeInactive);
    return out;
  }
  static void ForEach(const std::function<bool(GameObject*)>& fn, bool includeInactive);

  // Copies: an object from a template or another object, named name + "(Clone)".
  static GameObject* Instantiate(const Template* tpl, Transform* parent = nullptr);
  static GameObject* Instantiate(const Template* tpl, Vector3 position, Transform* parent);
  // Builds copies of a template ahead, so that up to `count` later Instantiates of it in
  // this scene take a ready tree instead of building one in their frame (no parsing, no
  // allocation). A taken copy wakes exactly as a fresh one would; spares left when the
  // active scene changes are dropped.
  static void Prepare(const Template* tpl, int count);
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent);

  // Destroys an object (with its children) or a component at the end of the frame,
  // or after `delay` seconds of scaled time. Handles read empty from the call on.
  static void Destroy(Object* target, float delay = 0);
  static void Destroy(const Ref<GameObject>& target, float delay = 0) { Destroy(target.get(), delay); }
  static void DontDestroyOnLoad(GameObject* obj);
  bool IsPersistent() const { return persistent_; }

  // Where this object came from, for copies of scene objects.
  const void* sourceNode = nullptr;          // its node in sourceFile
  const Template* sourceFile = nullptr;      // the file it was built from
  const Template* sourceTemplate = nullptr;  // set on a template copy's root

 private:
  friend class Transform;
  friend class World;
  friend class SceneManager;
  friend class ContentLoader;
  friend class TreeBuilder;
  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveState(bool parentActive);
  void ReleaseTree();
  void SetSceneRecursive(Scene* s);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    AppendComponents<T>(out);
    for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once attached under an active scene root
  bool persistent_ = false;
  bool destroyPending_ = false;
  bool constructing_ = false;  // part of a tree the loader is still building
  Scene* scene_ = nullptr;     // the scene this object belongs to
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t worldIndex_ = 0;       // place in World's object table
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return owner_->GetComponentsInChildren<T>(inc);
}

}  // namespace ze

