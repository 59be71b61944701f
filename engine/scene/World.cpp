/*
 * Runs the frame and owns the scenes, objects and routines in it. Step calls starts, updates,
 * routines and tweens in a fixed order, while Enlist and Delist keep the list of updating
 * components sorted by serial, even during a walk. Destruction has two stages: MarkDestroyed ends
 * the handle at once, and FlushDestroys later runs the hooks and frees the memory. Scene switches
 * build on that, making the new scene active before the old one is destroyed. Spare trees wait in
 * an inactive scene of their own, tied to the active scene, until TakeSpare moves one out.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/ContentLoader.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiOrder.h"

namespace ze {

World& World::Get() {
  static World w;
  return w;
}

World::World() {
  // Kept outside scenes_, so a scene switch does not destroy what it holds.
  persistent_.name = "DontDestroyOnLoad";
  persistent_.active = true;
  persistent_.persistent = true;
  // Room for a busy level's frame lists, so they do not grow while it plays.
  updating_.reserve(4096);
  pending_.reserve(1024);
  for (auto* objs : {&destroyedObjects_, &keptObjects_}) objs->reserve(1024);
  for (auto* comps : {&destroyedComponents_, &keptComponents_}) comps->reserve(4096);
  routines_.reserve(256);
  delayed_.reserve(256);
  ReplaceActiveScene("Untitled", -1);
}

void World::Step(float realDt) {
  inFrame_ = true;
  Time::BeginFrame(realDt);
  if (inputHook) inputHook();
  RunStarts();
  WalkUpdating(&Component::Update);
  scheduler_.Run();
  RunRoutines();
  TweenManager::Update(Time::deltaTime, Time::unscaledDeltaTime);
  WalkUpdating(&Component::LateUpdate);
  AudioDevice::Get().Update(Time::unscaledDeltaTime);
  MainThreadDispatcher::RunPending();
  // Delayed destroys fall due on scaled time.
  if (!delayed_.empty()) {
    for (size_t i = 0; i < delayed_.size();) {
      Delayed d = delayed_[i];
      if (Time::time >= d.due) {
        delayed_.erase(delayed_.begin() + long(i));
        // A target that died before its time reads as null here and is skipped.
        if (Object* t = d.target.get()) {
          if (d.isObject) MarkDestroyed(static_cast<GameObject*>(t));
          else MarkDestroyed(static_cast<Component*>(t));
        }
      } else {
        ++i;
      }
    }
  }
  // Clears this frame's destroyed objects before a scene switch; the second flush takes those
  // destroyed while the new scene wakes.
  FlushDestroys();
  if (sceneActivationHook) sceneActivationHook();
  FlushDestroys();
  PlayerPrefs::EndFrame();
  inFrame_ = false;
}

namespace {
enum : uint8_t { kUnlisted = 0, kPending = 1, kUpdating = 2 };

// A transform stands once in its parent's (or its scene's) list. The search starts at the
// end, where the children that come and go (spawned, taken from a pool) stand.
template <class List> void Unlist(List& list, Transform* t) {
  // Going through next(it) turns the reverse position into the forward one: in [a, b, c], with it
  // at b, it.base() is c and next(it).base() is b. A transform not in the list changes nothing.
  auto it = std::find(list.rbegin(), list.rend(), t);
  if (it != list.rend()) list.erase(std::next(it).base());
}
}  // namespace

bool World::BySerial(const Component* a, const Component* b) { return a->serial_ < b->serial_; }

// Starts run in creation order. Components enabled during these Starts wait for the next
// frame, as new ones do; an entry whose component was disabled since is stale and skipped.
void World::RunStarts() {
  // New entries land past n, so the sort and the final erase touch only the first n.
  const size_t n = pending_.size();
  if (!n) return;
  std::sort(pending_.begin(), pending_.begin() + long(n), BySerial);
  for (size_t i = 0; i < n; ++i) {
    Component* c = pending_[i];
    // A component disabled and enabled again before its Start has two entries; the first one
    // handled sets started_, and the second is skipped here.
    if (c->listed_ != kPending || c->started_ || !c->enableCalled_ || !c->IsAlive()) continue;
    c->listed_ = kUnlisted;
    // Set before Enlist, which chooses the list by it. Enlisting before Start lets a Start that
    // disables its own component take it off again.
    c->started_ = true;
    Enlist(c);
    c->Start();
  }
  pending_.erase(pending_.begin(), pending_.begin() + long(n));
}

void World::WalkUpdating(void (Component::*hook)()) {
  walking_ = true;
  for (walkCursor_ = 0; walkCursor_ < updating_.size(); ++walkCursor_) {
    Component* c = updating_[walkCursor_];
    // A component destroyed during the walk stays listed until FlushDestroys, so it must be passed
    // over here.
    if (c->IsAlive()) (c->*hook)();
  }
  walking_ = false;
}

void World::Enlist(Component* c) {
  if (c->listed_ != kUnlisted) return;
  if (!c->started_) {
    c->listed_ = kPending;
    pending_.push_back(c);
    return;
  }
  // A canvas has nothing to do each frame: once started it stays off the walk, so showing
  // and hiding one (a flying dish's holder) does not shift the list.
  if (c->roles_ & Component::kRoleCanvas) return;
  c->listed_ = kUpdating;
  // A component made this frame comes after every listed one: its place is the end, found
  // without probing the list.
  auto it = updating_.empty() || BySerial(updating_.back(), c)
                ? updating_.end()
                : std::lower_bound(updating_.begin(), updating_.end(), c, BySerial);
  const size_t at = size_t(it - updating_.begin());
  updating_.insert(it, c);
  // With the cursor at 3, an insert at 1 pushes the current component to 4 and the cursor follows,
  // so it is not run twice. An insert beyond the cursor is still reached in this pass.
  if (walking_ && at <= walkCursor_) ++walkCursor_;
}

void World::Delist(Component* c) {
  if (c->listed_ == kUpdating) {
    // The binary search relies on a serial not changing while its component is listed.
    auto it = std::lower_bound(updating_.begin(), updating_.end(), c, BySerial);
    if (it != updating_.end() && *it == c) {
      // Removing index 3 with the cursor at 3 sets the cursor to 2, and the loop's ++ then lands
      // on the component that moved into 3.
      const size_t at = size_t(it - updating_.begin());
      updating_.erase(it);
      // Unsigned wrap is intended: the pass's ++ brings the cursor back to `at`.
      if (walking_ && at <= walkCursor_) --walkCursor_;
    }
  }
  // A pending entry stays in pending_ and is recognised as stale by this value.
  c->listed_ = kUnlisted;
}

void World::RunRoutines() {
  inRoutines_ = true;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].dead) continue;
    // The handle is copied because a step may start routines and move the vector's storage;
    // entries are reached again by index.
    Routine::Handle h = routines_[i].h;
    if (!Routine::Ready(h)) continue;
    Routine::Step(h);
    if (h.promise().done) routines_[i].dead = true;
  }
  inRoutines_ = false;
  bool any = false;
  for (auto& r : routines_)
    if (r.dead) {
      Routine::DestroyChain(r.h);
      r.h = {};
      any = true;
    }
  if (any)
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return r.dead; }),
                    routines_.end());
}

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  const uint64_t id = nextRoutineId_++;
  // Listed before the first step, so the body can be stopped through its owner while it runs.
  routines_.push_back({owner, id, h, false});
  // The body runs at once up to its first wait.
  Routine::Step(h);
  if (h.promise().done) {
    // Ended without waiting; the entry is reclaimed by the next pass.
    for (auto& r : routines_)
      if (r.id == id) r.dead = true;
    // Inside a routine pass, erasing would shift the entries that RunRoutines counts through, so
    // there the entry is only marked.
    if (!inRoutines_) {
      Routine::DestroyChain(h);
      routines_.erase(std::find_if(routines_.begin(), routines_.end(), [id](auto& r) { return r.id == id; }));
    }
    return {};
  }
  return {id};
}

// A stopped routine's frame is freed after the routine pass, never while it runs.
void World::StopRoutine(Component* owner, RoutineHandle h) {
  for (auto& r : routines_)
    if (r.id == h.id && r.owner == owner) r.dead = true;
}

void World::StopRoutines(const Component* owner) {
  for (auto& r : routines_)
    if (r.owner == owner) r.dead = true;
}

size_t World::RoutineCount() const {
  size_t n = 0;
  for (auto& r : routines_) n += !r.dead;
  return n;
}

// --- objects

GameObject* World::Adopt(std::unique_ptr<GameObject> obj, Scene* scene) {
  GameObject* g = obj.get();
  // FreeObject uses this to find the object without a search; it must equal the object's place in
  // objects_.
  g->worldIndex_ = objects_.size();
  g->scene_ = scene;
  objects_.push_back(std::move(obj));
  scene->roots.push_back(g->transform());
  return g;
}

TransformList& World::RootList(const GameObject* obj) {
  Scene* s = obj->scene_ ? obj->scene_ : active_;
  return s->roots;
}

void World::Reparent(GameObject* obj, GameObject* newParent) {
  Transform* t = obj->transform();
  auto& from = t->parent_ ? t->parent_->children_ : RootList(obj);
  Unlist(from, t);
  if (newParent) {
    t->parent_ = newParent->transform();
    newParent->transform()->children_.push_back(t);
    t->ParentChanged();
    if (obj->scene_ != newParent->scene_) obj->SetSceneRecursive(newParent->scene_);
    // The new parent's state decides whether the object is active; it is applied once the lists
    // and the scene agree.
    obj->UpdateActiveState(newParent->activeInHierarchy_);
  } else {
    t->parent_ = nullptr;
    t->ParentChanged();
    if (obj->scene_ == nullptr) obj->SetSceneRecursive(active_);
    obj->scene_->roots.push_back(t);
    obj->UpdateActiveState(obj->scene_->active);
  }
}

// Expects a root: the transform is taken out of a scene's root list, and any parent link is left
// as it is.
void World::MoveToPersistent(GameObject* root) {
  if (root->scene_ == &persistent_) return;
  auto& from = RootList(root);
  Unlist(from, root->transform());
  root->SetSceneRecursive(&persistent_);
  persistent_.roots.push_back(root->transform());
  root->UpdateActiveState(true);
}

void World::RegisterComponent(Component* c) {
  // Serials count upwards, so their order is the order of creation or, for a spare, of being
  // taken.
  c->serial_ = nextSerial_++;
  c->worldSlot_ = components_.size();
  components_.push_back(c);
}


void World::MarkDestroyed(GameObject* obj) {
  if (!obj->IsAlive()) return;
  obj->ReleaseTree();
  destroyedObjects_.push_back(obj);
}

void World::MarkDestroyed(Component* c) {
  if (!c->IsAlive()) return;
  const uint64_t id = c->InstanceId();
  c->ReleaseHandle();
  // Calls, routines and tweens stop at once, though the component's memory stays until
  // FlushDestroys.
  scheduler_.CancelAll(c);
  StopRoutines(c);
  TweenManager::KillOwner(id, false);
  destroyedComponents_.push_back(c);
}

// At time 12 with a delay of 1.5 the object goes in the first frame whose time reaches 13.5. The
// Ref lets it die earlier by other means.
void World::DestroyLater(GameObject* obj, float delay) {
  delayed_.push_back({Ref<Object>(obj), true, Time::time + delay});
}

void World::DestroyLater(Component* c, float delay) {
  delayed_.push_back({Ref<Object>(c), false, Time::time + delay});
}

void World::RunDestroyHooks(GameObject* g) {
  for (size_t i = 0; i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (c->enableCalled_) {
      // Cleared before the call, so each hook runs once even if the object is visited again as
      // part of its parent's tree.
      c->enableCalled_ = false;
      World::Get().Delist(c);
      c->OnDisable();
    }
    if (c->awoken_) {
      c->awoken_ = false;
      c->OnDestroy();
    }
  }
  for (size_t i = 0; i < g->transform()->children().size(); ++i)
    RunDestroyHooks(g->transform()->children()[i]->gameObject());
}

void World::FlushDestroys() {
  // Hooks may destroy more, so rounds repeat until both lists stay empty.
  while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
    // The lists trade places with kept empty ones, so a frame's destroys allocate nothing.
    std::vector<GameObject*> objs = std::move(keptObjects_);
    std::vector<Component*> comps = std::move(keptComponents_);
    objs.clear();
    comps.clear();
    objs.swap(destroyedObjects_);
    comps.swap(destroyedComponents_);
    for (Component* c : comps) {
      // Components of destroyed objects go with their object below.
      bool ownerGoes = !c->owner_->IsAlive();
      if (ownerGoes) continue;
      if (c->enableCalled_) { c->enableCalled_ = false; Delist(c); c->OnDisable(); }
      if (c->awoken_) { c->awoken_ = false; c->OnDestroy(); }
    }
    for (GameObject* g : objs) RunDestroyHooks(g);
    // Nothing below calls game code: drop the pointers, then free.
    auto dead = [](Component* c) { return !c->IsAlive(); };
    // Slots are emptied rather than erased, so the worldSlot_ of other components stays right.
    for (Component* c : comps)
      if (c->owner_->IsAlive() && components_[c->worldSlot_] == c) components_[c->worldSlot_] = nullptr, ++freedSlots_;
    for (GameObject* g : objs) FreeSlots(g);
    // Packing waits until more than 64 slots and over half of them are empty: 65 of 120 packs (130
    // > 120), 65 of 200 does not.
    if (freedSlots_ > 64 && 2 * freedSlots_ > components_.size()) {
      components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
      for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldSlot_ = i;
      freedSlots_ = 0;
    }
    // The frame lists must hold no freed component, whatever path its hooks took.
    updating_.erase(std::remove_if(updating_.begin(), updating_.end(), dead), updating_.end());
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), dead), pending_.end());
    // Freeing comes after the sweeps above, which still call IsAlive on these components.
    for (Component* c : comps) {
      if (!c->owner_->IsAlive()) continue;
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    for (GameObject* g : objs) DestroyNow(g);
    objs.clear();
    comps.clear();
    keptObjects_ = std::move(objs);
    keptComponents_ = std::move(comps);
  }
}

void World::FreeSlots(GameObject* g) {
  for (auto& c : g->components_)
    if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c.get()) {
      components_[c->worldSlot_] = nullptr;
      ++freedSlots_;
    }
  for (Transform* ch : g->transform()->children()) FreeSlots(ch->gameObject());
}

void World::DestroyNow(GameObject* obj) {
  Transform* t = obj->transform();
  auto& list = t->parent_ ? t->parent_->children_ : RootList(obj);
  Unlist(list, t);
  FreeObject(obj);
}

void World::FreeObject(GameObject* obj) {
  for (Transform* ch : obj->transform()->children()) FreeObject(ch->gameObject());
  // Read after the children are freed, because that can move this object: with the parent last at
  // 5 and a child at 2, freeing the child swaps the parent into 2.
  const size_t i = obj->worldIndex_;
  if (i != objects_.size() - 1) {
    objects_[i].swap(objects_.back());
    objects_[i]->worldIndex_ = i;
  }
  objects_.pop_back();
}

void World::DestroyScene(Scene& s) {
  TransformList roots = s.roots;
  for (Transform* r : roots) MarkDestroyed(r->gameObject());
  // Flushed at once, so the caller may erase the scene right after.
  FlushDestroys();
}

// --- scenes

void World::SetCanvasSize(Vector2 s) {
  if (s.x == canvasSize_.x && s.y == canvasSize_.y) return;
  canvasSize_ = s;
  for (auto& scene : scenes_)
    for (Transform* r : scene->roots) r->ParentChanged();
  for (Transform* r : persistent_.roots) r->ParentChanged();
}

// --- spares

void World::PrepareSpares(const Template* tpl, int count) {
  if (spareScene_ && sparesFor_ != active_) DropSpares();
  if (!spareScene_) {
    spareScene_ = CreateLoadingScene("spares", -1);
    sparesFor_ = active_;
  }
  auto it = std::find_if(spares_.begin(), spares_.end(), [tpl](auto& e) { return e.tpl == tpl; });
  if (it == spares_.end()) it = spares_.insert(spares_.end(), {tpl, {}, 0});
  it->wanted = std::max(it->wanted, count);
  std::vector<GameObject*>& list = it->list;
  if (count > int(list.size())) list.reserve(size_t(count));
  while (int(list.size()) < count) {
    GameObject* g = ContentLoader::BuildSpare(*tpl, *spareScene_);
    if (!g) break;
    list.push_back(g);
  }
}

int World::SpareCount(const Template* tpl) const {
  if (!spareScene_ || sparesFor_ != active_) return 0;
  for (auto& e : spares_)
    if (e.tpl == tpl) return int(e.list.size());
  return 0;
}

// Fills stocks that game code draws on during a frame, such as bare objects and spare trees, and
// is not called by Step itself.
void World::BetweenFrames() {
  PlayerPrefs::WakeWriter();
  ChildBlocks::TopUp();
  TopUpBare();
  UiOrder::KeepRoom();
  RefillSpares();
}

std::unique_ptr<GameObject> World::TakeBare(bool rect) {
  auto& kept = bare_[rect];
  if (kept.empty()) return nullptr;
  std::unique_ptr<GameObject> g = std::move(kept.back());
  kept.pop_back();
  return g;
}

void World::TopUpBare() {
  for (int rect = 0; rect < 2; ++rect) {
    auto& kept = bare_[rect];
    kept.reserve(kBareKept);
    while (int(kept.size()) < kBareKept) kept.push_back(std::make_unique<GameObject>(std::string(), rect != 0));
  }
}

void World::RefillSpares(int trees) {
  if (!sparesTaken_ || !spareScene_ || sparesFor_ != active_) return;
  bool full = true;
  for (SpareList& e : spares_) {
    std::erase_if(e.list, [](GameObject* g) { return !g->IsAlive(); });
    while (int(e.list.size()) < e.wanted) {
      // `trees` limits the builds per call. With 1 allowed and 2 missing, the first call builds
      // one and returns here with sparesTaken_ still set, so the next call builds the other.
      if (trees-- <= 0) return;
      GameObject* g = ContentLoader::BuildSpare(*e.tpl, *spareScene_);
      if (!g) {
        // A template that no longer builds has its target lowered, so it is not retried on each
        // call.
        e.wanted = int(e.list.size());
        break;
      }
      e.list.push_back(g);
    }
    full = full && int(e.list.size()) >= e.wanted;
  }
  if (full) sparesTaken_ = false;
}

// A spare's components take serials as they are taken, so the frame walk meets them where
// it would meet a tree built at this moment.
void World::Renumber(GameObject* g, uint64_t& serial) {
  for (auto& c : g->components_) c->serial_ = serial++;
  for (Transform* ch : g->transform()->children()) Renumber(ch->gameObject(), serial);
}

GameObject* World::TakeSpare(const Template* tpl, Transform* parent) {
  if (!spareScene_ || sparesFor_ != active_) return nullptr;
  auto it = std::find_if(spares_.begin(), spares_.end(), [tpl](auto& e) { return e.tpl == tpl; });
  if (it == spares_.end()) return nullptr;
  std::vector<GameObject*>& list = it->list;
  while (!list.empty() && !list.back()->IsAlive()) list.pop_back();
  if (list.empty()) return nullptr;
  GameObject* g = list.back();
  list.pop_back();
  sparesTaken_ = true;
  // New serials must be in place before the tree becomes active below, since enlisting sorts by
  // them.
  Renumber(g, nextSerial_);
  if (parent) {
    Reparent(g, parent->gameObject());
  } else {
    // Reparent with a null parent would keep the spare's own scene, so the move into the active
    // scene is done here.
    auto& from = spareScene_->roots;
    Unlist(from, g->transform());
    g->SetSceneRecursive(active_);
    active_->roots.push_back(g->transform());
    g->transform()->ParentChanged();
    g->UpdateActiveState(active_->active);
  }
  return g;
}

void World::DropSpares() {
  Scene* s = spareScene_;
  // Cleared before the discard, whose destroy hooks could otherwise still take a spare.
  spareScene_ = nullptr;
  sparesFor_ = nullptr;
  spares_.clear();
  sparesTaken_ = false;
  if (s) DiscardLoadingScene(s);
}

Scene& World::ReplaceActiveScene(std::string name, int buildIndex) {
  DropSpares();
  Scene* old = active_;
  auto s = std::make_unique<Scene>();
  s->name = std::move(name);
  s->buildIndex = buildIndex;
  s->active = true;
  // Switched before the old scene is destroyed, so what its destroy hooks ask of the active scene
  // goes to the new one.
  active_ = s.get();
  scenes_.push_back(std::move(s));
  if (old) {
    DestroyScene(*old);
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [old](auto& p) { return p.get() == old; }),
                  scenes_.end());
  }
  return *active_;
}

Scene* World::CreateLoadingScene(std::string name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name = std::move(name);
  s->buildIndex = buildIndex;
  s->active = false;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

void World::ActivateLoadedScene(Scene* loaded) {
  DropSpares();
  Scene* old = active_;
  active_ = loaded;
  if (old && old != loaded) {
    DestroyScene(*old);
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [old](auto& p) { return p.get() == old; }),
                  scenes_.end());
  }
  loaded->active = true;
  // Waking one root can destroy, move or parent another, so Refs are walked and a root that gained
  // a parent is skipped.
  std::vector<Ref<GameObject>> roots;
  for (Transform* r : loaded->roots) roots.emplace_back(r->gameObject());
  for (auto& r : roots)
    if (r && !r->transform()->parent()) r->UpdateActiveState(true);
}

void World::DiscardLoadingScene(Scene* loaded) {
  DestroyScene(*loaded);
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [loaded](auto& p) { return p.get() == loaded; }),
                scenes_.end());
}

void World::Reset() {
  spareScene_ = nullptr;  // its objects go with every other scene's below
  sparesFor_ = nullptr;
  spares_.clear();
  for (auto& s : scenes_) {
    TransformList roots = s->roots;
    for (Transform* r : roots) MarkDestroyed(r->gameObject());
  }
  TransformList proots = persistent_.roots;
  for (Transform* r : proots) MarkDestroyed(r->gameObject());
  // The scenes must outlive this flush, since DestroyNow reads their root lists.
  FlushDestroys();
  // Cleared after the flush, because destroy hooks may have scheduled calls or started routines.
  scheduler_.Clear();
  for (auto& r : routines_) Routine::DestroyChain(r.h);
  routines_.clear();
  delayed_.clear();
  TweenManager::KillAll();
  MainThreadDispatcher::Clear();
  scenes_.clear();
  active_ = nullptr;
  persistent_.roots.clear();
  ReplaceActiveScene("Untitled", -1);
  Time::Reset();
}

static bool Visit(GameObject* g, const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  // A skipped branch returns true, because false means that fn asked to end the whole walk.
  if (!g->IsAlive() || (!includeInactive && !g->activeInHierarchy())) return true;
  if (!fn(g)) return false;
  const auto& ch = g->transform()->children();
  for (size_t i = 0; i < ch.size(); ++i)
    if (!Visit(ch[i]->gameObject(), fn, includeInactive)) return false;
  return true;
}

void World::ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
  Scene* scenes[] = {active_, &persistent_};
  for (Scene* s : scenes)
    for (size_t i = 0; i < s->roots.size(); ++i)
      if (!Visit(s->roots[i]->gameObject(), fn, includeInactive)) return;
}

void World::SendApplicationPause(bool paused) {
  // Slots of freed components are null, and the size is read each round because a hook may add
  // components.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i] && components_[i]->IsAlive() && components_[i]->awoken_) components_[i]->OnApplicationPause(paused);
}

void World::SendApplicationQuit() {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i] && components_[i]->IsAlive() && components_[i]->awoken_) components_[i]->OnApplicationQuit();
  // Saved after the handlers, so values they set are kept.
  PlayerPrefs::Save();
}

}  // namespace ze
