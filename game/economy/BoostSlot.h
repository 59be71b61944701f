#pragma once
// A level-start booster slot: shows how many uses the player owns, sells three for 5 gems
// through its buy popup, and switches the booster on for the coming level. Switching on
// spends nothing: the level controller charges one use when the level starts. The first
// showing after the booster unlocks grants three free uses and makes the first one free.
// The three boosters (no fire, double coin, fast cook) are one implementation fed by a
// table; each keeps its own class with its own statics.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class Text;

struct BoostSlotSpec {
  int number;                 // 1 no fire, 2 double coin, 3 fast cook
  int (*count)();             // owned uses
  void (*add)(int);           // adds uses (clamped at 0)
  bool* onFlag;               // the booster is on for this level
  bool* chargeRequest;        // one use is to be charged at level start
  const char* unlockKey;      // "startBoost1" ...
  const char* tutorialKey;    // "TutorialBoost1" ...
  const char* grantKey;       // free uses granted
  const char* useEvent;
  const char* buyEvent;
  const char* boughtEvent;
  int mapStep;                // map tutorial step after the highlight
  const char* textId;         // the buy popup's description
  bool showsTileInEffect;     // already on in a running level: lock hidden, tile shown
};

class BoostSlot : public Component {
 public:
  Ref<GameObject> Check, blueBG, objIcon, iconBoostNormal, btnBuyBoost, UsedBoost, imageLock, iconUsed, popupBuy;
  Ref<Image> bg, itemBoost;
  Ref<Text> numberText;
  std::string bgNormal, bgTouch;

  void OnEnable() override;
  // The use toggle (the tile's button); the map tutorial taps it too.
  void ClickUsed();
  // Opens the slot's buy popup.
  void ClickBuy();
  void CallBoostShop();
  // Re-reads the count: buy button at 0, else the count badge.
  void Refresh();

  int cachedCount() const { return count_; }
  virtual const BoostSlotSpec& spec() const = 0;

  // The slot of booster 1..3 that showed last, if it still exists.
  static BoostSlot* Of(int number);
  // The table of booster 1..3, nullptr for any other number.
  static const BoostSlotSpec* SpecOf(int number);
  // The booster's free introduction use is pending (consumed at level start).
  static bool& TutorialOf(int number);

 protected:
  virtual bool& isUsedFlag() = 0;
  virtual bool& isTutorialFlag() = 0;
  virtual bool& usedFromPauseFlag() = 0;
  virtual void Register() = 0;

 private:
  void ShowCount(int shown);
  void Squash();
  void Highlight();
  void SetOnLook(bool on);
  int count_ = 0;
};

// Gives each booster class its own statics over the shared slot.
template <class Self>
class BoostSlotOf : public BoostSlot {
 public:
  static inline Ref<Self> instance;         // the slot that showed last
  static inline bool isUsed = false;        // the toggle is on
  static inline bool isUsedFromPause = false;  // switched on during a level (pause menu)
  static inline bool isTutorial = false;    // the free introduction use is pending

  const BoostSlotSpec& spec() const override { return Self::kSpec; }

 protected:
  bool& isUsedFlag() override { return isUsed; }
  bool& isTutorialFlag() override { return isTutorial; }
  bool& usedFromPauseFlag() override { return isUsedFromPause; }
  void Register() override { instance = static_cast<Self*>(this); }
};

}  // namespace ze
