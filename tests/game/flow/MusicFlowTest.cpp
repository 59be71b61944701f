// Music as a player hears it from an empty data folder: each scene with music starts its
// clip, the pause menu and a purchase's reward effect pause and resume it, and the settings
// screen's switch silences it for the following scenes too.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "tests/game/flow/ScreenWalker.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

// The looping clip that plays now ("" when none does).
std::string Music() {
  std::string clip;
  for (AudioSource* s : GameObject::FindObjectsOfType<AudioSource>())
    if (s->loop && s->isPlaying() && s->volume() > 0) clip = s->clip.path;
  return clip;
}

class MusicFlow : public ::testing::Test {
 protected:
  Harness& H() { return w.harness(); }
  void Tap(const std::string& path, float settle = 1.5f) {
    ASSERT_TRUE(H().Tap(path)) << path;
    H().RunSeconds(settle);
  }
  void Back() {
    Input::PressKey(Key::Escape);
    H().RunSeconds(1);
  }
  ScreenWalker w;
};

TEST_F(MusicFlow, EachSceneStartsItsClipAndPopupsPauseAndResumeIt) {
  ASSERT_TRUE(w.Replay({}));
  const std::string menu = Music();
  EXPECT_NE(menu, "") << "the menu";
  Tap("Canvas/PlayButton", 3);
  const std::string map = Music();
  EXPECT_NE(map, "") << "the map";
  ASSERT_TRUE(TapToAFreeMap(H())) << "past the first lesson, by level 1 and back";
  EXPECT_EQ(Music(), map);

  // A bought pack's reward effect pauses the map's music while it plays.
  Tap("Canvas/TopBarMap/CoinBox/Plus");
  Tap("Canvas/IAPScreen(Clone)/Panel/Pages/Coins/Coin1/Buy");
  ASSERT_TRUE(H().Tap("Canvas/StoreDialog(Clone)/Box/BtnBuy"));
  EXPECT_TRUE(H().RunUntil([] { return Music().empty(); }, 5)) << "paused under the reward";
  EXPECT_TRUE(H().RunUntil([&] { return Music() == map; }, 15)) << "back after the reward";
  for (int i = 0; i < 3 && H().Find("Canvas/IAPScreen(Clone)"); ++i) Back();

  Tap("Canvas/MapArea/grid/Res1/Level (1)");
  Tap("Canvas/LevelScreen/Panel/Play", 3);
  const std::string level = Music();
  EXPECT_NE(level, "") << "the level";
  EXPECT_NE(level, map);
  Back();
  EXPECT_EQ(Music(), "") << "paused";
  Back();
  EXPECT_EQ(Music(), level) << "resumed";
  for (const std::string& f : w.failures()) ADD_FAILURE() << f;
}

TEST_F(MusicFlow, TheSettingsSwitchSilencesTheNextScenesToo) {
  ASSERT_TRUE(w.Replay({{WalkStep::Tap, "Canvas/PlayButton"}, {WalkStep::Play, "free map"}, {WalkStep::Tap, "Canvas/BtnSetting"}}));
  ASSERT_NE(Music(), "");
  Tap("Canvas/Setting/Panel/SliderMusic/BtnOff");
  EXPECT_EQ(Music(), "");
  Back();
  Tap("Canvas/MapArea/grid/Res1/Level (1)");
  Tap("Canvas/LevelScreen/Panel/Play", 3);
  EXPECT_EQ(Music(), "") << "the level stays silent";
  Back();
  Back();
  EXPECT_EQ(Music(), "") << "continuing does not bring it back";
  for (const std::string& f : w.failures()) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace ze::test
