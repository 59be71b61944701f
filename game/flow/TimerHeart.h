#pragma once
// The world map's lives clock. Hearts come back one at a time after a fixed wait, also
// while the game is closed: the clock is saved every 5 s while hearts are missing and the
// catch-up counts the time since the save when the map starts or the app returns. Taking
// the first heart below the cap starts the clock from now. The countdown runs on real
// time. The same component reads the game's tunable numbers from the database when the map
// starts, resets the map's daily counters on a new date and decides the starter-pack
// schedule each time it becomes active. Main thread only.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class TimerHeart : public Component {
 public:
  static inline float timeCoutHeart = 1800;  // seconds per heart, before the test factor
  static inline float indexTime = 1;
  static inline float timeWait_1heart = 1800;
  static inline float timeLeft = 0;          // until the next heart; 0: no countdown
  static inline bool isCoutingTimer = false;
  static inline bool saveAdsToday = false;
  static inline Ref<TimerHeart> intance;
  // The build's test-mode code the remote list must name to shorten the waits.
  static constexpr const char* kTestModeBuild = "101";

  Ref<GameObject> Snow;
  int maxHeart = 5;
  bool isTestMode = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // Takes one heart; at the cap this starts a full wait from now.
  static void Sub_1Heart();
  // Starts a full countdown.
  static void FixTimeLeft();
  // Catches up on the hearts earned since the saved clock.
  static void updateState();
  // Saves the clock when hearts are missing (and the day of the save).
  static void SaveClock();

  // Start-up parameters and the starter-pack schedule.
  static void LoadStartupParameters();
  static void LoadLuckyBoxRewards();
  static void CheckOfferStarterPack();
  // Days the offer running from `weekday` (Sunday 0) lasts beyond today, given the
  // Monday..Sunday flags.
  static int ExtraOfferDays(int weekday, const int (&mondayToSunday)[7]);

 private:
  static float Wait() { return timeCoutHeart * indexTime; }
  void ResetDailyCounters();
};

}  // namespace ze
