#pragma once
// Reward popups a player meets on the way through other screens: the daily lucky wheel the
// map opens by itself once its tutorials are done, and the won screen's lucky box after a
// first three-star win. Each covers the screen until the player deals with it.
#include "support/Harness.h"

namespace ze::test {

// Closes the lucky wheel panel when it is open, then the starter-pack offer the map makes
// once the day's wheel was closed; true when either was open.
inline bool CloseDailyWheel(Harness& h) {
  bool closed = false;
  if (h.Find("Canvas/LuckyWheel/Panel")) {
    h.RunSeconds(0.5f);
    h.Tap("Canvas/LuckyWheel/Panel/Close");
    h.RunSeconds(0.6f);
    closed = true;
  }
  if (h.Find("Canvas/StarterPack/Panel/BtnClose")) {
    h.Tap("Canvas/StarterPack/Panel/BtnClose");
    h.RunSeconds(0.6f);
    closed = true;
  }
  return closed;
}

// Opens and claims the lucky box when it shows; true when there was one.
inline bool ClaimLuckyBox(Harness& h) {
  if (!h.Find("Canvas/GameWin/Panel/LuckyBox")) return false;
  h.RunSeconds(1.5f);  // the box's entrance
  h.Tap("Canvas/GameWin/Panel/LuckyBox/Box");
  h.RunSeconds(1);
  h.Tap("Canvas/GameWin/Panel/LuckyBox/Claim");
  h.RunSeconds(1);
  return true;
}

}  // namespace ze::test
