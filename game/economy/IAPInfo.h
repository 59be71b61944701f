#pragma once
// The shop's product page: reward amounts, currency and price labels, and the page's own
// in-progress bar and error popup, through which a purchase it started reports back.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Text;

class IAPInfo : public Component {
 public:
  static inline Ref<IAPInfo> intance;
  static inline bool isBuyIAP = false;  // a purchase was credited since the page started

  std::vector<Ref<Text>> numReward, arrayCurrencyText, arrayPriceText;
  Ref<GameObject> loadingObject, popupErorrIAP;
  Ref<Text> txtError;  // the error popup's message
  // False on the offer panels that only borrow the bar and the error popup: opening one
  // does not count as a new visit of the shop.
  bool productPage = true;

  // Reward list of the product cards, in `numReward` order.
  static std::vector<int> RewardAmounts();
  // Best fit off for "$" and "€" prices, which fit as they are.
  static void SetPriceBestFit(Text* t);

  void Start() override;
  void Refresh();
  void ShowLoading();
  void HideLoading();
  void ShowError(const std::string& textId);
  void ShowNotice(const std::string& textId);
  void CloseError();
  bool ErrorShown() const;
};

}  // namespace ze
