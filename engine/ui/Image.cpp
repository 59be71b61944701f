/*
 * Fits an image's rectangle to its sprite's size; without a RectTransform nothing happens.
 */
#include "engine/ui/Image.h"

#include "engine/object/GameObject.h"

namespace ze {

void Image::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) rt->SetSize(SpriteSizes::Of(sprite));
}

}  // namespace ze
