#pragma once
// A booted burger level for the kitchen tests: the level's parameters and upgrade levels
// in the settings, the tutorials' done keys as asked, and short paths to the stations.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/GameManage.h"
#include "support/Harness.h"

namespace ze {

class CookingClock;
class PlayerController;
class KitchenStation;
class ServingSlot;

struct KitchenSpec {
  int restaurant = 1;                   // 2: the burrito kitchen (level 35 unless given)
  int level = 2;
  int goal = 1;
  int food1 = 2, food2 = 2, food3 = 1;  // every burger station shown
  int pans = 2, plates = 2;
  int up = 1;                           // every upgrade level
  float cook = 7;                       // every cook time but the drinks'
  float soda = 7;
  bool tutorialsDone = true;            // the first day and the explanatory panels are done
  std::vector<std::string> keys = {};   // further preference keys set before the boot
  void (*setUp)() = nullptr;            // a kitchen's own settings, last before the scene loads
};

class KitchenTest : public ::testing::Test {
 protected:
  void TearDown() override;
  void Boot(const KitchenSpec& spec = {});
  GameManage& gm() { return *GameManage::instance.get(); }
  // "Canvas/Kitchen/Restaurant<n>/" + name.
  std::string K(const std::string& name) const { return "Canvas/Kitchen/" + kitchen_ + "/" + name; }
  GameObject* Obj(const std::string& name);
  KitchenStation* Station(const std::string& name);
  CookingClock* Clock(const std::string& name);  // the clock under a station ("RoundPan0")
  ServingSlot* Slot(const std::string& name);
  bool Tap(const std::string& name) { return h->Tap(K(name)); }
  int State(GameManage::StateTable& t, const std::string& key);
  // Clip of the last sound started since the last call ("" when none).
  std::string NewSound();
  void Shot(const std::string& name);
  // A seated customer whose order still holds `dish`, waiting up to a minute.
  PlayerController* WaitingFor(int dish);

  std::unique_ptr<Harness> h;
  size_t soundsSeen_ = 0;
  std::string kitchen_ = "Restaurant1";
};

}  // namespace ze
