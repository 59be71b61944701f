#pragma once
// Scene build indices of the level bands, and the two ways the level flow changes scene:
// through the loading overlay (every button that leaves a screen) or at once (replays).
#include <functional>

#include "engine/object/Component.h"

namespace ze {

struct FlowScenes {
  static constexpr int kMainMenu = 1;
  static constexpr int kMap = 2;
  // Gameplay scene 3, 5, .., 15 and upgrade scene 4, 6, .., 16 of a level's restaurant;
  // a level of 0 or below falls in the first band.
  static int Gameplay(int level);
  static int Upgrade(int level);
  // The band's upgrade scene once "TutorialUpgrade" exists, else the world map.
  static int MapOrUpgrade(int level);
  // The overlay change, as a routine owned by `owner` (the `loadingDay` entries);
  // `onStay` restores the screen when neither the scene nor the map could be loaded.
  static void Change(Component* owner, int delay, int buildIndex, std::function<void()> onStay = {});
  // Straight to the scene, without the overlay.
  static void ChangeNow(int buildIndex);
};

}  // namespace ze
