#pragma once
// The tables a restaurant hands to the shared station and clock code. A kitchen is its
// kinds' values, its assembly transitions, its pan items, its price rows and a few named
// rules of its own (KitchenStation::NamedRule).
#include <string>
#include <vector>

#include "engine/sys/Math.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

class KitchenStation;

// One plate change: a plate in `from` becomes `to`, showing `picture` and holding dish
// `dishId` (0 leaves the slot's dish as it is; -1 is a dish no order asks for).
// `achievement` adds one to the dish-completion score.
struct Transition {
  int from = 0, to = 0, dishId = 0;
  const char* picture = "";
  bool achievement = false;
  int fromDish = 0;                  // also the slot's dish must be this one (0: any)
  PathText (*make)() = nullptr;      // a picture built from several levels at tap time
};

enum class PopMode { Always, UnlessTweening, Never, UnlessTutorial };
// What pops after a change: the changed picture, or the slot object that holds it.
enum class PopTarget { Picture, Slot };
inline constexpr Vector3 kPopScale{1.2f, 1.1f, 1};

// Pictures: a rule with an upgrade level names "<folder><level>/<name>"; a rule without
// one (level nullptr) names its pictures by their whole path.

// A tap on an ingredient: the first plate of `line` in any `from` of the transitions
// (tested per plate in the order given) takes that transition.
struct AssemblyRule {
  int kind = 0;
  SlotLine line = SlotLine::DishA;
  std::vector<Transition> steps;
  Sfx sound = Sfx::TapFood;
  PopMode pop = PopMode::Always;
  bool task = false;             // one daily-task count
  int* level = nullptr;          // upgrade level of the plate pictures
  int tutorialStep = -1;         // set after the tap while the tutorial runs, plate or not
  PopTarget popTarget = PopTarget::Picture;
  bool (*open)() = nullptr;      // the line takes this ingredient only while this holds
  const char* folder = nullptr;  // a folder of its own (nullptr: the table's)
  bool stepNeedsSlot = false;    // the tutorial step only follows a change
};

// A tap on an item tray that puts the item on the first free pan and starts its clock.
struct PanStartRule {
  int kind = 0;
  SlotLine pan = SlotLine::RoundPan;
  const char* picture = "";      // the raw item
  int* level = nullptr;
  float* seconds = nullptr;      // cook time in the settings
  Sfx sound = Sfx::TapFood;
  bool clockFromCurrentInTutorial = false;
  int tutorialStep = -1;
  int* wholeSeconds = nullptr;   // cook time in whole seconds (halved rounding down)
  Vector3 popScale = kPopScale;
  const char* folder = nullptr;
  bool clockFromCurrent = false; // the clock grows from its current scale, tutorial or not
  bool startAnimator = false;    // the item picture's animator runs while it cooks
  bool stepNeedsSlot = false;
};

// A tap on a pan: moves the cooked item onto a plate, or throws the burnt one away.
struct PanTapRule {
  int kind = 0;
  SlotLine pan = SlotLine::RoundPan;
  const char* child = "";        // the station child holding the item
  bool KitchenStation::*cooked = nullptr;
  SlotLine dish = SlotLine::DishA;
  Transition take;               // the plate change the item makes
  int* dishLevel = nullptr;
  PopMode pop = PopMode::Always;
  int tutorialTakeStep = -1;     // set after a take tap while the tutorial runs, plate or not
  int tutorialBurnStep = -1;     // a burnt item's tap only sets this step in the tutorial
  bool KitchenStation::*alsoClear = nullptr;  // an earlier stage's flag, cleared on the take
  PopTarget popTarget = PopTarget::Picture;
  // The tutorial whose step a burnt item's tap sets (nullptr: the table's).
  bool* burnTutorial = nullptr;
  void (*burnStep)(int) = nullptr;
  bool refreshCoins = false;     // throwing away rewrites the top bar's coin text
  int takeAlsoFrom = -1;         // a second plate state the item may go onto (-1: none)
};

// The price a station kind writes at set-up.
struct PriceRow {
  int kind = 0, idProduct = 0;
  int* rank = nullptr;
  int* price = nullptr;
};

struct StationTable {
  int restaurant = 1;
  const char* folder = "";       // picture folder, e.g. "restaurant0/up"
  std::vector<AssemblyRule> assembly;
  std::vector<PanStartRule> panStarts;
  std::vector<PanTapRule> panTaps;
  std::vector<PriceRow> prices;
  bool* tutorial = nullptr;      // the restaurant's step tutorial runs
  void (*setStep)(int) = nullptr;
};

}  // namespace ze
