// What the player sees on the menu and the map, drawn headless.
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

class Screens : public FlowTest {};

TEST_F(Screens, MenuAndMapDraw) {
  Boot("MainMenu");
  h->RunSeconds(0.5f);
  Shot("menu");
  PlayerPrefs::SetInt("Levels", 12);
  PlayerPrefs::SetInt("numberStar1", 3);
  PlayerPrefs::SetInt("numberStar2", 2);
  Load("Map");
  h->RunSeconds(2.5f);
  Shot("map");
  EXPECT_TRUE(h->Find("Canvas/TopBarMap"));
}

}  // namespace
}  // namespace ze::test
