/*
 * Prepares global settings and preferences, loads a restaurant scene on a new harness, and gives
 * tests lookups into the running kitchen. The order in the boot matters: harness, level, shared
 * settings, preferences, the kitchen's own hook, then the scene. The lookups build their paths
 * from the scene name stored by the last boot, and the sound reader works from a position in the
 * harness's recording that both the boot and each read move forward. Settings are static, so
 * teardown restores the few that would disturb a later test.
 */
#include "KitchenFixture.h"

#include <cstdlib>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"
#include "game/play/PlayFixture.h"

namespace ze {

void KitchenTest::TearDown() {
  h.reset();
  ResetAllTutorials();
  GameData::notFireActive = GameData::fastCookActive = GameData::doubleCoinActive = false;
  GameSetting::_gameState = GameSetting::GameState::isPlaying;
  Time::timeScale = 1;
}

void KitchenTest::Boot(const KitchenSpec& s) {
  using S = GameSetting;
  // Destroys the old harness first. Assignment alone would construct the new one while the old was
  // still alive, and tests do boot several times in a row.
  h.reset();
  h = std::make_unique<Harness>(Harness::Options{});
  LevelSpec ls;
  ls.level = s.level;
  ls.goal = s.goal;
  ls.customers = 4;
  ls.food1 = s.food1;
  ls.food2 = s.food2;
  // Equal bounds leave no spread in the delay, which keeps timings repeatable.
  ls.delayMin = ls.delayMax = 2;
  ApplyLevel(ls);
  // Written straight to the settings after the level is applied, since the third food is not
  // passed through the level spec.
  S::FoodID3 = s.food3;
  S::Round_Pan_Num = S::Square_Pan_Num = s.pans;
  S::Dish_Bugger_Num = S::Dish_Hotdog_Num = s.plates;
  for (int* u : {&S::MeatUp, &S::SausageUp, &S::HotdogUp, &S::BurgerUp, &S::TomatoUp, &S::CokeUp, &S::FriedUp,
                 &S::MachineUp, &S::LettuceUp, &S::CheeseUp, &S::SodaUp, &S::ChetkupUp})
    *u = s.up;
  S::TimeMeat = S::TimeSausage = S::TimeFried = s.cook;
  S::TimeSoda = s.soda;
  for (int* u : {&S::BurritoUp, &S::TacoUp, &S::Cheese2Up, &S::Meat2Up, &S::SaladUp, &S::SaladTacoUp, &S::GuacaoleUp,
                 &S::ChilliUp, &S::YorgurtUp, &S::Soda2Up, &S::MachineNachoUp, &S::NachoUp, &S::DonutUp,
                 &S::DonutTopping1Up, &S::DonutTopping2Up, &S::DonutTopping3Up, &S::CreamUp, &S::VanillaUp,
                 &S::StrawberryUp, &S::ChocolateUp, &S::Topping1Up, &S::Topping2Up, &S::Topping3Up, &S::CoffeUp,
                 &S::CoffeMachineUp})
    *u = s.up;
  // These times are whole seconds, so a fraction is dropped: a cook time of 7.5 gives 7 here but
  // stays 7.5 for the meat.
  S::TimeBurrito = S::TimeTaco = S::TimeMachineNacho = S::TimeDonut = S::TimeCream = S::TimeMachineCoffe = int(s.cook);
  S::hasBurn = S::hasBin = false;
  AchievementControl::isBurn = false;
  GameLost::errorPlay = false;
  // Turning this off skips only this list; the keys named in the spec are still set below.
  if (s.tutorialsDone)
    for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialBurn", "TutorialRes2Day1", "TutorialRes2Day2",
                          "TutorialNacho", "TutorialGuacaole", "TutorialSaladTaco", "TutorialChilli",
                          "TutorialDay1Res3", "TutorialDay2Res3", "DonutTopping1", "DonutTopping2", "Topping1",
                          "DonutTopping3", "Strawberry", "Topping2", "Topping3"})
      PlayerPrefs::SetInt(k, 1);
  for (const std::string& k : s.keys) PlayerPrefs::SetInt(k, 1);
  // Serves both as the scene to load and as the path segment under Canvas/Kitchen, so the two
  // names must stay equal.
  kitchen_ = "Restaurant" + std::to_string(s.restaurant);
  // Runs after the shared values, so a kitchen can replace the pan and plate counts, and before
  // the load, so the scene starts with its numbers.
  if (s.setUp) s.setUp();
  SceneManager::LoadImmediately(kitchen_);
  h->Step();
  // Sounds played during the load and the first frame count as heard, so the first read reports
  // only what the test caused.
  soundsSeen_ = h->audio().Played().size();
}

GameObject* KitchenTest::Obj(const std::string& name) {
  // Hidden stations too (Find sees active objects only).
  GameObject* canvas = GameObject::Find("Canvas");
  Transform* t = canvas ? canvas->transform()->Find("Kitchen/" + kitchen_ + "/" + name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

KitchenStation* KitchenTest::Station(const std::string& name) {
  GameObject* g = Obj(name);
  return g ? g->GetComponent<KitchenStation>() : nullptr;
}

CookingClock* KitchenTest::Clock(const std::string& name) {
  GameObject* g = Obj(name + "/Clock");
  return g ? g->GetComponent<CookingClock>() : nullptr;
}

ServingSlot* KitchenTest::Slot(const std::string& name) {
  GameObject* g = Obj(name);
  return g ? g->GetComponent<ServingSlot>() : nullptr;
}

int KitchenTest::State(GameManage::StateTable& t, const std::string& key) {
  auto it = t.find(key);
  // A missing key gives -1, which keeps a mistyped name from passing as state 0, an empty place.
  return it == t.end() ? -1 : it->second;
}

std::string KitchenTest::NewSound() {
  const auto& played = h->audio().Played();
  std::string out;
  // Later matches overwrite earlier ones, so the last sound wins. Clips without "Sound/" in their
  // path are passed over, and the prefix is cut: "x/Sound/tap" gives "Sound/tap".
  for (size_t i = soundsSeen_; i < played.size(); ++i)
    if (size_t at = played[i].clip.rfind("Sound/"); at != std::string::npos) out = played[i].clip.substr(at);
  // Moves past everything played, so a call whose result is ignored serves to discard earlier
  // sounds.
  soundsSeen_ = played.size();
  return out;
}

PlayerController* KitchenTest::WaitingFor(int dish) {
  PlayerController* found = nullptr;
  h->RunUntil(
      [&] {
        // The scan does not stop at a match: with two customers wanting the dish, the last one
        // visited is returned. After 60 seconds without one the result is null, which callers must
        // check.
        for (auto* c : gm().gameObject()->GetComponentsInChildren<PlayerController>())
          if (c->_isSeated && !c->_isLeave)
            for (int item : c->_orderFood)
              if (item == dish) found = c;
        return found != nullptr;
      },
      60);
  return found;
}

void KitchenTest::Shot(const std::string& name) {
  if (const char* dir = std::getenv("ZESTREL_SHOTS")) h->Screenshot(std::string(dir) + "/" + name + ".png");
}

}  // namespace ze
