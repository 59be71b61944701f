#pragma once
// A restaurant played as a player reaches it: a save that reached a level, the start-up
// scene, the menu's play button, the map dragged to the level's node and its Play button.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RewardPopups.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {

class MapPlayThrough : public FlowTest {
 protected:
  // A save that reached `level`, then the start-up scene and the menu's play button.
  void ToTheMap(int level) {
    Boot("");
    PlayerPrefs::SetInt("Levels", level);
    Load("Loading");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    h->Step();
    ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
    ASSERT_TRUE(RunUntilScene("Map"));
    h->RunSeconds(0.5f);
  }
  // Drags the map up or down by `dy` canvas units, as a finger would.
  void DragMap(float dy) {
    const Vector2 from{0, 0};
    Input::SetPointer(from, true);
    h->Step();
    for (int i = 1; i <= 10; ++i) {
      Input::SetPointer({from.x, from.y + dy * float(i) / 10}, true);
      h->Step();
    }
    Input::SetPointer({from.x, from.y + dy}, false);
    h->RunSeconds(0.5f);
  }
  void OpenLevel(int level, int restaurant = 2) {
    const std::string node =
        "Canvas/MapArea/grid/Res" + std::to_string(restaurant) + "/Level (" + std::to_string(level) + ")";
    ASSERT_TRUE(h->Find(node));
    CloseDailyWheel(*h);
    DragMap(-200);
    DragMap(200);
    ASSERT_TRUE(h->Tap(node));
    h->RunSeconds(1);
    ASSERT_TRUE(h->Tap("Canvas/LevelScreen/Panel/Play"));
    ASSERT_TRUE(RunUntilScene("Restaurant" + std::to_string(restaurant)));
    h->Step();
  }
};

}  // namespace ze::test
