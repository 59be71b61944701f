#pragma once
// Owns every object and runs the frame. One World per process (World::Get()).
//
// Order of work inside Step(realDt):
//   1. Time.BeginFrame   2. input (the backend's pointer and keys)
//   3. Start of components that are active and have not started
//   4. Update            5. delayed calls          6. routines
//   7. tweens            8. LateUpdate             9. main-thread work (other threads' posts)
//   10. destroys (OnDisable, OnDestroy, memory)    11. scene activation (pending loads)
//   12. preferences flush; then the backend draws.
// Components created during a frame get Start (and their first Update) the next frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/scene/Scene.h"
#include "engine/sys/Math.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"

namespace ze {

class Component;
class GameObject;
class Template;
class Transform;

class World {
 public:
  static World& Get();

  // Runs one frame that lasted realDt seconds of real time.
  void Step(float realDt);
  // Called between Time.BeginFrame and Start by the backend for its input.
  std::function<void()> inputHook;


  // Destroys every object (persistent ones too) and clears all queues; Time restarts.
  void Reset();

  // --- scenes
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return persistent_; }
  // Makes a fresh empty active scene; the old active scene's objects are destroyed now.
  Scene& ReplaceActiveScene(std::string name, int buildIndex);
  // A scene being built by an asynchronous load; not active until Activate.
  Scene* CreateLoadingScene(std::string name, int buildIndex);
  void ActivateLoadedScene(Scene* loaded);
  void DiscardLoadingScene(Scene* loaded);
  // Runs at the scene-activation step of the frame (step 11).
  std::function<void()> sceneActivationHook;
  bool InFrame() const { return inFrame_; }

  // --- objects (used by GameObject/Transform; not for game code)
  GameObject* Adopt(std::unique_ptr<GameObject> obj, Scene* scene);
  void Reparent(GameObject* obj, GameObject* newParent);
  TransformList& RootList(const GameObject* obj);
  void RegisterComponent(Component* c);
  // Called whenever a component's OnEnable/OnDisable pairing changes: the frame walk visits
  // only enabled components, those still waiting for Start in their own list.
  void Enlist(Component* c);
  void Delist(Component* c);
  size_t UpdatingCount() const { return updating_.size(); }
  size_t PendingStartCount() const { return pending_.size(); }
  void MarkDestroyed(GameObject* obj);
  void MarkDestroyed(Component* c);
  void DestroyLater(GameObject* obj, float delay);
  void DestroyLater(Component* c, float delay);
  void MoveToPersistent(GameObject* root);
  // Copies of templates built ahead for the active scene (see GameObject::Prepare).
  void PrepareSpares(const Template* tpl, int count);
  GameObject* TakeSpare(const Template* tpl, Transform* parent);
  int SpareCount(const Template* tpl) const;
  // Empty objects made ahead (a plain and a rectangle kind), so that an object made mid-frame
  // (a holder for a flying picture) takes one instead of asking the heap; nullptr when none
  // is left. Topped up between frames.
  std::unique_ptr<GameObject> TakeBare(bool rect);
  static constexpr int kBareKept = 8;
  // Between frames (after one is shown): builds back up to `trees` of the spares that
  // frames took, so that a long level keeps finding them; nothing when none was taken.
  void RefillSpares(int trees = 4);
  // What the game loop does between shown frames: sets the preference writer going on the
  // frame's changes, tops up the children lists' kept blocks and the empty objects, gives
  // the screen order's lists their room and builds back the spares taken.
  void BetweenFrames();

  // Visits the live objects of the active scene then the persistent scene, depth-first
  // in hierarchy order. Return false from fn to stop.
  void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive = false);

  Vector2 CanvasSize() const { return canvasSize_; }
  // Root rectangles stand on the canvas: a new size forgets every kept world matrix.
  void SetCanvasSize(Vector2 s);

  Scheduler& scheduler() { return scheduler_; }

  // --- routines
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, RoutineHandle h);
  void StopRoutines(const Component* owner);
  size_t RoutineCount() const;

  // --- application events
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  size_t ObjectCount() const { return objects_.size(); }
  size_t ComponentCount() const { return components_.size() - freedSlots_; }

 private:
  World();
  void RunStarts();
  void RunRoutines();
  void FlushDestroys();
  void DestroyNow(GameObject* obj);
  void DestroyScene(Scene& s);
  void FreeObject(GameObject* obj);
  static void RunDestroyHooks(GameObject* g);

  std::vector<std::unique_ptr<GameObject>> objects_;
  // Creation order. A freed component leaves an empty slot, so a destroy costs nothing
  // in the number of components; the list is compacted once half of it is empty.
  std::vector<Component*> components_;
  size_t freedSlots_ = 0;
  void FreeSlots(GameObject* g);
  // Enabled and started, by creation serial; the Update and LateUpdate passes walk it.
  std::vector<Component*> updating_;
  size_t walkCursor_ = 0;  // index of the component being called during a pass
  bool walking_ = false;
  // Enabled, Start not run yet, in enabling order (may hold stale entries, see RunStarts).
  std::vector<Component*> pending_;
  uint64_t nextSerial_ = 1;
  void WalkUpdating(void (Component::*hook)());
  static bool BySerial(const Component* a, const Component* b);
  std::vector<std::unique_ptr<Scene>> scenes_;
  // Spare trees live as roots of an inactive scene, dropped with the scene they serve.
  Scene* spareScene_ = nullptr;
  const Scene* sparesFor_ = nullptr;
  struct SpareList {
    const Template* tpl;
    std::vector<GameObject*> list;
    int wanted;  // the count prepared; refills build back up to it
  };
  std::vector<SpareList> spares_;
  bool sparesTaken_ = false;
  std::vector<std::unique_ptr<GameObject>> bare_[2];  // plain, rectangle
  void TopUpBare();
  void DropSpares();
  static void Renumber(GameObject* g, uint64_t& serial);
  Scene* active_ = nullptr;
  Scene persistent_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::vector<GameObject*> keptObjects_;
  std::vector<Component*> keptComponents_;
  // A handle, not a pointer: the target may be freed first (a scene change).
  struct Delayed { Ref<Object> target; bool isObject; double due; };
  std::vector<Delayed> delayed_;
  Scheduler scheduler_;
  struct RoutineEntry {
    Component* owner;
    uint64_t id;
    Routine::Handle h;
    bool dead;
  };
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;
  bool inRoutines_ = false;
  bool inFrame_ = false;
  Vector2 canvasSize_{1920, 1080};
};

}  // namespace ze
