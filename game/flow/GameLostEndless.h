#pragma once
// The end of an endless run: what the run earned (coins, gems by customers served), why it
// ended, and the one offer to go on for coins, each further end of the run at twice the
// last price. Short of coins the coin page of the shop opens and the run stays paused;
// back to the map credits the run's coins and gems and starts the endless cooldown.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class AudioSource;
class GameManage;
class Text;

class GameLostEndless : public Component {
 public:
  Ref<Text> txtEarnedCoin, txtEarnedGem, txtBuyCoin;
  Ref<GameObject> iconFire, iconAngry, iconBin;
  Ref<GameObject> backMapEl;  // the leaving note, shown once the way back is taken
  Ref<AudioSource> audio;
  int continuePrice = 0;

  static inline Ref<GameLostEndless> intance;

  // Coins for the next continue with n customers served; stores it in numCoiBuyEl.
  static int GetContinuePrice(int n);
  // Gems a run with n customers served earns.
  static int GetEndlessGems(int n);
  // Leaving the run by any way: its coins and gems paid, the cooldown started, the saved
  // stations back in place.
  static void LeaveRun();

  void OnEnable() override;
  void ButtonBuy();
  void BuyCoin();
  void BackMap();
  void ButtonBackMap() { BackMap(); }
  void loadingDay(int wait, int scene);

 private:
  GameManage* GetGameManage();
  void ClearBurntPans(GameManage& gm);
  Ref<GameManage> _gameManage;
  bool leaving_ = false;
};

}  // namespace ze
