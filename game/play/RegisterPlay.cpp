// Component types of this folder, by the names content files use.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/TopBarMap.h"
#include "game/play/BonusController.h"
#include "game/play/CoinsEffect.h"
#include "game/play/ComboController.h"
#include "game/play/ComboEndless.h"
#include "game/play/CountTimeOrder.h"
#include "game/play/ImageSW.h"
#include "game/play/SubwayOrder.h"
#include "game/play/SushiOrder.h"
#include "game/play/TablePizza.h"
#include "game/play/DragOderFood.h"
#include "game/play/DragOderFood1.h"
#include "game/play/DragOderFood2.h"
#include "game/play/DragOderFood4.h"
#include "game/play/DragOrderFood5.h"
#include "game/play/DragOrderFood6.h"
#include "game/play/DragOrderFood7.h"
#include "game/play/ExpressionsController.h"
#include "game/play/GameManage.h"
#include "game/play/GoalPopup.h"
#include "game/play/GoaldInfo.h"
#include "game/play/IndexUpgrade.h"
#include "game/play/IndexUpgrade4.h"
#include "game/play/ListOrder.h"
#include "game/play/MenuOrder.h"
#include "game/play/MoveFoodCupCake.h"
#include "game/play/MoveOrder.h"
#include "game/play/PlayerController.h"
#include "game/play/QuotaTable.h"
#include "game/play/TapMenu.h"
#include "game/play/TopBar.h"

namespace ze {

namespace {
// One field table for the seven serving slot classes. T must have every member named here, its own
// or inherited, or the instantiation does not compile; a field added here therefore has to exist
// in all seven.
template <class T>
void RegisterSlot(const char* name) {
  // PanDonutID and PanBunID are second names for PanSucsageID and PanMeatID, not members of their
  // own. A value stored under PanDonutID lands in PanSucsageID, so content should use one name of
  // a pair, not both with different values.
  ComponentRegistry::Register<T>(name)
      .Field("_listFoodOrder", &T::_listFoodOrder)
      .Field("idFood", &T::idFood)
      .Field("PanSucsageID", &T::PanSucsageID)
      .Field("PanMeatID", &T::PanMeatID)
      .Field("PanDonutID", &T::PanSucsageID)
      .Field("PanBunID", &T::PanMeatID)
      .Field("dish", &T::dish)
      .Field("sushi", &T::sushi)
      .Field("wasabi", &T::wasabi)
      .Field("ginger", &T::ginger)
      .Field("skeletonTea", &T::skeletonTea)
      .Method("ClickButton", &T::ClickButton);
}

// SubwayOrder and ImageSW expose the same seven names through this one table, so a layer added
// here must exist in both classes.
template <class T>
void RegisterLayers(const char* name) {
  ComponentRegistry::Register<T>(name)
      .Field("meat1", &T::meat1)
      .Field("meat2", &T::meat2)
      .Field("salad", &T::salad)
      .Field("tomato", &T::tomato)
      .Field("cheese", &T::cheese)
      .Field("topSW", &T::topSW)
      .Field("subway", &T::subway);
}
}  // namespace

// Ties the strings used in content to C++ types and members. A member can be renamed freely as
// long as its string stays; changing a string breaks the content that uses it. Only pointers to
// members are handed over, so no component object has to exist yet.
void RegisterPlayComponents() {
  using R = ComponentRegistry;
  using G = GameManage;
  // The Method entries make these functions reachable by name, so a search for C++ callers alone
  // does not show whether one is still used. Check content for the string before removing or
  // renaming it.
  R::Register<G>("GameManage")
      .Field("Item1", &G::Item1).Field("Item2", &G::Item2).Field("Item3", &G::Item3).Field("Item4", &G::Item4)
      .Field("Item5", &G::Item5).Field("Item6", &G::Item6).Field("Item7", &G::Item7).Field("Item8", &G::Item8)
      .Field("Item9", &G::Item9).Field("Item10", &G::Item10).Field("Item11", &G::Item11)
      .Field("Round_Pan", &G::Round_Pan).Field("Clock_Round", &G::Clock_Round)
      .Field("Square_Pan", &G::Square_Pan).Field("Clock_Square", &G::Clock_Square)
      .Field("ListDish_Bugger", &G::ListDish_Bugger).Field("ListDish_Hotdog", &G::ListDish_Hotdog)
      .Field("Fried", &G::Fried).Field("Meat", &G::Meat).Field("Sausage", &G::Sausage)
      .Field("Bugger", &G::Bugger).Field("Hotdog", &G::Hotdog)
      .Field("RecycleBin", &G::RecycleBin).Field("ClockMachine", &G::ClockMachine).Field("Soda", &G::Soda)
      .Field("ClockCoke", &G::ClockCoke).Field("Coke1", &G::Coke1).Field("Coke2", &G::Coke2)
      .Field("Coke3", &G::Coke3).Field("Background", &G::Background)
      .Field("ClockCokeUp1", &G::ClockCokeUp1).Field("ClockCokeUp2", &G::ClockCokeUp2)
      .Field("AllClockCook", &G::AllClockCook).Field("ListOrders", &G::ListOrders)
      .Field("Spawnpoints", &G::Spawnpoints).Field("Player", &G::Player).Field("coins", &G::coins)
      .Field("closed", &G::closed).Field("_gameWin", &G::_gameWin).Field("_gameLose", &G::_gameLose).Field("_gameLoseEndless", &G::_gameLoseEndless)
      .Field("_CusBuy", &G::_CusBuy).Field("_CusBuyTime", &G::_CusBuyTime).Field("goldPopup", &G::goldPopup)
      .Field("popupPause", &G::popupPause).Field("backgroundMusic", &G::backgroundMusic)
      .Field("topBar", &G::topBar)
      .Field("topBarMap", &G::topBarMap)
      .Method("PauseGame", &G::PauseGame).Method("ResumeGame", &G::ResumeGame).Method("Great", &G::Great)
      .Method("backToMap", &G::backToMap).Method("OnBackKey", &G::OnBackKey).Method("NeedCusbuy", &G::NeedCusbuy).Method("NeedTimeBuy", &G::NeedTimeBuy)
      .Method("ShowRate", &G::ShowRate).Method("ShowRatePopUp", &G::ShowRatePopUp)
      .Method("coinsPopupShow", &G::coinsPopupShow).Method("gemPopupShow", &G::gemPopupShow)
      .Method("toggleMusic", &G::toggleMusic);
  // Strings such as pasueButton and missonClick are lookup keys and follow the member names letter
  // for letter. Correcting the spelling here means changing the content with it.
  R::Register<TopBar>("TopBar")
      .Field("txtCoins", &TopBar::txtCoins).Field("txtCUS_NUM", &TopBar::txtCUS_NUM).Field("txtTimer", &TopBar::txtTimer)
      .Field("imgCoin", &TopBar::imgCoin).Field("iconCoins", &TopBar::iconCoins).Field("iconFinish", &TopBar::iconFinish)
      .Field("bg_iconFinish", &TopBar::bg_iconFinish).Field("imgStar1", &TopBar::imgStar1)
      .Field("imgStar2", &TopBar::imgStar2).Field("imgStar3", &TopBar::imgStar3)
      .Field("IconTimer", &TopBar::IconTimer).Field("IconCus", &TopBar::IconCus)
      .Field("goldPopup", &TopBar::goldPopup).Field("pasueButton", &TopBar::pasueButton)
      .Field("combo1", &TopBar::combo1).Field("combo2", &TopBar::combo2).Field("combo3", &TopBar::combo3)
      .Field("combo4", &TopBar::combo4).Field("combo5", &TopBar::combo5).Field("imgTimeCombo", &TopBar::imgTimeCombo)
      .Method("missonClick", &TopBar::missonClick);
  R::Register<ListOrder>("ListOrder").Field("Coins", &ListOrder::Coins);
  // This string names a component type. PlayerController has a field with the same name, which is
  // a Transform reference, so the two must not be mixed up when editing content.
  R::Register<MenuOrder>("MenuOrder").Field("listFood", &MenuOrder::listFood);
  // PlayerController looks this component up on its banner object and keeps the result until the
  // banner changes.
  R::Register<CountTimeOrder>("CountTimeOrder")
      .Field("_TimeWait", &CountTimeOrder::_TimeWait).Field("_fillmount", &CountTimeOrder::_fillmount)
      .Field("img", &CountTimeOrder::img).Field("heart", &CountTimeOrder::heart)
      .Field("_playerControl", &CountTimeOrder::_playerControl);
  R::Register<BonusController>("BonusController").Field("textCoin", &BonusController::textCoin);
  using P = PlayerController;
  // Only the template values are listed. Run-time state such as _idOrder, _orderFood and
  // _timePatience is left out, so this table gives content no name for it and a new customer
  // starts from the initialisers in the header. A new object likewise begins with isNoel false and
  // _posiExpress 200.
  R::Register<P>("PlayerController")
      .Field("animationSkeleton", &P::animationSkeleton).Field("_OrderBanner", &P::_OrderBanner)
      .Field("MenuOrder", &P::MenuOrder).Field("characterSound", &P::characterSound)
      .Field("sound_move", &P::sound_move).Field("sound_hello1", &P::sound_hello1)
      .Field("sound_showOrder3", &P::sound_showOrder3).Field("sound_eatFood", &P::sound_eatFood)
      .Field("sound_drink", &P::sound_drink).Field("sound_angry1", &P::sound_angry1)
      .Field("sound_angry2", &P::sound_angry2).Field("isNoel", &P::isNoel).Field("_posiExpress", &P::_posiExpress);
  // The string is passed separately from the type, so nothing checks that the two agree. Note the
  // spelling: the first four names have Oder, the last three have Order, and there is no number 3.
  RegisterSlot<DragOderFood>("DragOderFood");
  RegisterSlot<DragOderFood1>("DragOderFood1");
  RegisterSlot<DragOderFood2>("DragOderFood2");
  RegisterSlot<DragOderFood4>("DragOderFood4");
  RegisterSlot<DragOrderFood5>("DragOrderFood5");
  RegisterSlot<DragOrderFood6>("DragOrderFood6");
  RegisterSlot<DragOrderFood7>("DragOrderFood7");
  // The key conbo is also used by ComboEndless below, but each registration binds it to its own
  // class, so changing one leaves the other alone.
  R::Register<ComboController>("ComboController")
      .Field("textCoin", &ComboController::textCoin).Field("textCombo", &ComboController::textCombo)
      .Field("numberCombo", &ComboController::numberCombo).Field("conbo", &ComboController::conbo)
      .Field("animCombo", &ComboController::animCombo).Field("comboX3", &ComboController::comboX3)
      .Field("audio", &ComboController::audio);
  R::Register<ComboEndless>("ComboEndless")
      .Field("conbo", &ComboEndless::conbo).Field("textGem", &ComboEndless::textGem).Field("numGem", &ComboEndless::numGem);
  R::Register<MoveOrder>("MoveOrder").Field("idFood", &MoveOrder::idFood);
  // Registered without fields: content can name the type, but this table gives it nothing to set.
  R::Register<MoveFoodCupCake>("MoveFoodCupCake");
  // The key here is Topbar, while GameManage uses topBar; each follows its own member's spelling.
  R::Register<CoinsEffect>("CoinsEffect")
      .Field("id", &CoinsEffect::id).Field("StarEffect", &CoinsEffect::StarEffect)
      .Field("Topbar", &CoinsEffect::Topbar).Field("spawnpoint", &CoinsEffect::spawnpoint);
  using E = ExpressionsController;
  // The three sprite keys are bound one by one, so a further sprite needs both a new member and a
  // new entry here.
  R::Register<E>("ExpressionsController")
      .Field("ExpressImage", &E::ExpressImage).Field("sprite1", &E::sprite1).Field("sprite2", &E::sprite2)
      .Field("sprite3", &E::sprite3).Field("numberCoinText", &E::numberCoinText).Field("coinImage", &E::coinImage);
  // Shares the dish, sushi, wasabi and ginger keys with the serving slots, but through a table of
  // its own; a change in RegisterSlot does not reach it.
  R::Register<SushiOrder>("SushiOrder")
      .Field("numSushi", &SushiOrder::numSushi).Field("dish", &SushiOrder::dish).Field("sushi", &SushiOrder::sushi)
      .Field("wasabi", &SushiOrder::wasabi).Field("ginger", &SushiOrder::ginger);
  RegisterLayers<SubwayOrder>("SubwayOrder");
  RegisterLayers<ImageSW>("ImageSW");
  // The five keys after Pizza match the five toppings that the pizza prices are summed from, so a
  // new topping needs an entry here as well as a price.
  R::Register<TablePizza>("TablePizza")
      .Field("Pizza", &TablePizza::Pizza).Field("Sauce", &TablePizza::Sauce).Field("Peppers", &TablePizza::Peppers)
      .Field("Pepperoni", &TablePizza::Pepperoni).Field("Mozarella", &TablePizza::Mozarella)
      .Field("Mushrooms", &TablePizza::Mushrooms);
  // This type and the next expose only their names, with no fields or methods to bind.
  R::Register<IndexUpgrade>("IndexUpgrade");
  R::Register<IndexUpgrade4>("IndexUpgrade4");
  // The field defaults to 1, so a scene for another restaurant has to set it. Left unset in a
  // scene for restaurant 4, Start would clear the counters of restaurant 1 and leave those of 4 as
  // they were. The static instance is not listed because Start fills it.
  R::Register<QuotaTable>("QuotaTable").Field("restaurant", &QuotaTable::restaurant);
  R::Register<TapMenu>("TapMenu").Field("panelMenu", &TapMenu::panelMenu).Field("menuSushi", &TapMenu::menuSushi);
  // Images and texts are bound under separate keys, so adding a goal line means adding each of its
  // parts here.
  R::Register<GoalPopup>("GoalPopup")
      .Field("imgFinish", &GoalPopup::imgFinish).Field("imgCoin", &GoalPopup::imgCoin)
      .Field("imgRequired", &GoalPopup::imgRequired).Field("imgPlus", &GoalPopup::imgPlus)
      .Field("desFinish", &GoalPopup::desFinish).Field("desCoin", &GoalPopup::desCoin)
      .Field("desIcon", &GoalPopup::desIcon).Field("levelText", &GoalPopup::levelText)
      .Field("goldText", &GoalPopup::goldText).Field("finish", &GoalPopup::finish);
  // The type string keeps the class's own spelling, GoaldInfo, which differs from GoalPopup above.
  R::Register<GoaldInfo>("GoaldInfo").Field("InfoCurrent", &GoaldInfo::InfoCurrent).Field("InfoOther", &GoaldInfo::InfoOther);
}

}  // namespace ze
