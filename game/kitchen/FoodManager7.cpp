/*
 * Loads the sandwich kitchen's sprites by name and upgrade level, and puts them on the scene's
 * images. Awake publishes the instance and fills the sprites every menu needs, then
 * LoadKitchenPictures adds those of the level's menu and shows their stations. Start does what is
 * left: the soup machine's skin, the lock marks and the tutorial. Other kitchen classes, such as
 * Fried and GlassControl, take sprites from here by member, so a sprite must be loaded before they
 * ask for it.
 */
#include "game/kitchen/FoodManager7.h"

#include <set>

#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/KitchenSlots.h"

namespace ze {

namespace {
using S = GameSetting;
using std::to_string;
// Built at first use and kept until the program ends, so a name logged in one level is not logged
// again in the next.
std::set<std::string>& Missing() {
  static std::set<std::string> names;
  return names;
}
void Show(const Ref<Image>& img, const Sprite& s) {
  if (!img) return;
  img->gameObject()->SetActive(true);
  img->sprite = s;
}
void Set(const Ref<Image>& img, const Sprite& s) {
  if (img) img->sprite = s;
}
void Hide(const Ref<GameObject>& g) {
  if (g) g->SetActive(false);
}
}  // namespace

Sprite FoodManager7::LoadImage(const std::string& name) {
  Sprite s{"Restaurant7/" + name};
  // The insert runs only when no file was found, so the set holds missing names alone and its size
  // is the count MissingPictures gives. Its second result is false for a name already there, which
  // stops a repeated warning.
  if (Resources::SpriteFile(s.path).empty() && Missing().insert(name).second)
    Log::Warning("kitchen 7: no picture for \"" + name + "\"");
  return s;
}

int FoodManager7::MissingPictures() { return int(Missing().size()); }

void FoodManager7::Awake() {
  intance = this;
  meat = LoadImage("meat" + to_string(S::Meat7Up));
  salad = LoadImage("salad" + to_string(S::Salad7Up));
  subway = LoadImage("bun" + to_string(S::Bun7Up));
  bun = LoadImage("bunCooking" + to_string(S::Bun7Up));
  bunDone = LoadImage("bunDone" + to_string(S::Bun7Up));
  bunFire = LoadImage("bunBurn" + to_string(S::Bun7Up));
  soda0 = LoadImage("sodaEmpty" + to_string(S::Soda7Up));
  soda1 = LoadImage("soda" + to_string(S::Soda7Up));
  topSW = LoadImage("top" + to_string(S::Bun7Up));
  sodaMachine = LoadImage("sodaMachine" + to_string(S::MachineSoda7Up));
  dishSubway = LoadImage("dishSubway");
  LoadKitchenPictures();
}

void FoodManager7::LoadKitchenPictures() {
  Set(btnBun, LoadImage("btnBun" + to_string(S::Bun7Up)));
  Set(bg, LoadImage("bg"));
  Set(table, LoadImage("table"));
  // The three oven pictures are numbered by Round_Pan_Num, the count that also drops lock3 and
  // lock4 in Start, not by an upgrade level.
  Set(btnOven, LoadImage("bread-oven-" + to_string(S::Round_Pan_Num)));
  Set(barOven, LoadImage("bar" + to_string(S::Round_Pan_Num)));
  Set(barOven2, LoadImage("lo" + to_string(S::Round_Pan_Num)));
  const int f1 = S::FoodID1;
  // Menu 1 is the bun alone. Step 2 brings meat and salad together, step 3 adds cheese and step 4
  // tomato; the sprites of the steps not reached stay empty.
  if (f1 >= 2 && f1 <= 4) {
    Show(btnMeat, LoadImage("btnMeat" + to_string(S::Meat7Up)));
    Show(btnSalad, LoadImage("btnSalad" + to_string(S::Salad7Up)));
  }
  if (f1 >= 3 && f1 <= 4) {
    cheese = LoadImage("cheese" + to_string(S::Cheese7Up));
    Show(btnCheese, LoadImage("btnCheese" + to_string(S::Cheese7Up)));
  }
  if (f1 == 4) {
    tomato = LoadImage("tomato" + to_string(S::Tomato7Up));
    Show(btnTomato, LoadImage("btnTomato" + to_string(S::Tomato7Up)));
  }
  if (S::FoodID2 == 1) {
    diskDonut = LoadImage("dishDonut");
    donutDone = LoadImage("donutDone" + to_string(S::Donut7Up));
    donutFire = LoadImage("donutBurn" + to_string(S::Donut7Up));
    donut = LoadImage("donutCooking" + to_string(S::Donut7Up));
    Show(btnDonut, LoadImage("btnDonut" + to_string(S::Donut7Up)));
    Show(btnPanDonut, LoadImage("panDonut" + to_string(S::DonutMachine7Up)));
  }
  if (S::FoodID3 == 1) {
    // Fried takes this sprite for its portion in restaurant 7, so it is filled only on levels with
    // soup.
    soup = LoadImage("soup" + to_string(S::Soup7Up));
    if (btnSoupMachine) btnSoupMachine->SetActive(true);
    Set(btnSoup, LoadImage("soupMachine" + to_string(S::MachineSoup7Up)));
  }
}

void FoodManager7::Start() {
  if (SkeletonAnimation* s = soupSpine.get()) {
    const int level = S::MachineSoup7Up;
    // A level outside 1 to 3 is only logged; the skin is still asked for by that number.
    if (level < 1 || level > 3) Log::Info("kitchen 7: no soup machine skin \"" + to_string(level) + "\"");
    s->SetSkin(to_string(level));
  }
  // The tests add up: a count of 3 hides both marks of its pair, a count of 1 neither.
  if (S::Dish_Bugger_Num >= 2) Hide(lock1);
  if (S::Dish_Bugger_Num >= 3) Hide(lock2);
  if (S::Round_Pan_Num >= 2) Hide(lock3);
  if (S::Round_Pan_Num >= 3) Hide(lock4);
  if (StepTutorial::HasTutorial("TutorialSoup7"))
    kitchen::ShowTutorialPanel("Prefab/Tutorial/TutorialRes7", "TutorialRes7");
}

}  // namespace ze
