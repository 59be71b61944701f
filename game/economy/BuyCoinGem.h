#pragma once
// A coin or gem product page: keeps the starter-pack button hidden once the pack is owned
// and opens the starter-pack offer.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class BuyCoinGem : public Component {
 public:
  bool isGemPopup = false;
  Ref<GameObject> starterPackBtn, starterPack;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void ClosedPopup();
  void addMoreCoin();
  void addMoreGem();
  void activeStarterPack();
  void StartterPackShow();
};

}  // namespace ze
