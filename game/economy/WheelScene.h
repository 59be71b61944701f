#pragma once
// The lucky wheel panel of the world map: a free spin once a day, then a ladder of further
// spins (one for a rewarded video, then gem spins at the database's prices), the credit of
// the claimed segment and the attention look of the map's wheel button. The map opens it
// through the statics `OpenWheel` and `wheel` (the panel object, moved in and out).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Button;
class Image;
class Text;

class WheelScene : public Component {
 public:
  static inline Ref<WheelScene> instance;
  static inline Ref<GameObject> wheel;
  static inline int opened = 0;  // open requests so far
  static inline std::string spinResult;

  Ref<GameObject> panel, wheelObjects, wheelButton, comeBackText, loadingAds, congratsPopUp;
  Ref<Button> spinButton, closeButton, spineMore;
  Ref<Image> wheelTexture;
  std::vector<Ref<Text>> txtSpinSlot, txtSpinReward;
  Ref<Text> txtJackpot;
  double totalSeconds = 0;

  // What a segment name credits (the first keyword it contains), as the amount credited;
  // 0 for a name with no keyword.
  static int GrantSpinReward(const std::string& name);
  // The further-spin ladder: the step the button offers ("SpinTime" below 5, else 4) and
  // the gem price of a price step (its PriceGem, or the step itself below 1).
  static int LadderStep();
  static int PriceOf(int step);
  // Seconds from now until the next free spin ("WheelTime"); negative when it is due.
  static double onGetTimeLeft();
  static std::string ToReadableString(double seconds);

  static void OpenWheel();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void Open();
  void CloseWheel();
  void Claim();
  // The further-spin button: the offer of the current ladder step.
  void SpinMore();
  void RewardGemForVideo();
  void SetFreeSpinMode(bool on);
  void RefreshLadder();

 private:
  void FillLabels();
  void WatchVideoForSpin();
  void SetLadderLabel(const std::string& text, bool gemIcon);
  bool claimGuard_ = false;
};

}  // namespace ze
