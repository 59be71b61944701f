/*
 * Feeds the saved upgrade levels and cook times from the preferences into GameSetting's static
 * fields and leaves the start screen when play is pressed. CopyTable pairs a preference key with
 * the field it fills, and InitValue walks that table on Start and again after a reset. StartGame
 * picks the target scene and hands it to LoadSceneWithProgress, a coroutine around
 * LoadSceneWithOverlay. The copy goes one way: nothing here writes a GameSetting field back to its
 * key.
 */
#include "game/core/SetData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CoreHooks.h"
#include "game/core/DatabaseWriter.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/core/SceneLoading.h"
#include "game/online/PushOnLoadScene.h"

namespace ze {

// Each row sets exactly one of the two field pointers and leaves the other null: TimeMeat,
// TimeSausage, TimeSoda and TimeFried fill floats, the rest fill ints. A new row must put its
// pointer in the column of the field's type. The pointers aim at static members, so no GameSetting
// object is needed.
const std::vector<SetData::CopyRow>& SetData::CopyTable() {
  using G = GameSetting;
  // Built on the first call and kept from then on, so the returned reference stays valid. Key and
  // field names need not match: "Pan1" fills Round_Pan_Num and "DonutPan7" fills DonutMachine7Up.
  // Renaming a key would cut players off from the value saved under the old one.
  static const std::vector<CopyRow> table = {
      {"Pan1", 1, &G::Round_Pan_Num, nullptr},
      {"Disk1", 1, &G::Dish_Bugger_Num, nullptr},
      {"MeatUp", 1, &G::MeatUp, nullptr},
      {"SausageUp", 1, &G::SausageUp, nullptr},
      {"HotdogUp", 1, &G::HotdogUp, nullptr},
      {"BurgerUp", 1, &G::BurgerUp, nullptr},
      {"TomatoUp", 1, &G::TomatoUp, nullptr},
      {"CokeUp", 1, &G::CokeUp, nullptr},
      {"Pan2", 1, &G::Square_Pan_Num, nullptr},
      {"Disk2", 1, &G::Dish_Hotdog_Num, nullptr},
      {"FriedUp", 1, &G::FriedUp, nullptr},
      {"MachineUp", 1, &G::MachineUp, nullptr},
      {"LettuceUp", 1, &G::LettuceUp, nullptr},
      {"CheeseUp", 1, &G::CheeseUp, nullptr},
      {"SodaUp", 1, &G::SodaUp, nullptr},
      {"ChetkupUp", 1, &G::ChetkupUp, nullptr},
      {"TimeMeat", 7, nullptr, &G::TimeMeat},
      {"TimeSausage", 7, nullptr, &G::TimeSausage},
      {"TimeSoda", 7, nullptr, &G::TimeSoda},
      {"TimeFried", 7, nullptr, &G::TimeFried},
      {"BurritoUp", 1, &G::BurritoUp, nullptr},
      {"TacoUp", 1, &G::TacoUp, nullptr},
      {"Cheese2Up", 1, &G::Cheese2Up, nullptr},
      {"Meat2Up", 1, &G::Meat2Up, nullptr},
      {"SaladUp", 1, &G::SaladUp, nullptr},
      {"SaladTacoUp", 1, &G::SaladTacoUp, nullptr},
      {"GuacaoleUp", 1, &G::GuacaoleUp, nullptr},
      {"ChilliUp", 1, &G::ChilliUp, nullptr},
      {"YorgurtUp", 1, &G::YorgurtUp, nullptr},
      {"Soda2Up", 1, &G::Soda2Up, nullptr},
      {"MachineNachoUp", 1, &G::MachineNachoUp, nullptr},
      {"NachoUp", 1, &G::NachoUp, nullptr},
      {"TimeBurrito", 7, &G::TimeBurrito, nullptr},
      {"TimeTaco", 7, &G::TimeTaco, nullptr},
      {"TimeMachineNacho", 7, &G::TimeMachineNacho, nullptr},
      {"DonutUp", 1, &G::DonutUp, nullptr},
      {"DonutTopping1Up", 1, &G::DonutTopping1Up, nullptr},
      {"DonutTopping2Up", 1, &G::DonutTopping2Up, nullptr},
      {"DonutTopping3Up", 1, &G::DonutTopping3Up, nullptr},
      {"CreamUp", 1, &G::CreamUp, nullptr},
      {"VanillaUp", 1, &G::VanillaUp, nullptr},
      {"StrawberryUp", 1, &G::StrawberryUp, nullptr},
      {"ChocolateUp", 1, &G::ChocolateUp, nullptr},
      {"Topping1Up", 1, &G::Topping1Up, nullptr},
      {"Topping2Up", 1, &G::Topping2Up, nullptr},
      {"Topping3Up", 1, &G::Topping3Up, nullptr},
      {"CoffeUp", 1, &G::CoffeUp, nullptr},
      {"CoffeMachineUp", 1, &G::CoffeMachineUp, nullptr},
      {"TimeDonut", 7, &G::TimeDonut, nullptr},
      {"TimeCream", 7, &G::TimeCream, nullptr},
      {"TimeMachineCoffe", 6, &G::TimeMachineCoffe, nullptr},
      {"RiceUp", 1, &G::RiceUp, nullptr},
      {"SeaweedUp", 1, &G::SeaweedUp, nullptr},
      {"AvocadoUp", 1, &G::AvocadoUp, nullptr},
      {"TunaUp", 1, &G::TunaUp, nullptr},
      {"SalmonUp", 1, &G::SalmonUp, nullptr},
      {"GingerUp", 1, &G::GingerUp, nullptr},
      {"WasabiUp", 1, &G::WasabiUp, nullptr},
      {"OnionUp", 1, &G::OnionUp, nullptr},
      {"TeaUp", 1, &G::TeaUp, nullptr},
      {"TeaMachineUp", 1, &G::TeaMachineUp, nullptr},
      {"SoupUp", 1, &G::SoupUp, nullptr},
      {"PanSushiUp", 1, &G::PanSushiUp, nullptr},
      {"PanSoupUp", 1, &G::PanSoupUp, nullptr},
      {"TimeRice", 7, &G::TimeRice, nullptr},
      {"TimeSoup", 7, &G::TimeSoup, nullptr},
      {"TimeTea", 7, &G::TimeTea, nullptr},
      {"SoupUp2", 1, &G::SoupUp2, nullptr},
      {"Soda3Up", 1, &G::Soda3Up, nullptr},
      {"FishUp", 1, &G::FishUp, nullptr},
      {"ShrimpUp", 1, &G::ShrimpUp, nullptr},
      {"LemondUp", 1, &G::LemondUp, nullptr},
      {"SaladsUp", 1, &G::SaladsUp, nullptr},
      {"MazineUp", 1, &G::MazineUp, nullptr},
      {"CokeMachineUp", 1, &G::CokeMachineUp, nullptr},
      {"Lettuce2Up", 1, &G::Lettuce2Up, nullptr},
      {"SoupMachineUp", 1, &G::SoupMachineUp, nullptr},
      {"TimeShrimp", 5, &G::TimeShrimp, nullptr},
      {"TimeFish", 5, &G::TimeFish, nullptr},
      {"TimeMachinCoke", 5, &G::TimeMachinCoke, nullptr},
      {"TimeSoup2", 5, &G::TimeSoup2, nullptr},
      {"PeppersUp", 1, &G::PeppersUp, nullptr},
      {"ChickenUp", 1, &G::ChickenUp, nullptr},
      {"ChickenMachineUp", 1, &G::ChickenMachineUp, nullptr},
      {"BunPizzaUp", 1, &G::BunPizzaUp, nullptr},
      {"PepperoniUp", 1, &G::PepperoniUp, nullptr},
      {"MozarellaUp", 1, &G::MozarellaUp, nullptr},
      {"SauceUp", 1, &G::SauceUp, nullptr},
      {"SodaPizzaUp", 1, &G::SodaPizzaUp, nullptr},
      {"MushroomsUp", 1, &G::MushroomsUp, nullptr},
      {"MSodaPizzaUp", 1, &G::MSodaPizzaUp, nullptr},
      {"TimePizzaMachine", 5, &G::TimePizzaMachine, nullptr},
      {"TimeChicken", 5, &G::TimeChicken, nullptr},
      {"TimeSodaPizza", 5, &G::TimeSodaPizza, nullptr},
      {"DonutPan7", 1, &G::DonutMachine7Up, nullptr},
      {"Donut7Up", 1, &G::Donut7Up, nullptr},
      {"Bun7Up", 1, &G::Bun7Up, nullptr},
      {"Soda7Up", 1, &G::Soda7Up, nullptr},
      {"MachineSoda7Up", 1, &G::MachineSoda7Up, nullptr},
      {"Salad7Up", 1, &G::Salad7Up, nullptr},
      {"Meat7Up", 1, &G::Meat7Up, nullptr},
      {"Cheese7Up", 1, &G::Cheese7Up, nullptr},
      {"Tomato7Up", 1, &G::Tomato7Up, nullptr},
      {"Soup7Up", 1, &G::Soup7Up, nullptr},
      {"MachineSoup7Up", 1, &G::MachineSoup7Up, nullptr},
      {"TimeSoda7", 5, &G::TimeSoda7, nullptr},
      {"TimeBun7", 5, &G::TimeBun7, nullptr},
      {"TimeDonut7", 5, &G::TimeDonut7, nullptr},
      {"TimeSoup7", 5, &G::TimeSoup7, nullptr},
  };
  return table;
}

void SetData::InitValue() {
  for (const CopyRow& row : CopyTable()) {
    // Both kinds of field are read as an int, so the float cook times take whole numbers: with no
    // saved "TimeMeat" the default 7 arrives as 7.0f.
    int v = PrefsReader::GetInt(row.key, row.def);
    if (row.intField) *row.intField = v;
    if (row.floatField) *row.floatField = float(v);
  }
}

// The wipe must come first, because InitValue reads the preferences: in the other order the old
// upgrades would be copied back into GameSetting. DeleteAll also takes the achievement scores and
// claimed tiers, which live in the same store.
void SetData::ResetGame() {
  PlayerPrefs::DeleteAll();
  InitValue();
  DatabaseWriter::ResetLevelProgress();
}

void SetData::OnEnable() {
  // Seeded when the key is absent, so a value stored later survives the next enable. ResetGame
  // deletes this key too, and the next enable puts it back.
  if (!PlayerPrefs::HasKey(PrefKeys::HasOffer1)) PlayerPrefs::SetString(PrefKeys::HasOffer1, "true");
}

void SetData::Start() {
  LoadData::levelScroll = PrefsReader::GetInt(PrefKeys::Levels, 1);
  InitValue();
}

void SetData::StartGame() {
  CoreHooks::PlaySound("Sound_ButtonPlay");
  // Build index 2 is the world map, the target unless the upgrade screen was asked for.
  int scene = 2;
  if (PushOnLoadScene::showUpgradeScreen) {
    // Cleared on use, so one request redirects one press. This branch leaves Num_Levels as it is,
    // and that value decides which upgrade scene opens.
    PushOnLoadScene::showUpgradeScreen = false;
    scene = GameSetting::UpgradeSceneOfLevel(GameSetting::Num_Levels);
  } else {
    // Level 1 is written for a fresh save, not just assumed, so later readers find the key.
    if (!PlayerPrefs::HasKey(PrefKeys::Levels)) PlayerPrefs::SetInt(PrefKeys::Levels, 1);
    GameSetting::Num_Levels = PlayerPrefs::GetInt(PrefKeys::Levels, 1);
  }
  // A delay of 0 still gives the overlay one frame. A second press during the change starts no
  // second load, since LoadSceneWithOverlay ignores it, though the sound and the log event happen
  // again.
  StartCoroutine(LoadSceneWithProgress(0, scene));
  GameSetting::LogEvent("Click_button_play", 1);
}

void SetData::loadingDay(int delay, int buildIndex) { StartCoroutine(LoadSceneWithProgress(delay, buildIndex)); }

// No onStay is passed, so when both the scene and the map fail to load, the player gets the notice
// and this screen runs no code of its own.
Routine SetData::LoadSceneWithProgress(int delay, int buildIndex) { return LoadSceneWithOverlay(delay, buildIndex); }

}  // namespace ze
