#pragma once
// The pizza kitchen's station handler; so far only the marker that makes a serving slot
// an oven.
#include "engine/object/Component.h"

namespace ze {

class DragButton6 : public Component {};

}  // namespace ze
