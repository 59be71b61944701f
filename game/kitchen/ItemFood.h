#pragma once
// The sushi mat: the set of ingredients on it (22 states), the roll of a complete set into
// one of eight sushi (a one-second frame animation), plating the rolled sushi and the
// double tap that throws the mat's content away. The mat owns its roll: every reset
// cancels it, and a roll only ends as done while the mat still holds its sushi.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"

namespace ze {

class Animator;
class GameManage;
class Image;

class ItemFood : public Component {
 public:
  // Ingredient bits; a state is the set lying on the mat.
  enum Ingredient { Seaweed = 1, Rice = 2, Tuna = 4, Salmon = 8, Avocado = 16 };
  static constexpr float kLockAfter = 0.3f, kRollSeconds = 1, kDoubleTap = 0.3f;

  static inline Ref<ItemFood> intance;
  Ref<Image> image;
  std::vector<Ref<GameObject>> riceCook;
  Ref<Animator> animate;
  std::string controllerAnim;  // the roll's animation set, triggers "sushi1".."sushi8"
  int state = 0;
  bool isDone = false;
  bool isRunAnimation = false;
  float _tapTimer = 1;  // armed: the first tap never counts as a second one

  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override { Press(); }
  void Start() override;
  void Update() override;

  // The state after adding one ingredient bit (-1: no state holds that set, or it is on already).
  static int AddIngredient(int state, int ingredient);
  // Sushi number 1..8 of a state, 0 when it is no sushi.
  static int SushiOf(int state) { return state >= 4 && state <= 11 ? state - 3 : 0; }
  static PathText StatePicture(int state);

  // Every press on the mat: plate a rolled sushi, else roll, else the double-tap test.
  void Press();
  // Lays an ingredient on the mat; false when ignored (rolled, rolling) or nothing changed.
  bool Add(int ingredient);
  bool Busy() const;
  // Empties the mat and cancels a running roll.
  void ResetTableSushi();
  bool Rolling() const { return rollTime_ >= 0; }
  // The rice portions' places by the cooker's level.
  void LayOutRice();

 private:
  void StartRoll();
  void EndRoll();
  bool PlateSushi();
  void DoubleTapTest();
  void SetState(int s);
  GameManage* GetGameManage();
  float rollTime_ = -1;
  Ref<GameManage> gameManage_;
};

}  // namespace ze
