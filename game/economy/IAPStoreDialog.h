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

  void ClickBuy();
  void ClickCancel();
  void ClickDecline();
  void Close();
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ze
