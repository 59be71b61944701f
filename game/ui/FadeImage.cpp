/*
 * The alpha is set at once and then tweened up; without an Image the component does nothing.
 */
#include "game/ui/FadeImage.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace ze {

void FadeImage::Start() {
  Image* img = GetComponent<Image>();
  if (!img) return;
  img->color.a = 0.6f;
  Tweens::Fade(img, 1, 0.4f);
}

}  // namespace ze
