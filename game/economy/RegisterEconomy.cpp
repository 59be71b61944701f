// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyEndless.h"
#include "game/economy/NeedBuyCus.h"
#include "game/economy/RewardPromote.h"

namespace ze {

void RegisterEconomyComponents() {
  ComponentRegistry::Register<RewardPromote>("RewardPromote")
      .Field("numberCoins", &RewardPromote::numberCoins)
      .Field("numberGems", &RewardPromote::numberGems)
      .Field("keySave", &RewardPromote::keySave);
  ComponentRegistry::Register<NeedBuyCus>("NeedBuyCus")
      .Field("isBuyCus", &NeedBuyCus::isBuyCus)
      .Field("txtCoins", &NeedBuyCus::txtCoins)
      .Field("txtSpoon", &NeedBuyCus::txtSpoon)
      .Field("txtPriceGem", &NeedBuyCus::txtPriceGem)
      .Field("icon", &NeedBuyCus::icon)
      .Field("star", &NeedBuyCus::star)
      .Field("audio", &NeedBuyCus::audio)
      .Method("BuyNeedMoreCus", &NeedBuyCus::BuyNeedMoreCus)
      .Method("BuyNeedMoreTime", &NeedBuyCus::BuyNeedMoreTime)
      .Method("BuyGem", &NeedBuyCus::BuyGem)
      .Method("Quit", &NeedBuyCus::Quit);
  ComponentRegistry::Register<BuyEndless>("BuyEndless")
      .Field("txtCoins", &BuyEndless::txtCoins)
      .Field("GameLost", &BuyEndless::GameLost)
      .Method("ButtonBuy", &BuyEndless::ButtonBuy)
      .Method("BuyCoin", &BuyEndless::BuyCoin)
      .Method("Quit", &BuyEndless::Quit);
}

}  // namespace ze
