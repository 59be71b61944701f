#pragma once
// The sushi restaurant's counterpart of IndexUpgrade; it has nothing to compute.
#include "engine/object/Component.h"

namespace ze {

class IndexUpgrade4 : public Component {};

}  // namespace ze
