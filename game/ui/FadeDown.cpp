/*
 * The alpha is set at once and then tweened down; without an Image the component does nothing.
 */
#include "game/ui/FadeDown.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace ze {

void FadeDown::Start() {
  Image* img = GetComponent<Image>();
  if (!img) return;
  img->color.a = 0.7f;
  Tweens::Fade(img, 0, 1.2f);
}

}  // namespace ze
