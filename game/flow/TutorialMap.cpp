/*
 * Runs the map lesson through the static SetStep, which records the step and then lets the live
 * instance try to show its panel. The result becomes `isTutorialMap`, so the flag follows what
 * could be shown. Start chooses the entry step from the lesson keys, and the finishing methods
 * store a key and drop the flag while leaving `currentStep` alone.
 */
#include "game/flow/TutorialMap.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/object/Transform.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NotFireBoost.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/LevelScreen.h"

namespace ze {

const TutorialSpec& TutorialMap::Spec() {
  static const TutorialSpec s{"TutorialMap", 15, {}, {}, {}, &isTutorialMap, &currentStep};
  return s;
}

void TutorialMap::Start() {
  if (RectTransform* rt = rectTransform()) rt->StretchOverParent();
  // Index 3 is read after a size check, since the panel list comes from content and may be
  // shorter.
  if (PlayerPrefs::HasKey(PrefKeys::TutorialUpgrade))
    if (Tutorial.size() > 3 && Tutorial[3])
      if (GameObject* pointer = Tutorial[3]->GetChild(1)) pointer->transform()->set_localPosition({-11, -308, 0});
  if (HasTutorial("TutorialMap1")) {
    isTutorialMap = true;
    SetStep(0);
  } else if (HasTutorial("TutorialMap2") && PrefsReader::GetInt(PrefKeys::Levels, 1) == 2) {
    isTutorialMap = true;
    SetStep(2);
    LoadData::fromUgrade = false;
  } else {
    isTutorialMap = false;
  }
}

void TutorialMap::SetStep(int n) {
  currentStep = n;
  TutorialMap* t = instance.get();
  // This overrides the true that Start sets beforehand. SetStep(16) records 16, but ShowPanel
  // refuses it as above 15, so the flag ends false.
  isTutorialMap = t && t->ShowPanel(n);
}

bool TutorialMap::ShowPanel(int n) {
  // A refusal comes before anything is changed, so the panel shown until then stays as it was.
  if (n < 0 || n > Spec().lastStep || n >= int(Tutorial.size()) || !Tutorial[size_t(n)]) return false;
  DragSelectLevel* node = n == 1 || n == 2 ? NodeCopy(n) : nullptr;
  // The copy gets its level before activation, so code that runs on activation already reads it.
  // The unlock state is written after activation and so replaces whatever that left.
  if (node) node->idLevel = n;
  gameObject()->SetActive(true);  // a finished lesson's object is hidden; a later step shows it again
  ActiveStep(n);
  if (node) {
    node->unlock = true;
    if (GameObject* open = node->textUnlock.get()) open->SetActive(true);
    if (GameObject* locked = node->textLock.get()) locked->SetActive(false);
    // The copy and its highlight stand over the map's own node, wherever the map scrolled.
    LoadData* data = LoadData::instance.get();
    // Levels count from 1 and the list from 0: step 2 needs two entries and reads entry 1.
    if (data && int(data->Drag_Level.size()) >= n)
      if (DragSelectLevel* real = data->Drag_Level[size_t(n - 1)].get()) {
        const Vector3 at = real->transform()->position();
        node->transform()->set_position(at);
        if (GameObject* pointer = PanelChild(n, "Pointer")) pointer->transform()->set_position(at);
      }
  }
  return true;
}

void TutorialMap::ActiveStep(int n) {
  // No index equals -1, so ActiveStep(-1) hides every panel.
  for (size_t i = 0; i < Tutorial.size(); ++i)
    if (Tutorial[i]) Tutorial[i]->SetActive(int(i) == n);
}

DragSelectLevel* TutorialMap::NodeCopy(int panel) const {
  GameObject* g = PanelChild(panel, panel == 1 ? "Level1" : "Level2");
  return g ? g->GetComponent<DragSelectLevel>() : nullptr;
}

// Hides the whole object; FinishTutorialSubHeart hides just the panels, and FinishTutorialBoost
// leaves the panel on screen.
void TutorialMap::FinishTutorial(const std::string& key) {
  PlayerPrefs::SetInt(key, 1);
  isTutorialMap = false;
  gameObject()->SetActive(false);
}

void TutorialMap::FinishTutorialSubHeart() {
  PlayerPrefs::SetInt(PrefKeys::TutorialSubHeart, 1);
  isTutorialMap = false;
  ActiveStep(-1);
}

void TutorialMap::FinishTutorialBoost(const std::string& key) {
  PlayerPrefs::SetInt(key, 1);
  isTutorialMap = false;
}

void TutorialMap::ClickPlay() {
  if (LevelScreen* s = LevelScreen::instance.get()) s->Play();
}

void TutorialMap::ScreenUpgrade() {
  if (LevelScreen* s = LevelScreen::instance.get()) s->UpgradeScene();
}

void TutorialMap::TutorialBoost(int k) {
  switch (k) {
    case 1:
      if (NotFireBoost* b = NotFireBoost::instance.get()) b->ClickUsed();
      break;
    case 2:
      if (BoostDoubleCoin* b = BoostDoubleCoin::instance.get()) b->ClickUsed();
      break;
    case 3:
      if (BoostFastCook* b = BoostFastCook::instance.get()) b->ClickUsed();
      break;
    default:
      break;
  }
}

}  // namespace ze
