#pragma once
// The purchase reward overlay: dims the screen, spawns the reward effect that matches the
// credited amounts and restores the screen when the effect has played. Showings queue, so
// two purchases credited close together each play in turn. Unscaled time throughout.
#include <deque>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;
class Template;

class UIIAPHandle : public Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UIIAPHandle";
  static constexpr float kDimAlpha = 0.8f;
  static inline Ref<UIIAPHandle> Instance;

  Ref<Image> overlayTop, overlayBottom;
  const Template* effectGem = nullptr;      // UIEffectGem
  const Template* effectCoin = nullptr;     // UIEffectCoinIAP
  const Template* effectCoinGem = nullptr;  // UIEffectCoinGem
  Ref<GameObject> parentEffect;
  Ref<GameObject> spawnedEffect;

  // The live overlay, created on the canvas when none is registered.
  static UIIAPHandle* EnsureInstance();

  void OnPlayEffect(int coins, int gems);
  void onSetAlphaPlay();
  void onSetAlphaCompleted();
  void DesestroyEffect();
  bool Busy() const { return busy_; }
  size_t Queued() const { return queue_.size(); }

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  virtual const Template* EffectFor(int coins, int gems) const;
  virtual void AfterDimBack();
  virtual void AfterDestroyEffect();
  void SpawnEffect(int coins, int gems);
  void Begin(int coins, int gems);

 private:
  std::deque<std::pair<int, int>> queue_;
  bool busy_ = false, spawned_ = false;
};

}  // namespace ze
