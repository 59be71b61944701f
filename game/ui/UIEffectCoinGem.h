#pragma once
// The reward overlay of a purchase that gives coins and gems. On unscaled time, so
// it plays while the game is paused:
//   0 s    scales in (0.5 s); pauses the music playing behind it
//   3.5 s  open-box burst
//   6.5 s  the gem and coin groups fly to the top bar (1.5 s)
//   8 s    the gems land: reward line with both amounts
//   9.5 s  camera and backdrop back, counters roll to the wallet; overlay hidden
//   11.5 s the music it paused resumes; overlay destroyed
// It never changes the wallet; the purchase has already paid. The single-currency effects
// (UIEffectGem, UIEffectCoinIAP) run the same timeline with a 1 s wait before the burst.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Template;
class Text;

class UIEffectCoinGem : public Component {
 public:
  bool isComplete = false;
  Ref<GameObject> volcanoParticle, volcanoParticle2, volcanoParticle3;
  const Template* uiRewardIAP = nullptr;  // the reward line
  Ref<GameObject> gemEffectParent, coinEffectParent;
  Ref<Text> txtGemQuantity, txtCoinQuantity;
  int numberGem = 0, numberCoin = 0;

  static constexpr float kScaleIn = 0.5f;
  static constexpr float kBeforeBurst = 3;
  static constexpr float kBeforeFlight = 3;
  static constexpr float kFlight = 1.5f;
  static constexpr float kBeforeFinish = 1.5f;
  static constexpr float kBeforeCleanUp = 2;

  float beforeBurst = kBeforeBurst;

  virtual void onSetText(int coins, int gems);
  void ShowRewardLine();

  void Start() override;

 protected:
  // Where the flying group lands, and the amounts of the reward line.
  virtual GameObject* FlightTarget() const;
  virtual void LineAmounts(int& coins, int& gems) const;

 private:
  enum class Paused { None, Map, Upgrade, Level };
  void PauseMusicBehind();
  void ResumeMusicBehind();
  void Burst();
  void Flight();
  void Finish();
  void CleanUp();
  Paused paused_ = Paused::None;
};

}  // namespace ze
