#pragma once
// A gem popup in the style of the combo popup: shows "+numGem", pops, and goes after 2.5 s.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Text;

class ComboEndless : public Component {
 public:
  Ref<GameObject> conbo;
  Ref<Text> textGem;
  int numGem = 0;
  void Start() override;
};

}  // namespace ze
