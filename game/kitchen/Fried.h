#pragma once
// A side-dish portion on its tray place; its entry in List_Fried is "Fried" + index. It
// pops when shown and takes its restaurant's portion picture the first time.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Fried : public Component {
 public:
  int index = 0;
  static inline Ref<Fried> intance;  // the last portion shown
  void OnEnable() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace ze
