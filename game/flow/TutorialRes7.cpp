/*
 * Shows the sandwich lesson's panels and, at steps 3 and 10, connects the hand's station copy to
 * the picture on the level's first plate. What the copy does to its `sw` then concerns the real
 * plate.
 */
#include "game/flow/TutorialRes7.h"

#include "game/core/GameSetting.h"
#include "game/kitchen/DragButton7.h"
#include "game/play/GameManage.h"
#include "game/play/ImageSW.h"

namespace ze {

const TutorialSpec& TutorialRes7::Spec() {
  static const TutorialSpec s{
      "TutorialRes7",
      10,
      {"TutorialSalad7", "TutorialSubwayDay1"},
      {{281, "TutorialSubwayDay1", 0, true},
       {0, "TutorialDonut7", 5, false, &MenuIs<2, 1>},
       {0, "TutorialCheese7", 6, false, &MenuIs<1, 3>},
       {0, "TutorialTomato7", 7, false, &MenuIs<1, 4>},
       {0, "TutorialSoup7", 9, false, &MenuIs<3, 1>}},
      {
          {281, {"TutorialSubwayDay1", "TutorialSalad7"}},
          {283, {"TutorialDonut7"}},
          {284, {"TutorialCheese7"}},
          {286, {"TutorialTomato7"}},
          // A player past the soup's first level is not shown its panel again.
          {287, {"TutorialSoup7"}},
      },
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

GameManage* TutorialRes7::GetGameManage() { return GameManage::Find(gameManage_); }

void TutorialRes7::StepEffect(int n) {
  ActiveTutorial(n);
  // The link is made when the step is shown, because the plate belongs to the running level and
  // cannot be set in the panel's content.
  if (n != 3 && n != 10) return;
  GameObject* hand = (n == 3 ? handB3 : handB10).get();
  auto* st = hand ? hand->GetComponent<DragButton7>() : nullptr;
  GameManage* gm = GetGameManage();
  // A missing hand, handler, level or first plate leaves the panel visible and the copy's `sw`
  // unchanged.
  if (!st || !gm || gm->ListDish_Bugger.empty() || !gm->ListDish_Bugger[0]) return;
  GameObject* picture = gm->ListDish_Bugger[0]->GetChild(1);
  // Replaces the previous content of `sw`; a plate without that picture puts a null there.
  st->sw = {picture ? picture->GetComponent<ImageSW>() : nullptr};
}

}  // namespace ze
