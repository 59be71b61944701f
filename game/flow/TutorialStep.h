#pragma once
// The step tutorial every in-level tutorial shares: one numbered panel at a time, start
// rules by level and done key, catch-up keys for earlier levels, pending steps shown when
// the goal popup closes, and the end that writes the done key. Each tutorial class
// (TutorialController, ...) is a thin facade with its own statics and a TutorialSpec;
// its step table is the StepEffect override.
//
// Statics are per class and valid for the current scene: ResetAllTutorials() clears them
// (the kitchen set-up calls it when a gameplay scene starts). `instance` handles read
// empty once their component is gone. A step outside the class's range, or without a
// panel, is recorded and shows nothing.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/core/GameSetting.h"

namespace ze {

// A start row's menu condition: the level's menu value `Menu` (1..3) is `Value`.
template <int Menu, int Value>
bool MenuIs() {
  return (Menu == 1 ? GameSetting::FoodID1 : Menu == 2 ? GameSetting::FoodID2 : GameSetting::FoodID3) == Value;
}

struct TutorialStart {
  int level = 0;
  const char* key = "";  // absent = due
  int step = 0;
  bool showNow = false;  // shown at once; otherwise pending until the goal popup closes
  bool (*holds)() = nullptr;  // a menu condition in place of the level
};

struct TutorialCatchUp {
  int levelAbove = 0;
  std::vector<const char*> keys;
};

struct TutorialSpec {
  const char* name = "";
  int lastStep = 0;                      // SetStep range is 0..lastStep
  std::vector<const char*> dayOneKeys;   // written in order by FinishTutorialDay1
  std::vector<TutorialStart> starts;     // tested in order; the first that holds wins
  std::vector<TutorialCatchUp> catchUp;  // written when the component becomes active
  bool* isTutorial = nullptr;
  int* currentStep = nullptr;
  // A pending row waits for the goal popup, which stays away while this key is absent:
  // such rows then do not start (the level would wait for a panel that never shows).
  const char* pendingNeeds = "";
};

class StepTutorial : public Component {
 public:
  std::vector<Ref<GameObject>> Tutorial;  // step panels by step number

  void OnEnable() override;

  // Shows step n by the class's step table (CurrentStep is already n).
  void ShowStep(int n);
  // Shows panel n and hides every other panel.
  void ActiveTutorial(int n);
  void FinishTutorial(const std::string& key);
  void FinishTutorialDay1();
  // True when the key does not exist.
  static bool HasTutorial(const std::string& key);
  void ClickCoin() {}
  // The panel's child at `path`, nullptr when missing.
  GameObject* PanelChild(int panel, const char* path) const;
  // The panel's copy of the drink machine serves `dish` and shows the glass `picture`.
  void SetDrinkCopy(int panel, int dish, const std::string& picture) const;

  virtual const TutorialSpec& spec() const = 0;

 protected:
  // The class's step table; the default is a plain step.
  virtual void StepEffect(int n) { ActiveTutorial(n); }
  // Runs once the start rules chose to run (level objects may be taken here).
  virtual void TakeLevelObjects() {}
  // Registers the live component for its class's statics.
  virtual void SetInstance() = 0;
  // The tutorial ended with `key` (the last day-one key for a day-one finish).
  virtual void OnFinished(const std::string& /*key*/) {}
  // An in-panel step: text object `text` of panel p's bubble is shown instead of the
  // current one, the arrow shown or hidden, and the hand's station forwarding enabled.
  void InPanelStep(int panel, const char* text, bool arrow);
  // Order pop: the panel's copy of a dish slot gets `dishId` and pops.
  void OrderPop(int panel, const char* copy, int dishId);

 private:
  void RunStartRules();
};

// Writes each done key (value 1).
void FinishKeys(const std::vector<const char*>& keys);
// Clears every tutorial's running flag and step (each scene starts without a lesson).
void ResetAllTutorials();
// The step-tutorial by class name, running or not; nullptr for unknown names.
struct TutorialStatics {
  bool* isTutorial;
  int* currentStep;
  void (*setStep)(int);
  void (*finish)(const std::string& key);  // "" = the class's day-one finish
};
const TutorialStatics* TutorialByName(const std::string& name);
// The goal popup closed: the first running tutorial of the popup's order shows its step.
void ShowPendingTutorialStep();

}  // namespace ze
