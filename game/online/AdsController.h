#pragma once
// The advertisement bridge to the host. Only what game state needs so far.
namespace ze {

struct AdsController {
#ifndef NDEBUG
  // Developer test switch (random balances, free spending, unlocked levels). It exists
  // only in debug builds; the main menu's debug button flips it.
  static inline bool TEST = false;
#endif
  // True while the test switch is on; always false in release builds.
  static bool TestOn() {
#ifndef NDEBUG
    return TEST;
#else
    return false;
#endif
  }
  // Asks for a full-screen advertisement between scenes (declines when too soon).
  static void ShowInterTransferScene();
};

}  // namespace ze
