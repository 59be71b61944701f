#pragma once
// The continue offer at the end of a level: three more customers, or thirty more seconds,
// for 2 gems. Shown when the goal was missed (quitting leads to the lost screen) or when
// the level was won with one or two stars (quitting leads to the won screen). The level
// controller carries out the purchase; Buy, the gem "+" and Quit (also Esc) always lead on.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class AudioSource;
class Image;
class Text;

class NeedBuyCus : public Component {
 public:
  static constexpr int kPriceGems = 2;

  static inline Ref<NeedBuyCus> intance;  // the offer shown last, empty once gone
  static inline bool isLost = true;       // set by the level controller before showing

  bool isBuyCus = true;  // sells customers (true) or time (false)
  Ref<Text> txtCoins, txtSpoon, txtPriceGem;
  Ref<Image> icon;
  std::vector<Ref<Image>> star;
  Ref<AudioSource> audio;

  void Start() override;
  void OnEnable() override;

  // Stars reached so far by the goal's counted amount against STAR2: 1 or 2.
  static int NumberStar();
  // Writes the wallet's gems into the offer's gem label.
  void updateTextCoinGem();
  void BuyNeedMoreCus();
  void BuyNeedMoreTime();
  void BuyGem();
  // Declines the offer: the lost screen after a missed goal, else the won screen.
  void Quit();

  // The open offer, if any (the back key's first target in a level).
  static NeedBuyCus* Open();
};

}  // namespace ze
