#pragma once
// The pizza being assembled on the pizza table.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class TablePizza : public Component {
 public:
  Ref<GameObject> Pizza, Sauce, Peppers, Pepperoni, Mozarella, Mushrooms;
  void Start() override;
  void ResetTable();
};

}  // namespace ze
