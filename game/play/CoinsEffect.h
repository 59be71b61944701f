#pragma once
// The tip-coin pile a served customer leaves at its order slot. Pressed, or collected by
// itself 2 s after it shows, it pays the tip into the level's coins, shows a "+N" label,
// sends a coin flight to the top bar and frees the slot for the next customer.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Math.h"

namespace ze {

class AudioSource;
class GameManage;
class Template;

class CoinsEffect : public Component {
 public:
  int id = 0;     // index of the pile's slot in the controller's ListOrders
  int bonus = 0;  // tip in coins, set by the served customer
  const Template* StarEffect = nullptr;
  Ref<GameObject> Topbar, spawnpoint;

  void OnEnable() override;
  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override;
  // Collects the pile as a press at `position` (world) would, without calling the next
  // customer.
  void ClickCoin(Vector3 position);
  // The automatic collection; while a result screen or the buy-time offer shows it waits
  // and tries again a second later.
  void DestroyCoins();
  void PayTip();

 private:
  void CoinFlight(Vector3 from);
  void FreeSlot();
  GameManage* Controller();
  Ref<AudioSource> audio_;
  Ref<GameManage> gm_;
};

}  // namespace ze
