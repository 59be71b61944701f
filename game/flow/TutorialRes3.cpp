/*
 * Runs the donut and ice-cream lessons, where steps 2, 6 and 7 carry on inside an earlier panel
 * and the others show their own. When the first-day key is finished, the step reached decides
 * which real dish is emptied. Texts come from the language table, which is loaded before the base
 * class enables the lesson.
 */
#include "game/flow/TutorialRes3.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/ui/LanguageManager.h"

namespace ze {

namespace {
using S = GameSetting;
// Clears the food number and hides the picture separately, so a plate that lacks one of them still
// has the other reset. An empty line or a dead first entry is left alone.
void EmptyFirst(const std::vector<Ref<GameObject>>& line, const char* child) {
  GameObject* g = line.empty() ? nullptr : line.front().get();
  if (!g) return;
  if (auto* s = g->GetComponent<ServingSlot>()) s->idFood = 0;
  if (GameObject* c = g->FindChild(child)) c->SetActive(false);
}
}  // namespace

// Each MenuIs instance is a separate function, so a row can name its menu condition without a
// helper written for it.
const TutorialSpec& TutorialRes3::Spec() {
  static const TutorialSpec s{
      "TutorialRes3",
      17,
      {"TutorialDay1Res3", "TutorialDay2Res3"},
      {{71, "TutorialDay1Res3", 0, true},
       {72, "TutorialDay2Res3", 5, true},
       {0, "DonutTopping1", 11, false, &MenuIs<1, 2>},
       {0, "DonutTopping2", 12, false, &MenuIs<1, 3>},
       {0, "Topping1", 13, false, &MenuIs<2, 2>},
       {0, "DonutTopping3", 14, false, &MenuIs<1, 4>},
       {0, "Strawberry", 15, false, &MenuIs<2, 3>},
       {0, "Topping2", 16, false, &MenuIs<2, 4>},
       {0, "Topping3", 17, false, &MenuIs<2, 5>}},
      {},
      &isTutorial,
      &CurrentStep,
      "TutorialDay1",
  };
  return s;
}

void TutorialRes3::OnEnable() {
  // Has to precede the base call, so that the texts are ready for any step that starts from there.
  LanguageManager::EnsureLoaded();
  StepTutorial::OnEnable();
}

void TutorialRes3::StepEffect(int n) {
  switch (n) {
    case 2:
      // The donut is fried: the hand on panel 1 now moves it to a plate.
      if (GameObject* t = PanelChild(1, "ImgChar/bubble/Text"))
        if (auto* text = t->GetComponent<Text>()) text->text = LanguageManager::GetText("531");
      InPanelStep(1, nullptr, true);
      break;
    case 6:
      InPanelStep(5, "ImgChar/bubble/Text2", false);
      break;
    case 7:
      // Steps 5 to 7 share panel 5, so the previous bubble text is switched off before the next
      // one appears.
      if (GameObject* t = PanelChild(5, "ImgChar/bubble/Text2")) t->SetActive(false);
      InPanelStep(5, "ImgChar/bubble/Text3", true);
      // The batch on the hand's cooker copy counts as baked.
      if (GameObject* hand = PanelChild(5, "hand"))
        if (auto* st = hand->GetComponent<KitchenStation>()) st->SucsageComplete = true;
      break;
    default:
      ActiveTutorial(n);
  }
}

void TutorialRes3::OnFinished(const std::string& key) {
  if (key != "TutorialDay1Res3") return;
  GameManage* gm = GameManage::instance.get();
  if (!gm) return;
  // One key covers both lessons, so the step tells them apart: at step 4 the first donut plate is
  // emptied and the method ends; from step 5 on the first ice-cream entry is emptied and the
  // second day's key is stored as well.
  if (CurrentStep < 5) return EmptyFirst(gm->ListDish_Bugger, "Donut");
  EmptyFirst(gm->ListDish_Hotdog, "Cream");
  PlayerPrefs::SetInt("TutorialDay2Res3", 1);
}

}  // namespace ze
