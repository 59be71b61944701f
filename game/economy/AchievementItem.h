#pragma once
// One row of the achievement list: progress towards the next tier, stars, the gem reward
// and its claim.
#include <array>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "game/economy/AchievementControl.h"

namespace ze {

class Button;
class GameObject;
class Image;
class Text;

class AchievementItem : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/Achievement/ItemAchievement";

  AchievementType archivnetType = AchievementType::Type1;
  std::string name;
  std::array<std::string, 3> content;
  int level1 = 0, level2 = 0, level3 = 0;
  int reward1 = 0, reward2 = 0, reward3 = 0;
  int scoreCurrent = 0;
  int levelDone = 0;  // tiers claimed, 0..3

  Ref<Text> txtName, txtContent, txtReward, txtProcess, txtClaim;
  Ref<Image> process;
  std::vector<Ref<GameObject>> star;
  Ref<GameObject> btnClaim;
  Ref<GameObject> gemIcon;  // the flying "+N" label, copied at each claim

  bool isClaimActive = false;
  bool isComplete = false;
  bool isStarted = false;
  int claimedReward = 0;
  bool isClaiming = false;

  // A row for the definition under `parent`; nullptr when the template is missing.
  static AchievementItem* ArchivmentCreat(const AchievementDefinition& def, Transform* parent);

  void OnEnable() override;
  void UpgradeStateItem();
  void OnSetClaimButton();
  void ClickBtnClaim();
  void FinishClaim();
  // The goal and reward of the tier being worked on (1..3); 0 when all are claimed.
  int NextThreshold() const;
  int NextReward() const;

 private:
  void Refresh();
};

}  // namespace ze
