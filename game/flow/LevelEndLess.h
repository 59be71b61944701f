#pragma once
// The endless run's start popup on the world map: slides in, explains the run in three
// panels and starts it with Play (level 0, goal 0, the first restaurant at its top
// upgrades whatever the player bought). Closed slides it away.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class AudioSource;

class LevelEndLess : public Component {
 public:
  Ref<GameObject> blue;
  Ref<GameObject> infor1, infor2, infor3;
  Ref<GameObject> _FBFunctions;
  Ref<AudioSource> audio;

  static inline Ref<LevelEndLess> instance;
  static inline bool isLevelEndLess = false;  // set on opening; marks the run until it is left

  // The level whose customers, patience and menu an endless run plays with.
  static constexpr int kRunLevel = 30;
  // The map needs this many levels reached before the endless run opens.
  static constexpr int kUnlockLevels = 15;
  static bool Unlocked();

  // Every station and upgrade of the first restaurant at 3, cook times 3 s.
  static void ApplyEndlessUpgrades();
  // The saved stations and upgrades back in place (after a run).
  static void RestoreStations();
  // Level 0, goal 0, the run's counters cleared and the run's level data read.
  static void PrepareRun();

  void OnEnable() override;
  void showInfo(const std::string& key);
  void activeInfor(GameObject* panel);
  void DeactiveInfor(GameObject* panel);
  void Play();
  void Closed();

 private:
  bool closing_ = false;
};

}  // namespace ze
