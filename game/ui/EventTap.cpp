/*
 * Zeroes the board's timecount on a tap, and does nothing without a board.
 */
#include "game/ui/EventTap.h"

#include "game/play/TapMenu.h"

namespace ze {

void EventTap::OnMouseDown() {
  if (TapMenu* board = TapMenu::intance.get()) board->timecount = 0;
}

}  // namespace ze
