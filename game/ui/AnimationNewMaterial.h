#pragma once
// The one-time reveal of a newly offered ingredient, topping or machine: 5.5 s into
// the level the station button pops up (on unscaled time) and back (game time), then
// a star burst shows on it. Each item's preference key is set when its reveal
// begins, so a reveal plays once per player.
#include <initializer_list>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AnimationNewMaterial : public Component {
 public:
  static constexpr float kWait = 5.5f;
  static constexpr const char* kStarTemplate = "Prefab/starUpgrade";

  // One row of a reveal table: when the level's FoodID1 (menu 1) or FoodID2 (menu 2)
  // equals value and the button is of `kind`, the item behind `key` is new.
  struct Row {
    int menu;
    int value;
    int kind;
    const char* key;
  };

  // The three reveal forms: the button itself, the second restaurant's nacho
  // machine, and its taco and meat objects together.
  void BeginOwnReveal();
  void BeginNachoReveal();
  void BeginTacoMeatReveal();

 protected:
  // Runs the first check on FoodID1, then the second on FoodID2, for a button of kind.
  void ChooseReveal(std::initializer_list<Row> rows, int kind);

 private:
  Routine Reveal(Ref<GameObject> target, Ref<GameObject> starHolder);
  Routine RevealTwo(Ref<GameObject> a, Ref<GameObject> holderA, Ref<GameObject> b, Ref<GameObject> holderB);
  static void Pop(GameObject* target, GameObject* starHolder);
};

}  // namespace ze
