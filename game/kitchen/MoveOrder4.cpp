#include "game/kitchen/MoveOrder4.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"

namespace ze {

std::string MoveOrder4::PictureOf(int id) {
  using S = GameSetting;
  const std::string soup = "Restaurant4/Up" + std::to_string(S::PanSoupUp);
  switch (id) {
    case 33: return soup + "/soup-1";
    case 34: return soup + "/soup-2";
    case 35: return "Restaurant4/Up" + std::to_string(S::TeaUp) + "/tea";
    default: return "";
  }
}

void MoveOrder4::OnEnable() {
  const std::string p = PictureOf(idFood);
  if (p.empty()) return;
  if (auto* img = GetComponent<Image>()) img->sprite = {p};
}

}  // namespace ze
