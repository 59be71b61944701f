// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"

namespace ze {

void RegisterCoreComponents() {}

}  // namespace ze
