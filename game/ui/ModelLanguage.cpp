/*
 * Supplies a flag button with its image and button, taken from its own object when content left
 * them unset, and swaps its picture.
 */
#include "game/ui/ModelLanguage.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ze {

void ModelLanguage::Start() {
  if (!image) image = GetComponent<Image>();
  if (!button) button = GetComponent<Button>();
}

void ModelLanguage::OnSetStatus(const Sprite& picture) {
  // The picture may be set before Start has run, so the image is looked up here too.
  if (!image) image = GetComponent<Image>();
  if (Image* i = image.get()) i->sprite = picture;
}

}  // namespace ze
