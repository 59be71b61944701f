/*
 * Draws three tasks a day, one from each tier of six, shows them as rows and opens them one after
 * another. The day lives in the player prefs: a date stamp, a drawn index per tier, a state per
 * drawn task and a score per type. BuildDay draws only when the "DailyTask" marker is missing and
 * otherwise rebuilds the rows from what is saved; ResetDay removes the marker and the old
 * progress. State keys are built from the drawn indices, so an index must be stored before its
 * state is read or written.
 */
#include "game/economy/DailyTaskControl.h"

#include <algorithm>
#include <random>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/AchievementData.h"
#include "game/economy/DailyData.h"
#include "game/economy/DailyItem.h"
#include "game/flow/FlowDates.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "engine/ui/Text.h"

namespace ze {

namespace {

// The first row sits at y = 190, the second at 0 and the third at -190.
constexpr float kRowHeight = 190;
constexpr float kTopRow = 190;
constexpr const char* kTimeDaily = "TimeDaily";

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

const std::string& DailyTaskTypeName(DailyTaskType type) {
  static const std::array<std::string, DailyTaskControl::kCount> names = {
      "Type1",  "Type2",  "Type3",  "Type4",  "Type5",  "Type6",  "Type7",  "Type8",  "Type9",
      "Type10", "Type11", "Type12", "Type13", "Type14", "Type15", "Type16", "Type17", "Type18"};
  static const std::string none;
  const int i = int(type) - 1;
  return i >= 0 && i < DailyTaskControl::kCount ? names[size_t(i)] : none;
}

int DailyTaskControl::GetScoreDaily(DailyTaskType type) { return PlayerPrefs::GetInt(KeyOf(type)); }

// Adds to the saved score without a cap, so it may pass the target; the open rows keep the score
// they were created with.
void DailyTaskControl::AddScoreDaily(DailyTaskType type, int amount) {
  const std::string key = KeyOf(type);
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + amount);
}

void DailyTaskControl::SetScoreDaily(DailyTaskType type, int value) { PlayerPrefs::SetInt(KeyOf(type), value); }

int DailyTaskControl::GetLevelDoneDaily(DailyTaskType type) {
  return PlayerPrefs::GetInt("DailyLevelDone" + DailyTaskTypeName(type));
}

void DailyTaskControl::SetLevelDoneDaily(DailyTaskType type, int value) {
  PlayerPrefs::SetInt("DailyLevelDone" + DailyTaskTypeName(type), value);
}

const char* DailyTaskControl::IndexKey(int tier) {
  static const char* keys[3] = {"rEasy", "rNormal", "rHard"};
  return keys[std::clamp(tier, 0, 2)];
}

std::string DailyTaskControl::StateKey(int tier) {
  static const char* prefixes[3] = {"TaskEasy", "TaskNormal", "TaskHard"};
  // The tier picks the prefix and the stored index picks the type, clamped to the tier's own six.
  // Tier 1 with index 8 gives "TaskNormalType9", while a stored 3 is raised to 6 and gives
  // "TaskNormalType7".
  const int t = std::clamp(tier, 0, 2);
  // The stored index is 0-based; its task's type carries the number one higher.
  const DailyTaskType type = DailyTaskType(std::clamp(PlayerPrefs::GetInt(IndexKey(t)), 6 * t, 6 * t + 5) + 1);
  return prefixes[t] + DailyTaskTypeName(type);
}

// Six types to a tier: 1 to 6 give 0, 7 to 12 give 1, 13 to 18 give 2. Type 12, for instance, is
// 11 / 6 = 1.
int DailyTaskControl::TierOf(DailyTaskType type) { return std::clamp((int(type) - 1) / 6, 0, 2); }

// Returns the lowest active tier, or -1 when none is, as after the last task of the day has been
// claimed.
int DailyTaskControl::ActiveTier() {
  for (int t = 0; t < 3; ++t)
    if (PlayerPrefs::GetString(StateKey(t)) == PrefKeys::Active) return t;
  return -1;
}

namespace {

std::mt19937_64& DrawEngine() {
  static std::mt19937_64 engine{1};
  return engine;
}

}  // namespace

// The engine is shared by the task draw and the booster draw; the same seed repeats the same
// sequence.
void DailyTaskControl::SeedDraw(int64_t seed) { DrawEngine().seed(uint64_t(seed)); }

int DailyTaskControl::DrawRange(int minInclusive, int maxInclusive) {
  // An empty or single-value range returns its minimum, since the distribution needs a minimum no
  // greater than its maximum.
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(DrawEngine());
}

std::array<int, 3> DailyTaskControl::DrawIndices(bool upgradesDone) {
  std::array<int, 3> drawn{};
  for (int t = 0; t < 3; ++t) {
    std::vector<int> pool;
    for (int i = 6 * t; i < 6 * t + 6; ++i) {
      // The third task of each tier, at index 2, 8 or 14, is left out once the upgrades are done.
      if (upgradesDone && i % 6 == 2) continue;  // the upgrade task
      if (listDaily[size_t(i)].Listed()) pool.push_back(i);
    }
    // When no task of the tier is listed, as with definitions that were not read, the draw falls
    // back on the tier's whole range. That leaves five or six candidates, so the pool is never
    // empty at the draw below.
    if (pool.empty())
      for (int i = 6 * t; i < 6 * t + 6; ++i)
        if (!(upgradesDone && i % 6 == 2)) pool.push_back(i);
    drawn[size_t(t)] = pool[size_t(DrawRange(0, int(pool.size()) - 1))];
  }
  return drawn;
}

// Forgets the day's progress but keeps the three stored indices, because the keys to delete are
// built from them. It must therefore run before BuildDay stores new ones, or the old scores and
// states would stay behind.
void DailyTaskControl::ResetDay() {
  DailyData::ResetScore();
  PlayerPrefs::DeleteKey("FirstClickAchi");
  PlayerPrefs::DeleteKey("numberClaimDaily");
  PlayerPrefs::DeleteKey("DailyTask");
  for (int t = 0; t < 3; ++t) {
    const DailyTaskType type = DailyTaskType(std::clamp(PlayerPrefs::GetInt(IndexKey(t)), 6 * t, 6 * t + 5) + 1);
    PlayerPrefs::DeleteKey(KeyOf(type));
    PlayerPrefs::DeleteKey("DailyLevelDone" + DailyTaskTypeName(type));
  }
  if (PlayerPrefs::HasKey("RandomBoost")) PlayerPrefs::DeleteKey("RandomBoost");
  for (int t = 0; t < 3; ++t) PlayerPrefs::DeleteKey(StateKey(t));
}

int DailyTaskControl::StampOfDraw() {
  // A date that is missing or cannot be parsed gives the stamp 0.
  if (auto d = DateTime::ParseRoundTripText(PlayerPrefs::GetString(kTimeDaily))) return FlowDates::StampOf(*d);
  return 0;
}

void DailyTaskControl::Start() {
  intance = this;
  BuildDay();
}

void DailyTaskControl::OnEnable() {
  intance = this;
  // Clears an outdated day before Start builds the rows. When the panel is enabled again later,
  // the rows still stand, and Update replaces them because lastDate holds the old stamp.
  if (PlayerPrefs::HasKey(kTimeDaily) && FlowDates::IsNewDay(StampOfDraw())) ResetDay();
}

void DailyTaskControl::BuildDay() {
  ClickButtonTab(1);
  if (!PlayerPrefs::HasKey("FirstClickAchi"))
    if (AchievementData* a = AchievementData::intance.get()) Show(a->achievementActive, true);
  if (!PlayerPrefs::HasKey("DailyTask")) {
    const DateTime now = DateTime::Now();
    FlowDates::SetMoment(kTimeDaily, now);
    SeedDraw(now.TotalMilliseconds());
    const std::array<int, 3> drawn = DrawIndices(GameSetting::DailyUpgrade);
    // The indices are stored before the state below, whose key depends on them. Only the first
    // tier starts active; the others open as claims are made.
    for (int t = 0; t < 3; ++t) PlayerPrefs::SetInt(IndexKey(t), drawn[size_t(t)]);
    PlayerPrefs::SetInt("DailyTask", 1);
    PlayerPrefs::SetString(StateKey(0), PrefKeys::Active);
  }
  lastDate = StampOfDraw();
  easyIndex = PlayerPrefs::GetInt(IndexKey(0));
  normalIndex = PlayerPrefs::GetInt(IndexKey(1));
  hardIndex = PlayerPrefs::GetInt(IndexKey(2));
  Transform* grid = gridView ? gridView->transform() : nullptr;
  if (grid)
    for (int i = 0; i < kCount; ++i) {
      // Going through the list in ascending order creates the rows from the easy task to the hard
      // one.
      if (i != easyIndex && i != normalIndex && i != hardIndex) continue;
      if (DailyItem* row = DailyItem::DailyCreat(listDaily[size_t(i)], grid)) items.emplace_back(row);
    }
  FixOpenDailyTask();
  FixScrollView();
}

void DailyTaskControl::Update() { CheckResetNewDay(); }

void DailyTaskControl::OnApplicationPause(bool paused) {
  if (!paused) CheckResetNewDay();
}

void DailyTaskControl::CheckResetNewDay() {
  // lastDate is today's right after any draw, so a stamp that did not read (0) or a missing
  // one starts a new day once.
  if (!FlowDates::IsNewDay(lastDate)) return;
  // The old rows are destroyed and the list emptied before BuildDay, which appends to it and would
  // otherwise leave yesterday's rows beside the new ones.
  ResetDay();
  for (const Ref<DailyItem>& r : items)
    if (r) GameObject::Destroy(r->gameObject());
  items.clear();
  if (AchievementControl* a = GetComponent<AchievementControl>(); a && a->IsOpen()) a->ClosedPopup();
  BuildDay();
}

void DailyTaskControl::ClickTab(int tab) {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  ClickButtonTab(tab);
}

void DailyTaskControl::ClickButtonTab(int tab) {
  if (tab != 1 && tab != 2) return;
  const bool daily = tab == 1;
  if (btnActive.size() > 0) Show(btnActive[0], daily);
  if (btnActive.size() > 1) Show(btnActive[1], !daily);
  Show(dailyTask, daily);
  Show(achivement, !daily);
}

void DailyTaskControl::FixOpenDailyTask() {
  // Rows of a later tier than the active one are locked: with tier 1 active only tier 2 is. With
  // no active tier, nothing is locked.
  const int active = ActiveTier();
  for (const Ref<DailyItem>& r : items)
    if (r) r->SetLocked(active >= 0 && TierOf(r->dailyType) > active);
}

int DailyTaskControl::CountClaimable() const {
  return int(std::count_if(items.begin(), items.end(), [](const Ref<DailyItem>& r) { return r && r->isClaimActive; }));
}

void DailyTaskControl::FixScrollView() {
  const int last = int(items.size()) - 1;
  // Two passes sort the rows into claimable, open and claimed. With the easy task claimed, the
  // normal one claimable and the hard one locked, the first pass gives normal, easy, hard and the
  // second gives normal, hard, easy.
  for (const Ref<DailyItem>& r : items)
    if (r && !r->isClaimActive) r->transform()->SetSiblingIndex(last);
  for (const Ref<DailyItem>& r : items)
    if (r && r->isComplete) r->transform()->SetSiblingIndex(last);
  // Positions follow the sibling order, so the layout must come after both passes.
  LayoutRows();
  UpdateNumberClaim();
}

void DailyTaskControl::LayoutRows() {
  GameObject* grid = gridView.get();
  if (!grid) return;
  for (int i = 0; i < grid->childCount(); ++i)
    grid->GetChild(i)->transform()->set_localPosition({0, kTopRow - kRowHeight * float(i), 0});
}

void DailyTaskControl::UpdateNumberClaim() {
  const int count = CountClaimable();
  DailyData* data = DailyData::intance.get();
  if (count >= 1) {
    if (data) {
      Show(data->achievementActive, true);
      Show(data->achievemenNormal, false);
    }
    Show(iconNote, true);
  } else {
    Show(iconNote, false);
    // The goals button calms down only when no achievement waits to be claimed either and the
    // "FirstClickAchi" key exists; otherwise it keeps its present look.
    if (data && PlayerPrefs::GetInt("numberClaimAchi") < 1 && PlayerPrefs::HasKey("FirstClickAchi")) {
      Show(data->achievementActive, false);
      Show(data->achievemenNormal, true);
    }
  }
  PlayerPrefs::SetInt("numberClaimDaily", count);
}

void DailyTaskControl::TranslateAllName() {
  for (const Ref<DailyItem>& ref : items) {
    DailyItem* r = ref.get();
    if (!r) continue;
    // Looks the name up by type, with keys such as "DailyType4", and stores it in the row so that
    // a later Refresh shows the translated text.
    r->name = LanguageManager::GetText("Daily" + DailyTaskTypeName(r->dailyType));
    if (r->txtName) r->txtName->text = r->name;
    r->OnSetClaimButton();
  }
}

}  // namespace ze
