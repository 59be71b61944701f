#pragma once
// The lucky wheel's pointer: names the segment the wheel stopped on and shows the
// congratulation popup with that segment's reward. An unclaimed result is kept across
// restarts ("WheelPendingResult") and paid at the next opening of the panel.
#include <string>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class Button;
class SpinWheel;

class SpinResult : public Component {
 public:
  static constexpr const char* kPendingKey = "WheelPendingResult";
  // A development build waits a minute longer than the day between free spins.
#ifndef NDEBUG
  static constexpr int kDevelopmentExtraSeconds = 60;
#else
  static constexpr int kDevelopmentExtraSeconds = 0;
#endif
  static constexpr const char* kSegments[8] = {"coin1", "gems", "coin2", "teflon", "organic", "instant", "jackpot", "spin"};

  Ref<SpinWheel> spinWheel;
  Ref<GameObject> popup;
  AudioClip congrats;
  Ref<Button> closeButton, spinButton;
  std::vector<Ref<GameObject>> rewardsArray;  // one per segment, named like it
  Ref<AudioSource> audio;
  double secondsToFreeSpin = 0;

  // The segment name of a target index ("" outside 0..7).
  static std::string SegmentName(int index);

  void Start() override;
  void HidePopup();
  // The wheel came to rest on `index`: one result per stop.
  void OnStopped(int index);
  void ShowResult(const std::string& name);
  // Stamps the used free spin: "WheelDate" now, "WheelTime" a day later (and a minute in a
  // development build).
  void SaveNextFreeSpin();
};

}  // namespace ze
