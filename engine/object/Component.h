#pragma once
// A behaviour attached to a GameObject. Lifecycle, in this order:
//   Awake      once, when the object is first active in the hierarchy (even if the
//              component is disabled), or at AddComponent on an active object;
//   OnEnable   synchronously inside the call that makes object and component active;
//   Start      once, just before the component's first Update (never while hidden),
//              so whoever created or showed it can still set fields;
//   Update, LateUpdate  every frame while active and enabled;
//   OnDisable  synchronously when it stops being active and enabled;
//   OnDestroy  at the end of the frame in which Destroy was called.
// Delayed calls (Invoke*) run on scaled time unless asked otherwise, go on while
// the object is hidden and die with it. Routines stop when the object is hidden or
// destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace ze {

class GameObject;
class Transform;
class RectTransform;
struct PointerEvent;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  RectTransform* rectTransform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Pointer events on UI targets (bubbled up from the hit picture to the first
  // object that handles them) and on world colliders of this object.
  enum PointerMask : unsigned {
    kPointerDown = 1, kPointerUp = 2, kPointerClick = 4, kPointerEnter = 8, kPointerExit = 16,
    kMouseDown = 32, kMouseUp = 64, kMouseUpAsButton = 128, kMouseEnter = 256, kMouseExit = 512,
  };
  // Which of the handlers below this component implements.
  virtual unsigned PointerHandlers() const { return 0; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // Delayed calls by name.
  void Invoke(std::string_view method, float delay, std::function<void()> fn, bool unscaled = false);
  void InvokeRepeating(std::string_view method, float firstDelay, float period, std::function<void()> fn,
                       bool unscaled = false);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view method);
  void CancelInvoke();

  // Routines owned by this component.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Component lookups (see GameObject for the search order).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Registered type name ("Image", "GameManage", ...) or "" when unregistered.
  std::string_view TypeName() const;

  // What the drawing and hit-testing walks look for, without a cast per component.
  enum Role : uint8_t {
    kRoleCanvas = 1, kRoleGraphic = 2, kRoleSprite = 4, kRoleCollider = 8,
    kRoleGroup = 16, kRoleText = 32, kRoleImage = 64, kRoleParticles = 128,
  };
  uint8_t roles() const { return roles_; }

 protected:
  uint8_t roles_ = 0;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  // Which of the world's frame lists holds this component (see World::Enlist).
  uint8_t listed_ = 0;
  uint64_t serial_ = 0;  // creation order, the order of the frame walk
  size_t worldSlot_ = 0; // its place in the world's list of every component
};

}  // namespace ze
