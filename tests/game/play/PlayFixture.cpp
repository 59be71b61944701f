/*
 * Prepares the static level state and then boots a gameplay scene that tests can drive. The
 * settings are global, so they go in first and the harness starts on top of them. After that the
 * helpers read live state through the GameManage singleton, and simulated time advances only when
 * a test runs the harness.
 */
#include "PlayFixture.h"

#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "engine/time/Time.h"
#include "game/play/DragOderFood.h"
#include "game/play/DragOderFood1.h"
#include "game/play/DragOderFood2.h"
#include "game/play/DragOderFood4.h"
#include "game/play/DragOrderFood5.h"
#include "game/play/DragOrderFood6.h"
#include "game/play/DragOrderFood7.h"
#include "game/play/GameManage.h"
#include "game/flow/GameWin.h"
#include "game/play/PlayerController.h"

namespace ze {

// Coin, heart and gem totals are not written here, so a test that needs a certain total sets it
// after building the fixture.
void ApplyLevel(const LevelSpec& s) {
  using S = GameSetting;
  S::Num_Levels = s.level;
  S::isFinish = s.goal;
  S::CUS_NUM = s.customers;
  S::TIME_LEVEL = s.seconds;
  S::TIME_CUS = s.patience;
  S::STAR1 = s.star1, S::STAR2 = s.star2, S::STAR3 = s.star3;
  S::FoodID1 = s.food1, S::FoodID2 = s.food2, S::FoodID3 = 0;
  S::NUM_FOOD = s.numFood;
  S::ListTimeCusRandom = {s.delayMin, s.delayMax};
  S::isBonusLevel = false;
  S::unlockCupidLv = 13;
  S::Round_Pan_Num = 2, S::Square_Pan_Num = 2, S::Dish_Bugger_Num = 2, S::Dish_Hotdog_Num = 2;
  S::timeCoutCombo = 4;
  S::rewardCombo3 = 5, S::rewardCombo4 = 10, S::rewardCombo5 = 20;
  S::_gameState = S::GameState::isPlaying;
  S::useBoost1 = S::useBoost2 = S::useBoost3 = false;
  GameData::doubleCoinActive = GameData::fastCookActive = GameData::notFireActive = false;
  // These flags are static and would otherwise carry over from one test to the next within the
  // same process.
  for (bool* f : {&IndexFood::isCall, &IndexFood1::isCall, &IndexFood2::isCall, &IndexFood3::isCall,
                  &IndexFood6::isCall, &IndexFood7::isCall})
    *f = false;
  GameWin::countWin = 1;
  Time::timeScale = 1;
}

PlayFixture::PlayFixture(const LevelSpec& spec, std::string scene) {
  ApplyLevel(spec);
  // The scene must match the level's restaurant, because AddSlot picks its component from the same
  // number.
  if (scene.empty()) scene = "Restaurant" + std::to_string(GameSetting::RestaurantOfLevel(spec.level));
  Harness::Options o;
  o.scene = scene;
  h_ = std::make_unique<Harness>(o);
  h_->Step();
}

GameManage& PlayFixture::gm() { return *GameManage::instance.get(); }

std::vector<PlayerController*> PlayFixture::Customers() {
  return gm().Background->GetComponentsInChildren<PlayerController>();
}

std::vector<PlayerController*> PlayFixture::Seated() {
  std::vector<PlayerController*> out;
  // Inserting at the front reverses hierarchy order: children A, B, C come out as C, B, A.
  for (auto* c : Customers())
    if (c->_isSeated && !c->_isLeave) out.insert(out.begin(), c);
  return out;
}

bool PlayFixture::RunUntilSeated(int n, float maxSeconds) {
  return h_->RunUntil(
      [&] {
        int seated = 0;
        // Each customer adds 0 or 1, and the goal is met at n or more, so callers should not
        // expect exactly n.
        for (auto* c : Customers()) seated += c->_isSeated && !c->_isLeave;
        return seated >= n;
      },
      maxSeconds);
}

ServingSlot* PlayFixture::AddSlot(int id, int kind) {
  GameObject* counter = GameObject::Find("Canvas/Counter");
  GameObject* g = GameObject::Create("Dish", counter->transform(), true);
  ServingSlot* s = nullptr;
  // Follows the current Num_Levels, so changing it after boot changes the component type. The
  // default branch takes restaurant 7 and any other number.
  switch (GameSetting::RestaurantOfLevel(GameSetting::Num_Levels)) {
    case 1: s = g->AddComponent<DragOderFood>(); break;
    case 2: s = g->AddComponent<DragOderFood1>(); break;
    case 3: s = g->AddComponent<DragOderFood2>(); break;
    case 4: s = g->AddComponent<DragOderFood4>(); break;
    case 5: s = g->AddComponent<DragOrderFood5>(); break;
    case 6: s = g->AddComponent<DragOrderFood6>(); break;
    default: s = g->AddComponent<DragOrderFood7>(); break;
  }
  s->idFood = id;
  s->_listFoodOrder = kind;
  return s;
}

}  // namespace ze
