#pragma once
// Set when the game was opened from a notification that asks for a particular screen.
namespace ze {

struct NotificationSceneFlags {
  static inline bool showUpgradeScreen = false;
};

}  // namespace ze
