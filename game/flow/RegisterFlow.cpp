// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/LoadingAnimation.h"

namespace ze {

void RegisterFlowComponents() {
  ComponentRegistry::Register<DragSelectLevel>("DragSelectLevel")
      .Field("idLevel", &DragSelectLevel::idLevel)
      .Field("star", &DragSelectLevel::star)
      .Field("imageButton", &DragSelectLevel::imageButton)
      .Field("textUnlock", &DragSelectLevel::textUnlock)
      .Field("textLock", &DragSelectLevel::textLock)
      .Field("isBonuLv", &DragSelectLevel::isBonuLv);
  ComponentRegistry::Register<LoadingAnimation>("LoadingAnimation");
}

}  // namespace ze
