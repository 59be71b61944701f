/*
 * Builds one row of the daily tab from a task record, draws its state and pays its reward. A row
 * works on its own copy of the record, and Refresh derives the texts, the bar and the claim button
 * from those fields, so each change of state ends in a Refresh. A claim is saved first, then paid,
 * then animated, and FinishClaim ends it after the animation. DailyTaskControl sets the lock and
 * counts the rows whose isClaimActive is true.
 */
#include "game/economy/DailyItem.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

const Color kLockedTint{0.72f, 0.72f, 0.72f, 1};

}  // namespace

int DailyItem::RewardKindOf(const DailyTaskRecord& r) {
  // The order decides when several rewards are set: 0 coins, 2 gems and 1 booster give kind 2, and
  // the booster is not paid.
  if (r.rewardCoins >= 1) return 1;
  if (r.rewardGems >= 1) return 2;
  if (r.rewardBoosters > 0) return 3;
  return 0;
}

DailyItem* DailyItem::DailyCreat(const DailyTaskRecord& record, Transform* parent) {
  const Template* tpl = Resources::LoadTemplate(kTemplate);
  if (!tpl) return nullptr;
  GameObject* g = GameObject::Instantiate(tpl, parent);
  DailyItem* row = g ? g->GetComponent<DailyItem>() : nullptr;
  if (!row) return nullptr;
  row->dailyType = record.type;
  row->name = record.name;
  row->target = record.target;
  row->scoreCurrent = record.scoreCurrent;
  row->levelDone = record.levelDone;
  row->rewardCoins = record.rewardCoins;
  row->rewardGems = record.rewardGems;
  row->rewardBoosters = record.rewardBoosters;
  row->rewardKind = RewardKindOf(record);
  switch (row->rewardKind) {
    case 1: row->rewardAmount = record.rewardCoins; break;
    case 2: row->rewardAmount = record.rewardGems; break;
    case 3:
      row->rewardAmount = record.rewardBoosters;
      // Drawn once and stored, so the icon shown and the booster paid later agree; both ends of
      // the range can come up. ResetDay deletes the value for the next day.
      if (!PlayerPrefs::HasKey("RandomBoost")) PlayerPrefs::SetInt("RandomBoost", DailyTaskControl::DrawRange(2, 4));
      break;
    default: row->rewardAmount = 0;
  }
  g->set_name("Daily" + DailyTaskTypeName(record.type));
  g->transform()->set_localScale({1, 1, 1});
  g->SetActive(true);
  // The copy was enabled before it had its fields.
  row->Refresh();
  return row;
}

void DailyItem::OnEnable() { Refresh(); }

void DailyItem::Refresh() {
  int icon = -1;
  if (rewardKind == 1) icon = 0;
  if (rewardKind == 2) icon = 1;
  // The stored booster number doubles as the icon index, and the clamp keeps an odd value on one
  // of the three booster icons.
  if (rewardKind == 3) icon = std::clamp(PlayerPrefs::GetInt("RandomBoost", 2), 2, 4);
  for (size_t i = 0; i < imgTypeReward.size(); ++i)
    if (imgTypeReward[i]) imgTypeReward[i]->SetActive(int(i) == icon);
  if (txtName) txtName->text = name;
  if (txtReward) txtReward->text = "x" + std::to_string(rewardAmount);
  bool claimable = false;
  // A levelDone of 3 marks a claimed task; such a row shows a full bar and never offers the
  // button.
  if (levelDone != 3) {
    if (txtProcess) txtProcess->text = std::to_string(scoreCurrent) + "/" + std::to_string(target);
    // A score of 7 against a target of 10 fills 0.7 of the bar. A score beyond the target stops at
    // 1, and a target of 0 gives an empty bar instead of a division by zero.
    if (process) process->fillAmount = target > 0 ? std::clamp(float(scoreCurrent) / float(target), 0.0f, 1.0f) : 0.0f;
    claimable = !isLocked && !isClaiming && target > 0 && scoreCurrent >= target;
  } else {
    if (txtProcess) txtProcess->text = LanguageManager::GetText("909");
    if (process) process->fillAmount = 1;
    isComplete = true;
  }
  if (btnClaim) btnClaim->SetActive(claimable);
  isClaimActive = claimable;
  isStarted = true;
}

void DailyItem::SetLocked(bool locked) {
  isLocked = locked;
  if (background) background->color = locked ? kLockedTint : Color::White();
  if (bgProgress) bgProgress->SetActive(!locked);
  if (txtReward) txtReward->gameObject()->SetActive(!locked);
  if (txtName) txtName->gameObject()->SetActive(!locked);
  if (iconReward) iconReward->SetActive(!locked);
  if (watting) watting->gameObject()->SetActive(locked);
  // Needed last, because whether the row can be claimed depends on isLocked.
  Refresh();
}

void DailyItem::OnSetClaimButton() {
  if (watting) watting->text = LanguageManager::GetText("943");
  if (txtClaim) txtClaim->text = LanguageManager::GetText("789");
  if (levelDone == 3 && txtProcess) txtProcess->text = LanguageManager::GetText("909");
}

void DailyItem::SetGiftClaim() {
  switch (rewardKind) {
    case 1: GameData::AddCoins(rewardCoins); break;
    case 2: GameData::AddGems(rewardGems); break;
    case 3:
      // Uses the same stored number as the icon: 3 pays fast-cook, 4 double-coin, and the rest pay
      // no-fire.
      switch (PlayerPrefs::GetInt("RandomBoost", 2)) {
        case 3: GameData::AddFastCook(rewardBoosters); break;
        case 4: GameData::AddDoubleCoin(rewardBoosters); break;
        default: GameData::AddNotFire(rewardBoosters); break;
      }
      break;
    default: break;
  }
}

void DailyItem::ClickBtnClaim() {
  // A second press within the same claim is dropped until FinishClaim clears the flag.
  if (isClaiming) return;
  isClaiming = true;
  // The saved index is one below the type number: type 8 belongs to tier 1 and matches a stored
  // index of 7.
  const int tier = DailyTaskControl::TierOf(dailyType);
  // Only the row of today's active task pays, and only once it reached its goal.
  const bool own = DailyTaskControl::ActiveTier() == tier &&
                   PlayerPrefs::GetInt(DailyTaskControl::IndexKey(tier)) == int(dailyType) - 1;
  if (own && levelDone != 3 && target > 0 && scoreCurrent >= target) {
    // The claim is recorded in the row and in the prefs before the reward is paid, so a later
    // press fails the levelDone test and cannot pay twice.
    levelDone = 3;
    DailyTaskControl::SetLevelDoneDaily(dailyType, 3);
    // Opens the next tier's task before this one is marked done; tier 2 is the last and has no
    // successor. FixOpenDailyTask then unlocks the row that has become active.
    if (tier < 2) PlayerPrefs::SetString(DailyTaskControl::StateKey(tier + 1), PrefKeys::Active);
    PlayerPrefs::SetString(DailyTaskControl::StateKey(tier), "Done");
    SetGiftClaim();
    claimedReward = rewardAmount;
    if (DailyTaskControl* c = DailyTaskControl::intance.get(); c && tier < 2) c->FixOpenDailyTask();
    GameSetting::LogEvent("Daily_task" + std::to_string(tier + 1) + "_done", 1);
  }
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (Text* label = txtReward.get()) {
    // A copy of the reward label rises from the row while the original stays in place. Its own
    // canvas with a sorting override lets it draw above its neighbours.
    if (GameObject* fly = GameObject::Instantiate(label->gameObject(), transform())) {
      Canvas* top = fly->AddComponent<Canvas>();
      top->overrideSorting = true;
      top->sortingOrder = 10;
      fly->transform()->set_localPosition(label->transform()->localPosition());
      fly->transform()->set_localScale({1, 1, 1});
      fly->SetActive(true);
      Ref<GameObject> ref(fly);
      Tweens::LocalMoveY(fly->transform(), 170, 1.2f).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([ref] {
        if (ref) GameObject::Destroy(ref.get());
      });
    }
  }
  Refresh();
  if (DailyTaskControl* c = DailyTaskControl::intance.get()) {
    c->UpdateNumberClaim();
    c->FixScrollView();
  }
  // The delay equals the 1.2 seconds of the flying label, so the row leaves its claiming state as
  // the animation ends.
  Invoke("FinishClaim", 1.2f, [this] { FinishClaim(); }, true);
}

void DailyItem::FinishClaim() {
  isClaiming = false;
  Refresh();
  if (DailyTaskControl* c = DailyTaskControl::intance.get()) c->UpdateNumberClaim();
}

}  // namespace ze
