// Every picture the game can ask for has a file behind it: the paths in scenes and
// templates, the paths the code builds, and whatever a short play-through draws.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/res/Assets.h"
#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/core/GameData.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/flow/LevelScreen.h"
#include "game/play/DishChooser.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "support/MapLesson.h"
#include "tests/game/kitchen/Kitchen67Fixture.h"
#include "tests/game/kitchen/KitchenFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;

bool KitchenExists(int restaurant) {
  return !Resources::Find("", "Prefab/Kitchen/Restaurant" + std::to_string(restaurant), {".json"}).empty();
}

// The sushi, seafood, pizza and sandwich kitchens' upgrade levels at once.
void SetLaterKitchenUpgrades(int level) {
  for (int* up : {&S::RiceUp, &S::SeaweedUp, &S::AvocadoUp, &S::TunaUp, &S::SalmonUp, &S::GingerUp, &S::WasabiUp,
                  &S::OnionUp, &S::TeaUp, &S::TeaMachineUp, &S::SoupUp, &S::PanSushiUp, &S::PanSoupUp, &S::SoupUp2,
                  &S::Soda3Up, &S::FishUp, &S::ShrimpUp, &S::LemondUp, &S::SaladsUp, &S::MazineUp, &S::CokeMachineUp,
                  &S::Lettuce2Up, &S::SoupMachineUp, &S::PeppersUp, &S::ChickenUp, &S::ChickenMachineUp,
                  &S::BunPizzaUp, &S::PepperoniUp, &S::MozarellaUp, &S::SauceUp, &S::SodaPizzaUp, &S::MushroomsUp,
                  &S::MSodaPizzaUp, &S::Donut7Up, &S::DonutMachine7Up, &S::Salad7Up, &S::Tomato7Up, &S::Meat7Up,
                  &S::Cheese7Up, &S::Bun7Up, &S::Soup7Up, &S::MachineSoup7Up, &S::Soda7Up, &S::MachineSoda7Up})
    *up = level;
}

// Every kitchen upgrade level at once, so the built dish paths walk levels 1..3.
void SetEveryUpgrade(int level) {
  SetLaterKitchenUpgrades(level);
  for (int* up : {&S::MeatUp, &S::SausageUp, &S::HotdogUp, &S::BurgerUp, &S::TomatoUp, &S::CokeUp, &S::FriedUp,
                  &S::MachineUp, &S::LettuceUp, &S::CheeseUp, &S::SodaUp, &S::ChetkupUp, &S::BurritoUp, &S::TacoUp,
                  &S::Cheese2Up, &S::Meat2Up, &S::SaladUp, &S::SaladTacoUp, &S::GuacaoleUp, &S::ChilliUp,
                  &S::YorgurtUp, &S::Soda2Up, &S::MachineNachoUp, &S::NachoUp, &S::DonutUp, &S::DonutTopping1Up,
                  &S::DonutTopping2Up, &S::DonutTopping3Up, &S::CreamUp, &S::VanillaUp, &S::StrawberryUp,
                  &S::ChocolateUp, &S::Topping1Up, &S::Topping2Up, &S::Topping3Up, &S::CoffeUp, &S::CoffeMachineUp})
    *up = level;
}

// Which restaurant a path belongs to (0 for the shared screens): the restaurant's own
// folders and its order templates' pictures.
int RestaurantOf(const std::string& path) {
  static const std::pair<const char*, int> prefixes[] = {
      {"restaurant0/", 1}, {"restaurant1/", 1}, {"restaurant2/", 2}, {"restaurant3/", 3}, {"restaurant4/", 4},
      {"restaurant5/", 5}, {"restaurant6/", 6}, {"restaurant7/", 7}};
  for (auto [prefix, r] : prefixes)
    if (path.rfind(prefix, 0) == 0) return r;
  return 0;
}

// A skeleton shows "<skeletonPath>[/<skin>]/<animation>", so each animation it lists is a picture.
void NoteSkeletons(const nlohmann::json& j) {
  if (j.is_object()) {
    if (j.contains("skeletonPath") && j["skeletonPath"].is_string() && j.contains("animations")) {
      std::string base = j["skeletonPath"].get<std::string>();
      if (j.contains("skin") && j["skin"].is_string() && !j["skin"].get<std::string>().empty())
        base += "/" + j["skin"].get<std::string>();
      for (auto& [name, speed] : j["animations"].items()) SpriteLedger::Note(base + "/" + name);
    }
    for (auto& [k, v] : j.items()) NoteSkeletons(v);
  } else if (j.is_array()) {
    for (auto& v : j) NoteSkeletons(v);
  }
}

class ArtCoverage : public FlowTest {};

TEST_F(ArtCoverage, EveryPictureTheGameAsksForHasAFile) {
  SpriteLedger::Record(true);
  Boot("Loading");
  // Templates and scenes: reading them notes every sprite field.
  std::map<std::string, int> contentRestaurant;  // template paths of a restaurant's scene
  for (auto& [rel, file] : Resources::ListFiles(".json")) {
    std::ifstream in(file);
    NoteSkeletons(nlohmann::json::parse(in, nullptr, false));
    auto t = Template::LoadFile(file, rel);
    if (!t) continue;
    std::string err;
    ContentLoader::Check(*t, rel.rfind("scenes/", 0) == 0, err);
  }
  // The dish pictures the order code builds, for every kitchen and upgrade level.
  for (int level = 1; level <= 3; ++level) {
    SetEveryUpgrade(level);
    for (int r = 1; r <= 7; ++r)
      for (int family = 0; family <= 1; ++family)
        for (int choice = 0; choice <= 6; ++choice)
          for (int draw = 0; draw < 40; ++draw)
            if (auto pick = DishChooser::Choose(r, family, choice)) SpriteLedger::Note(pick->sprite);
  }
  for (int goal = 1; goal <= 15; ++goal)
    if (const auto* look = LevelScreen::LookOf(goal)) {
      SpriteLedger::Note(look->goalIcon);
      SpriteLedger::Note(look->restrictionIcon);
    }
  // A short play-through draws what the code sets at run time (hearts, stars, locks).
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Frame();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  h->Frame();
  // The first visit's lesson, a frame of each page, to level 1's popup and its Play.
  for (int i = 0; i < 8 && TutorialMap::currentStep != 3; ++i) {
    ASSERT_TRUE(TapLessonPanel(*h));
    h->Frame();
  }
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Restaurant1"; }, 10));
  // The first day played by taps, a frame now and then: orders, cooking and burnt states.
  BurgerPlayer bot{h};
  h->Frame();
  bot.PlayFirstDay();
  for (int i = 0; i < 40 && !HasFatalFailure(); ++i) {
    h->RunSeconds(0.5f);
    h->Frame();
  }

  if (const char* out = std::getenv("ZESTREL_SEEN_ART")) {
    std::ofstream f(out);
    for (const auto& p : SpriteLedger::Seen()) f << p << "\n";
  }
  // A patty left to burn shows the burning gauge and the smoke; a fast-cook booster's
  // clocks show their own gauge.
  ASSERT_TRUE(h->Tap(BurgerPlayer::kKitchen + "Bun1"));
  ASSERT_TRUE(h->Tap(BurgerPlayer::kKitchen + "MeatTray"));
  auto* pan = h->Find(BurgerPlayer::kKitchen + "RoundPan0")->GetComponent<KitchenStation>();
  ASSERT_TRUE(pan);
  for (int i = 0; i < 80 && !pan->burn; ++i) {
    h->RunSeconds(0.5f);
    h->Frame();
  }
  EXPECT_TRUE(pan->burn);
  GameData::fastCookActive = true;
  for (CookingClock* clock : h->Find("Canvas")->GetComponentsInChildren<CookingClock>(true)) {
    GameObject* g = clock->gameObject();
    const bool was = g->activeSelf();
    g->SetActive(false);
    g->SetActive(true);
    for (Image* i : g->GetComponentsInChildren<Image>(true)) SpriteLedger::Note(i->sprite.path);
    g->SetActive(was);
  }
  GameData::fastCookActive = false;
  std::set<std::string> missing;
  for (const std::string& path : SpriteLedger::Seen()) {
    const int r = RestaurantOf(path);
    if (r != 0 && !KitchenExists(r)) continue;
    if (Resources::SpriteFile(path).empty()) missing.insert(path);
  }
  SpriteLedger::Record(false);
  if (const char* out = std::getenv("ZESTREL_MISSING_ART")) {
    std::ofstream f(out);
    for (const auto& p : missing) f << p << "\n";
  }
  std::string list;
  for (const auto& p : missing) list += "  " + p + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures have no file:\n" << list;
}

}  // namespace
}  // namespace ze::test

namespace ze {
namespace {

// Each kitchen that exists, booted at every upgrade level with every station shown and
// watched for a while: what its stations, dishes and clocks draw has a file.
class KitchenArt : public KitchenTest {};

int gKitchenArtUp = 1;

TEST_F(KitchenArt, EveryKitchenAtEveryUpgradeLevelDrawsOnlyDrawnPictures) {
  const std::pair<int, int> levels[] = {{1, 2}, {2, 35}, {3, 75}, {4, 115}, {5, 165}, {6, 225}, {7, 285}};
  std::set<std::string> missing;
  int kitchens = 0;
  for (auto [restaurant, level] : levels) {
    const auto kitchen = std::filesystem::path(ZESTREL_TEST_ASSETS_DIR) / "Prefab" / "Kitchen" /
                         ("Restaurant" + std::to_string(restaurant) + ".json");
    if (!std::filesystem::exists(kitchen)) continue;
    ++kitchens;
    for (int up = 1; up <= 3; ++up) {
      SpriteLedger::Record(true);
      gKitchenArtUp = up;
      std::vector<std::string> keys = {"TutorialDay1Res4", "TutorialDay2Res4", "TutorialSeaweed", "TutorialOnion",
                                        "TutorialSeafoodDay1", "TutorialMazine", "TutorialLettuce"};
      keys.insert(keys.end(), kPizzaKeys.begin(), kPizzaKeys.end());
      keys.insert(keys.end(), kSubKeys.begin(), kSubKeys.end());
      // The later kitchens' lessons are done too, so their panels do not hold the day.
      Boot({.restaurant = restaurant, .level = level, .up = up, .keys = keys,
            .setUp = [] { ze::test::SetLaterKitchenUpgrades(gKitchenArtUp); }});
      for (int i = 0; i < 16; ++i) {
        h->RunSeconds(0.5f);
        h->Frame(480, 270);
      }
      Shot("kitchen-art-r" + std::to_string(restaurant) + "-up" + std::to_string(up));
      for (const std::string& path : SpriteLedger::Seen())
        if (Resources::SpriteFile(path).empty()) missing.insert(path);
      if (const char* out = std::getenv("ZESTREL_SEEN_ART")) {
        std::ofstream f(out, std::ios::app);
        for (const auto& p : SpriteLedger::Seen()) f << p << "\n";
      }
      SpriteLedger::Record(false);
    }
  }
  EXPECT_GE(kitchens, 1);
  std::string list;
  for (const auto& p : missing) list += "  " + p + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures have no file:\n" << list;
}

}  // namespace
}  // namespace ze
