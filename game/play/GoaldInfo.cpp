/*
 * The panel starts closed at each enable; a tap closes the other panel before toggling this one.
 */
#include "game/play/GoaldInfo.h"

namespace ze {

void GoaldInfo::OnEnable() {
  if (InfoCurrent) InfoCurrent->SetActive(false);
}

void GoaldInfo::OnPointerClick(const PointerEvent&) {
  if (InfoOther) InfoOther->SetActive(false);
  if (InfoCurrent) InfoCurrent->SetActive(!InfoCurrent->activeSelf());
}

}  // namespace ze
