/*
 * Confirms the popup through RewardRating's shared closing, judging the won screen by its own
 * switch.
 */
#include "game/economy/RewardRateControl.h"

#include "game/economy/RewardRating.h"

namespace ze {

void RewardRateControl::ButtonOk() { RewardRating::CloseOver(this, true); }

}  // namespace ze
