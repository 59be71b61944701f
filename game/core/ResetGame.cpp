/*
 * Forwards the scene control's call to the static reset in SetData.
 */
#include "game/core/ResetGame.h"

#include "game/core/SetData.h"

namespace ze {

void ResetGame::ReSetgame() { SetData::ResetGame(); }

}  // namespace ze
