// Cooking clocks against the fixed frame step: cooking, cooked, burn countdown, burnt with
// smoke; boosters, pause and the tutorial's exceptions; drinks, the fryer and the bin.
#include <cmath>

#include "KitchenFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/kitchen/CookingClock.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/ServingSlot.h"

namespace ze {
namespace {

using S = GameSetting;
using Phase = CookingClock::Phase;

// The helpers take a bare station name and append the path of its clock's children, so a station
// without a Clock child can't be used with them. Frame carries the phase as a sprite name (clock1
// cooking, clock2 countdown, clock3 cooking with the fast booster), while Full carries the fill
// and the warning colour.
class Clocks : public KitchenTest {
 protected:
  std::string Gauge(const std::string& station) { return h->SpriteOf(K(station + "/Clock/Gauge/Frame")); }
  Image* Fill(const std::string& station) { return Obj(station + "/Clock/Gauge/Full")->GetComponent<Image>(); }
  bool ClockShown(const std::string& station) { return Obj(station + "/Clock")->activeSelf(); }
  // Counts plays since the recording began, not since the last call, so a test that cares about
  // one moment takes the count before it and compares with that count plus one.
  int Played(const char* clip) { return h->audio().CountPlayed(clip); }
  // Puts a patty on the first pan and lets it cook.
  void CookPatty() {
    // A failed ASSERT leaves this helper only and the calling test goes on, so callers check the
    // pan's state themselves. On success the patty is 0.05 s past its cooking time: cooked, with
    // the burn countdown just begun unless a booster forbids it.
    ASSERT_TRUE(Tap("MeatTray"));
    h->RunSeconds(S::TimeMeat + 0.05f);
  }
};

// One patty followed through its whole life. Counted from the tap, cooking ends at 7 s, the gauge
// turns red 9 s into the countdown (16 s) and the patty burns after 12 s of it (19 s). Each wait
// below lands shortly before or after one of those moments, so changing one wait shifts all later
// checks.
TEST_F(Clocks, PattyCooksCountsDownTurnsRedAndBurnsWithSmoke) {
  // A soda time of 100 outlasts the roughly 19.4 s this test runs, so no drink finishes while the
  // done sounds are being counted.
  Boot({.soda = 100});
  ASSERT_TRUE(Tap("MeatTray"));
  CookingClock* c = Clock("RoundPan0");
  KitchenStation* pan = Station("RoundPan0");
  EXPECT_EQ(Gauge("RoundPan0"), "clock1");
  EXPECT_FLOAT_EQ(c->timeNum, 7);
  EXPECT_EQ(h->SpriteOf(K("RoundPan0/Meat")), "restaurant0/up1/meat1");
  EXPECT_TRUE(Obj("RoundPan0/Meat/cookingSmoke(Clone)"));
  h->RunSeconds(3.5f);
  // 3.5 s of 7 is half. The tolerance of 0.05, about a third of a second here, absorbs the
  // rounding of the wait to whole frames.
  EXPECT_NEAR(c->fill(), 0.5f, 0.05f);
  EXPECT_EQ(c->phase(), Phase::Cooking);
  const int doneBefore = Played("Sound/done_drink.wav");
  // Brings the total to 7.1 s, so the countdown is already about 0.1 s old when the next wait
  // starts.
  h->RunSeconds(3.6f);
  EXPECT_EQ(c->phase(), Phase::Countdown);
  EXPECT_EQ(Played("Sound/done_drink.wav"), doneBefore + 1) << "the done sound plays once per phase end";
  EXPECT_TRUE(pan->MeatCompletel);
  EXPECT_EQ(h->SpriteOf(K("RoundPan0/Meat")), "restaurant0/up1/meat2");
  EXPECT_EQ(Gauge("RoundPan0"), "clock2");
  EXPECT_FLOAT_EQ(c->timeNum, 12);
  // Together with the 0.1 s already counted this reaches about 8.9 s, just under the 9 s (three
  // quarters of 12) at which the warning starts. The next half second crosses it.
  h->RunSeconds(8.8f);  // 0.73 of the countdown
  EXPECT_EQ(Fill("RoundPan0")->color, (Color{1, 1, 1, 1}));
  h->RunSeconds(0.5f);  // past 9 s: red and throbbing
  EXPECT_EQ(Fill("RoundPan0")->color, (Color{1, 0, 0, 1}));
  EXPECT_NE(Obj("RoundPan0/Clock/Gauge")->transform()->localScale().x, 1.f);
  h->Step(2);
  EXPECT_EQ(Played("Sound/done_drink.wav"), doneBefore + 1) << "no done sound while the gauge fills up";
  // From about 9.4 s to 12.4 s of the countdown, past its end at 12.
  h->RunSeconds(3);
  EXPECT_FALSE(ClockShown("RoundPan0"));
  EXPECT_TRUE(pan->burn);
  // Burning takes the cooked flag back, so a burnt patty doesn't also count as a cooked one.
  EXPECT_FALSE(pan->MeatCompletel);
  EXPECT_EQ(h->SpriteOf(K("RoundPan0/Meat")), "restaurant0/up1/meat3");
  EXPECT_TRUE(Obj("RoundPan0/Meat/burnSmoke(Clone)"));
  EXPECT_FALSE(Obj("RoundPan0/Meat/cookingSmoke(Clone)"));
  EXPECT_TRUE(S::hasBurn);
  EXPECT_TRUE(AchievementControl::isBurn);
  EXPECT_EQ(h->audio().CountPlayed("Music/meat_burn.wav"), 1);
  EXPECT_FALSE(gm().lostForGood()) << "goal 1 allows burning";
}

TEST_F(Clocks, PauseHoldsTheClockTheSmokeAndTheCookingSound) {
  Boot();
  CookPatty();
  // The countdown was 0.05 s old after CookPatty, so 12 s more carries it just past its end.
  h->RunSeconds(12);  // burnt
  ASSERT_TRUE(Station("RoundPan0")->burn);
  ASSERT_TRUE(Tap("SausageTray"));
  h->RunSeconds(2);
  CookingClock* c = Clock("SquarePan0");
  const float fill = c->fill(), count = c->_timeCount;
  // The pause is a game state, not a time scale: frames keep stepping with their usual length, so
  // the clock and the smoke have to look at the state themselves. The zero time scale is tested
  // separately below.
  S::_gameState = S::GameState::isPause;
  h->RunSeconds(3);
  EXPECT_FLOAT_EQ(c->fill(), fill);
  EXPECT_FLOAT_EQ(c->_timeCount, count);
  auto* smoke = Obj("RoundPan0/Meat/burnSmoke(Clone)")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(smoke->isPlaying());
  S::_gameState = S::GameState::isPlaying;
  h->Step();
  EXPECT_TRUE(smoke->isPlaying());
  // 2 s before the pause, one frame after it and this wait add up to just over TimeSausage.
  // Cooking ends here only if the count survived the pause; had it restarted, the sausage would
  // still be cooking.
  h->RunSeconds(S::TimeSausage - 2);
  EXPECT_EQ(c->phase(), Phase::Countdown);
}

TEST_F(Clocks, FastCookShortensWhatIsLeftButNotACountdown) {
  Boot();
  ASSERT_TRUE(Tap("MeatTray"));
  ASSERT_TRUE(Tap("SausageTray"));
  h->RunSeconds(2);
  // The flag alone affects clocks that start later; UseBoostFastCook is what changes those already
  // running. Both paths are checked in this test.
  GameData::fastCookActive = true;
  gm().UseBoostFastCook();
  // The total shrinks while the elapsed time stays: 7 / 2 = 3.5 for the patty and 7 / 4 = 1.75 for
  // the sausage, with 2 s already cooked on each.
  EXPECT_FLOAT_EQ(Clock("RoundPan0")->timeNum, 3.5f);
  EXPECT_FLOAT_EQ(Clock("SquarePan0")->timeNum, 1.75f) << "a sausage takes a quarter";
  EXPECT_EQ(Gauge("RoundPan0"), "clock3");
  h->Step();  // the sausage had already cooked longer than its new time
  EXPECT_EQ(Clock("SquarePan0")->phase(), Phase::Countdown);
  // 2 s, one frame and 1.6 s make a little over 3.6 s, past the patty's new total of 3.5.
  h->RunSeconds(1.6f);
  EXPECT_EQ(Clock("RoundPan0")->phase(), Phase::Countdown);
  // Used again during a countdown the booster must leave the 12 s alone; halving them would make
  // the food burn sooner. The gauge keeps its countdown frame as well.
  gm().UseBoostFastCook();
  EXPECT_FLOAT_EQ(Clock("RoundPan0")->timeNum, 12);
  EXPECT_EQ(Gauge("RoundPan0"), "clock2");
  // Started while the booster is on: half the time at once, fast gauge.
  ASSERT_TRUE(Tap("MeatTray"));
  // The first pan still holds the cooked patty, so the new one lands on the second pan.
  EXPECT_FLOAT_EQ(Clock("RoundPan1")->timeNum, 3.5f);
  EXPECT_EQ(Gauge("RoundPan1"), "clock3");
}

TEST_F(Clocks, NotBurnKeepsCookedItemsAndStopsACountdown) {
  Boot();
  GameData::notFireActive = true;
  CookPatty();
  // With the booster on from the start, cooking ends with the clock hidden straight away instead
  // of turning into a countdown.
  EXPECT_FALSE(ClockShown("RoundPan0"));
  EXPECT_TRUE(Station("RoundPan0")->MeatCompletel);
  ASSERT_TRUE(Tap("SausageTray"));
  // Well beyond the 12 s a countdown would take, so a countdown running unseen would show up as a
  // burn.
  h->RunSeconds(30);
  EXPECT_FALSE(Station("RoundPan0")->burn);
  EXPECT_EQ(h->SpriteOf(K("RoundPan0/Meat")), "restaurant0/up1/meat2");
  // Switched on during a countdown: the countdown goes.
  GameData::notFireActive = false;
  // This patty goes to the second pan because the cooked one was left on the first. It gets 2 s
  // into its countdown before the booster comes on.
  ASSERT_TRUE(Tap("MeatTray"));
  h->RunSeconds(S::TimeMeat + 2);
  ASSERT_TRUE(ClockShown("RoundPan1"));
  GameData::notFireActive = true;
  h->Step();
  EXPECT_FALSE(ClockShown("RoundPan1"));
  // About 10 s of that countdown were left, so 15 s would have burnt the patty if hiding the clock
  // had not also stopped it.
  h->RunSeconds(15);
  EXPECT_FALSE(Station("RoundPan1")->burn);
}

TEST_F(Clocks, DuringTheStepTutorialAPattyNeverBurnsAndItsCountKeepsRunning) {
  Boot();
  TutorialController::isTutorial = true;
  ASSERT_TRUE(Tap("MeatTray"));
  EXPECT_EQ(TutorialController::CurrentStep, 2);
  h->RunSeconds(S::TimeMeat + 0.05f);
  EXPECT_EQ(TutorialController::CurrentStep, 3);
  CookingClock* c = Clock("RoundPan0");
  // Outside this case the countdown counts its 12 s from the end of cooking. Here the count
  // carries on from 7, so it has only 5 s left to run.
  EXPECT_GT(c->_timeCount, S::TimeMeat) << "the countdown keeps the cooking time";
  // 7.05 s plus 12 - 7 = 5 s gives 12.05, just past the end. The clock then disappears and the
  // patty stays cooked, where a normal countdown would still be showing.
  h->RunSeconds(12 - S::TimeMeat);
  EXPECT_FALSE(ClockShown("RoundPan0"));
  EXPECT_FALSE(Station("RoundPan0")->burn);
  EXPECT_TRUE(Station("RoundPan0")->MeatCompletel);
  // A sausage has no such exception.
  ASSERT_TRUE(Tap("SausageTray"));
  // The full cooking time plus the full 12 s is needed here, since the sausage's countdown does
  // burn it.
  h->RunSeconds(S::TimeSausage + 12.1f);
  EXPECT_TRUE(Station("SquarePan0")->burn);
}

TEST_F(Clocks, AClockOfZeroFinishesAtOnceAndAFrameOfZeroChangesNothing) {
  Boot({.cook = 0});
  ASSERT_TRUE(Tap("MeatTray"));
  h->Step();
  EXPECT_EQ(Clock("RoundPan0")->phase(), Phase::Countdown);
  // A fill worked out as elapsed over total would be 0 / 0 with a cooking time of zero, and a NaN
  // would then spread to the gauge.
  EXPECT_FALSE(std::isnan(Clock("RoundPan0")->fill()));
  const float fill = Clock("RoundPan0")->fill(), count = Clock("RoundPan0")->_timeCount;
  // Frames still run, but with no game time in them, so neither the fill nor the count may move.
  Time::timeScale = 0;
  h->Step(5);
  EXPECT_FLOAT_EQ(Clock("RoundPan0")->fill(), fill);
  EXPECT_FLOAT_EQ(Clock("RoundPan0")->_timeCount, count);
}

TEST_F(Clocks, TheWarningFollowsTheBurnPhaseNotALengthOfTwelve) {
  Boot({.cook = 12});
  ASSERT_TRUE(Tap("MeatTray"));
  // 10 of 12 s is beyond the 9 s mark and beyond three quarters of the gauge, so a warning tied to
  // the length or the fill instead of the phase would turn it red here.
  h->RunSeconds(10);
  EXPECT_EQ(Clock("RoundPan0")->phase(), Phase::Cooking);
  EXPECT_EQ(Fill("RoundPan0")->color, (Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(Obj("RoundPan0/Clock/Gauge")->transform()->localScale().x, 1.f);
}

TEST_F(Clocks, AClockStartsWithItsPulseAndScaleReset) {
  Boot();
  CookPatty();
  h->RunSeconds(9.5f);  // throbbing
  GameObject* gauge = Obj("RoundPan0/Clock/Gauge");
  // A precondition: if the gauge weren't scaled at this moment, the reset checked below would
  // prove nothing.
  ASSERT_NE(gauge->transform()->localScale().x, 1.f);
  // The patty needs a bun on a plate to move to. Once it has left, the first pan is free again and
  // the next patty reuses the same clock in mid-pulse.
  ASSERT_TRUE(Tap("Bun1"));
  ASSERT_TRUE(Tap("RoundPan0"));  // taken in the middle of a pulse
  ASSERT_TRUE(Tap("MeatTray"));
  CookingClock* c = Clock("RoundPan0");
  EXPECT_TRUE(c->_canPulse);
  EXPECT_FLOAT_EQ(gauge->transform()->localScale().x, 1.f);
  EXPECT_EQ(Fill("RoundPan0")->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(c->phase(), Phase::Cooking);
}

// Burnt items and the bin, by goal type.
TEST_F(Clocks, BinningABurntItemLosesOnlyTheNoBinGoals) {
  struct Case {
    int goal;
    bool loses;
  };
  for (Case c : {Case{1, false}, Case{7, true}, Case{9, true}, Case{12, true}, Case{15, true}, Case{6, false}}) {
    SCOPED_TRACE(c.goal);
    Boot({.goal = c.goal});
    // With this booster on the patties would not burn and there would be nothing to bin.
    GameData::notFireActive = false;
    ASSERT_TRUE(Tap("MeatTray"));
    // Two burnt pans show that hasBurn is worked out over all pans: binning the first leaves it
    // set, binning the second clears it.
    ASSERT_TRUE(Tap("MeatTray"));
    h->RunSeconds(S::TimeMeat + 12.1f);
    ASSERT_TRUE(Station("RoundPan0")->burn);
    ASSERT_TRUE(Station("RoundPan1")->burn);
    if (c.goal == 6) {
      EXPECT_TRUE(gm().lostForGood()) << "goal 6 is lost by the burn itself";
      continue;
    }
    ASSERT_TRUE(Tap("RoundPan0"));
    EXPECT_FALSE(Obj("RoundPan0/Meat")->activeSelf());
    EXPECT_EQ(State(gm().SetState_Round_Pan, "Meat0"), 0);
    EXPECT_TRUE(S::hasBin);
    EXPECT_TRUE(S::hasBurn) << "the second pan still holds a burnt patty";
    EXPECT_EQ(gm().lostForGood(), c.loses);
    ASSERT_TRUE(Tap("RoundPan1"));
    EXPECT_FALSE(S::hasBurn);
  }
}

TEST_F(Clocks, TheFirstBurnShowsTheLessonAndTheBinEndsItAndTheLevel) {
  Boot({.goal = 6});
  // The lesson runs only while its key is missing; ending it writes the key back, as checked
  // below.
  PlayerPrefs::DeleteKey("TutorialBurn");
  CookPatty();
  h->RunSeconds(12.1f);
  EXPECT_TRUE(TutorialBurn::isTutorial);
  EXPECT_EQ(S::_gameState, S::GameState::isPause);
  EXPECT_TRUE(TutorialBurn::intance);
  EXPECT_TRUE(Obj("RoundPan0/hand"));
  EXPECT_FALSE(gm().lostForGood()) << "lost only when the lesson ends";
  h->RunSeconds(2);
  ASSERT_TRUE(Tap("RoundPan0"));
  h->Step();
  EXPECT_FALSE(TutorialBurn::isTutorial);
  EXPECT_FALSE(TutorialBurn::intance);
  EXPECT_FALSE(Obj("RoundPan0/hand"));
  EXPECT_TRUE(PlayerPrefs::HasKey("TutorialBurn"));
  EXPECT_EQ(S::_gameState, S::GameState::isPlaying);
  EXPECT_TRUE(gm().lostForGood());
  // The loss is settled as soon as the lesson ends, but the lose panel is given up to 2 s to
  // appear.
  h->RunSeconds(2);
  EXPECT_TRUE(gm()._gameLose->activeSelf());
}

TEST_F(Clocks, DrinksFillOneToThreeGlassesByMachineLevel) {
  struct Case {
    int level, glasses;
    const char* group;
  };
  // Level 5 has no group of its own and uses the three glasses of Coke3, yet the filled glass
  // still takes its picture from folder up5: the cap applies to the glasses, not to the picture.
  for (Case c : {Case{1, 1, "Coke1"}, Case{2, 2, "Coke2"}, Case{3, 3, "Coke3"}, Case{5, 3, "Coke3"}}) {
    SCOPED_TRACE(c.level);
    Boot({.up = c.level});
    const std::string g = std::string("CokeMachine/") + c.group;
    ASSERT_TRUE(Obj(g)->activeInHierarchy());
    for (int i = 0; i < 3; ++i) {
      GameObject* clock = Obj(g + "/Glass" + std::to_string(i) + "/Glass/Clock");
      if (i >= c.glasses) {
        EXPECT_FALSE(clock);
        continue;
      }
      ASSERT_TRUE(clock);
      EXPECT_TRUE(clock->activeSelf());
      // The slot stays at 0 while the glass fills, though no tap was needed to start it; it gets
      // dish 8 only when the clock ends.
      EXPECT_EQ(Slot(g + "/Glass" + std::to_string(i))->idFood, 0);
    }
    h->RunSeconds(S::TimeSoda + 0.1f);
    for (int i = 0; i < c.glasses; ++i) {
      const std::string glass = g + "/Glass" + std::to_string(i);
      EXPECT_EQ(Slot(glass)->idFood, 8);
      EXPECT_EQ(h->SpriteOf(K(glass + "/Glass")), "restaurant0/up" + std::to_string(c.level) + "/soda");
      EXPECT_FALSE(Obj(glass + "/Glass/Clock")->activeSelf());
    }
  }
}

TEST_F(Clocks, TheFryerFillsFreePortionsUpToItsLevel) {
  struct Case {
    int level, portions;
  };
  // Levels outside 1 to 3 are clamped for the portions (0 gives 1, 7 gives 3) but not for the
  // picture folder, which becomes up0 and up7.
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}, Case{7, 3}}) {
    SCOPED_TRACE(c.level);
    Boot({.up = c.level});
    ASSERT_TRUE(Tap("Potato"));
    EXPECT_EQ(State(gm().StateMachine, "Machine"), 1);
    EXPECT_EQ(h->SpriteOf(K("Fryer")), "restaurant0/up" + std::to_string(c.level) + "/Machine1");
    EXPECT_TRUE(Obj("Fryer/Machine/cookingSmoke")->activeSelf());
    EXPECT_EQ(NewSound(), "Sound/material_other.wav");
    ASSERT_TRUE(Tap("Potato"));  // busy: only the tap sound
    EXPECT_EQ(NewSound(), "Sound/material_other.wav");
    h->RunSeconds(S::TimeFried + 0.1f);
    EXPECT_EQ(State(gm().StateMachine, "Machine"), 0) << "the fryer is free again";
    for (int i = 0; i < 3; ++i) {
      const bool filled = i < c.portions;
      EXPECT_EQ(State(gm().List_Fried, "Fried" + std::to_string(i)), filled ? 1 : 0) << i;
      EXPECT_EQ(Obj("Fried" + std::to_string(i))->activeSelf(), filled) << i;
      if (filled) {
        EXPECT_EQ(Slot("Fried" + std::to_string(i))->idFood, 9);
      }
    }
    EXPECT_EQ(h->SpriteOf(K("Fryer")), "restaurant0/up" + std::to_string(c.level) + "/Machine0");
    // A second batch fills only the places still free.
    if (c.portions < 3) continue;
    ASSERT_TRUE(Tap("Fried1"));
    h->Step(40);
    ASSERT_TRUE(Tap("Potato"));
    h->RunSeconds(S::TimeFried + 0.1f);
    EXPECT_EQ(State(gm().List_Fried, "Fried1"), 1);
  }
}

}  // namespace
}  // namespace ze

namespace ze {
namespace {

// Frames of the kitchen for a look: everything cooking at once, then a burnt pan. Written
// when ZESTREL_SHOTS names a folder; the test itself checks what those frames show.
TEST_F(Clocks, FramesWhileCookingAndBurnt) {
  Boot({.pans = 3, .plates = 3, .soda = 20});
  // Both patties start together on the first two pans. The buns go first so that a cooked patty
  // has a plate to go to.
  for (const char* t : {"Bun1", "Bun1", "MeatTray", "MeatTray", "Bun2", "SausageTray", "Potato"}) ASSERT_TRUE(Tap(t));
  h->RunSeconds(S::TimeMeat + 0.1f);
  ASSERT_TRUE(Tap("RoundPan0"));
  ASSERT_TRUE(Tap("Cheese"));
  ASSERT_TRUE(Tap("MeatTray"));
  // The second patty was 0.1 s into its countdown, so this makes 9.3 s, past the 9 s mark. The
  // patty just put on the freed first pan is only about 2 s into its own.
  h->RunSeconds(9.2f);  // the second patty is red in its countdown
  EXPECT_EQ(Fill("RoundPan1")->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(h->SpriteOf(K("Plate0/Burger")), "restaurant0/up1/burger3");
  EXPECT_TRUE(Obj("Fried0")->activeSelf());
  Shot("kitchen-cooking-all");
  // 12.3 s burns the second patty, while the one on the first pan is about 5 s into its countdown,
  // so the shot shows both states side by side.
  h->RunSeconds(3);
  ASSERT_TRUE(Station("RoundPan1")->burn);
  EXPECT_TRUE(Obj("RoundPan1/Meat/burnSmoke(Clone)"));
  Shot("kitchen-burnt");
}

}  // namespace
}  // namespace ze
