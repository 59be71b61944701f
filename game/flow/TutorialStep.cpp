/*
 * Runs the tutorial flow that the tutorial classes share, driven by each class's spec. Enabling a
 * component writes the catch-up keys, then tests the start rows; the first row that passes sets
 * the running flag and the step, and if none does the object is deactivated. A step goes through
 * the range check in ShowStep to the StepEffect override, which works on the panels. Both finish
 * methods clear the flag, write done keys and deactivate the object. The name table at the end
 * reaches the statics of the classes it lists without a live component.
 */
#include "game/flow/TutorialStep.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialEndless.h"
#include "game/flow/TutorialHand.h"
#include "game/flow/TutorialNoel.h"
#include "game/flow/TutorialBonus.h"
#include "game/flow/TutorialMap.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"

namespace ze {

void FinishKeys(const std::vector<const char*>& keys) {
  for (const char* k : keys) PlayerPrefs::SetInt(k, 1);
}

bool StepTutorial::HasTutorial(const std::string& key) { return !PlayerPrefs::HasKey(key); }

void StepTutorial::OnEnable() {
  SetInstance();
  const TutorialSpec& s = spec();
  const int level = GameSetting::Num_Levels;
  // Catch-up comes before the start rules because both use the same keys: at level 12 a row with
  // levelAbove 10 marks its keys done, so a start row on one of them is then skipped.
  for (const TutorialCatchUp& c : s.catchUp)
    if (level > c.levelAbove) FinishKeys(c.keys);
  RunStartRules();
}

void StepTutorial::RunStartRules() {
  const TutorialSpec& s = spec();
  const int level = GameSetting::Num_Levels;
  for (const TutorialStart& r : s.starts) {
    // A row with a menu condition ignores its level; any other row needs an exact level match. In
    // both cases the key must still be absent.
    if ((r.holds ? !r.holds() : r.level != level) || !HasTutorial(r.key)) continue;
    // The dereference tests for an empty string, so a spec that names no needed key lets its
    // pending rows start.
    if (!r.showNow && *s.pendingNeeds && HasTutorial(s.pendingNeeds)) continue;
    *s.isTutorial = true;
    *s.currentStep = r.step;
    // The flag and step are already set, so an override can read them. A pending row stops after
    // this call and leaves its panel to ShowPendingTutorialStep.
    TakeLevelObjects();
    if (r.showNow) ShowStep(r.step);
    return;
  }
  *s.isTutorial = false;
  gameObject()->SetActive(false);
}

void StepTutorial::ShowStep(int n) {
  if (n < 0 || n > spec().lastStep) return;
  StepEffect(n);
}

void StepTutorial::ActiveTutorial(int n) {
  // A number without a panel returns before the hiding loop, so the panel that was showing stays.
  if (n < 0 || n >= int(Tutorial.size()) || !Tutorial[size_t(n)]) return;
  Tutorial[size_t(n)]->SetActive(true);
  for (size_t i = 0; i < Tutorial.size(); ++i)
    if (int(i) != n && Tutorial[i]) Tutorial[i]->SetActive(false);
}

GameObject* StepTutorial::PanelChild(int panel, const char* path) const {
  if (panel < 0 || panel >= int(Tutorial.size()) || !Tutorial[size_t(panel)]) return nullptr;
  return Tutorial[size_t(panel)]->FindChild(path);
}

void StepTutorial::SetDrinkCopy(int panel, int dish, const std::string& picture) const {
  GameObject* copy = PanelChild(panel, "Coke");
  if (!copy) return;
  if (auto* s = copy->GetComponent<ServingSlot>()) s->idFood = dish;
  if (GameObject* glass = copy->FindChild("Glass"))
    if (auto* img = glass->GetComponent<Image>()) img->sprite = {picture};
}

void StepTutorial::InPanelStep(int panel, const char* text, bool arrow) {
  // A null text leaves the bubble alone and updates only the arrow and the hand.
  if (text) {
    if (GameObject* cur = PanelChild(panel, "ImgChar/bubble/Text")) cur->SetActive(false);
    if (GameObject* t = PanelChild(panel, text)) t->SetActive(true);
  }
  if (GameObject* a = PanelChild(panel, "hand/ImgArrow")) a->SetActive(arrow);
  if (GameObject* hand = PanelChild(panel, "hand")) {
    hand->SetActive(true);
    if (auto* h = hand->GetComponent<TutorialHand>()) h->forwarding = true;
  }
}

void StepTutorial::OrderPop(int panel, const char* copy, int dishId) {
  GameObject* g = PanelChild(panel, copy);
  if (!g) return;
  if (auto* s = g->GetComponent<ServingSlot>()) s->idFood = dishId;
  // The callback runs 0.3 s later, when the panel may be gone, so it holds a Ref and checks it
  // before scaling back to 1.
  Ref<GameObject> ref(g);
  Tweens::Scale(g->transform(), Vector3{1.2f, 1.1f, 1}, 0.3f).SetEase(Ease::InBack).OnComplete([ref] {
    if (GameObject* o = ref.get()) Tweens::Scale(o->transform(), Vector3{1, 1, 1}, 0.3f).SetEase(Ease::OutBack);
  });
}

void StepTutorial::FinishTutorial(const std::string& key) {
  *spec().isTutorial = false;
  // The key is written before OnFinished, so an override already finds this tutorial done.
  PlayerPrefs::SetInt(key, 1);
  OnFinished(key);
  gameObject()->SetActive(false);
}

void StepTutorial::FinishTutorialDay1() {
  *spec().isTutorial = false;
  FinishKeys(spec().dayOneKeys);
  // Only the last key is reported. The check is needed because back() on an empty vector is
  // undefined.
  if (!spec().dayOneKeys.empty()) OnFinished(spec().dayOneKeys.back());
  gameObject()->SetActive(false);
}

namespace {
template <class T>
TutorialStatics StaticsOf() {
  // Addresses are stored, not values, so the table reads and writes each class's live statics.
  return {&T::isTutorial, &T::CurrentStep, &T::SetStep, &T::Finish};
}
struct Named {
  const char* name;
  TutorialStatics statics;
};
// In the goal popup's order.
const std::vector<Named>& All() {
  static const std::vector<Named> all{
      {"TutorialController", StaticsOf<TutorialController>()},
      {"TutorialRestaurant1", StaticsOf<TutorialRestaurant1>()},
      {"TutorialRes2", StaticsOf<TutorialRes2>()},
      {"TutorialRes3", StaticsOf<TutorialRes3>()},
      {"TutorialRes4", StaticsOf<TutorialRes4>()},
      {"TutorialRes6", StaticsOf<TutorialRes6>()},
      {"TutorialRes7", StaticsOf<TutorialRes7>()},
      {"TutorialEndless", StaticsOf<TutorialEndless>()},
  };
  return all;
}
}  // namespace

const TutorialStatics* TutorialByName(const std::string& name) {
  // The result points into a function-local static that is not changed after it is built, so
  // callers may keep the pointer.
  for (const Named& n : All())
    if (name == n.name) return &n.statics;
  return nullptr;
}

void ShowPendingTutorialStep() {
  // Returns at the first running class, so the table order decides if two flags are set.
  for (const Named& n : All())
    if (*n.statics.isTutorial) return n.statics.setStep(*n.statics.currentStep);
}

void ResetAllTutorials() {
  for (const Named& n : All()) {
    *n.statics.isTutorial = false;
    *n.statics.currentStep = 0;
  }
  // These four are not in the table, so the loop above does not reach them.
  TutorialBurn::isTutorial = false;
  TutorialNoel::isTutorial = false;
  TutorialMap::Reset();
  TutorialBonus::Reset();
}

}  // namespace ze
