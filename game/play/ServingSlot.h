#pragma once
// A serving slot on the counter: holds one finished dish, drink or side (written by the
// kitchens into idFood). A tap pays for it, hands it to the waiting customer who needs it
// and has waited longest, starts its flight to the order bubble and frees the slot; two
// quick taps on a dish nobody needs throw it away. The seven restaurants' slot classes
// (DragOderFood ... DragOrderFood7) share this code and differ by their restaurant table.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class GameManage;
class PlayerController;
struct PointerEvent;
struct ServeTable;

class ServingSlot : public Component {
 public:
  int _listFoodOrder = 0;  // OrderKind of the restaurant
  int idFood = 0;
  int PanSucsageID = 0, PanMeatID = 0;  // PanDonutID, PanBunID in the sandwich restaurant
  Ref<GameObject> dish, sushi, wasabi, ginger, skeletonTea;  // the sushi restaurant's plate
  float maxTimeWait = 0;
  std::vector<Ref<PlayerController>> _listObjet;
  int indexPlayer = 0;
  float timeTap = 0;
  int priceFood = 0;

  void Awake() override;
  // A slot that shows starts armed: its first tap never throws its dish away.
  void OnEnable() override { timeTap = 0.5f; }
  void Update() override;
  unsigned PointerHandlers() const override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;

  void ClickButton();
  // The tap handler; `world` is where the flight starts. A forwarded tap is never
  // forwarded again.
  void Serve(Vector2 world, bool forwarded = false);
  // Builds ahead `count` flights of every dish this slot's restaurant can serve.
  void PrepareFlights(int count) const;
  static constexpr int kMostDishIds = 35;
  GameManage* GetGameManage();
  void PayFood();
  void RewardOrderDone();
  void RewardHeartOrder();
  int restaurant() const;

 protected:
  explicit ServingSlot(const ServeTable& table) : table_(table) {}

 private:
  bool ForwardDrink(Vector2 world);
  void ThrowAway();
  void KindStep(PlayerController* c);
  bool CleanUp(GameObject* flight);
  const ServeTable& table_;
  Ref<GameManage> gameManage_;
};

// Restaurant tables (ServingSlot.cpp).
extern const ServeTable kServeBurger, kServeMexican, kServeDonut, kServeSushi, kServeSeafood, kServePizza,
    kServeSubway;

}  // namespace ze
