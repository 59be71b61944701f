// Component types of this folder, by the names content files use.
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/upgrades/DestroyEffectBuy.h"
#include "game/upgrades/DragProductUpgrade.h"
#include "game/upgrades/DragProductUpgrade1.h"
#include "game/upgrades/DragProductUpgrade2.h"
#include "game/upgrades/DragProductUpgrade4.h"
#include "game/upgrades/DragProductUpgrade5.h"
#include "game/upgrades/DragProductUpgrade6.h"
#include "game/upgrades/DragProductUpgrade7.h"
#include "game/upgrades/PopupInfoUpgrade.h"
#include "game/upgrades/SetInfoProduct.h"
#include "game/upgrades/SetInfoProduct1.h"
#include "game/upgrades/SetInfoProduct2.h"
#include "game/upgrades/SetInfoProduct4.h"
#include "game/upgrades/SetInforProduct5.h"
#include "game/upgrades/SetInforProduct6.h"
#include "game/upgrades/SetInforProduct7.h"
#include "game/upgrades/TutorialUpgrade.h"
#include "game/upgrades/UpgradeManage.h"

namespace ze {

namespace {

// The fields every restaurant's tile shares.
template <class T>
ComponentRegistry::Builder<T> RegisterTile(ComponentRegistry::Builder<T> b) {
  // The strings are the contract with content files, so spellings such as "enalbe" and "recoment"
  // have to stay even if the C++ member is renamed. The tiles of restaurants 5 to 7 declare none
  // of these members themselves; &T::iconLock then names an inherited one, and its type is a
  // pointer to a member of the base class, which Field has to accept.
  b.Field("iconLock", &T::iconLock)
      .Field("popupInfo", &T::popupInfo)
      .Field("idProduct", &T::idProduct)
      .Field("txtPrice", &T::txtPrice)
      .Field("txt1", &T::txt1)
      .Field("txt2", &T::txt2)
      .Field("txt3", &T::txt3)
      .Field("txt4", &T::txt4)
      .Field("txtPriceCoin", &T::txtPriceCoin)
      .Field("txtPriceGem", &T::txtPriceGem)
      .Field("enalbe", &T::enalbe)
      .Field("disable", &T::disable)
      .Field("deActive", &T::deActive)
      .Field("objPrice", &T::objPrice)
      .Field("objPriceAll", &T::objPriceAll)
      .Field("recoment", &T::recoment)
      .Method("updateGrade", &T::updateGrade)
      .Method("updateState", &T::updateState);
  // The builder goes back to the caller still typed for T, so the tile's own item field and
  // picture arrays can be chained on in the same statement.
  return b;
}

// Panels return nothing, unlike tiles, because their registration ends here: no panel class adds a
// field or method of its own. A member that only one panel has would need this to return the
// builder as RegisterTile does.
template <class T>
void RegisterPanel(ComponentRegistry::Builder<T> b) {
  // T must offer each of these members under exactly this name, or the instantiation for that
  // panel fails to compile. "btnUprgade" is spelled the same in the string and in the member;
  // changing the string would cut off content that uses it.
  b.Field("nameItem", &T::nameItem)
      .Field("buyCoin", &T::buyCoin)
      .Field("buyGem", &T::buyGem)
      .Field("bgBlack", &T::bgBlack)
      .Field("btnUprgade", &T::btnUprgade)
      .Method("Upgrade", &T::Upgrade)
      .Method("Closed", &T::Closed)
      .Method("coinsPopupShow", &T::coinsPopupShow)
      .Method("gemPopupShow", &T::gemPopupShow);
}

}  // namespace

// Content refers to a type by the string passed to Register, not by its C++ name, so this has to
// run before content naming these types is loaded. A new tile or panel class needs its own
// statement here as well as its class.
void RegisterUpgradesComponents() {
  // The product fields carry the same suffixes as the tile classes: none, 1, 2, 4, 5, 6 and 7.
  // There is no 3, because the first three suffixes lag one behind the restaurant number;
  // restaurant 3 goes with suffix 2.
  ComponentRegistry::Register<UpgradeManage>("UpgradeManage")
      .Field("audio", &UpgradeManage::audio)
      .Field("productUpgrade", &UpgradeManage::productUpgrade)
      .Field("productUpgrade1", &UpgradeManage::productUpgrade1)
      .Field("productUpgrade2", &UpgradeManage::productUpgrade2)
      .Field("productUpgrade4", &UpgradeManage::productUpgrade4)
      .Field("productUpgrade5", &UpgradeManage::productUpgrade5)
      .Field("productUpgrade6", &UpgradeManage::productUpgrade6)
      .Field("productUpgrade7", &UpgradeManage::productUpgrade7)
      .Field("PopupInfo", &UpgradeManage::PopupInfo)
      .Method("updateRecomentShow", &UpgradeManage::updateRecomentShow)
      .Method("BackMap", &UpgradeManage::BackMap)
      .Method("BackMapNormal", &UpgradeManage::BackMapNormal)
      .Method("OnPauseUpgradeBGSound", &UpgradeManage::OnPauseUpgradeBGSound)
      .Method("OnPlayUpgradeBGSound", &UpgradeManage::OnPlayUpgradeBGSound);
  // SetStep and FinishTutorial are exposed because the panels' controls drive the tutorial; Start
  // itself goes no further than step 0. ActiveStep is left out, as calling it directly would
  // switch panels without updating currentStep.
  ComponentRegistry::Register<TutorialUpgrade>("TutorialUpgrade")
      .Field("Tutorial", &TutorialUpgrade::Tutorial)
      .Method("SetStep", &TutorialUpgrade::SetStep)
      .Method("FinishTutorial", &TutorialUpgrade::FinishTutorial);
  // The closing method is reachable by name so that a control can run the shrink animation;
  // deactivating the object directly would skip it. OnEnable needs no entry, being an override of
  // the component base.
  ComponentRegistry::Register<PopupInfoUpgrade>("PopupInfoUpgrade")
      .Method("ClosedPopupInfo", &PopupInfoUpgrade::ClosedPopupInfo);
  // Registered by name alone: content can place this component but has no field to fill in and no
  // method to call on it.
  ComponentRegistry::Register<DestroyEffectBuy>("DestroyEffectBuy");
  // Restaurant 1. This is the only one of the seven tile types that also exposes ClickItem. The
  // arrays are listed in BurgerUpgradeItem order, hot dog dish before burger dish, but some names
  // differ from the enum: Bun_BurgerLv stands where the enum has Burger, and BurgerLv where it has
  // Meat.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade>("DragProductUpgrade"))
      .Field("_type", &DragProductUpgrade::_type)
      .Field("Pan_BurgerLv", &DragProductUpgrade::Pan_BurgerLv)
      .Field("Pan_HotdogLv", &DragProductUpgrade::Pan_HotdogLv)
      .Field("DishHotdog", &DragProductUpgrade::DishHotdog)
      .Field("DishBurger", &DragProductUpgrade::DishBurger)
      .Field("Bun_BurgerLv", &DragProductUpgrade::Bun_BurgerLv)
      .Field("Bun_HotdogLv", &DragProductUpgrade::Bun_HotdogLv)
      .Field("BurgerLv", &DragProductUpgrade::BurgerLv)
      .Field("HotdogLv", &DragProductUpgrade::HotdogLv)
      .Field("TomatoLv", &DragProductUpgrade::TomatoLv)
      .Field("ChetckupLv", &DragProductUpgrade::ChetckupLv)
      .Field("CokeLv", &DragProductUpgrade::CokeLv)
      .Field("SodaLv", &DragProductUpgrade::SodaLv)
      .Field("ChesseLv", &DragProductUpgrade::ChesseLv)
      .Field("LettuceLv", &DragProductUpgrade::LettuceLv)
      .Field("PotatoLv", &DragProductUpgrade::PotatoLv)
      .Field("FriedLv", &DragProductUpgrade::FriedLv)
      .Method("ClickItem", &DragProductUpgrade::ClickItem);
  // Restaurant 2, despite the suffix 1. The item field is "_type1" here while the tiles with
  // suffix 2 and 4 use plain "_type", so an item setting can't be copied between tile types by
  // field name. CokeLv stands at position 15, the item whose shop row has PictureRule::None.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade1>("DragProductUpgrade1"))
      .Field("_type1", &DragProductUpgrade1::_type1)
      .Field("Pan_BurritoLv", &DragProductUpgrade1::Pan_BurritoLv)
      .Field("Pan_TacoLv", &DragProductUpgrade1::Pan_TacoLv)
      .Field("DishBurrito", &DragProductUpgrade1::DishBurrito)
      .Field("DishTaco", &DragProductUpgrade1::DishTaco)
      .Field("BurritoLv", &DragProductUpgrade1::BurritoLv)
      .Field("TacoLv", &DragProductUpgrade1::TacoLv)
      .Field("CheeseLv", &DragProductUpgrade1::CheeseLv)
      .Field("MeatLv", &DragProductUpgrade1::MeatLv)
      .Field("GuacaoleLv", &DragProductUpgrade1::GuacaoleLv)
      .Field("ChilliLv", &DragProductUpgrade1::ChilliLv)
      .Field("YorgurtLv", &DragProductUpgrade1::YorgurtLv)
      .Field("SaladLv", &DragProductUpgrade1::SaladLv)
      .Field("NachoLv", &DragProductUpgrade1::NachoLv)
      .Field("SodaLv", &DragProductUpgrade1::SodaLv)
      .Field("MachineNachoLv", &DragProductUpgrade1::MachineNachoLv)
      .Field("CokeLv", &DragProductUpgrade1::CokeLv)
      .Field("SaladTacoLv", &DragProductUpgrade1::SaladTacoLv);
  // Restaurant 3. Two topping groups exist side by side: DonutTopping1Lv to DonutTopping3Lv are
  // items 3 to 5 and Topping1Lv to Topping3Lv are items 12 to 14. Mixing them up still compiles,
  // since the names differ only by a prefix.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade2>("DragProductUpgrade2"))
      .Field("_type", &DragProductUpgrade2::_type)
      .Field("Pan_DonutLv", &DragProductUpgrade2::Pan_DonutLv)
      .Field("DishDonutLv", &DragProductUpgrade2::DishDonutLv)
      .Field("DonutLv", &DragProductUpgrade2::DonutLv)
      .Field("DonutTopping1Lv", &DragProductUpgrade2::DonutTopping1Lv)
      .Field("DonutTopping2Lv", &DragProductUpgrade2::DonutTopping2Lv)
      .Field("DonutTopping3Lv", &DragProductUpgrade2::DonutTopping3Lv)
      .Field("Pan_CreamLv", &DragProductUpgrade2::Pan_CreamLv)
      .Field("DishCreamLv", &DragProductUpgrade2::DishCreamLv)
      .Field("CreamLv", &DragProductUpgrade2::CreamLv)
      .Field("VanillaLv", &DragProductUpgrade2::VanillaLv)
      .Field("StrawberryLv", &DragProductUpgrade2::StrawberryLv)
      .Field("ChocolateLv", &DragProductUpgrade2::ChocolateLv)
      .Field("Topping1Lv", &DragProductUpgrade2::Topping1Lv)
      .Field("Topping2Lv", &DragProductUpgrade2::Topping2Lv)
      .Field("Topping3Lv", &DragProductUpgrade2::Topping3Lv)
      .Field("CoffeMachineLv", &DragProductUpgrade2::CoffeMachineLv)
      .Field("CoffeLv", &DragProductUpgrade2::CoffeLv);
  // Restaurant 4, the first tile whose suffix equals its restaurant number. Its arrays have no Lv
  // ending, so names can't be derived from those of the earlier tiles.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade4>("DragProductUpgrade4"))
      .Field("_type", &DragProductUpgrade4::_type)
      .Field("PanSushi", &DragProductUpgrade4::PanSushi)
      .Field("DishSushi", &DragProductUpgrade4::DishSushi)
      .Field("Rice", &DragProductUpgrade4::Rice)
      .Field("Seaweed", &DragProductUpgrade4::Seaweed)
      .Field("Tuna", &DragProductUpgrade4::Tuna)
      .Field("Salmon", &DragProductUpgrade4::Salmon)
      .Field("Avocado", &DragProductUpgrade4::Avocado)
      .Field("Wasabi", &DragProductUpgrade4::Wasabi)
      .Field("Ginger", &DragProductUpgrade4::Ginger)
      .Field("PanSoup", &DragProductUpgrade4::PanSoup)
      .Field("Soup", &DragProductUpgrade4::Soup)
      .Field("Onion", &DragProductUpgrade4::Onion)
      .Field("Tea", &DragProductUpgrade4::Tea)
      .Field("TeaMachine", &DragProductUpgrade4::TeaMachine);
  // Restaurant 5. A tile whose content leaves "_type5" unset keeps the zero value, FishPan, and so
  // acts as the first item. The drink array is called Coke although the enum value is Cola, and
  // only LettuceLv has the Lv ending.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade5>("DragProductUpgrade5"))
      .Field("_type5", &DragProductUpgrade5::_type5)
      .Field("FishPan", &DragProductUpgrade5::FishPan)
      .Field("ShrimpPan", &DragProductUpgrade5::ShrimpPan)
      .Field("FishPlate", &DragProductUpgrade5::FishPlate)
      .Field("ShrimpPlate", &DragProductUpgrade5::ShrimpPlate)
      .Field("Fish", &DragProductUpgrade5::Fish)
      .Field("Shrimp", &DragProductUpgrade5::Shrimp)
      .Field("Mazine", &DragProductUpgrade5::Mazine)
      .Field("Coke", &DragProductUpgrade5::Coke)
      .Field("ColaMachine", &DragProductUpgrade5::ColaMachine)
      .Field("SoupMachine", &DragProductUpgrade5::SoupMachine)
      .Field("Salads", &DragProductUpgrade5::Salads)
      .Field("Lemon", &DragProductUpgrade5::Lemon)
      .Field("LettuceLv", &DragProductUpgrade5::LettuceLv)
      .Field("Soup", &DragProductUpgrade5::Soup);
  // Restaurant 6. The order of this chain does not decide which array belongs to an item; the
  // byItem table in DragProductUpgrade6::Pictures does. A new array therefore has to be added in
  // both places.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade6>("DragProductUpgrade6"))
      .Field("_type6", &DragProductUpgrade6::_type6)
      .Field("OvenPizza", &DragProductUpgrade6::OvenPizza)
      .Field("DishPizza", &DragProductUpgrade6::DishPizza)
      .Field("BunPizza", &DragProductUpgrade6::BunPizza)
      .Field("Mozarella", &DragProductUpgrade6::Mozarella)
      .Field("Sauce", &DragProductUpgrade6::Sauce)
      .Field("Coke", &DragProductUpgrade6::Coke)
      .Field("ColaMachine", &DragProductUpgrade6::ColaMachine)
      .Field("ChickenMachine", &DragProductUpgrade6::ChickenMachine)
      .Field("Peppers", &DragProductUpgrade6::Peppers)
      .Field("Pepperoni", &DragProductUpgrade6::Pepperoni)
      .Field("Mushrooms", &DragProductUpgrade6::Mushrooms)
      .Field("Chicken", &DragProductUpgrade6::Chicken);
  // Restaurant 7. ListTray is the one array here that is not tied to an item and is missing from
  // byItem on purpose of its type: it holds Image references, not GameObjects. It must be filled
  // before Start, which walks it once to set the sprites.
  RegisterTile(ComponentRegistry::Register<DragProductUpgrade7>("DragProductUpgrade7"))
      .Field("_type7", &DragProductUpgrade7::_type7)
      .Field("SubwayPan", &DragProductUpgrade7::SubwayPan)
      .Field("DonutPan", &DragProductUpgrade7::DonutPan)
      .Field("SubwayDish", &DragProductUpgrade7::SubwayDish)
      .Field("DonutDish", &DragProductUpgrade7::DonutDish)
      .Field("Bun", &DragProductUpgrade7::Bun)
      .Field("Donut", &DragProductUpgrade7::Donut)
      .Field("Meat", &DragProductUpgrade7::Meat)
      .Field("Coke", &DragProductUpgrade7::Coke)
      .Field("ColaMachine", &DragProductUpgrade7::ColaMachine)
      .Field("SoupMachine", &DragProductUpgrade7::SoupMachine)
      .Field("Salads", &DragProductUpgrade7::Salads)
      .Field("Cheese", &DragProductUpgrade7::Cheese)
      .Field("TomatoLv", &DragProductUpgrade7::TomatoLv)
      .Field("Soup", &DragProductUpgrade7::Soup)
      .Field("ListTray", &DragProductUpgrade7::ListTray);
  // The panel types differ only in the number their Restaurant() returns. The name without a
  // suffix returns 1.
  RegisterPanel(ComponentRegistry::Register<SetInfoProduct>("SetInfoProduct"));
  // Returns 2, so suffix and restaurant number are one apart here.
  RegisterPanel(ComponentRegistry::Register<SetInfoProduct1>("SetInfoProduct1"));
  // Returns 3 for the suffix 2.
  RegisterPanel(ComponentRegistry::Register<SetInfoProduct2>("SetInfoProduct2"));
  // From here on the suffix equals the restaurant number.
  RegisterPanel(ComponentRegistry::Register<SetInfoProduct4>("SetInfoProduct4"));
  // The prefix changes from SetInfoProduct to SetInforProduct for restaurants 5 to 7, in the class
  // names as well as the strings.
  RegisterPanel(ComponentRegistry::Register<SetInforProduct5>("SetInforProduct5"));
  RegisterPanel(ComponentRegistry::Register<SetInforProduct6>("SetInforProduct6"));
  RegisterPanel(ComponentRegistry::Register<SetInforProduct7>("SetInforProduct7"));
}

}  // namespace ze
