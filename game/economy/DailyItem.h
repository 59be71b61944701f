#pragma once
// One row of the daily tab: the task, its progress and reward, the lock while an earlier
// task of the day is open, and its claim.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/economy/DailyTaskControl.h"

namespace ze {

class GameObject;
class Image;
class Text;

class DailyItem : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/DailyTask/ItemDailyTask";

  DailyTaskType dailyType = DailyTaskType::Type1;
  std::string name;
  int target = 0;
  int rewardAmount = 0;
  int rewardKind = 0;  // 1 coins, 2 gems, 3 boosters, 0 none
  int rewardCoins = 0, rewardGems = 0, rewardBoosters = 0;
  int scoreCurrent = 0;
  int levelDone = 0;  // 0 or 3

  Ref<Text> txtName, txtReward, txtProcess, txtClaim, watting;
  Ref<Image> process, background;
  Ref<GameObject> iconReward, btnClaim, bgProgress;
  // Reward icons: 0 coins, 1 gems, 2 no-fire, 3 fast-cook, 4 double-coin booster.
  std::vector<Ref<GameObject>> imgTypeReward;

  bool isClaimActive = false;
  bool isComplete = false;
  bool isStarted = false;
  bool isLocked = false;
  int claimedReward = 0;
  bool isClaiming = false;

  static DailyItem* DailyCreat(const DailyTaskRecord& record, Transform* parent);
  // The reward a definition pays: the first positive of coins, gems, boosters.
  static int RewardKindOf(const DailyTaskRecord& record);

  void OnEnable() override;
  void UpgradeStateItem() { Refresh(); }
  void SetLocked(bool locked);
  void OnSetClaimButton();
  void ClickBtnClaim();
  void SetGiftClaim();
  void FinishClaim();

 private:
  void Refresh();
};

}  // namespace ze
