// Hearts and their refill clock.
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/FlowDates.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TopBarMap.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

constexpr float kWait = 1800;

class Lives : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
    PlayerPrefs::SetInt("BoostShopHeart", 1);
  }
  // Hearts with a clock saved `ago` seconds back holding `counted` seconds of the wait.
  void Saved(int hearts, double ago, float counted = 0) {
    PlayerPrefs::SetInt("PlayerHeart", hearts);
    FlowDates::SetMoment("disAbleTimeHeart", DateTime::Now().AddSeconds(-ago));
    PlayerPrefs::SetFloat("timeCountHeart", counted);
  }
};

TEST_F(Lives, CatchUpCountsTheWaitsSinceTheSavedClock) {
  struct Case {
    int hearts;
    double ago;
    float counted;
    int expectHearts;
    float expectLeft;  // 0: no countdown
  };
  const Case cases[] = {
      {2, 4.5 * kWait, 0, 5, 0},             // more than the missing waits: full
      {3, 1.5 * kWait, 0, 4, 0.5f * kWait},  // one heart back, half a wait to go
      {4, 600, 300, 4, kWait - 900},         // the saved part of the wait counts too
      {4, -3600, 0, 4, kWait},               // clock set back: no time passed, one wait at most
      {5, 9 * kWait, 0, 5, 0},               // at the cap nothing changes
  };
  for (const Case& c : cases) {
    Saved(c.hearts, c.ago, c.counted);
    TimerHeart::timeLeft = 0;
    TimerHeart::isCoutingTimer = false;
    TimerHeart::updateState();
    EXPECT_EQ(GameData::GetHearts(), c.expectHearts) << c.hearts << " " << c.ago;
    EXPECT_NEAR(TimerHeart::timeLeft, c.expectLeft, 1.0f) << c.hearts << " " << c.ago;
    EXPECT_EQ(TimerHeart::isCoutingTimer, c.expectLeft > 0) << c.hearts << " " << c.ago;
  }
}

TEST_F(Lives, AnUnreadableSavedClockCountsAsNow) {
  PlayerPrefs::SetInt("PlayerHeart", 3);
  PlayerPrefs::SetString("disAbleTimeHeart", "03/02/2026 10:00:00 PM");
  PlayerPrefs::SetFloat("timeCountHeart", 100);
  TimerHeart::updateState();
  EXPECT_EQ(GameData::GetHearts(), 3);
  EXPECT_NEAR(TimerHeart::timeLeft, kWait - 100, 1);
}

TEST_F(Lives, TheFirstHeartTakenAtTheCapWaitsAFullRefillFromNow) {
  // An old clock from the last time hearts were missing must not refill the new loss.
  Saved(5, 3 * 86400.0);
  TimerHeart::Sub_1Heart();
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_FLOAT_EQ(TimerHeart::timeLeft, kWait);
  MoveClock(600);
  FlowDates::StartSession();  // ten minutes away from the game
  TimerHeart::Sub_1Heart();  // the second loss keeps the first one's clock
  EXPECT_EQ(GameData::GetHearts(), 3);
  TimerHeart::updateState();
  EXPECT_EQ(GameData::GetHearts(), 3);
  EXPECT_NEAR(TimerHeart::timeLeft, kWait - 600, 1);
}

TEST_F(Lives, TheMapCountdownRunsOnRealTimeAndRefillsAcrossARestart) {
  PlayerPrefs::SetInt("PlayerHeart", 5);
  Load("Map");
  TimerHeart::Sub_1Heart();
  TimerHeart::Sub_1Heart();
  h->Step();
  Time::timeScale = 0;
  h->RunSeconds(2);
  EXPECT_NEAR(TimerHeart::timeLeft, TimerHeart::timeCoutHeart - 2, 0.1f);
  Time::timeScale = 1;
  TopBarMap* bar = TopBarMap::instance.get();
  ASSERT_TRUE(bar);
  EXPECT_EQ(h->TextOf("Canvas/TopBarMap/Hearts/TimeBox/Time"), GameData::FormatMinutesSeconds(TimerHeart::timeLeft));
  EXPECT_TRUE(h->Find("Canvas/TopBarMap/Hearts/TimeBox"));
  h->RunSeconds(5.5f);  // the clock was saved on the way

  // The app closes; 1.2 waits later it starts again on the map.
  ResetFlowState();
  MoveClock(1.2 * TimerHeart::timeCoutHeart);
  Load("Map");
  const float wait = TimerHeart::timeCoutHeart;  // the database's value, read at map start
  EXPECT_EQ(GameData::GetHearts(), 4);
  EXPECT_GT(TimerHeart::timeLeft, 0);
  EXPECT_LT(TimerHeart::timeLeft, wait);
  h->RunSeconds(TimerHeart::timeLeft + 0.5f);
  EXPECT_EQ(GameData::GetHearts(), 5);
  EXPECT_FALSE(TimerHeart::isCoutingTimer);
  EXPECT_FALSE(h->Find("Canvas/TopBarMap/Hearts/TimeBox")) << "no refill box at the cap";
}

TEST_F(Lives, TheTopBarComparesWithTheCap) {
  Load("Map");
  TopBarMap* bar = TopBarMap::instance.get();
  ASSERT_TRUE(bar);
  PlayerPrefs::SetInt("PlayerHeart", 5);
  bar->ClickBuyHeart();
  EXPECT_FALSE(bar->buyHeart->activeSelf()) << "no refill offered at the cap";
  PlayerPrefs::SetInt("PlayerHeart", 4);
  bar->updateHeart();
  bar->ClickBuyHeart();
  EXPECT_TRUE(bar->buyHeart->activeSelf());
  EXPECT_EQ(bar->Heart[3]->sprite.path, "MapScreen/heart_on");
  EXPECT_EQ(bar->Heart[4]->sprite.path, "MapScreen/heart_off");
  // Before the extra hearts exist the cap is 3 and the slots above it are locked.
  PlayerPrefs::DeleteKey("BoostShopHeart");
  GameSetting::isBoostHeart = true;
  PlayerPrefs::SetInt("PlayerHeart", 2);
  bar->updateHeart();
  EXPECT_EQ(bar->Heart[1]->sprite.path, "MapScreen/heart_on");
  EXPECT_EQ(bar->Heart[2]->sprite.path, "MapScreen/heart_off");
  EXPECT_EQ(bar->Heart[3]->sprite.path, "MapScreen/heart_ice");
  EXPECT_EQ(bar->Heart[4]->sprite.path, "MapScreen/heart_ice");
}

TEST(Countdowns, ShowWholeDays) {
  EXPECT_EQ(TopBarMap::Countdown(0), "0:00:00");
  EXPECT_EQ(TopBarMap::Countdown(5 * 3600 + 7 * 60 + 9), "5:07:09");
  EXPECT_EQ(TopBarMap::Countdown(86400 + 1800), "1d 0:30:00");
  EXPECT_EQ(TopBarMap::Countdown(-5), "0:00:00");
}

}  // namespace
}  // namespace ze::test
