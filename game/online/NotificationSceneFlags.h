#pragma once
// Set when the game was opened from a notification that asks for a particular screen.
namespace ze {

struct NotificationSceneFlags {
  static inline bool showUpgradeScreen = false;
  static inline bool showCoinsIAPScreen = false;
  static inline bool showGemsIAPScreen = false;
};

}  // namespace ze
