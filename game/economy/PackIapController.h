#pragma once
// The pack popup ("Prefab/Tutorial/PackIAP"): one pack of the series per opening; closing
// marks the shown pack ("purchase" + index) and the series starts again once all are marked.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class PackIapController : public Component {
 public:
  std::vector<Ref<GameObject>> PackIap;
  void Start() override;
  void closeIapPack();
  void MarkShownPack();
  void ResetPackKeys();

 private:
  bool closing_ = false;
};

}  // namespace ze
