#pragma once
// The one-time reveal of a newly offered ingredient, topping or machine: 5.5 s into
// the level the station button pops up (on unscaled time) and back (game time), then
// a star burst shows on it. The item's preference key is written as its stars show, so
// a level left before then still reveals it next time, and a shown reveal never again.
// On the burger stations this component reveals by level; the other restaurants'
// reveals (AnimationNewMaterial1, 2, 4) choose by the level's menu.
#include <initializer_list>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AnimationNewMaterial : public Component {
 public:
  static constexpr float kWait = 5.5f;
  static constexpr const char* kStarTemplate = "Prefab/starUpgrade";

  enum class Form { Own, Pair, Machine };
  // One row of a reveal table: when the condition holds (menu 0: the level number, 1-3:
  // FoodID1-3 equals value) and the button is of `kind`, the item behind `key` is new.
  struct Row {
    int menu;
    int value;
    int kind;
    const char* key;
    Form form = Form::Own;
  };

  void Start() override;

 protected:
  // Starts the reveal of every row that holds for a button of `kind` and whose key is
  // absent (rows are independent).
  void ChooseReveal(std::initializer_list<Row> rows, int kind);

 private:
  void Begin(const Row& r);
  // The key is a row's literal, kept by pointer so the pops' callbacks stay small.
  Routine Reveal(Ref<GameObject> target, Ref<GameObject> starHolder, const char* key);
  Routine RevealTwo(Ref<GameObject> a, Ref<GameObject> holderA, Ref<GameObject> b, Ref<GameObject> holderB,
                    const char* key);
  static void Pop(GameObject* target, GameObject* starHolder, const char* key);
};

}  // namespace ze
