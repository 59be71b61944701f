/*
 * Picks the picture of a served soup or tea from its upgrade level when the flight object is
 * enabled, so idFood must be set before that.
 */
#include "game/kitchen/MoveOrder4.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"

namespace ze {

PathText MoveOrder4::PictureOf(int id) {
  using S = GameSetting;
  switch (id) {
    // Both soups share one upgrade level: id 34 at level 2 gives "Restaurant4/Up2/soup-2".
    case 33: return PathText::Of("Restaurant4/Up", S::PanSoupUp, "/soup-1");
    case 34: return PathText::Of("Restaurant4/Up", S::PanSoupUp, "/soup-2");
    case 35: return PathText::Of("Restaurant4/Up", S::TeaUp, "/tea");
    default: return PathText();
  }
}

void MoveOrder4::OnEnable() {
  const PathText p = PictureOf(idFood);
  if (p.view().empty()) return;
  if (auto* img = GetComponent<Image>()) img->sprite.Set(p);
}

}  // namespace ze
