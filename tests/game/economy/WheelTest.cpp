// The lucky wheel: the draw, what each segment pays, the further-spin ladder, a result kept
// across a restart, and the panel played by taps from the main menu.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PrefKeys.h"
#include "game/economy/SpinResult.h"
#include "game/economy/SpinWheel.h"
#include "game/economy/WheelScene.h"
#include "game/flow/FlowDates.h"
#include "game/ui/LanguageManager.h"
#include "platform/Reachability.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/online/AdsFixture.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

// Root of the lookups below. A non-null Find on this path is what the tests take as an open panel,
// and a null one as a closed panel.
const std::string kPanel = "Canvas/LuckyWheel/Panel";

TEST(WheelDraw, ExactEnumerationMatchesTheSegmentOdds) {
  // Every r1 x r2 x pick, each pick weighted 1/count: sums in units of 1/(99*99*12).
  std::array<long, 8> weight{};
  // Each pair of r1 and r2 is equally likely, so walking all 99 x 99 of them gives exact odds and
  // needs no random numbers or seed.
  for (int r1 = 1; r1 <= 99; ++r1)
    for (int r2 = 1; r2 <= 99; ++r2) {
      std::array<int, 4> list{};
      const int n = SpinWheel::Candidates(r1, r2, list);
      // Only these counts divide 12 evenly, which keeps the sums whole. One candidate gets 12
      // units, three get 4 each and four get 3 each, so every pair adds exactly 12 in total.
      ASSERT_TRUE(n == 1 || n == 3 || n == 4);
      for (int pick = 0; pick < n; ++pick) {
        ASSERT_GE(list[size_t(pick)], 0);
        ASSERT_LT(list[size_t(pick)], 8);
        weight[size_t(list[size_t(pick)])] += 12 / n;
      }
    }
  const double total = 99.0 * 99 * 12;
  const double percent[8] = {24.82, 14.79, 23.93, 4.44, 4.44, 4.44, 1.18, 21.96};
  // The tolerance is a little over half of the last printed digit, so a correctly rounded
  // percentage passes and one that is off by 0.01 does not.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(100 * weight[size_t(i)] / total, percent[i], 0.006) << "index " << i;
  // An exact check beside the rounded one: 29 x 4 x 12 is 1392 units of 117612, which gives the
  // 1.18 in the table.
  EXPECT_EQ(weight[6], 29L * 4 * 12) << "240 degrees: 29/99 x 4/99";
  // The database documents the same odds (its weights are out of 19602 = 2 x 99 x 99).
  for (int i = 0; i < 8; ++i) {
    auto rows = Harness::DbRows("SELECT Weight FROM SpinWheel WHERE Segment=?", {std::to_string(i)});
    ASSERT_EQ(rows.size(), 1u);
    // The two scales differ by 99 x 99 x 12 / 19602 = 6. For segment 6 the row must therefore hold
    // 1392 / 6 = 232.
    EXPECT_EQ(std::stol(rows[0][0]) * 6, weight[size_t(i)]) << "index " << i;
  }
}

TEST(WheelDraw, TheTargetIsADrawnAngleThreeTurnsOn) {
  Harness h;
  SpinWheel& w = *GameObject::Create("Disc", nullptr, true)->AddComponent<SpinWheel>();
  for (int i = 0; i < 200; ++i) {
    w.SetAngle();
    // The extra 1080 degrees are three full turns, so the disc still stops at the angle of
    // targetIndex. The draw is random, hence 200 rounds that check the relation between the two
    // fields and not a particular result.
    EXPECT_EQ(w.customAngle, float(SpinWheel::kAngles[size_t(w.targetIndex)] + 1080));
  }
  EXPECT_EQ(SpinResult::SegmentName(6), "jackpot");
  // Index 8 is one past the last of the eight segments and has to give an empty name.
  EXPECT_EQ(SpinResult::SegmentName(8), "");
}

// Expected change of each counter, not its final value. The rows are filled by position, so the
// order of the fields must stay in step with the table below.
struct Keyword {
  const char* name;
  int coins, gems, notFire, doubleCoin, fastCook;
};

// The keyword may stand anywhere in the name: Seg_coin1_spin holds both coin1 and spin and yields
// 1 gem, so spin wins over coin1 although it comes later in the text. Case matters, since Coin1
// credits nothing.
TEST(WheelCredit, TheFirstKeywordOfTheNameDecidesTheCredit) {
  Harness h;
  // Amounts of the packaged rows: Coins 200, Gems 3, TryAgain 50, boosters 1, Heart 20, Get1Gem 1.
  const Keyword table[] = {
      {"spin", 0, 1, 0, 0, 0},      {"coin1", 200, 0, 0, 0, 0},   {"gems", 0, 3, 0, 0, 0},
      {"jackpot", 0, 20, 0, 0, 0},  {"instant", 0, 0, 0, 0, 1},   {"organic", 0, 0, 0, 1, 0},
      {"teflon", 0, 0, 1, 0, 0},    {"coin2", 50, 0, 0, 0, 0},    {"Seg_coin1_spin", 0, 1, 0, 0, 0},
      {"nothing", 0, 0, 0, 0, 0},   {"Coin1", 0, 0, 0, 0, 0},
  };
  for (const Keyword& k : table) {
    // The wallet is not reset between rows, so each row is measured against the counters read just
    // before its own grant.
    const int c = GameData::GetCoins(), g = GameData::GetGems(), nf = GameData::GetNotFireCount(),
              dc = GameData::GetDoubleCoinCount(), fc = GameData::GetFastCookCount();
    WheelScene::GrantSpinReward(k.name);
    EXPECT_EQ(GameData::GetCoins() - c, k.coins) << k.name;
    EXPECT_EQ(GameData::GetGems() - g, k.gems) << k.name;
    EXPECT_EQ(GameData::GetNotFireCount() - nf, k.notFire) << k.name;
    EXPECT_EQ(GameData::GetDoubleCoinCount() - dc, k.doubleCoin) << k.name;
    EXPECT_EQ(GameData::GetFastCookCount() - fc, k.fastCook) << k.name;
  }
}

TEST(WheelCredit, AMissingRowReadsZeroNotThePreviousLookup) {
  Harness h;
  // This lookup has to come first. Only after one that found 200 does a 0 for the unknown name
  // show that nothing was left over from it.
  EXPECT_EQ(LoadData::OnGetRewardItem("Coins"), 200);
  EXPECT_EQ(LoadData::OnGetRewardItem("NoSuchItem"), 0);
  EXPECT_EQ(LoadData::OnGetPriceSpin(2), 5);
  EXPECT_EQ(WheelScene::PriceOf(1), 3);
  // 90061 is 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
  EXPECT_EQ(WheelScene::ToReadableString(90061), "01:01:01") << "days dropped";
}

class Wheel : public FlowTest {
 protected:
  // Ads state is reset on both sides of a test, so nothing carries over from the test before or
  // into the next one.
  void SetUp() override {
    FlowTest::SetUp();
    ResetAdsState();
  }
  // Runs even when a fatal assertion ends a test early. That matters for the ladder test, which
  // can stop while the forced offline state is still on.
  void TearDown() override {
    LocalAdHost::Uninstall();
    Reachability::SetForcedOffline(false);
    FlowTest::TearDown();
    ResetAdsState();
  }
  // The map of a player past the first levels, with a prepared wallet.
  void OpenMap(int gems) {
    Boot("");
    // The prefs are written before the map is loaded, so the scene starts up with them already in
    // place.
    PlayerPrefs::SetInt("Levels", 4);
    for (const char* k : {"TutorialMap1", "TutorialMap2", "BoostShopHeart", "TutorialSubHeart", "TutorialBoost3"})
      PlayerPrefs::SetInt(k, 1);
    PlayerPrefs::SetInt(PrefKeys::PlayerGems, gems);
    Load("Map");
    h->RunSeconds(1);
    // The level panel is closed if it is up, so that the Wheel button beneath can be tapped.
    if (h->Find("Canvas/LevelScreen/Panel")) {
      h->Tap("Canvas/LevelScreen/Panel/Close");
      h->RunSeconds(0.5f);
    }
  }
  // Reports false both when the button cannot be tapped and when no panel stands there after 0.6
  // s, so callers wrap it in ASSERT_TRUE.
  bool OpenPanel() {
    if (!h->Tap("Canvas/Bottom/Wheel")) return false;
    h->RunSeconds(0.6f);
    return h->Find(kPanel) != nullptr;
  }
  // Waits the spin out (17 s of curve, 1 s of creep) and claims.
  void SpinOutAndClaim() {
    // The 18 s of the spin plus half a second of margin.
    h->RunSeconds(18.5f);
    // A fatal assertion leaves only this helper, not the test that called it, so the caller has to
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(h->Find(kPanel + "/Congrats"));
    ASSERT_TRUE(h->Tap(kPanel + "/Congrats/Claim"));
    h->Step();
  }
  template <class Fn>
  bool RunRealUntil(Fn condition, double seconds) {
    // The qualified name is required: inside the class the member of the same name hides the free
    // function.
    return test::RunRealUntil(*h, condition, seconds);
  }
  OnlineRoutes online;
};

// The first three fields set up a round and the last three say what one press of the button must
// leave behind.
struct LadderCase {
  int spinTime;
  bool offline;
  int gems;
  int gemsAfter;      // -1: the spin did not start
  int spinTimeAfter;  // "SpinTime" once the button was pressed
  bool shopOpened;
};

TEST_F(Wheel, TheLadderPricesOnlineOfflineAndShortOfGems) {
  const LadderCase cases[] = {
      {2, false, 10, 7, 3, false},  // price(1) = 3
      {3, false, 10, 5, 4, false},  // price(2) = 5
      {4, false, 10, 2, 5, false},  // price(3) = 8
      {5, false, 10, 2, 5, false},  // from then on price(3), the step stays
      {3, false, 4, -1, 3, true},   // short of gems: the shop, the step kept
      {3, true, 4, -1, 3, false},   // short and offline: the notice only
      {1, true, 10, 7, 3, false},   // offline the video step is skipped for good
  };
  // Each round starts from a newly loaded map and its own gem count, so the rows do not depend on
  // their order.
  for (const LadderCase& c : cases) {
    SCOPED_TRACE("SpinTime " + std::to_string(c.spinTime) + (c.offline ? " offline" : ""));
    OpenMap(c.gems);
    // A free spin used an hour ago: the panel offers the ladder.
    PlayerPrefs::SetInt("SpinTime", c.spinTime);
    const DateTime now = DateTime::Now();
    // One hour back and 23 hours ahead, both from the same reading of the clock, put the stamps
    // exactly one day apart, with the current time inside that day. They must be stored before the
    // panel opens.
    PlayerPrefs::SetString("WheelDate", DateTime::OADateToText(now.AddSeconds(-3600).ToOADate()));
    PlayerPrefs::SetString("WheelTime", DateTime::OADateToText(now.AddSeconds(82800).ToOADate()));
    Reachability::SetForcedOffline(c.offline);
    ASSERT_TRUE(OpenPanel());
    EXPECT_FALSE(h->Find(kPanel + "/SpinButton")) << "no free spin today";
    ASSERT_TRUE(h->Find(kPanel + "/SpinMore/GemIcon"));
    ASSERT_TRUE(h->Tap(kPanel + "/SpinMore"));
    // The price is taken at the press, while a reward comes only with the claim some 18 s later.
    // Reading the gems this early keeps a gem prize out of the comparison.
    h->RunSeconds(0.2f);
    EXPECT_EQ(GameData::GetGems(), c.gemsAfter < 0 ? c.gems : c.gemsAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("SpinTime"), c.spinTimeAfter);
    // Either of the two screens counts as the shop having opened.
    EXPECT_EQ(h->Find("Canvas/CommingSoon(Clone)") != nullptr || h->Find("Canvas/IAPScreen(Clone)") != nullptr,
              c.shopOpened);
    if (c.gemsAfter >= 0) {
      ASSERT_NO_FATAL_FAILURE(SpinOutAndClaim());
      // The label names the price of the next spin. A stored step of 3 gives PriceOf(2), so X5;
      // steps 4 and 5 both give PriceOf(3), so X8, because the ladder ends there.
      const int step = std::min(c.spinTimeAfter, 4);
      EXPECT_EQ(h->TextOf(kPanel + "/SpinMore/Label"),
                LanguageManager::GetText("732") + " X" + std::to_string(WheelScene::PriceOf(step - 1)));
    }
    // Lifted before the next round, which would otherwise boot its map offline.
    Reachability::SetForcedOffline(false);
  }
}

TEST_F(Wheel, AResultNotClaimedIsPaidOnceAtTheNextOpening) {
  OpenMap(3);
  ASSERT_TRUE(OpenPanel());
  ASSERT_TRUE(h->Tap(kPanel + "/SpinButton"));
  h->RunSeconds(18.5f);
  ASSERT_TRUE(h->Find(kPanel + "/Congrats"));
  const std::string result = WheelScene::spinResult;
  // The result is already stored while the popup waits for its claim, so leaving the game at this
  // point does not lose it.
  ASSERT_EQ(PlayerPrefs::GetString(SpinResult::kPendingKey), result);
  // The game is left with the popup up and started again.
  PlayerPrefs::Save();
  const int coins = GameData::GetCoins(), gems = GameData::GetGems();
  Load("Map");
  h->RunSeconds(1);
  if (h->Find("Canvas/LevelScreen/Panel")) h->Tap("Canvas/LevelScreen/Panel/Close");
  h->RunSeconds(0.5f);
  // The segment is random, so all five counters are added up and the sum rises whichever of them
  // is paid. It is read before the panel opens because the opening itself pays.
  const int before = GameData::GetCoins() + GameData::GetGems() + GameData::GetNotFireCount() +
                     GameData::GetDoubleCoinCount() + GameData::GetFastCookCount();
  ASSERT_TRUE(OpenPanel());
  const int after = GameData::GetCoins() + GameData::GetGems() + GameData::GetNotFireCount() +
                    GameData::GetDoubleCoinCount() + GameData::GetFastCookCount();
  EXPECT_GT(after, before) << result << " paid at the opening";
  // With the key gone, a later opening finds no result to pay again.
  EXPECT_FALSE(PlayerPrefs::HasKey(SpinResult::kPendingKey));
  EXPECT_FALSE(h->Find(kPanel + "/SpinButton")) << "the free spin was used";
  (void)coins;
  (void)gems;
}

TEST_F(Wheel, FromTheMenuAFreeSpinThenAVideoSpinByTaps) {
  auto host = LocalAdHost::Install(LocalAdHost::Outcome::Ok);
  // A short video keeps the wait for its reward well inside the 5 s limit further down.
  host->SetVideoSeconds(0.2f);
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(TapToAFreeMap(*h));
  ASSERT_TRUE(OpenPanel());
  EXPECT_TRUE(h->Find(kPanel + "/SpinButton")) << "a fresh player gets a free spin";
  EXPECT_FALSE(h->Find(kPanel + "/SpinMore"));
  Shot("wheel-open");
  const int coins = GameData::GetCoins(), gems = GameData::GetGems();
  ASSERT_TRUE(h->Tap(kPanel + "/SpinButton"));
  // The step moves on at the press, not when the disc stops.
  EXPECT_EQ(PlayerPrefs::GetInt("SpinTime"), 1);
  h->RunSeconds(6);
  Shot("wheel-mid-spin");
  Input::PressKey(Key::Escape);
  h->Step();
  EXPECT_TRUE(h->Find(kPanel)) << "Esc does not stop a spin";
  // Together with the 6 s above this makes the same 18.5 s as an undisturbed spin, so the key
  // press must not have delayed the result either.
  h->RunSeconds(12.5f);
  ASSERT_TRUE(h->Find(kPanel + "/Congrats"));
  const std::string result = WheelScene::spinResult;
  // The popup's reward object carries the name of the result, which ties what is shown to what is
  // paid.
  EXPECT_TRUE(h->Find(kPanel + "/Congrats/Rewards/" + result)) << result;
  Shot("wheel-result");
  // Both stamps written at the result, a day apart (a minute more in a development build).
  const double day = FlowDates::GetOADate("WheelTime") - FlowDates::GetOADate("WheelDate");
  EXPECT_NEAR(day, 1.0 + SpinResult::kDevelopmentExtraSeconds / 86400.0, 1e-6);
  ASSERT_TRUE(h->Tap(kPanel + "/Congrats/Claim"));
  h->Step();
  EXPECT_FALSE(h->Find(kPanel + "/Congrats"));
  // Coins and gems are compared with their earlier values, the boosters are taken whole. That
  // holds as long as a fresh player starts with none.
  const int paid = GameData::GetCoins() - coins + GameData::GetGems() - gems + GameData::GetNotFireCount() +
                   GameData::GetDoubleCoinCount() + GameData::GetFastCookCount();
  EXPECT_GT(paid, 0) << result;
  const int wallet = GameData::GetCoins() + GameData::GetGems();
  WheelScene* scene = WheelScene::instance.get();
  ASSERT_TRUE(scene);
  // Called directly, since the popup and its button are gone by now.
  scene->Claim();
  EXPECT_EQ(GameData::GetCoins() + GameData::GetGems(), wallet) << "a claim pays once";

  // The video spin: the ladder's first step.
  ASSERT_TRUE(h->Find(kPanel + "/SpinMore"));
  EXPECT_EQ(h->TextOf(kPanel + "/SpinMore/Label"), LanguageManager::GetText("855"));
  ASSERT_TRUE(h->Tap(kPanel + "/SpinMore"));
  // Step 2 shows that the video was credited and the spin has begun; no gems are asked for on this
  // step.
  ASSERT_TRUE(RunRealUntil([&] { return PlayerPrefs::GetInt("SpinTime") == 2; }, 5)) << "the video paid a spin";
  EXPECT_FALSE(h->Find(kPanel + "/Loading"));
  h->RunSeconds(18.5f);
  ASSERT_TRUE(h->Find(kPanel + "/Congrats"));
  Input::PressKey(Key::Escape);  // Esc on the result claims it
  h->Step();
  EXPECT_FALSE(h->Find(kPanel + "/Congrats"));
  EXPECT_FALSE(PlayerPrefs::HasKey(SpinResult::kPendingKey));
  // The label is still readable, so Esc took away the result and left the panel open. The next
  // step costs PriceOf(1), which is 3 gems.
  EXPECT_EQ(h->TextOf(kPanel + "/SpinMore/Label"),
            LanguageManager::GetText("732") + " X" + std::to_string(WheelScene::PriceOf(1)));
  ASSERT_TRUE(h->Tap(kPanel + "/Close"));
  h->RunSeconds(0.6f);
  EXPECT_FALSE(h->Find(kPanel));
  // Spelled as it is stored; a corrected spelling would be a different key.
  EXPECT_TRUE(PlayerPrefs::HasKey("SpineWhell_Open"));
  // Esc closes it too.
  ASSERT_TRUE(OpenPanel());
  Input::PressKey(Key::Escape);
  h->RunSeconds(0.6f);
  EXPECT_FALSE(h->Find(kPanel));
  // With no result waiting, Esc closes the panel and goes no further: the map behind it stays.
  EXPECT_EQ(h->ActiveSceneName(), "Map");
}

}  // namespace
}  // namespace ze::test
