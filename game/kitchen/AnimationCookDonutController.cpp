/*
 * Turns GameSetting upgrade values into an index into each picker's list of animation sets.
 * PrepareCookAnimations has the pickers prepare that set, and Start later applies it; both go
 * through SetIndex so that they agree.
 */
#include "game/kitchen/AnimationCookDonutController.h"

#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "game/core/GameSetting.h"

namespace ze {

namespace {
using S = GameSetting;
// Any value other than 1 or 2, even 0, gives index 2.
int OneTwoOrMore(int level) { return level == 1 ? 0 : level == 2 ? 1 : 2; }
// A missing animator or a list too short for the index changes nothing.
void Use(const Ref<Animator>& anim, const std::vector<std::string>& sets, int i) {
  if (Animator* a = anim.get(); a && i < int(sets.size())) a->UseSet(sets[size_t(i)]);
}
void Prepare(const Ref<Animator>& anim, const std::vector<std::string>& sets, int i) {
  if (Animator* a = anim.get(); a && i < int(sets.size())) a->PrepareSet(sets[size_t(i)]);
}
}  // namespace

// The qualifier is needed: a plain Prepare would find this member, not the helper.
void AnimationCookDonutController::Prepare() const { ::ze::Prepare(animCurrent, controllerAnim, SetIndex()); }
void AnimationCookWaffleCotroll::Prepare() const { ::ze::Prepare(animCurrent, controllerAnim, SetIndex()); }

void PrepareCookAnimations() {
  for (auto* c : GameObject::FindObjectsOfType<AnimationCookDonutController>(true)) c->Prepare();
  for (auto* c : GameObject::FindObjectsOfType<AnimationCookWaffleCotroll>(true)) c->Prepare();
}

int AnimationCookDonutController::SetIndex() { return OneTwoOrMore(S::DonutUp); }
void AnimationCookDonutController::Start() { Use(animCurrent, controllerAnim, SetIndex()); }

// Two cookers with cone level 3 give 3 * 1 + 2 = 5.
int AnimationCookWaffleCotroll::SetIndex() { return 3 * OneTwoOrMore(S::Square_Pan_Num) + OneTwoOrMore(S::CreamUp); }
void AnimationCookWaffleCotroll::Start() { Use(animCurrent, controllerAnim, SetIndex()); }

}  // namespace ze
