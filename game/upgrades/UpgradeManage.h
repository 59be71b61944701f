#pragma once
// The upgrade screen of a restaurant: its tiles, the item panel, the top bar, the
// locked-item popup and its own music. It marks the recommended next upgrade, leads back
// to the world map and lets the reward effects pause and resume its music.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "game/upgrades/UpgradeTile.h"

namespace ze {

class AudioSource;
class Transform;

class UpgradeManage : public Component {
 public:
  static inline Ref<UpgradeManage> intance;  // present only while an upgrade scene is open

  Ref<AudioSource> audio;
  // Tiles per restaurant 1..7; a scene fills its own restaurant's list.
  std::vector<Ref<UpgradeTile>> productUpgrade, productUpgrade1, productUpgrade2, productUpgrade4, productUpgrade5,
      productUpgrade6, productUpgrade7;
  Ref<GameObject> PopupInfo;

  void Awake() override { intance = this; }
  void Start() override;
  void OnDestroy() override;

  // Tiles of restaurant 1..7 (nullptr for any other number).
  std::vector<Ref<UpgradeTile>>* TilesOf(int restaurant);
  // Shows the mark on the eligible tile with the lowest order (the first of equals); hides
  // none (each tile's own refresh does).
  void updateRecomentShow();
  void OnPauseUpgradeBGSound();
  void OnPlayUpgradeBGSound();
  void BackMap();
  void BackMapNormal() { BackMap(); }
  void loadingDay(Transform* root, int delay, int scene);
};

}  // namespace ze
