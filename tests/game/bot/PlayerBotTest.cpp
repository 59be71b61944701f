// The bot player on fixed levels: it wins them by looking and tapping, loses when it
// reacts too slowly, taps only what shows, and plays a seed the same way twice.
#include <gtest/gtest.h>

#include "game/core/GameSetting.h"
#include "support/PlayerBot.h"

namespace ze::test {
namespace {

struct Case {
  int level;
};

class PlayerBotTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerBotTest, TheCarefulPlayerWinsTappingOnlyWhatShows) {
  auto h = PlayerBot::Boot({GetParam().level});
  ASSERT_TRUE(h);
  PlayerBot bot(*h, BotSkill::Careful(), 7);
  BotResult r = bot.Play(600);
  EXPECT_TRUE(r.won) << "coins " << r.coins << " of " << GameSetting::STAR1 << ", lost " << r.lostCustomers
                     << " of " << r.customers;
  EXPECT_GE(r.stars, 1);
  EXPECT_GT(r.taps, 0);
  // Checks every recorded tap, so a single one on a hidden or covered object fails the level even
  // when the bot won.
  for (const auto& t : bot.taps()) {
    EXPECT_TRUE(t.visible) << t.name;
    EXPECT_TRUE(t.landed) << t.name << " is covered";
  }
}

// The lambda makes names such as Level31, so a failing level shows in the test's name; the names
// must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerBotTest, ::testing::Values(Case{1}, Case{2}, Case{3}, Case{31}, Case{32}, Case{71}, Case{72}, Case{111},
                                           Case{112}, Case{161}, Case{162}, Case{221}, Case{222}, Case{281}, Case{282}),
                         [](const auto& i) { return "Level" + std::to_string(i.param.level); });

TEST(PlayerBot, LosesWhenItReactsTooSlowly) {
  auto h = PlayerBot::Boot({3});
  ASSERT_TRUE(h);
  PlayerBot bot(*h, BotSkill{20.f, 0.1f, false}, 7);
  BotResult r = bot.Play(600);
  EXPECT_FALSE(r.won);
  // Checked apart from won, so that a run merely cut off at the time limit does not pass as a
  // loss.
  EXPECT_TRUE(r.lost) << r.seconds << " s, " << r.customers << " customers, " << r.served << " served, timed out " << r.timedOut;
  EXPECT_LT(r.goalValue, GameSetting::STAR1) << "short of the first star";
}

TEST(PlayerBot, ASeedPlaysTheSameWayTwice) {
  auto play = [](uint64_t seed) {
    // Each call boots its own harness and drops it on return, so the second play starts from a
    // fresh boot.
    auto h = PlayerBot::Boot({2});
    PlayerBot bot(*h, BotSkill::Careful(), seed);
    BotResult r = bot.Play(600);
    return std::tuple(r.coins, r.taps, r.seconds, r.stars);
  };
  // The seconds are compared exactly too, so a drift of one frame fails.
  EXPECT_EQ(play(3), play(3));
}

}  // namespace
}  // namespace ze::test
