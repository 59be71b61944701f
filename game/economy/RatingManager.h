#pragma once
// The rating prompt ("Prefab/Rating"): asks for a rating on the store page. Its text
// depends on how the after-level counter was configured.
#include "engine/object/Component.h"

namespace ze {

class GameObject;
class Text;

class RatingManager : public Component {
 public:
  static constexpr const char* kNotAvailableTemplate = "Prefab/Rating/NotAvailable";
  static inline bool showRateStand = false;

  Ref<Text> TextRate;

  void OnEnable() override;
  void SendRate();
  void closeRate();

  // Opens the store page; without one, tells the player so and returns false.
  static bool OpenStorePage();
  static GameObject* ShowNotAvailable();

 private:
  bool closing_ = false;
};

}  // namespace ze
