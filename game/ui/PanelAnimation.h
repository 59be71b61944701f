#pragma once
// The item panels' name for the slide-in helpers of TweenAnimation.
#include "game/ui/TweenAnimation.h"

namespace ze {

using PanelAnimation = TweenAnimation;

}  // namespace ze
