/*
 * Overrides the overlay's hooks so that the amounts don't affect the choice of effect, and so that
 * the panel closes and the camera is set along the way.
 */
#include "game/economy/UIStarterPack.h"

#include "engine/ui/Image.h"
#include "game/economy/StarterPackControler.h"
#include "game/ui/UICameraHandle.h"

namespace ze {

void UIStarterPack::Awake() {
  // This Instance hides the base class's static of the same name, so the two are registered
  // separately.
  if (!Instance) Instance = this;
}

const Template* UIStarterPack::EffectFor(int, int) const { return effectCoinGem; }

void UIStarterPack::AfterDimBack() {
  if (Image* t = overlayTop.get()) t->gameObject()->SetActive(false);
  if (StarterPackControler* sp = StarterPackControler::intance.get()) sp->closeStarterPack();
}

void UIStarterPack::AfterDestroyEffect() {
  if (UICameraHandle* cam = UICameraHandle::Instance.get()) cam->OnSetSizeCamera(false);
  if (Instance) onSetAlphaCompleted();
}

}  // namespace ze
