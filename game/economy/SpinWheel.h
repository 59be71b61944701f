#pragma once
// The lucky wheel's disc: the stopping segment is drawn before the spin, the disc turns onto
// it along an ease-out curve (three extra turns), creeps on for a second and hands the drawn
// segment to the pointer (SpinResult). One spin at a time; every start path locks the
// panel's buttons until the claim.
#include <array>
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class Button;
class Image;
class SpinResult;

class SpinWheel : public Component {
 public:
  enum class RewardKind { kCoins, kGems, kTryAgain, kTeflon, kEco, kInstant, kHeart, kFreeSpin };
  static constexpr std::array<int, 8> kAngles{280, 40, 80, 160, 320, 200, 240, 120};

  static inline Ref<SpinWheel> Instance;
  static inline bool isFreeSpin = false;

  float spinTime = 17;
  std::array<int, 8> angles{};
  float customAngle = 0;
  int targetIndex = 0;  // segment the next spin stops on
  std::array<int, 4> candidates{};
  int candidateCount = 0;
  bool spinning = false, hasStopped = false;
  Ref<GameObject> lightsNormal, lightsSpin, lightsReward, colliders, comeBack;
  Ref<AudioSource> wheelMusic;
  Ref<Button> spinButton, spineMore, closeButton;
  Ref<Image> wheelTexture;
  Ref<SpinResult> result;

  // The weighted draw: the candidate segments for the rolls r1, r2 (each 1..99), written to
  // `list`; returns how many. The target is list[pick] for a uniform pick below that count.
  static int Candidates(int r1, int r2, std::array<int, 4>& list);
  // The spin's shape over 0..1, rising from 0 to 1.
  static float Curve(float t);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Draws the next target (segment and rotation).
  void SetAngle();
  // The free spin, the video spin and the gem spin; a gem spin short of gems opens the shop
  // (or says there is no internet) and returns false.
  void Spin();
  void FreeSpinAds();
  bool Spin2gems(int price, const std::function<void()>& after);

 private:
  void BeginSpin();
  Routine DoSpin(float duration, float angle);
  void SetLights(bool spinningLook);
};

}  // namespace ze
