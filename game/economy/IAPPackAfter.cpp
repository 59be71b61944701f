/*
 * Slides in a popup with three offers built from the product kind pressed last, and slides it out
 * again. Start lets one popup at a time register in intance, then FillOffer reads typeIapCurrent
 * and writes kinds, prices and rewards into three parallel columns. ClosedPopup starts the way
 * out; the popup stays registered until OnDestroy, so it still counts as open during that slide.
 */
#include "game/economy/IAPPackAfter.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/economy/IAPItem.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

using S = GameSetting;
using K = IapProductKind;

// The amounts are pointers, so a fill reads the values GameSetting holds at that moment; null
// marks a reward the product does not give.
struct Offer {
  K triple, quintuple;
  int* coins;
  int* gems;
};

// The row number is the number of the basic kind, 0 to 11, so the rows must follow the enum. Other
// kinds, such as STARTER_PACK (12), get null and FillOffer then changes nothing.
const Offer* OfferOf(K basic) {
  static const Offer offers[12] = {
      {K::IAP_GEM_PACK1_X3, K::IAP_GEM_PACK1_X5, nullptr, &S::iapGem1},
      {K::IAP_GEM_PACK2_X3, K::IAP_GEM_PACK2_X5, nullptr, &S::iapGem2},
      {K::IAP_GEM_PACK3_X3, K::IAP_GEM_PACK3_X5, nullptr, &S::iapGem3},
      {K::IAP_COIN_PACK1_X3, K::IAP_COIN_PACK1_X5, &S::iapCoin1, nullptr},
      {K::IAP_COIN_PACK2_X3, K::IAP_COIN_PACK2_X5, &S::iapCoin2, nullptr},
      {K::IAP_COIN_PACK3_X3, K::IAP_COIN_PACK3_X5, &S::iapCoin3, nullptr},
      {K::IAP_COIN_COMBO1_X3, K::IAP_COIN_COMBO1_X5, &S::iapCoinPack1, &S::iapGemPack1},
      {K::IAP_COIN_COMBO2_X3, K::IAP_COIN_COMBO2_X5, &S::iapCoinPack2, &S::iapGemPack2},
      {K::IAP_COIN_COMBO3_X3, K::IAP_COIN_COMBO3_X5, &S::iapCoinPack3, &S::iapGemPack3},
      {K::IAP_GEM_COMBO1_X3, K::IAP_GEM_COMBO1_X5, &S::iapCoinPackGem1, &S::iapGemPackGem1},
      {K::IAP_GEM_COMBO2_X3, K::IAP_GEM_COMBO2_X5, &S::iapCoinPackGem2, &S::iapGemPackGem2},
      {K::IAP_GEM_COMBO3_X3, K::IAP_GEM_COMBO3_X5, &S::iapCoinPackGem3, &S::iapGemPackGem3}};
  const int k = int(basic);
  return k >= 0 && k < 12 ? &offers[k] : nullptr;
}

void SetAt(const std::vector<Ref<Text>>& v, size_t i, const std::string& s) {
  if (i < v.size())
    if (Text* t = v[i].get()) t->text = s;
}

}  // namespace

void IAPPackAfter::SetPriceBestFit(Text* t) {
  if (t) t->bestFit = !(S::IAP_Currency == "_" || S::IAP_Currency == "€");
}

void IAPPackAfter::Start() {
  // A second popup goes before it registers or moves.
  if (IAPPackAfter* open = intance.get(); open && open != this) {
    GameObject::Destroy(gameObject());
    // Destroy does not leave the function; going on would replace the open popup in intance.
    return;
  }
  intance = this;
  FillOffer();
  transform()->set_localScale({1.2f, 1.2f, 0});
  transform()->set_localPosition({0, 700, 0});
  Tweens::LocalMoveY(transform(), 10, 0.4f).SetEase(Ease::OutBack).SetUnscaled();
  if (LanguageManager::GetLanguage() != "EN") {
    for (const Ref<Image>& i : imagePack)
      if (i) i->gameObject()->SetActive(false);
    for (const Ref<GameObject>& g : txtPack)
      if (g) g->SetActive(true);
  }
}

void IAPPackAfter::FillOffer() {
  const K basic = IAPItem::typeIapCurrent;
  const Offer* o = OfferOf(basic);
  if (!o) return;
  const K kinds[3] = {basic, o->triple, o->quintuple};
  // Basic kind 0 gives entries 0, 21 and 22. An entry past the end of the price list leaves its
  // label as it was.
  const int entries[3] = {int(basic), int(o->triple) + 1, int(o->quintuple) + 1};
  const int times[3] = {1, 3, 5};
  for (size_t i = 0; i < 3; ++i) {
    if (i < iapItem.size())
      if (IAPItem* b = iapItem[i].get()) {
        b->iapType = kinds[i];
        b->RefreshInteractable();
      }
    const auto& prices = S::localPriceArray;
    if (size_t(entries[i]) < prices.size() && !prices[size_t(entries[i])].empty())
      SetAt(arrayPriceText, i, prices[size_t(entries[i])]);
    if (i < arrayPriceText.size()) SetPriceBestFit(arrayPriceText[i].get());
    // With a basic amount of 2500 coins the three columns read 2500, 7500 and 12500.
    SetAt(rewardCoin, i, o->coins ? std::to_string(*o->coins * times[i]) : "");
    SetAt(rewardGem, i, o->gems ? std::to_string(*o->gems * times[i]) : "");
  }
}

void IAPPackAfter::ClosedPopup() {
  // A second call during the 0.4 s slide would play the sound and start the tween again.
  if (closing_) return;
  closing_ = true;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (GameObject* b = bgBlue.get()) b->SetActive(false);
  Ref<GameObject> self(gameObject());
  Tweens::LocalMoveY(transform(), 700, 0.4f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (self) GameObject::Destroy(self.get());
  });
}

void IAPPackAfter::OnDestroy() {
  // A refused second popup is destroyed too and must not clear the entry of the open one.
  if (intance.get() == this) intance = nullptr;
}

}  // namespace ze
