/*
 * Fills the labels of a shop panel and shows how a purchase started from it goes on. Refresh
 * copies amounts and prices out of GameSetting, so Start makes sure the amounts are loaded before
 * calling it. The loading bar and the error popup are optional: each reference is checked before
 * use, and an error without a popup becomes a notice.
 */
#include "game/economy/IAPInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/economy/IAPControler.h"
#include "game/economy/IAPItem.h"
#include "game/economy/IAPStoreDialog.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

using S = GameSetting;

// The order is positional: six single rewards, then coins and gems in turn for six packs. Entry 6
// is iapCoinPack1 and entry 7 iapGemPack1, so an amount added in the middle would shift the labels
// after it.
std::vector<int> IAPInfo::RewardAmounts() {
  return {S::iapGem1,      S::iapGem2,      S::iapGem3,         S::iapCoin1,        S::iapCoin2,         S::iapCoin3,
          S::iapCoinPack1, S::iapGemPack1,  S::iapCoinPack2,    S::iapGemPack2,     S::iapCoinPack3,     S::iapGemPack3,
          S::iapCoinPackGem1, S::iapGemPackGem1, S::iapCoinPackGem2, S::iapGemPackGem2, S::iapCoinPackGem3,
          S::iapGemPackGem3};
}

void IAPInfo::SetPriceBestFit(Text* t) {
  if (t) t->bestFit = !(S::IAP_Currency == "_" || S::IAP_Currency == "€");
}

void IAPInfo::Start() {
  if (productPage) {
    intance = this;
    isBuyIAP = false;
  }
  if (!IAPControler::amountsLoaded) IAPControler::LoadStoreAmounts();
  if (IAPControler* c = IAPControler::instance.get()) c->OnInitializedAgain();
  Refresh();
}

void IAPInfo::Refresh() {
  const std::vector<int> amounts = RewardAmounts();
  for (size_t i = 0; i < numReward.size() && i < amounts.size(); ++i)
    if (Text* t = numReward[i].get()) t->text = "+" + std::to_string(amounts[i]);
  for (const Ref<Text>& r : arrayCurrencyText)
    if (Text* t = r.get()) t->text = IAPControler::ShownSymbol(S::IAP_Currency);
  for (size_t i = 0; i < arrayPriceText.size(); ++i)
    if (Text* t = arrayPriceText[i].get()) {
      // An empty or missing price leaves the label's present text; the fit is set either way.
      if (i < S::localPriceArray.size() && !S::localPriceArray[i].empty()) t->text = S::localPriceArray[i];
      SetPriceBestFit(t);
    }
  for (IAPItem* item : GetComponentsInChildren<IAPItem>(true)) item->RefreshInteractable();
}

void IAPInfo::ShowLoading() {
  if (GameObject* g = loadingObject.get()) g->SetActive(true);
}

void IAPInfo::HideLoading() {
  if (GameObject* g = loadingObject.get(); g && g->activeSelf()) g->SetActive(false);
}

void IAPInfo::ShowError(const std::string& textId) {
  if (Text* t = txtError.get()) t->text = LanguageManager::GetText(textId);
  if (GameObject* g = popupErorrIAP.get())
    g->SetActive(true);
  else
    IAPStoreDialog::ShowNotice(textId);
}

void IAPInfo::ShowNotice(const std::string& textId) { IAPStoreDialog::ShowNotice(textId); }

void IAPInfo::CloseError() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (GameObject* g = popupErorrIAP.get()) g->SetActive(false);
}

// False also while the popup is active itself but sits under an inactive parent.
bool IAPInfo::ErrorShown() const { return popupErorrIAP && popupErorrIAP->activeInHierarchy(); }

}  // namespace ze
