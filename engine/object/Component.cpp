/*
 * Forwards identity queries to the owning GameObject and hands timed work to the World, keyed by
 * this component: delayed calls go to its scheduler, routines to its routine functions. Switching
 * the component on or off enlists or delists it with the World before running the matching hook,
 * and enableCalled_ keeps those hooks paired.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"

namespace ze {

Component::~Component() = default;

// These forwarders dereference owner_ unchecked, so they need an attached component.
Transform* Component::transform() const { return owner_->transform(); }
RectTransform* Component::rectTransform() const { return owner_->rectTransform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is already stored, so a change made while hidden is kept although no hook runs here.
  if (!owner_ || !owner_->activeInHierarchy() || !IsAlive()) return;
  if (on && !enableCalled_) {
    // Set before the hook: if OnEnable calls set_enabled(false), the nested call sees true,
    // delists and runs OnDisable.
    enableCalled_ = true;
    World::Get().Enlist(this);
    OnEnable();
  } else if (!on && enableCalled_) {
    enableCalled_ = false;
    World::Get().Delist(this);
    OnDisable();
  }
}

void Component::Invoke(std::string_view method, float delay, std::function<void()> fn, bool unscaled) {
  if (!IsAlive()) return;
  // The -1 sits where InvokeRepeating passes its period, marking a call that does not repeat.
  World::Get().scheduler().Add(this, method, delay, -1, std::move(fn), unscaled);
}

void Component::InvokeRepeating(std::string_view method, float firstDelay, float period, std::function<void()> fn,
                                bool unscaled) {
  if (!IsAlive()) return;
  World::Get().scheduler().Add(this, method, firstDelay, period, std::move(fn), unscaled);
}

bool Component::IsInvoking(std::string_view method) const { return World::Get().scheduler().IsPending(this, method); }
bool Component::IsInvoking() const { return World::Get().scheduler().IsPending(this); }
void Component::CancelInvoke(std::string_view method) { World::Get().scheduler().Cancel(this, method); }
void Component::CancelInvoke() { World::Get().scheduler().CancelAll(this); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Only the object's activity counts; a disabled component on an active object can still start
  // routines.
  if (!IsAlive() || !owner_->activeInHierarchy()) {
    Log::Warning("routine not started: \"" + owner_->name() + "\" is inactive");
    return {};
  }
  return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { World::Get().StopRoutine(this, handle); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(this); }

std::string_view Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

}  // namespace ze
