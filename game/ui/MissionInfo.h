#pragma once
// One row of the mission list and its claim.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class Button;
class Image;
class Text;

class MissionInfo : public Component {
 public:
  Ref<Text> txtMissionName, txtMissionContent, txtCoins, txtXP;
  Ref<Image> imgComplete;
  Ref<Button> btnClaim_On, btnClaim_Off;
  // The mission's stored content (its database key), set by the list that fills the
  // row; the shown text is used when it is empty.
  std::string content;
  // The row's coin reward as the database has it (the shown text is only a label).
  int coins = 0;

  // Pays the row's coins once, marks the mission claimed (preference and database), one
  // fewer waiting, and shows the completed look at once.
  void OnClick();
  void ClaimMission() { OnClick(); }

  std::string MissionKey() const;
  static std::string ClaimedKey(const std::string& content) { return "MissionClaimed_" + content; }
  void ShowClaimLook();
  void ShowCompleteLook();
};

}  // namespace ze
