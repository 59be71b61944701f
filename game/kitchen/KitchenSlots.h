#pragma once
// The conventions every kitchen shares, written once: the level controller's slot lines
// and the objects parallel to them, the first-free-slot search, the picture pop, the
// effect objects, starting a clock from a station, the bin and the sale-price lookup.
// Restaurants differ only in the tables they hand to these steps (StationRules.h).
// Main thread only.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/sys/Math.h"

namespace ze {

class GameManage;
class Image;
class ServingSlot;

// The slot lines of the level controller; the key prefixes keep the burger names.
enum class SlotLine { RoundPan, SquarePan, DishA, DishB, Tray, Machine };

// Kitchen sounds by name (SoundManager effects); None plays nothing.
enum class Sfx { None, TapFood, Meat, Cheese, Tomato, TapBreak, DinkDone, Salad, Dish };

// How the fast-cook booster shortens a cook time: exactly by half, or whole seconds
// halved and rounded down (7 s becomes 3 s).
enum class Halving { Exact, Whole };

namespace kitchen {

std::string Key(SlotLine line, int index);
// The state of a slot; empty when the level created no such key (never inserts).
std::optional<int> Read(GameManage& gm, SlotLine line, int index);
// Writes an existing slot; false (and nothing written) when the key is missing.
bool Write(GameManage& gm, SlotLine line, int index, int state);
// Slots a rule may scan: the level's count from the settings, clamped to the scene's
// object list of that line so a larger stored count never indexes past the scene.
int SlotCount(GameManage& gm, SlotLine line);
// First slot (0, 1, ...) whose state is one of `states`; -1 when none.
int FirstSlot(GameManage& gm, SlotLine line, std::initializer_list<int> states);

// Scene objects parallel to the slots (nullptr out of range or gone).
GameObject* SlotObject(GameManage& gm, SlotLine line, int index);  // pan station, plate, tray place
Image* SlotPicture(GameManage& gm, SlotLine line, int index);      // pan item / dish picture
GameObject* SlotClock(GameManage& gm, SlotLine line, int index);   // pan clocks
ServingSlot* SlotServing(GameManage& gm, SlotLine line, int index);

// "<folder><level>/<name>", e.g. "restaurant0/up2/meat1"; `name` may start with "/".
PathText Picture(const char* folder, int level, const char* name);
// The same with the level read from `level`; without a level `name` is the whole path.
PathText Picture(const char* folder, const int* level, const char* name);

// Scales to `scale` (1.2, 1.1, 1 by default) and back over 0.2 s each; with
// `unlessTweening` nothing happens while the object is still tweened by an earlier pop.
void Pop(GameObject* g, bool unlessTweening = false);
void Pop(GameObject* g, Vector3 scale, bool unlessTweening = false);
// Creates the effect template under parent at local 0, scale 1 (named "<name>(Clone)").
GameObject* SpawnEffect(const char* templatePath, GameObject* parent);
// Destroys the named child (e.g. "cookingSmoke(Clone)") when present.
void DestroyChild(GameObject* parent, const char* name);

// Shows a clock and writes its time: half of it while the fast-cook booster is on. With
// `popIn` it grows in over 0.2 s (from 0, or from its current scale when `fromCurrent`).
void StartClock(GameObject* clock, float seconds, bool popIn, bool fromCurrent = false,
                Halving halving = Halving::Exact);
// A cook time as the fast-cook booster leaves it.
float CookTime(float seconds, Halving halving);

// The glasses a drink machine fills at its upgrade level: 1 -> one, 2 -> two, any other
// level three (the machine picture of the same rule is shown by the level controller).
int DrinkGlasses(int machineLevel);
// Starts the glass clocks of that many glasses (one: `Soda` and `ClockCoke`; two or three:
// the first entries of ClockCokeUp1 / ClockCokeUp2), each with `seconds`.
void StartDrinks(GameManage& gm, int machineLevel, float seconds);

void Play(Sfx s);
// One daily-task count of an assembled dish (the level controller's CheckTaskDisk).
void CountTask(GameManage& gm);
void CountAchievement();

// Goals a thrown-away item loses: 7, 9, 12, 15.  A burnt one: 6, 11.
bool BinLoses(int goal);
bool BurnLoses(int goal);
// Goals that count coins show "coins/first star" on the top bar again.
void RefreshCoinText();
// True while any pan station of the level still holds a burnt item.
bool AnyBurntPan(GameManage& gm);

// Sale price of a product at an upgrade rank, from a restaurant's upgrade table (column
// 2 of the last matching row; a row read once is kept until the next level starts).
// Empty when no row matched or the database failed; that is logged as a warning.
std::optional<int> ReadPrice(int restaurant, int idProduct, int rank);
const char* UpgradeTable(int restaurant);

// Shows a restaurant's tutorial panel over the whole canvas, named `name`.
GameObject* ShowTutorialPanel(const char* templatePath, const char* name);

// A gameplay scene starts: every tutorial's statics and every restaurant's prices start
// afresh, before any station reads its price.
void ResetForLevel();

}  // namespace kitchen
}  // namespace ze
