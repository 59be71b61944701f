/*
 * Turns a press on a map node into a loaded level and an open start screen. ClickButton and
 * AutoClickLevel each apply their own checks, then meet in OpenLevel, which has StartLevel fill
 * the shared level state before the screen appears. The node number comes from the scene or, in
 * Awake, from the object's name, and OnEnable then writes it on both labels. Hearts are only
 * checked here, not spent.
 */
#include "game/flow/DragSelectLevel.h"

#include <charconv>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/flow/HeartAnimationControl.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/MapController.h"
#include "game/flow/MapDrag.h"
#include "game/flow/TopBarMap.h"
#include "game/flow/TutorialBonus.h"
#include "game/flow/TutorialMap.h"
#include "game/online/AdsController.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

void ShowBuyHeart() {
  // Prefers the map bar's own popup; without a bar or a popup on it, GameSetting opens one.
  if (TopBarMap* bar = TopBarMap::instance.get())
    if (GameObject* popup = bar->buyHeart.get()) return popup->SetActive(true);
  GameSetting::ShowBuyHeart();
}

void SetLabel(GameObject* g, int level) {
  if (!g) return;
  if (Text* t = g->GetComponentInChildren<Text>(true)) t->text = std::to_string(level);
}

}  // namespace

int DragSelectLevel::LevelFromName(const std::string& name) {
  size_t open = name.find('(');
  // Guards the unsigned subtraction below, which would wrap for a name ending in "(".
  if (open == std::string::npos || name.size() < open + 2) return 0;
  // Drops the bracket and the last character, taken to be ")": in "Level (12)" open is 6 and the
  // size 10, so 10 - 6 - 2 = 2 characters, "12", are parsed.
  std::string_view digits(name.data() + open + 1, name.size() - open - 2);
  int v = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return r.ec == std::errc() ? v : 0;
}

void DragSelectLevel::Awake() {
  if (idLevel == 0) idLevel = LevelFromName(gameObject()->name());
}

void DragSelectLevel::OnEnable() {
  if (gameObject()->name() == "hand") return;
  if (GameObject* labels = gameObject()->GetChild(0)) {
    if (GameObject* open = labels->GetChild(0)) textUnlock = open;
    if (GameObject* locked = labels->GetChild(1)) textLock = locked;
  }
  SetLabel(textUnlock.get(), idLevel);
  SetLabel(textLock.get(), idLevel);
}

void DragSelectLevel::Start() {
  if (Button* b = GetComponent<Button>()) b->onClick.AddListener([this] { ClickButton(); });
}

void DragSelectLevel::SetCookTimeDefaults() {
  // With a non-zero key nothing here touches the time, neither the key nor GameSetting.
  if (PlayerPrefs::GetInt(PrefKeys::TimeHotdog, 0) == 0) {
    GameSetting::TimeHotdog = LoadData::TimerCook(2, 1);
    PlayerPrefs::SetInt(PrefKeys::TimeHotdog, GameSetting::TimeHotdog);
  }
  if (PlayerPrefs::GetInt(PrefKeys::TimeBurger, 0) == 0) {
    GameSetting::TimeBurger = LoadData::TimerCook(1, 1);
    PlayerPrefs::SetInt(PrefKeys::TimeBurger, GameSetting::TimeBurger);
  }
}

void DragSelectLevel::StartLevel(int level, bool bonus) {
  GameSetting::Num_Levels = level;
  // The booster keys are written when the level is opened, whether or not it is then won.
  if (level == 6) PlayerPrefs::SetInt("startBoost1", 1);
  if (level == 10) PlayerPrefs::SetInt("startBoost2", 1);
  if (level == 15) PlayerPrefs::SetInt("startBoost3", 1);
  const DbReadScope reads;
  // A bonus node reads its bonus row, so the reward and goal are the bonus level's.
  if (bonus)
    LoadData::LoadInfoGameplayBonus(level, GameSetting::currentBonusLv);
  else
    LoadData::LoadInfoGameplay(level);
  LoadData::LoadTimeCharacterRandom(level);
  LoadData::LoadFood(level);
  GameSetting::isBonusLevel = bonus;
  SetCookTimeDefaults();
}

void DragSelectLevel::OpenLevel() {
  LevelScreen::numberStar = numberStar;
  StartLevel(idLevel, isBonuLv);
  // The screen is activated last, so it finds this level's rows and stars already in place.
  if (MapController* map = MapController::instance.get())
    if (GameObject* screen = map->levelScreen.get()) screen->SetActive(true);
}

void DragSelectLevel::ClickButton() {
  if (MapDrag::dragged) return;  // the press was a drag of the map
  if (MapController* map = MapController::instance.get()) map->timecount = 0;
  // Ends the map lesson before the lock and heart checks, so a tap that then opens nothing still
  // finishes step 1 or 2. Other steps leave the lesson running.
  if (TutorialMap::isTutorialMap) {
    TutorialMap* lesson = TutorialMap::instance.get();
    if (TutorialMap::currentStep == 1) {
      TutorialMap::isTutorialMap = false;
      if (lesson) lesson->ActiveStep(-1);
    } else if (TutorialMap::currentStep == 2) {
      TutorialMap::isTutorialMap = false;
      if (lesson) {
        lesson->FinishTutorial("TutorialMap2");
        lesson->ActiveStep(-1);
      } else {
        PlayerPrefs::SetInt("TutorialMap2", 1);
      }
    }
  }
  if (!unlock && !AdsController::TestOn()) {
    Log::Info(std::string("Not unlock") + (unlock ? "True" : "False") + " | " +
              (AdsController::TestOn() ? "True" : "False"));
    return;
  }
  // Level 0 is exempt from the heart check. The two GameData fields are what
  // watchVideoForEarn::ClosedPopup reads to open this level once a heart is paid.
  if (GameData::GetHearts() == 0 && idLevel != 0) {
    GameData::reopenLevelAfterHeart = true;
    GameData::levelAwaitingHeart = idLevel;
    ShowBuyHeart();
    return;
  }
  if (Image* img = imageButton.get()) {
    Transform* t = img->transform();
    Tweens::Scale(t, 1.2f, 0.2f).OnComplete([t] { Tweens::Scale(t, 1.0f, 0.2f); });
  }
  ClickSound();
  OpenLevel();
  if (TutorialBonus::intance) {
    if (LoadData* data = LoadData::instance.get())
      if (GameObject* bg = data->buleBg.get()) bg->SetActive(false);
    if (TutorialBonus* bonus = TutorialBonus::intance.get()) bonus->SetStep(2);
  }
}

// Unlike a tap, this stops while a map lesson runs instead of ending it, and at zero hearts it
// opens the popup without noting the level as awaiting one.
void DragSelectLevel::AutoClickLevel() {
  ++autoClicks;
  if (HeartAnimationControl::isHeartAnimation && !PlayerPrefs::HasKey(PrefKeys::TutorialSubHeart)) return;
  if (!unlock && !AdsController::TestOn()) return;
  if (TutorialMap::isTutorialMap) return;
  ClickSound();
  if (GameData::GetHearts() == 0) return ShowBuyHeart();
  OpenLevel();
}

}  // namespace ze
