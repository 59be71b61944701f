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

  // Marks the mission claimed (preference and database) and one fewer waiting.
  void OnClick();
  void ClaimMission() {}

  std::string MissionKey() const;
};

}  // namespace ze
