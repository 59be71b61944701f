#pragma once
// Shared set-up of the level-play tests: a level's parameters in GameSetting, a booted
// gameplay scene, and a small fixture station that puts a dish into a serving slot.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "support/Harness.h"

namespace ze {

class GameManage;
class PlayerController;
class ServingSlot;

struct LevelSpec {
  int level = 5;
  int goal = 1;
  int customers = 3;
  int seconds = 120;
  int patience = 60;
  int star1 = 10, star2 = 20, star3 = 30;
  int food1 = 1, food2 = 1;
  int numFood = 4;
  float delayMin = 1, delayMax = 1;
};

// Writes the level's parameters and neutral defaults for everything level play reads.
void ApplyLevel(const LevelSpec& spec);

class PlayFixture {
 public:
  explicit PlayFixture(const LevelSpec& spec, std::string scene = "");
  Harness& h() { return *h_; }
  GameManage& gm();
  // Customers under Background, in hierarchy order.
  std::vector<PlayerController*> Customers();
  // Those seated at their slot and not leaving, oldest first.
  std::vector<PlayerController*> Seated();
  // Runs until `n` customers are seated (or `maxSeconds` pass).
  bool RunUntilSeated(int n, float maxSeconds = 60);
  // A serving slot of the current restaurant under the counter, holding `id`.
  ServingSlot* AddSlot(int id, int kind = 0);

 private:
  std::unique_ptr<Harness> h_;
};

}  // namespace ze
