/*
 * Shows one achievement kind as a row and pays out its tiers. ArchivmentCreat copies a definition
 * into a new row, and Refresh derives everything visible from levelDone, scoreCurrent and
 * isClaiming. A claim raises levelDone, stores it and adds the gems at once, then keeps the row
 * locked through isClaiming until FinishClaim runs a second later. Both steps have
 * AchievementControl count the claimable rows again, but neither sorts the list.
 */
#include "game/economy/AchievementItem.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

AchievementItem* AchievementItem::ArchivmentCreat(const AchievementDefinition& def, Transform* parent) {
  const Template* tpl = Resources::LoadTemplate(kTemplate);
  if (!tpl) return nullptr;
  GameObject* g = GameObject::Instantiate(tpl, parent);
  AchievementItem* row = g ? g->GetComponent<AchievementItem>() : nullptr;
  if (!row) return nullptr;
  row->archivnetType = def.type;
  row->name = def.name;
  row->content = def.content;
  row->level1 = def.level1;
  row->level2 = def.level2;
  row->level3 = def.level3;
  row->reward1 = def.reward1;
  row->reward2 = def.reward2;
  row->reward3 = def.reward3;
  row->scoreCurrent = def.scoreCurrent;
  row->levelDone = def.levelDone;
  g->set_name("Achi" + AchievementTypeName(def.type));
  g->transform()->set_localScale({1, 1, 1});
  g->SetActive(true);
  // The copy was enabled before it had its fields.
  row->Refresh();
  return row;
}

// levelDone counts the tiers already claimed, so it also selects the next one: 0 gives level1, 2
// gives level3. At 3 nothing is left and the 0 makes ClickBtnClaim refuse.
int AchievementItem::NextThreshold() const {
  switch (levelDone) {
    case 0: return level1;
    case 1: return level2;
    case 2: return level3;
    default: return 0;
  }
}

int AchievementItem::NextReward() const {
  switch (levelDone) {
    case 0: return reward1;
    case 1: return reward2;
    case 2: return reward3;
    default: return 0;
  }
}

// Also runs when LayoutRows turns the row on for its page, so a row coming into view is up to
// date.
void AchievementItem::OnEnable() {
  Refresh();
}

void AchievementItem::UpgradeStateItem() { Refresh(); }

void AchievementItem::Refresh() {
  if (txtName) txtName->text = name;
  // Videos are watched with the map open, so this one score is read again.
  if (archivnetType == AchievementType::Type9) scoreCurrent = AchievementControl::GetScoreAchiment(archivnetType);
  // Keeps a stored tier out of range from indexing past the three texts below.
  levelDone = std::clamp(levelDone, 0, 3);
  const int shownStars = levelDone;
  for (size_t i = 0; i < star.size(); ++i)
    if (star[i]) star[i]->SetActive(int(i) < shownStars);
  bool claimable = false;
  if (levelDone < 3) {
    const int goal = NextThreshold();
    if (txtReward) {
      txtReward->text = "x" + std::to_string(NextReward());
      txtReward->gameObject()->SetActive(!isClaiming);
    }
    if (txtProcess) txtProcess->text = std::to_string(scoreCurrent) + "/" + std::to_string(goal);
    // A goal of 0 would divide by zero, so the bar is shown full instead; the check on claimable
    // still keeps such a tier from being claimed.
    if (process) process->fillAmount = goal > 0 ? std::clamp(float(scoreCurrent) / float(goal), 0.0f, 1.0f) : 1.0f;
    if (txtContent) txtContent->text = content[size_t(levelDone)];
    // With goals 10 and 50 and a score of 60, the row is claimable at "60/10". After the claim it
    // shows "60/50" with one star, and the button returns only when isClaiming ends.
    claimable = goal > 0 && scoreCurrent >= goal && !isClaiming;
  } else {
    if (txtReward) txtReward->gameObject()->SetActive(false);
    if (txtProcess) txtProcess->text = LanguageManager::GetText("909");
    if (process) process->fillAmount = 1;
    if (txtContent) txtContent->text = content[2];
    // FixScrollView uses this to put the row behind the running ones.
    isComplete = true;
  }
  if (btnClaim) btnClaim->SetActive(claimable);
  isClaimActive = claimable;
  isStarted = true;
}

void AchievementItem::OnSetClaimButton() {
  if (txtClaim) txtClaim->text = LanguageManager::GetText("789");
  if (levelDone == 3 && txtProcess) txtProcess->text = LanguageManager::GetText("909");
}

void AchievementItem::ClickBtnClaim() {
  if (isClaiming) return;
  const int goal = NextThreshold();
  // Checks the goal again instead of relying on the button being hidden.
  if (levelDone >= 3 || goal <= 0 || scoreCurrent < goal) return;
  isClaiming = true;
  // Must be read before levelDone goes up: the first claim pays reward1, and after the increment
  // NextReward would already return reward2.
  claimedReward = NextReward();
  ++levelDone;
  AchievementControl::SetLevelDoneAchiment(archivnetType, levelDone);
  GameData::AddGems(claimedReward);
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (GameObject* tpl = gemIcon.get()) {
    if (GameObject* fly = GameObject::Instantiate(tpl, transform())) {
      if (txtReward) fly->transform()->set_localPosition(txtReward->transform()->localPosition());
      fly->transform()->set_localScale({1, 1, 1});
      if (Text* t = fly->GetComponentInChildren<Text>(true)) t->text = "+" + std::to_string(claimedReward);
      fly->SetActive(true);
      Tweens::LocalMoveY(fly->transform(), fly->transform()->localPosition().y + 120, 0.9f).SetUnscaled();
      // The copy lives 1 second, just longer than its 0.9 second rise, so the movement ends before
      // the object goes.
      GameObject::Destroy(fly, 1.0f);
    }
  }
  // The claim button goes at once, so a second tap has nothing to press.
  Refresh();
  // The row is locked now and drops out of the count, even if its next tier is already reached;
  // FinishClaim brings it back in.
  if (AchievementControl* c = AchievementControl::intance.get()) c->UpdateNumberClaim();
  Invoke("FinishClaim", 1.0f, [this] { FinishClaim(); }, true);
}

// Unlocks the row before refreshing, because Refresh hides the button and the reward while
// isClaiming is set. If the score also covers the next tier, it can be claimed right away.
void AchievementItem::FinishClaim() {
  isClaiming = false;
  Refresh();
  if (AchievementControl* c = AchievementControl::intance.get()) c->UpdateNumberClaim();
}

}  // namespace ze
