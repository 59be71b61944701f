#pragma once
// The cooking clock every kitchen shares: a round gauge whose radial fill grows while an
// item cooks. Pan items then run a fixed 12 s burn countdown (red and throbbing over its
// last quarter) and burn with smoke unless taken; drinks fill their glass; machines fill
// the free side-dish places. Each restaurant's clock class (TimeCooking, ...) hands over a
// ClockTable with its kinds, pictures and tutorial steps.
//
// Contract: a station shows the clock object and writes timeNum right after (OnEnable
// resets the count, the fill, isDone, the pulse and the gauge). Time advances only while
// the game is playing and the Christmas tutorial is not showing; a frame of time 0
// changes nothing; a phase of length 0 or less ends on the next frame.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/tween/TweenHandle.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

class AudioSource;
class CookingClock;
class GameManage;
class Image;
class KitchenStation;

struct ClockKind {
  // Handover: the run ends without a burn phase and `finish` takes over.
  enum Role { PanItem, Drink, Machine, Handover };
  int option = 0;                        // the clock's _foodOption
  Role role = PanItem;
  SlotLine pan = SlotLine::RoundPan;     // pan items: their pan line
  const char* child = "";                // the station child holding the item ("Meat")
  bool KitchenStation::*cooked = nullptr;
  const char* cookedPicture = "";
  const char* burntPicture = "";
  const char* burnSound = "";
  int* level = nullptr;                  // upgrade level of the item's pictures
  float fastFactor = 0.5f;               // fast-cook booster: remaining length x factor
  bool neverBurnsInTutorial = false;     // the countdown's end hides the clock in the tutorial
  int tutorialCookedStep = -1;           // step set when cooked while the tutorial runs
  // A second cooking stage on the same pan (cheese melting on a grilled burrito): it runs
  // while the pan slot holds `meltSlot`, restarted by the station that adds it.
  bool KitchenStation::*melted = nullptr;
  const char* meltedPicture = "";
  const char* burntMeltedPicture = "";
  int meltSlot = 2;
  int tutorialMeltedStep = -1;
  bool staysInTutorial = false;          // the countdown's end leaves the clock full in the tutorial
  const char* folder = nullptr;          // a folder of its own for the item pictures
  bool stopAnimatorOnCooked = false;     // the item picture's cooking animation stops when done
  const char* cookedTrigger = nullptr;   // sent to the nearest animator at or above the clock
  std::string (*stationBurnPicture)() = nullptr;  // a burn changes the station's own picture
  void (*finish)(CookingClock&) = nullptr;        // runs as a handover or drink run ends
};

struct ClockTable {
  const char* folder = "";
  std::vector<ClockKind> kinds;
  int drinkDish = 0;                     // dish id of a full glass
  const char* drinkPicture = "";
  int* drinkLevel = nullptr;
  int drinkStepFrom = -1, drinkStepTo = -1;  // tutorial step the full glass moves on
  int trayDish = 0;                      // dish id of a machine portion
  const char* machineIdlePicture = "";
  int* machineLevel = nullptr;           // portions per batch, 1..3
  bool* tutorial = nullptr;
  void (*setStep)(int) = nullptr;
  int* tutorialStep = nullptr;           // the running tutorial's current step
  // Kitchen policies.
  bool keepsCountInTutorial = true;      // the countdown keeps the cooking time counted
  bool drinkAtMaxVolume = true;          // glass clocks play at the loudest effects volume
  const char* drinkFolder = nullptr;     // the glass picture's folder (nullptr: `folder`)
  bool burnLesson = true;                // the one-time burnt-item lesson shows
  bool burnLosesAtGoalZero = false;      // a burn also loses goal 0, as a broken restriction
  bool machineClamps = true;             // a machine level outside 1..3 counts as the nearest
  bool soundDuringNoel = false;          // the clock's sound goes on under the Christmas lesson
  bool burnErrorPlay = false;            // a burn that loses marks the restriction as broken
  bool burnLessonInTutorial = true;      // the burnt-item lesson may open over the step tutorial
};

class CookingClock : public Component {
 public:
  enum class Phase { Cooking, Countdown, Done };
  static constexpr float kBurnSeconds = 12;

  int _foodOption = 0;
  float timeNum = 0;      // length of the current phase (s)
  float _timeCount = 0;   // time counted in the current phase
  bool isDone = false;
  Ref<Image> imgClock, imgClockEmpty, imgClockFull, img;
  Ref<AudioSource> audio;
  AudioClip sound_cooking, sound_done;
  bool _canPulse = true;
  Ref<GameObject> _pulseTarget;
  Ref<GameObject> fastCook;  // optional badge, hidden when a cooking phase ends under fast-cook

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Fast-cook booster in the middle of a level: shortens what is left of a cooking item;
  // a burn countdown and a finished clock stay as they are.
  void UsedBoostFastCook();
  void PulseBack();
  void PulseDone();
  // The one-time burnt-item lesson (pauses the game until the item is binned).
  void ShowBurnTutorial();
  KitchenStation* GetStation();
  GameManage* GetGameManage();
  Phase phase() const { return phase_; }
  float fill() const;
  const ClockKind* kind() const;

 protected:
  CookingClock() = default;
  // The restaurant's table; the default is an empty table (a clock that only counts).
  virtual const ClockTable& table() const;
  // A pan item just cooked or burnt, after its picture changed (layered items redraw here).
  virtual void OnCooked(const ClockKind&) {}
  virtual void OnBurnt(const ClockKind&) {}
  virtual void OnDrinkFull() {}
  virtual void OnMachineDone() {}

 private:
  void SetGauge(int set);  // 1 normal, 2 burn phase, 3 fast-cook
  void EndPhase();
  void EndPanPhase(const ClockKind& k);
  void Burn(const ClockKind& k, bool melted);
  // The pan slot this clock's station holds (-1 without one).
  int PanSlot(const ClockKind& k);
  // The item is done with its current stage (its countdown runs or it was taken).
  bool StageDone(const ClockKind& k);
  void EndDrink();
  void EndMachine();
  void StopWarning();
  void Hide();
  bool TutorialRuns() const;
  Phase phase_ = Phase::Cooking;
  bool warned_ = false;
  float fill_ = 0;
  TweenHandle warnTween_;
  Ref<KitchenStation> station_;
  Ref<GameManage> gameManage_;
};

}  // namespace ze
