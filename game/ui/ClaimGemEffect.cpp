/*
 * Overriding FindTarget is enough, as the inherited Start does the flight, pulse and removal.
 */
#include "game/ui/ClaimGemEffect.h"

#include "game/ui/UiNeighbours.h"

namespace ze {

GameObject* ClaimGemEffect::FindTarget() const { return UiNeighbours::TopBarGemIcon(); }

}  // namespace ze
