#pragma once
// The level start popup of the world map, opened by a level node once the level's rows
// are in GameSetting. It slides in, shows the level, the goal amount and the goal and
// restriction icons with their descriptions, writes the band's pan and plate counts for
// the level controller and offers Play, Upgrade and Close. At level 5, before the upgrade
// tutorial was done, it leads to the upgrade screen instead of the level.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class Image;
class Text;

class LevelScreen : public Component {
 public:
  static inline Ref<LevelScreen> instance;
  static inline int numberStar = 0;

  Ref<Text> txtLevel;
  Ref<GameObject> blue;
  Ref<GameObject> buttonUpgrade;
  Ref<AudioSource> audio;
  Ref<Image> iconCoin, iconType;
  Ref<Text> missonText, missonInfoText, infoLvText;

  // Goal-kind sprite, restriction sprite ("" for none) and the two description keys
  // ("" leaves that text) of a goal type; nullptr outside 1..15.
  struct GoalLook {
    const char* goalIcon;
    const char* restrictionIcon;
    const char* infoKey;
    const char* restrictionKey;
  };
  static const GoalLook* LookOf(int goal);
  // Writes the band's pan and plate counts (and clears the pizza toppings at 221-280).
  static void LoadStationCounts(int level);

  void OnEnable() override;
  void Start() override;
  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override;

  void Play();
  void UpgradeScene();
  void Closed();
  void afterLoading();
  void LoadLeaderbroad();
  void LoginFBFunctions();
  void PostScore() {}
  void GetPublishPermission() {}
  void loadingDay(int wait, int scene);

 private:
  void ShowMissionIcons();
  void FitInfoTextsForLanguage();
  Routine TutorialStep(int step);
  void LeaveTo(int scene);
};

}  // namespace ze
