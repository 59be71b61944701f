/*
 * Keeps the label's starting text and hides the icon, if set.
 */
#include "game/ui/TextEffect.h"

#include "engine/ui/Text.h"

namespace ze {

void TextEffect::Awake() {
  label_ = GetComponent<Text>();
  if (label_) text_ = label_->text;
  if (icon) icon->SetActive(false);
}

}  // namespace ze
