// Component types of this folder, by the names content files use.
#include "engine/media/AudioSource.h"
#include "engine/anim/Animator.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kitchen/CupCake.h"
#include "game/kitchen/DragButton.h"
#include "game/kitchen/DragButton1.h"
#include "game/kitchen/DragButton2.h"
#include "game/kitchen/AnimationCookDonutController.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/DragButton5.h"
#include "game/kitchen/FoodManager5.h"
#include "game/kitchen/DragButton6.h"
#include "game/kitchen/FoodManage4.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/SushiMachines.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/play/ServingSlot.h"
#include "game/kitchen/FoodManager6.h"
#include "game/kitchen/DragButton7.h"
#include "game/play/ImageSW.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/Fried.h"
#include "game/kitchen/FoodManage.h"
#include "game/kitchen/FoodManage1.h"
#include "game/kitchen/FoodManage2.h"
#include "game/kitchen/GlassControl.h"
#include "game/kitchen/NotFireAnimation.h"
#include "game/kitchen/Soda.h"
#include "game/kitchen/burnSmoke.h"
#include "game/kitchen/MoveOrder4.h"
#include "game/kitchen/MoveOrder6.h"
#include "game/kitchen/MoveOrder7.h"
#include "game/kitchen/PizzaCook.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/kitchen/TimeCooking.h"
#include "game/kitchen/TimeCooking1.h"
#include "game/kitchen/TimeCooking2.h"
#include "game/kitchen/TimeCooking4.h"
#include "game/kitchen/TimeCooking5.h"
#include "game/kitchen/TimeCooking6.h"
#include "game/kitchen/TimeCooking7.h"

namespace ze {

// Declared by hand instead of through a header, so the definition must keep this namespace and
// signature or the program will not link.
void RegisterTutorialComponents();

namespace {
// Registers a station type with the three id fields that the stations have in common. It returns
// the registration itself, so a caller can chain further fields onto it, as DragButton4 does. A
// type lacking one of these members does not compile here.
template <class T>
auto RegisterStation(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("FoodID", &T::FoodID)
      .Field("PanMeatID", &T::PanMeatID)
      .Field("PanSucsageID", &T::PanSucsageID);
}

// Does the same for cooking clocks: nine common fields first, then whatever the caller chains on.
// A field added here becomes part of every clock registered through this template, so a field that
// only some clocks have belongs at their own calls below.
template <class T>
auto RegisterClock(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("timeNum", &T::timeNum)
      .Field("_foodOption", &T::_foodOption)
      .Field("imgClock", &T::imgClock)
      .Field("imgClockEmpty", &T::imgClockEmpty)
      .Field("imgClockFull", &T::imgClockFull)
      .Field("img", &T::img)
      .Field("audio", &T::audio)
      .Field("sound_cooking", &T::sound_cooking)
      .Field("sound_done", &T::sound_done);
}
}  // namespace

// Ties the type and field names used by content files to C++ types and member pointers. The
// compiler checks the pointers but not the strings: renaming a member breaks the build, while a
// mistyped or altered string still compiles and no longer matches the content that uses it. Change
// a string only together with that content.
void RegisterKitchenComponents() {
  using R = ComponentRegistry;
  RegisterStation<DragButton>("DragButton");
  RegisterStation<DragButton1>("DragButton1");
  // Spellings such as guacaole and yorgurt are part of the names content uses, so they have to
  // stay as they are unless the content changes with them.
  R::Register<FoodManage1>("FoodManage1")
      .Field("taco", &FoodManage1::taco).Field("meat", &FoodManage1::meat)
      .Field("guacaole", &FoodManage1::guacaole).Field("chilli", &FoodManage1::chilli)
      .Field("yorgurt", &FoodManage1::yorgurt).Field("MachineNacho", &FoodManage1::MachineNacho)
      .Field("NachoTable", &FoodManage1::NachoTable).Field("SaladTaco", &FoodManage1::SaladTaco);
  RegisterStation<DragButton2>("DragButton2");
  R::Register<FoodManage2>("FoodManage2")
      .Field("donutSource", &FoodManage2::donutSource).Field("donutTopping1", &FoodManage2::donutTopping1)
      .Field("donutTopping2", &FoodManage2::donutTopping2).Field("donutTopping3", &FoodManage2::donutTopping3)
      .Field("khayCream", &FoodManage2::khayCream).Field("vanilla", &FoodManage2::vanilla)
      .Field("strawberry", &FoodManage2::strawberry).Field("chocolate", &FoodManage2::chocolate)
      .Field("topping1", &FoodManage2::topping1).Field("topping2", &FoodManage2::topping2)
      .Field("topping3", &FoodManage2::topping3);
  // This type and the waffle one below have equally named fields but are separate types, so each
  // needs its own registration and its own member pointers.
  R::Register<AnimationCookDonutController>("AnimationCookDonutController")
      .Field("animCurrent", &AnimationCookDonutController::animCurrent)
      .Field("controllerAnim", &AnimationCookDonutController::controllerAnim);
  R::Register<AnimationCookWaffleCotroll>("AnimationCookWaffleCotroll")
      .Field("animCurrent", &AnimationCookWaffleCotroll::animCurrent)
      .Field("controllerAnim", &AnimationCookWaffleCotroll::controllerAnim);
  R::Register<CupCake>("CupCake").Field("textNumber", &CupCake::textNumber);
  // The strings copy the members letter for letter, underscores included: _hotdog1 has one and
  // hotdog2 has none.
  R::Register<FoodManage>("FoodManage")
      .Field("Lectuce", &FoodManage::Lectuce).Field("Chesse", &FoodManage::Chesse)
      .Field("Tuongca", &FoodManage::Tuongca).Field("_hotdog1", &FoodManage::_hotdog1)
      .Field("hotdog2", &FoodManage::hotdog2).Field("Potato", &FoodManage::Potato)
      .Field("Machine", &FoodManage::Machine).Field("Tomato", &FoodManage::Tomato)
      .Field("_lockDish3", &FoodManage::_lockDish3).Field("_lockDish5", &FoodManage::_lockDish5);
  R::Register<GlassControl>("GlassControl").Field("imageGlass", &GlassControl::imageGlass);
  R::Register<Soda>("Soda").Field("_image", &Soda::_image);
  // The private shownOnce_ is left out: it is run-time state that has to begin as false, or the
  // entrance would be skipped.
  R::Register<NotFireAnimation>("NotFireAnimation").Field("audioSource", &NotFireAnimation::audioSource);
  // Without fields, the registration still makes the type known under its name.
  R::Register<burnSmoke>("burnSmoke");
  // Adds two animation fields to the common station ids by chaining on the helper's result.
  RegisterStation<DragButton4>("DragButton4")
      .Field("animationSkeleton", &DragButton4::animationSkeleton)
      .Field("skeletonAnim", &DragButton4::skeletonAnim);
  // The order of riceCook matters: CookRice::DoneCookRice switches portions on from the front of
  // this list, as many as the cooker's level, so at level 1 just the first entry appears.
  R::Register<ItemFood>("ItemFood")
      .Field("image", &ItemFood::image).Field("riceCook", &ItemFood::riceCook)
      .Field("animate", &ItemFood::animate).Field("controllerAnim", &ItemFood::controllerAnim);
  // The skeleton may be left unset here and in CookSoup: the clip is then skipped, while the end
  // of cooking still hands out portions or bowls.
  R::Register<CookRice>("CookRice").Field("skeleton", &CookRice::skeleton);
  R::Register<CookSoup>("CookSoup").Field("skeleton", &CookSoup::skeleton);
  // dragOrder is the serving slot that receives the tea's dish id when brewing ends. Each of these
  // references is tested before use, so an unset one drops its own part of the effect and leaves
  // the others working.
  R::Register<CookTea>("CookTea")
      .Field("imageTea", &CookTea::imageTea).Field("imageCup", &CookTea::imageCup)
      .Field("dragOrder", &CookTea::dragOrder).Field("skeleton", &CookTea::skeleton)
      .Field("teaLed", &CookTea::teaLed).Field("audio", &CookTea::audio);
  R::Register<SoupControl>("SoupControl").Field("imageSoup", &SoupControl::imageSoup);
  // Seven lock fields accompany the ingredients and the soup; tuna is the one ingredient here
  // without a lock field.
  R::Register<FoodManage4>("FoodManage4")
      .Field("tuna", &FoodManage4::tuna).Field("salmon", &FoodManage4::salmon)
      .Field("avocado", &FoodManage4::avocado).Field("wasabi", &FoodManage4::wasabi)
      .Field("ginger", &FoodManage4::ginger).Field("onion", &FoodManage4::onion)
      .Field("seaweed", &FoodManage4::seaweed).Field("boxSeaweed", &FoodManage4::boxSeaweed)
      .Field("plate", &FoodManage4::plate).Field("MachineSushi", &FoodManage4::MachineSushi)
      .Field("MachineSoup", &FoodManage4::MachineSoup).Field("lockSalmon", &FoodManage4::lockSalmon)
      .Field("lockAvocado", &FoodManage4::lockAvocado).Field("lockWasabi", &FoodManage4::lockWasabi)
      .Field("lockGinger", &FoodManage4::lockGinger).Field("lockOnion", &FoodManage4::lockOnion)
      .Field("lockSoup", &FoodManage4::lockSoup).Field("lockSeaweed", &FoodManage4::lockSeaweed);
  RegisterStation<DragButton5>("DragButton5");
  // From this kitchen on the type is spelled FoodManager, before it FoodManage; the registered
  // names follow the types, so the two spellings are not interchangeable.
  R::Register<FoodManager5>("FoodManager5")
      .Field("shrimp", &FoodManager5::shrimp).Field("salad", &FoodManager5::salad)
      .Field("lemond", &FoodManager5::lemond).Field("mazine", &FoodManager5::mazine)
      .Field("lettuce", &FoodManager5::lettuce).Field("tray_mazine", &FoodManager5::tray_mazine)
      .Field("tray_lettuce", &FoodManager5::tray_lettuce).Field("machine", &FoodManager5::machine);
  R::Register<ItemLockDish>("ItemLockDish")
      .Field("itemLockBurrito", &ItemLockDish::itemLockBurrito).Field("itemLockTaco", &ItemLockDish::itemLockTaco);
  R::Register<MoveOrder4>("MoveOrder4").Field("idFood", &MoveOrder4::idFood);
  RegisterStation<DragButton6>("DragButton6");
  // The topping fields share their names with those of PizzaCook and PizzaOrder, but they are
  // members of a different type and are filled separately.
  R::Register<FoodManager6>("FoodManager6")
      .Field("Sauce", &FoodManager6::Sauce).Field("Mozarella", &FoodManager6::Mozarella)
      .Field("Peppers", &FoodManager6::Peppers).Field("Pepperoni", &FoodManager6::Pepperoni)
      .Field("Mushrooms", &FoodManager6::Mushrooms).Field("ChickenTray", &FoodManager6::ChickenTray)
      .Field("Chicken", &FoodManager6::Chicken).Field("ChickenMachine", &FoodManager6::ChickenMachine)
      .Field("List_Dish_Chicken", &FoodManager6::List_Dish_Chicken)
      .Field("LockDishChicken", &FoodManager6::LockDishChicken).Field("LockOven", &FoodManager6::LockOven)
      .Field("LockItemPizza", &FoodManager6::LockItemPizza);
  // The pictures donutDone, soda1 and soup, which MoveOrder7 and Soda read from this manager, are
  // not among the fields, so content cannot set them through this registration.
  R::Register<FoodManager7>("FoodManager7")
      .Field("btnBun", &FoodManager7::btnBun).Field("btnMeat", &FoodManager7::btnMeat)
      .Field("btnSalad", &FoodManager7::btnSalad).Field("btnCheese", &FoodManager7::btnCheese)
      .Field("btnTomato", &FoodManager7::btnTomato).Field("btnDonut", &FoodManager7::btnDonut)
      .Field("btnPanDonut", &FoodManager7::btnPanDonut).Field("btnSoup", &FoodManager7::btnSoup)
      .Field("bg", &FoodManager7::bg).Field("table", &FoodManager7::table).Field("btnOven", &FoodManager7::btnOven)
      .Field("barOven", &FoodManager7::barOven).Field("barOven2", &FoodManager7::barOven2)
      .Field("btnSoupMachine", &FoodManager7::btnSoupMachine).Field("lock1", &FoodManager7::lock1)
      .Field("lock2", &FoodManager7::lock2).Field("lock3", &FoodManager7::lock3).Field("lock4", &FoodManager7::lock4)
      .Field("soupSpine", &FoodManager7::soupSpine).Field("timeBreadSpine", &FoodManager7::timeBreadSpine);
  // Does not use RegisterStation because two content names differ from their members: PanBunID
  // fills PanMeatID and PanDonutID fills PanSucsageID. Code that reads PanMeatID on this station
  // is therefore reading the bun pan's id. Switching to the helper would register the member names
  // instead and lose the content's values.
  ComponentRegistry::Register<DragButton7>("DragButton7")
      .Field("FoodID", &DragButton7::FoodID)
      .Field("PanBunID", &DragButton7::PanMeatID)
      .Field("PanDonutID", &DragButton7::PanSucsageID)
      .Field("sw", &DragButton7::sw);
  R::Register<Fried>("Fried").Field("index", &Fried::index);
  // An idFood of 0, the default, matches no case in MoveOrder6 or MoveOrder7, so their OnEnable
  // then leaves the picture alone.
  R::Register<MoveOrder6>("MoveOrder6").Field("idFood", &MoveOrder6::idFood);
  R::Register<MoveOrder7>("MoveOrder7").Field("idFood", &MoveOrder7::idFood);
  // Only the layer objects are registered. The five Active flags start false and are kept by
  // SetImagePizza and ResetOvenPizza at run time.
  R::Register<PizzaCook>("PizzaCook")
      .Field("Pizza", &PizzaCook::Pizza).Field("Sauce", &PizzaCook::Sauce).Field("Mozarella", &PizzaCook::Mozarella)
      .Field("Peppers", &PizzaCook::Peppers).Field("Pepperoni", &PizzaCook::Pepperoni)
      .Field("Mushrooms", &PizzaCook::Mushrooms);
  // A numPizza of 1 to 12 set in content is drawn by Start without further calls; any other value
  // adds no toppings.
  R::Register<PizzaOrder>("PizzaOrder")
      .Field("numPizza", &PizzaOrder::numPizza).Field("Pizza", &PizzaOrder::Pizza).Field("Sauce", &PizzaOrder::Sauce)
      .Field("Peppers", &PizzaOrder::Peppers).Field("Pepperoni", &PizzaOrder::Pepperoni)
      .Field("Mozarella", &PizzaOrder::Mozarella).Field("Mushrooms", &PizzaOrder::Mushrooms);
  RegisterClock<TimeCooking>("TimeCooking");
  RegisterClock<TimeCooking1>("TimeCooking1")
      .Field("idClock", &TimeCooking1::idClock)
      .Field("sound_burrito_cheese", &TimeCooking1::sound_burrito_cheese);
  // fastCook is chained per clock rather than put in the helper, because TimeCooking, TimeCooking1
  // and TimeCooking4 are registered without it.
  RegisterClock<TimeCooking2>("TimeCooking2").Field("fastCook", &TimeCooking2::fastCook);
  RegisterClock<TimeCooking4>("TimeCooking4").Field("cookTeaControl", &TimeCooking4::cookTeaControl);
  RegisterClock<TimeCooking5>("TimeCooking5").Field("fastCook", &TimeCooking5::fastCook);
  // These topping names are lower case, with a singular mushroom, unlike the pizza components'
  // Mushrooms; content for the two cannot share field names.
  RegisterClock<TimeCooking6>("TimeCooking6")
      .Field("fastCook", &TimeCooking6::fastCook).Field("mozarella", &TimeCooking6::mozarella)
      .Field("peppers", &TimeCooking6::peppers).Field("mushroom", &TimeCooking6::mushroom)
      .Field("sauce", &TimeCooking6::sauce).Field("pepperoni", &TimeCooking6::pepperoni)
      .Field("listItemBurn", &TimeCooking6::listItemBurn);
  // Written IDClock here but idClock for TimeCooking1; each string follows its own type's member.
  RegisterClock<TimeCooking7>("TimeCooking7").Field("IDClock", &TimeCooking7::IDClock).Field("fastCook", &TimeCooking7::fastCook);
  // Calling this last lets one call to RegisterKitchenComponents cover the tutorial types as well.
  RegisterTutorialComponents();
}

}  // namespace ze
