#pragma once
// The starter-pack button on the world map. While a timed offer runs it shows a pulsing gift
// and the whole time left ("24h 30m 00"); otherwise a plain icon. Two offers: the first-time
// offer, GameSetting::FirstTimeOffer hours from the first time it is seen ("TimePack1"), and
// the weekday offer whose end the lives timer stores ("TimePack", the end of its last
// flagged day). When the first one ends it shows the last-chance label until the popup has
// shown it once, or hands over to a running weekday offer. Tapping opens the starter pack;
// once bought the button is gone.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace ze {

class TimeOffer : public Component {
 public:
  static inline Ref<TimeOffer> intance;  // empty when no offer shows
  Ref<GameObject> iconGift, iconBtnNormal;
  Ref<Text> timeoOffer;
  bool offerRunning = false;

  void Awake() override { intance = this; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ClickButtonSP();
  // Re-reads the offer keys and starts the countdown that runs (also after the popup closes).
  void updateStateOffer();
  // The plain icon; and the gift with the last-chance label (both from the popup).
  void SetImageLastChange();
  void SetTextLastChange();
  void CheckBuyStaterPack();

  // Once-per-second steps.
  void RefreshOfferIcons();
  void TickFirstOffer();
  void TickScheduledOffer();
  void CheckFirstTimeFinish();

  // Seconds until the moment stored under `key`, its fractional seconds dropped.
  static double SecondsLeft(const char* key);

 private:
  void Repeat(const char* name, void (TimeOffer::*step)());
  void ShowPlain();
  void Pulse();
  bool started_ = false;
};

}  // namespace ze
