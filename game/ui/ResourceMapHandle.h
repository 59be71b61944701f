#pragma once
// The world map's language-dependent captions: caption pictures of the shop, spin
// and free buttons (one per language index) and the starter-pack label.
#include <vector>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"

namespace ze {

class Image;
class Text;

class ResourceMapHandle : public Component {
 public:
  Ref<Image> imgTextShop, imgTextSpin, imgTextFree;
  std::vector<Sprite> spriteTextShop, spriteTextSpin, spriteTextFree;
  Ref<Text> txtStarterPack;
  Ref<Image> imgFreeSpin, imgJackpot;
  std::vector<Sprite> spriteTextFreeSpin, spriteTextJackpot;

  static inline Ref<ResourceMapHandle> Instance;

  void Awake() override;
  void Start() override;
  void OnSetButton();
};

}  // namespace ze
