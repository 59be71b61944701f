#pragma once
// The test store's purchase dialog ("Test store: nothing is charged": Buy, Cancel,
// Decline) and the short notices about a purchase's end. Both sit on top of the canvas.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class Text;

class IAPStoreDialog : public Component {
 public:
  static constexpr const char* kDialog = "Prefab/gamePlay/StoreDialog";
  static constexpr const char* kNotice = "Prefab/gamePlay/StoreNotice";
  static constexpr float kNoticeTime = 2.5f;

  bool isNotice = false;
  Ref<Text> txtProduct, txtPrice, txtNotice;

  struct ProductView {
    std::string title, price;
  };
  static void Show(const ProductView& product);
  static std::string PriceText(const std::string& currency, double price);
  static void ShowNotice(const std::string& textId);
  // The back key of this frame, for the first of the store's popups that asks (the
  // topmost checks first); false once taken or when it was not pressed.
  static bool TakeEscape();
  static inline long escTakenFrame = -1;

  void ClickBuy();
  void ClickCancel();
  void ClickDecline();
  void Close();
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace ze
