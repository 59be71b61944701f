/*
 * Links the sushi lesson to the level's real rice cooker and first plate. TakeLevelObjects finds
 * the level controller and the cooker's animation, ClickPanSushi starts the real slot from the
 * panel and moves to step 2, and OnFinished clears the plate and destroys the tutorial.
 * `isTutorial` is lowered on both enable and disable, so a hidden lesson does not keep it raised.
 */
#include "game/flow/TutorialRes4.h"

#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/ui/LanguageManager.h"

namespace ze {

namespace {
using S = GameSetting;
void Hide(const Ref<GameObject>& g) {
  if (g) g->SetActive(false);
}
}  // namespace

const TutorialSpec& TutorialRes4::Spec() {
  static const TutorialSpec s{
      "TutorialRes4",
      17,
      {"TutorialDay1Res4", "TutorialDay2Res4"},
      {{111, "TutorialDay1Res4", 0, true},
       {112, "TutorialDay2Res4", 9, true},
       {0, "TutorialSalmon", 12, false, &MenuIs<1, 3>},
       {0, "TutorialGinger", 13, false, &MenuIs<1, 4>},
       {0, "TutorialAvocado", 14, false, &MenuIs<1, 5>},
       {0, "TutorialSeaweed", 15, false, &MenuIs<1, 6>},
       {0, "TutorialSoup", 16, false, &MenuIs<2, 1>},
       {0, "TutorialOnion", 17, false, &MenuIs<2, 2>}},
      {},
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialRes4::OnEnable() {
  LanguageManager::EnsureLoaded();
  // Cleared before the base call, which may raise it again; the reverse order would wipe out a
  // lesson that has just begun.
  isTutorial = false;
  StepTutorial::OnEnable();
}

void TutorialRes4::TakeLevelObjects() {
  // Stored before the pan checks, so `Manage` is set even when the level has no first pan and
  // `cookRice` stays empty.
  Manage = GameManage::instance;
  GameManage* gm = Manage.get();
  if (!gm || gm->Round_Pan.empty() || !gm->Round_Pan[0]) return;
  if (auto* cooker = gm->Round_Pan[0]->GetComponent<DragButton4>()) {
    // The cooker picks its animation object by level as it starts.
    const int level = std::clamp(S::PanSushiUp, 1, 3);
    // Upgrade levels count from 1 and the list from 0. A level of 5 is clamped to 3 and reads
    // entry 2; if the list is shorter than that, the cooker's `skeletonAnim` is used.
    cookRice = size_t(level - 1) < cooker->animationSkeleton.size() ? cooker->animationSkeleton[size_t(level - 1)]
                                                                    : cooker->skeletonAnim;
  }
}

void TutorialRes4::ClickPanSushi() {
  GameManage* gm = Manage.get();
  if (!gm) return;
  // A running cooker is not started twice.
  if (kitchen::Read(*gm, SlotLine::RoundPan, 0) != std::optional<int>(0)) return;
  // From here on the slot reads 1, so a second press ends at the check above. An empty optional
  // also differs from 0 and ends there.
  kitchen::Write(*gm, SlotLine::RoundPan, 0, 1);
  if (cookRice) cookRice->SetActive(true);
  kitchen::StartClock(kitchen::SlotClock(*gm, SlotLine::RoundPan, 0), float(S::TimeRice), false);
  // Comes last, so the cooker is already running when the panel's text changes.
  SetStep(2);
}

void TutorialRes4::StepEffect(int n) {
  if (n != 2) return ActiveTutorial(n);
  // The rice cooks: panel 1 stays, its bubble says so and its hand goes.
  if (Text* t = textB2.get()) t->text = LanguageManager::GetText("766");
  if (GameObject* img = PanelChild(1, "hand/Image")) img->SetActive(false);
  if (GameObject* hand = PanelChild(1, "hand")) hand->SetActive(false);
}

void TutorialRes4::OnFinished(const std::string& key) {
  if (key == "TutorialDay1Res4")
    if (GameManage* gm = GameManage::instance.get(); gm && !gm->ListDish_Bugger.empty() && gm->ListDish_Bugger[0]) {
      // The plate's state is held both in the slot line and in the ServingSlot's `idFood`, so both
      // are set to 0 along with hiding the four pictures.
      kitchen::Write(*gm, SlotLine::DishA, 0, 0);
      if (auto* s = gm->ListDish_Bugger[0]->GetComponent<ServingSlot>()) {
        s->idFood = 0;
        Hide(s->dish), Hide(s->sushi), Hide(s->wasabi), Hide(s->ginger);
      }
    }
  // Reached for every key, so an ingredient panel also removes the tutorial when it ends.
  GameObject::Destroy(gameObject());
}

}  // namespace ze
