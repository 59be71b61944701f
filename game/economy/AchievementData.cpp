/*
 * Loads the achievement definitions when the map starts, prepares the hidden goals popup and opens
 * it from the button. Start fills AchievementControl::listAchi before it activates the popup,
 * because the list builds its rows from that array. ScoreAtLoad works out the scores that follow
 * from stars and upgrades and takes the others from the stored counters. ClickButton shows the
 * popup, has its lists sort themselves and then picks the tab from the stored claim counts.
 */
#include "game/economy/AchievementData.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/sys/Log.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/KeyUpgrade.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneLoading.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/DailyData.h"
#include "game/economy/DailyTaskControl.h"
#include "game/ui/BackAction.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

// First and last level of each restaurant; the seventh ends at the database's last level.
constexpr int kBandFirst[7] = {1, 31, 71, 111, 161, 221, 281};
// Both ends are inclusive and each band starts right after the one before: restaurant 2 covers
// levels 31 to 70, which is 40 levels. A change to one table needs the matching change in the
// other.
constexpr int kBandLast[7] = {30, 70, 110, 160, 220, 280, 300};

}  // namespace

int AchievementData::TotalStar(int restaurant) {
  if (restaurant < 1 || restaurant > 7) return 0;
  int sum = 0;
  for (int level = kBandFirst[restaurant - 1]; level <= kBandLast[restaurant - 1]; ++level)
    sum += PlayerPrefs::GetInt(PrefKeys::NumberStar + std::to_string(level));
  return sum;
}

// Stops at the first upgrade below 3. A restaurant without a shop list counts as complete, so
// callers that add up results must stay within 1 to 7.
int AchievementData::UpgradeComplete(int restaurant) {
  const std::vector<std::string>* keys = KeyUpgrade::ShopList(restaurant);
  if (!keys) return 1;
  for (const std::string& k : *keys)
    if (PlayerPrefs::GetInt(k) < 3) return 0;
  return 1;
}

int AchievementData::ScoreAtLoad(int kind) {
  switch (kind) {
    // Counts the finished restaurants, so the score runs from 0 to 7.
    case 11: {
      int done = 0;
      for (int r = 1; r <= 7; ++r) done += UpgradeComplete(r);
      return done;
    }
    // From here every third kind is the star total of the next restaurant: 13 is restaurant 1, 16
    // is restaurant 2, up to 31 for restaurant 7. These are summed afresh at each load, so a score
    // stored under their own key has no effect on the row.
    case 13: return TotalStar(1);
    case 16: return TotalStar(2);
    case 19: return TotalStar(3);
    case 22: return TotalStar(4);
    case 25: return TotalStar(5);
    case 28: return TotalStar(6);
    case 31: return TotalStar(7);
    default: return AchievementControl::GetScoreAchiment(AchievementType(kind));
  }
}

bool AchievementData::LoadDefinitions() {
  auto& list = AchievementControl::listAchi;
  // Emptied before the database is opened, so after a failure no kind is listed, rather than old
  // ones.
  list = {};
  DbConnection conn;
  if (!GameDatabase::Connect(conn)) {
    Log::Error("achievements: the game database cannot be opened");
    return false;
  }
  // One statement for the 33 kinds; a kind's later row overwrites an earlier one.
  conn.Query("select * from Achivement where TypeAchievement between 1 and ?", {AchievementControl::kCount},
             [&](const DbRow& row) {
               // The query's range keeps this within 1 to 33, which makes the index i - 1 below
               // valid.
               const int i = row.Int(0);
               const AchievementType type = AchievementType(i);
               list[size_t(i - 1)] = AchievementDefinition(
                   type, row.Text(1), AchievementControl::SplitContent(row.Text(2)), row.Int(3), row.Int(4), row.Int(5),
                   row.Int(6), row.Int(7), row.Int(8), ScoreAtLoad(i), AchievementControl::GetLevelDoneAchiment(type));
             });
  return true;
}

void AchievementData::Start() {
  if (!PlayerPrefs::HasKey("numberClaimAchi")) PlayerPrefs::SetInt("numberClaimAchi", 0);
  intance = this;
  if (DailyData* daily = GetComponent<DailyData>()) daily->Load();
  // Without definitions no popup is created. ClickButton then still records the first click and
  // plays its sound, but stops if no popup was assigned.
  if (!LoadDefinitions()) return;
  if (!achievementPopup) {
    const Vector3 zero{0, 0, 0};
    achievementPopup = ShowUnderCanvas(kPopupTemplate, {0, 0, 0}, &zero, "AchievementPopup");
  }
  // A popup already assigned gets the same hidden state as a new one: zero size and no taps. It is
  // activated last, so it never shows at full size or takes a tap meanwhile.
  if (GameObject* popup = achievementPopup.get()) {
    popup->transform()->set_localScale({0, 0, 0});
    if (CanvasGroup* g = popup->GetComponent<CanvasGroup>()) g->blocksRaycasts = false;
    if (!achievementControl) achievementControl = popup->GetComponent<AchievementControl>();
    popup->SetActive(true);
  }
}

void AchievementData::OnApplicationPause(bool paused) {
  // Back from a pause, the marker is lit again as long as the player has never opened the popup.
  if (!paused && !PlayerPrefs::HasKey("FirstClickAchi") && achievementActive) achievementActive->SetActive(true);
}

void AchievementData::ClickButton() {
  // Has to precede FixScrollView below, whose marker update turns the button's marker off only
  // when this key exists.
  if (!PlayerPrefs::HasKey("FirstClickAchi")) PlayerPrefs::SetInt("FirstClickAchi", 1);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  GameObject* popup = achievementPopup.get();
  if (!popup) return;
  popup->transform()->SetAsLastSibling();
  if (CanvasGroup* g = popup->GetComponent<CanvasGroup>()) g->blocksRaycasts = true;
  if (BackAction* b = popup->GetComponent<BackAction>()) b->set_enabled(true);
  Tweens::Scale(popup->transform(), Vector3{1, 1, 1}, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
  AchievementControl* achi = achievementControl.get();
  DailyTaskControl* daily = popup->GetComponent<DailyTaskControl>();
  if (achi) achi->FixScrollView();
  if (daily) daily->FixScrollView();
  // Read after the lists were sorted, since AchievementControl::FixScrollView has just rewritten
  // "numberClaimAchi". With 0 daily and 2 achievement claims tab 2 opens; with 1 and 2 it is tab
  // 1.
  const bool achiFirst = PlayerPrefs::GetInt("numberClaimDaily") < 1 && PlayerPrefs::GetInt("numberClaimAchi") > 0;
  if (daily) daily->ClickButtonTab(achiFirst ? 2 : 1);
  if (achi) achi->TranslateAllName();
  if (daily) daily->TranslateAllName();
  GameSetting::LogEvent("Click_button_Achievement", 1);
}

}  // namespace ze
