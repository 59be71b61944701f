#pragma once
// The "new restaurant" badge: points to the newest restaurant until the player has been
// there (the badge tapped, or the restaurant's icon in the selector) or has reached it.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class NewRestaurant : public Component {
 public:
  static inline std::string keyNewRes = "NewRestaurant281";

  void Start() override;
  void ClickButton();
};

}  // namespace ze
