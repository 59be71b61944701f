/*
 * Keeps a scene object's active state and runs its component hooks, its searches and its
 * destruction. SetActive feeds UpdateActiveState, which combines the parent's state with the
 * object's own flag, calls Awake, OnEnable or OnDisable on the components and then descends to the
 * children. Attach runs the waking hooks for a component added to an active object. Hooks may
 * change the very tree they run in, so state is read again after them. World holds the scenes,
 * registers components and receives the marks for destruction.
 */
#include "engine/object/GameObject.h"

#include <cassert>

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace ze {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
  if (rect)
    transform_ = std::make_unique<RectTransform>(this);
  else
    transform_ = std::make_unique<Transform>(this);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
  World& w = World::Get();
  Scene* scene = parent ? parent->gameObject()->scene_ : &w.ActiveScene();
  std::unique_ptr<GameObject> made = w.TakeBare(rect);
  if (made)
    made->name_ = std::move(name);
  else
    made = std::make_unique<GameObject>(std::move(name), rect);
  GameObject* g = w.Adopt(std::move(made), scene);
  if (parent) {
    w.Reparent(g, parent->gameObject());
  } else {
    g->UpdateActiveState(scene->active);
  }
  return g;
}

RectTransform* GameObject::rectTransform() const {
  return transform_->IsRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
}

Scene* GameObject::scene() const { return scene_; }

GameObject* GameObject::parentObject() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  Transform* t = transform_->Find(path);
  // Transform::Find returns its starting point for an empty path, which counts here as no match.
  return t && t != transform_.get() ? t->gameObject() : nullptr;
}

GameObject* GameObject::GetChild(int index) const {
  Transform* t = transform_->GetChild(index);
  return t ? t->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  GameObject* p = parentObject();
  // A root takes its scene's state, and having no scene counts as inactive. Under a hidden parent,
  // SetActive(true) only records the flag; the hooks wait until the parent is shown.
  UpdateActiveState(p ? p->activeInHierarchy_ : (scene_ && scene_->active));
}

void GameObject::UpdateActiveState(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !constructing_ && IsAlive();
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = World::Get();
  // Indices, not iterators: hooks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive()) continue;
    if (now) {
      // Awake runs once per component, while enableCalled_ pairs each OnEnable with one OnDisable.
      // The flags are set before the hook, so a nested call from inside it does not run it again.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!activeInHierarchy_) return;  // Awake hid its own object
      }
      if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        w.Enlist(c);
        c->OnEnable();
        // The nested call that hid the object has already handled its components and children;
        // going on would enable components of a hidden object.
        if (!activeInHierarchy_) return;
      }
    } else {
      w.StopRoutines(c);
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        w.Delist(c);
        c->OnDisable();
        if (activeInHierarchy_) return;  // OnDisable showed it again
      }
    }
  }
  // The children as handles (hooks may destroy or move them), on one stack kept for every
  // call, so a change of state costs no allocation once it has grown.
  static std::vector<Ref<GameObject>> kids = [] {
    std::vector<Ref<GameObject>> v;
    v.reserve(1024);
    return v;
  }();
  // Nested calls push above this call's range and cut back to their own base. With 3 children at
  // base 0, a child with 2 of its own uses places 3 and 4, then resizes to 3.
  const size_t base = kids.size();
  for (Transform* t : transform_->children()) kids.emplace_back(t->gameObject());
  const size_t end = kids.size();
  // activeInHierarchy_ is read afresh for each child, since a hook in one may hide this object.
  // Children destroyed or moved away meanwhile are skipped.
  for (size_t i = base; i < end; ++i)
    if (GameObject* k = kids[i].get(); k && k->parentObject() == this) k->UpdateActiveState(activeInHierarchy_);
  kids.resize(base);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  World::Get().RegisterComponent(raw);
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may hide the object, or destroy or disable the component. It may also hide and show
    // the object again, in which case UpdateActiveState has already enabled the component and set
    // enableCalled_.
    if (activeInHierarchy_ && raw->IsAlive() && raw->enabled_ && !raw->enableCalled_) {
      raw->enableCalled_ = true;
      World::Get().Enlist(raw);
      raw->OnEnable();
    }
  }
}

Component* GameObject::AddComponentDetached(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  World::Get().RegisterComponent(raw);
  return raw;
}

void GameObject::ReleaseTree() {
  if (!IsAlive()) return;
  const uint64_t id = InstanceId();
  // Releasing first makes IsAlive false, so a repeated call stops at the guard above.
  ReleaseHandle();
  TweenManager::KillOwner(id, false);
  for (auto& c : components_)
    if (c->IsAlive()) World::Get().MarkDestroyed(c.get());
  for (Transform* t : transform_->children()) t->gameObject()->ReleaseTree();
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (Transform* t : transform_->children()) t->gameObject()->SetSceneRecursive(s);
}

void GameObject::ForEach(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  World::Get().ForEachObject(fn, includeInactive);
}

static GameObject* FindByName(Transform* t, std::string_view name) {
  GameObject* g = t->gameObject();
  // An inactive object hides its whole subtree from this search.
  if (!g->IsAlive() || !g->activeInHierarchy()) return nullptr;
  if (g->name() == name) return g;
  for (Transform* ch : t->children())
    if (GameObject* f = FindByName(ch, name)) return f;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  World& w = World::Get();
  Scene* scenes[] = {&w.ActiveScene(), &w.PersistentScene()};
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (Scene* s : scenes)
      for (Transform* r : s->roots)
        if (GameObject* g = FindByName(r, nameOrPath)) return g;
    return nullptr;
  }
  // "/Canvas" holds a slash and so matches roots only, while "Canvas" is looked for at any depth.
  if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  size_t slash = nameOrPath.find('/');
  std::string_view rootName = nameOrPath.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  for (Scene* s : scenes)
    for (Transform* r : s->roots) {
      GameObject* g = r->gameObject();
      if (!g->IsAlive() || g->name() != rootName) continue;
      Transform* t = rest.empty() ? r : r->Find(rest);
      // An inactive match does not end the search: a later root of the same name may still lead to
      // an active one.
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
  out.clear();
  ForEach([&](GameObject* g) {
    if (g->tag_ == tag) out.push_back(g);
    return true;
  }, false);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEach([&](GameObject* g) {
    if (g->tag_ == tag) found = g;
    return !found;
  }, false);
  return found;
}

void GameObject::Destroy(Object* target, float delay) {
  if (!target || !target->IsAlive()) return;
  World& w = World::Get();
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    if (delay > 0) w.DestroyLater(g, delay); else w.MarkDestroyed(g);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (delay > 0) w.DestroyLater(c, delay); else w.MarkDestroyed(c);
  }
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  // The whole tree moves, so passing a child takes its root and siblings along.
  GameObject* root = obj->transform_->root()->gameObject();
  World::Get().MoveToPersistent(root);
}

}  // namespace ze
