#pragma once
// One level node of the world map. The map start (LoadData) sets its state; tapping it
// belongs to the level flow.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"

namespace ze {

class DragSelectLevel : public Component {
 public:
  int idLevel = 0;
  int numberStar = 0;
  Ref<Image> star;
  Ref<Image> imageButton;
  bool unlock = false;
  Ref<GameObject> textUnlock;
  Ref<GameObject> textLock;
  bool isBonuLv = false;

  // Opens the level start as a tap would. Only counted until the level screens exist.
  void AutoClickLevel() { ++autoClicks; }
  int autoClicks = 0;
};

}  // namespace ze
