#pragma once
// The shop popup ("Prefab/gamePlay/IAPScreen"): tab pages 0 coins, 1 gems, 3 boosters
// (page 2 is never switched), its close button and the back key.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class ShopManager : public Component {
 public:
  static inline Ref<ShopManager> intance;
  static constexpr float kOpenTime = 0.4f, kCloseTime = 0.3f;
  std::vector<Ref<GameObject>> ScreenShop;
  std::vector<Ref<GameObject>> Tap_btn_onable;
  int currentTab = -1;

  void Start() override;
  void OnEnable() override;
  void Check_anable();
  void Tap_btn_click(int tab);
  void ClosedPopup();
  // The "More" button: the pack-after popup for the product pressed last.
  void ShowPackAfter();

 private:
  void ShowTab(int tab);
  bool closing_ = false;
};

}  // namespace ze
