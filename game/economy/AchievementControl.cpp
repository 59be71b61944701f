/*
 * Keeps the score and claimed tier of the achievement kinds in the preferences and shows the kinds
 * as a paged list of rows. Start builds the rows from listAchi, which AchievementData must have
 * filled by then. FixScrollView sorts them by moving siblings, LayoutRows places the current page,
 * and UpdateNumberClaim sets the markers and stores the claimable count. The static score calls
 * need no list in the scene; code that wants the list itself reaches it through intance, set in
 * Start.
 */
#include "game/economy/AchievementControl.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BackAction.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/DailyTaskControl.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

constexpr float kRowHeight = 118;
constexpr float kTopRow = 300;

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

const std::string& AchievementTypeName(AchievementType type) {
  static const std::array<std::string, AchievementControl::kCount> names = {
      "Type1",  "Type2",  "Type3",  "Type4",  "Type5",  "Type6",  "Type7",  "Type8",  "Type9",  "Type10", "Type11",
      "Type12", "Type13", "Type14", "Type15", "Type16", "Type17", "Type18", "Type19", "Type20", "Type21", "Type22",
      "Type23", "Type24", "Type25", "Type26", "Type27", "Type28", "Type29", "Type30", "Type31", "Type32", "Type33"};
  // Handed out by reference for a number outside 1 to 33, so it has to outlive the call.
  static const std::string none;
  // Kinds count from 1 and the array from 0: Type14 reads names[13].
  const int i = int(type) - 1;
  return i >= 0 && i < AchievementControl::kCount ? names[size_t(i)] : none;
}

int AchievementControl::GetScoreAchiment(AchievementType type) { return PlayerPrefs::GetInt(KeyOf(type)); }

// Changes the preference alone. A row keeps the scoreCurrent it got when the definitions were
// loaded, except for Type9, which reads its score again on each refresh.
void AchievementControl::AddScoreAchiment(AchievementType type, int amount) {
  const std::string key = KeyOf(type);
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + amount);
}

void AchievementControl::SetScoreAchiment(AchievementType type, int value) { PlayerPrefs::SetInt(KeyOf(type), value); }

int AchievementControl::GetLevelDoneAchiment(AchievementType type) {
  return PlayerPrefs::GetInt("LevelDone" + AchievementTypeName(type));
}

void AchievementControl::SetLevelDoneAchiment(AchievementType type, int value) {
  PlayerPrefs::SetInt("LevelDone" + AchievementTypeName(type), value);
}

// The score is stored before the list is looked up, so the video counts even when no list exists.
// FixScrollView then moves the row up if it has just become claimable, and returns the list to its
// first page.
void AchievementControl::CountVideoWatched() {
  AddScoreAchiment(AchievementType::Type9, 1);
  AchievementControl* list = intance.get();
  if (!list) return;
  for (const Ref<AchievementItem>& r : list->items)
    if (r && r->archivnetType == AchievementType::Type9) r->UpgradeStateItem();
  list->FixScrollView();
}

// "a;b" gives "a", "b" and an empty third part; "a;b;c;d" gives "a", "b" and "c", and the rest is
// dropped.
std::array<std::string, 3> AchievementControl::SplitContent(const std::string& all) {
  std::array<std::string, 3> parts;
  size_t start = 0;
  for (size_t k = 0; k < 3; ++k) {
    const size_t end = all.find(';', start);
    parts[k] = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

void AchievementControl::Start() {
  intance = this;
  Transform* grid = gridView ? gridView->transform() : nullptr;
  // Rows are built once. While gridView is missing, built_ stays false and OnEnable leaves the
  // list alone.
  if (grid && !built_) {
    built_ = true;
    for (const AchievementDefinition& def : listAchi) {
      if (!def.Listed()) continue;
      if (AchievementItem* row = AchievementItem::ArchivmentCreat(def, grid)) items.emplace_back(row);
    }
  }
  LayoutRows();
  Invoke("UpdateNumberClaim", 0.2f, [this] { UpdateNumberClaim(); });
}

// Reads the flag that AchievementData::ClickButton sets and ClosedPopup clears, so the popup
// counts as closed from the tap on, while it is still shrinking.
bool AchievementControl::IsOpen() const {
  const CanvasGroup* g = GetComponent<CanvasGroup>();
  return g && g->blocksRaycasts;
}

void AchievementControl::OnEnable() {
  if (built_) FixScrollView();
}

int AchievementControl::CountClaimable() const {
  return int(std::count_if(items.begin(), items.end(), [](const Ref<AchievementItem>& r) { return r && r->isClaimActive; }));
}

// Sorts in two passes by sending rows to the end, which keeps the order in which they are sent.
// With A completed, B claimable and C running, the first pass moves A and then C, giving B A C;
// the second moves A again, giving B C A. The passes can't be swapped, or completed rows would end
// up before running ones.
void AchievementControl::FixScrollView() {
  firstVisible = 0;
  const int last = int(items.size()) - 1;
  for (const Ref<AchievementItem>& r : items)
    if (r && !r->isClaimActive) r->transform()->SetSiblingIndex(last);
  for (const Ref<AchievementItem>& r : items)
    if (r && r->isComplete) r->transform()->SetSiblingIndex(last);
  LayoutRows();
  UpdateNumberClaim();
}

void AchievementControl::UpdateNumberClaim() {
  const int count = CountClaimable();
  AchievementData* data = AchievementData::intance.get();
  if (count >= 1) {
    if (data) Show(data->achievementActive, true);
    Show(iconNote, true);
  } else {
    Show(iconNote, false);
    // The button's marker is shared with the daily tasks, so it goes dark only when they have
    // nothing to claim either and the player has opened the popup once.
    if (data && PlayerPrefs::GetInt("numberClaimDaily") < 1 && PlayerPrefs::HasKey("FirstClickAchi"))
      Show(data->achievementActive, false);
  }
  // AchievementData::ClickButton reads this count to choose the tab it opens.
  PlayerPrefs::SetInt("numberClaimAchi", count);
}

void AchievementControl::LayoutRows() {
  GameObject* grid = gridView.get();
  if (!grid) return;
  const int n = grid->childCount();
  // Paging may overshoot and is pulled back here: with 33 rows and 6 visible, the steps run 0, 6,
  // 12, 18, 24 and then 27 instead of 30, so the last page is still full. With fewer rows than
  // fit, it stays 0.
  firstVisible = std::clamp(firstVisible, 0, std::max(0, n - visibleRows));
  for (int i = 0; i < n; ++i) {
    GameObject* row = grid->GetChild(i);
    const int slot = i - firstVisible;
    row->transform()->set_localPosition({0, kTopRow - kRowHeight * float(slot), 0});
    row->SetActive(slot >= 0 && slot < visibleRows);
  }
}

void AchievementControl::ScrollUp() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  firstVisible -= visibleRows;
  LayoutRows();
}

void AchievementControl::ScrollDown() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  firstVisible += visibleRows;
  LayoutRows();
}

void AchievementControl::TranslateAllName() {
  for (const Ref<AchievementItem>& ref : items) {
    AchievementItem* r = ref.get();
    if (!r) continue;
    const std::string& type = AchievementTypeName(r->archivnetType);
    const std::array<std::string, 3> parts = SplitContent(LanguageManager::GetText("AchiContent" + type));
    r->content = parts;
    r->name = LanguageManager::GetText("AchiName" + type);
    if (r->txtName) r->txtName->text = r->name;
    // levelDone is 3 once all tiers are claimed; the clamp then keeps the third text, as there is
    // no fourth.
    if (r->txtContent) r->txtContent->text = parts[size_t(std::clamp(r->levelDone, 0, 2))];
    r->OnSetClaimButton();
  }
}

void AchievementControl::ClosedPopup() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  // Closed, the popup stays active at zero size; it must not catch the map's taps.
  if (CanvasGroup* g = GetComponent<CanvasGroup>()) g->blocksRaycasts = false;
  if (BackAction* b = GetComponent<BackAction>()) b->set_enabled(false);
  Tweens::Scale(transform(), 0.0f, 0.3f).SetEase(Ease::InBack).SetUnscaled();
}

}  // namespace ze
