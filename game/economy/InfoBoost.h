#pragma once
// The boost shop's description popup, filled by the tile that opened it.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class Text;

class InfoBoost : public Component {
 public:
  static inline Ref<InfoBoost> instance;
  Ref<Image> icon;
  Ref<Text> title, textContent;

  void OnEnable() override;
  void ClosedInfo();
};

}  // namespace ze
