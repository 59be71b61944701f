// The map's starter-pack button: the whole time left of both offers, their ends (last
// chance, the weekday offer's hand-over, closed), the purchase that hides it, and the tap that
// opens the starter pack.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/WallClock.h"
#include "game/core/GameSetting.h"
#include "game/economy/StarterPackControler.h"
#include "game/flow/FlowDates.h"
#include "game/flow/TimeOffer.h"
#include "game/flow/TimerHeart.h"
#include "game/ui/LanguageManager.h"
#include "platform/Reachability.h"
#include "support/RewardPopups.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;
constexpr const char* kButton = "Canvas/TimeOffer";
constexpr const char* kLabel = "Canvas/TimeOffer/Time";
constexpr const char* kGift = "Canvas/TimeOffer/Gift";
constexpr const char* kPlain = "Canvas/TimeOffer/Plain";

// 2026-03-02 is a Monday; the packaged schedule runs the weekday offer Friday to Sunday.
constexpr time_t kMonday = 1772445600;
constexpr time_t kFriday = kMonday + 4 * 86400;

class TimeOfferTest : public FlowTest {
 protected:
  void TearDown() override {
    Reachability::SetForcedOffline(false);
    S::isShowLastChange = false;
    S::isTapStarterPack = false;
    FlowTest::TearDown();
  }
  void BootOn(time_t day) {
    Harness::Options o;
    o.clock = std::chrono::system_clock::from_time_t(day);
    Boot("", o);
    PlayerPrefs::SetInt("Levels", 40);
    PlayerPrefs::SetInt("TutorialSubHeart", 1);
    PlayerPrefs::SetInt("SpineWhell_Open", 1);
  }
  // Stores `key` = now + seconds, early in a second of the clock so that the next frame
  // still reads the same whole seconds left.
  void EndIn(const char* key, double seconds) {
    h->RunUntil([] {
      auto t = WallClock::Now().time_since_epoch();
      return t - std::chrono::floor<std::chrono::seconds>(t) < std::chrono::milliseconds(300);
    });
    FlowDates::SetMomentPoint(key, WallClock::Now() + std::chrono::duration_cast<FlowDates::TimePoint::duration>(
                                                                std::chrono::duration<double>(seconds)));
  }
  TimeOffer* Button() { return TimeOffer::intance.get(); }
  // "47h 59m 12" in seconds; -1 for another text.
  static int Seconds(const std::string& text) {
    int hours = 0, minutes = 0, seconds = 0;
    return std::sscanf(text.c_str(), "%dh %dm %d", &hours, &minutes, &seconds) == 3 ? hours * 3600 + minutes * 60 + seconds
                                                                                   : -1;
  }
  bool Shows(const char* path) { return h->Find(path) != nullptr; }
};

TEST_F(TimeOfferTest, TheFirstOfferCountsTheWholeTimeLeftAndEndsAtZero) {
  struct Case {
    double left;
    const char* text;
    const char* aSecondLater;  // nullptr: the offer has ended
  };
  const Case cases[] = {
      {2 * 3600 + 5 * 60 + 9, "2h 05m 09", "2h 05m 08"},
      {40, "00h 00m 40", "00h 00m 39"},
      {24 * 3600 + 30 * 60, "24h 30m 00", "24h 29m 59"},
      {24 * 3600, "24h 00m 00", "23h 59m 59"},
      {48 * 3600, "48h 00m 00", "47h 59m 59"},
      {0, nullptr, nullptr},
      {-3600, nullptr, nullptr},
  };
  BootOn(kMonday);
  LanguageManager::EnsureLoaded();
  const std::string lastChance = LanguageManager::GetText("941");
  for (const Case& c : cases) {
    PlayerPrefs::SetString("HasOffer1", "true");
    PlayerPrefs::DeleteKey("LastShowOffer");
    S::isShowLastChange = false;
    EndIn("TimePack1", c.left);
    Load("Map");
    ASSERT_TRUE(Button()) << c.left;
    if (c.text) {
      EXPECT_EQ(h->TextOf(kLabel), c.text) << c.left;
      EXPECT_TRUE(Shows(kGift) && Shows(kLabel) && !Shows(kPlain)) << c.left;
      h->RunSeconds(1.0f);
      EXPECT_EQ(h->TextOf(kLabel), c.aSecondLater) << "runs on, " << c.left;
      EXPECT_TRUE(Button()->offerRunning);
    } else {
      // No last-chance showing yet: the gift stays with that label, and the clock stops.
      EXPECT_EQ(h->TextOf(kLabel), lastChance) << c.left;
      EXPECT_TRUE(S::isShowLastChange);
      h->RunSeconds(2);
      EXPECT_EQ(h->TextOf(kLabel), lastChance);
      EXPECT_TRUE(Shows(kGift));
    }
  }
}

TEST_F(TimeOfferTest, AnEndedFirstOfferClosesOnceTheLastChanceWasShown) {
  BootOn(kMonday);
  PlayerPrefs::SetString("HasOffer1", "true");
  PlayerPrefs::SetInt("LastShowOffer", 1);
  EndIn("TimePack1", 3);
  Load("Map");
  EXPECT_EQ(h->TextOf(kLabel), "00h 00m 03");
  h->RunSeconds(3.2f);
  EXPECT_TRUE(Shows(kPlain));
  EXPECT_FALSE(Shows(kGift) || Shows(kLabel));
  EXPECT_EQ(PlayerPrefs::GetString("HasOffer1"), "No");
  EXPECT_FALSE(PlayerPrefs::HasKey("TimePack1"));
  EXPECT_FALSE(Button()->offerRunning);
  Load("Map");
  EXPECT_TRUE(Shows(kPlain)) << "closed for good";
}

TEST_F(TimeOfferTest, TheWeekdayOfferRunsToTheCloseOfItsLastFlaggedDayAndTakesOver) {
  // Friday: the offer lasts to Sunday 23:59:00, the first offer's end hands over to it.
  BootOn(kFriday);
  PlayerPrefs::SetString("HasOffer1", "true");
  PlayerPrefs::SetInt("LastShowOffer", 1);
  EndIn("TimePack1", 2);
  Load("Map");
  ASSERT_EQ(PlayerPrefs::GetString("HasOffer"), "true");
  const DateTime end = FlowDates::GetMoment("TimePack");
  EXPECT_EQ(end.DayOfWeek(), 0);
  EXPECT_EQ(end.hour * 100 + end.minute, 2359);
  h->RunSeconds(2.5f);
  EXPECT_TRUE(Shows(kGift));
  EXPECT_EQ(h->TextOf(kLabel), StarterPackControler::CountdownText(TimeOffer::SecondsLeft("TimePack")));
  EXPECT_EQ(h->TextOf(kLabel).substr(0, 4), "61h ") << "Friday 10:00 to Sunday 23:59";
  // At its end both keys go and the plain icon shows.
  EndIn("TimePack", 2);
  h->RunSeconds(2.5f);
  EXPECT_FALSE(PlayerPrefs::HasKey("TimePack"));
  EXPECT_FALSE(PlayerPrefs::HasKey("HasOffer"));
  EXPECT_TRUE(Shows(kPlain));
  EXPECT_FALSE(Shows(kGift));

  // A week whose only offer day is today still runs until the day's close, not for 0 s.
  BootOn(kFriday + 2 * 86400);  // Sunday
  PlayerPrefs::SetString("HasOffer1", "No");
  TimerHeart::CheckOfferStarterPack();
  const DateTime now = DateTime::Now();
  const DateTime close = FlowDates::GetMoment("TimePack");
  EXPECT_TRUE(close.SameDate(now));
  EXPECT_NEAR(now.SecondsUntil(close), now.SecondsUntil(DateTime{now.year, now.month, now.day, 23, 59, 0, 0}), 1);
  EXPECT_GT(now.SecondsUntil(close), 3600);
}

TEST_F(TimeOfferTest, ABoughtStarterPackHidesTheButtonInTheSameFrame) {
  BootOn(kMonday);
  PlayerPrefs::SetString("HasOffer1", "true");
  EndIn("TimePack1", 600);
  Load("Map");
  ASSERT_TRUE(Shows(kButton));
  PlayerPrefs::SetInt("is_buy_starter_pack", 1);
  h->Step();
  EXPECT_FALSE(Shows(kButton));
  Load("Map");
  EXPECT_FALSE(Shows(kButton));
}

TEST_F(TimeOfferTest, OfflineTheButtonIsPlainAndATapSaysSo) {
  BootOn(kMonday);
  PlayerPrefs::SetString("HasOffer1", "true");
  Reachability::SetForcedOffline(true);
  Load("Map");
  h->RunSeconds(1.1f);
  EXPECT_TRUE(Shows(kPlain));
  EXPECT_FALSE(Shows(kGift));
  ASSERT_TRUE(h->Tap(kButton));
  EXPECT_FALSE(Shows("Canvas/StarterPack"));
  EXPECT_EQ(h->TextOf("Canvas/Notice(Clone)/Panel/Text"), LanguageManager::GetText("AdsNoInternet"));
}

// From the menu's Play: the first offer counts down on the map; the button opens the
// starter pack, which shows the same time; when it ends the button says last chance, and
// the popup's last showing closes it.
TEST_F(TimeOfferTest, FromTheMenuTheButtonCountsDownAndOpensTheStarterPack) {
  BootOn(kMonday);
  ASSERT_NO_FATAL_FAILURE(StartToTheMap());
  CloseDailyWheel(*h);
  ASSERT_TRUE(Shows(kGift));
  const double hours = S::FirstTimeOffer;  // 48, or a development build's six minutes
  // The label is written once a second: it reads the time left now or a second before.
  const std::string first = h->TextOf(kLabel);
  const double left = TimeOffer::SecondsLeft("TimePack1");
  EXPECT_TRUE(first == StarterPackControler::CountdownText(left) || first == StarterPackControler::CountdownText(left + 1))
      << first;
  EXPECT_GT(left, hours * 3600 - 10) << "the whole time left, days counted in hours";
  h->RunSeconds(2);
  EXPECT_NE(h->TextOf(kLabel), first);
  Shot("map_offer_countdown");
  ASSERT_TRUE(h->Tap(kButton));
  ASSERT_TRUE(Shows("Canvas/StarterPack"));
  EXPECT_TRUE(S::isTapStarterPack);
  h->RunSeconds(0.6f);
  EXPECT_EQ(h->Find("Canvas/StarterPack")->transform()->localPosition(), (Vector3{0, 0, 0}));
  // Two labels, each written once a second: they agree to the second.
  EXPECT_NEAR(Seconds(h->TextOf("Canvas/StarterPack/Panel/Sale/Time")), Seconds(h->TextOf(kLabel)), 1);
  Shot("map_offer_starter_pack");
  ASSERT_TRUE(h->Tap("Canvas/StarterPack/Panel/BtnClose"));
  h->RunSeconds(0.6f);
  EXPECT_FALSE(Shows("Canvas/StarterPack"));
  EXPECT_TRUE(Shows(kGift)) << "the offer runs on";

  EndIn("TimePack1", 1);
  h->RunSeconds(2.1f);
  EXPECT_EQ(h->TextOf(kLabel), LanguageManager::GetText("941"));
  ASSERT_TRUE(h->Tap(kButton));
  h->RunSeconds(0.6f);
  EXPECT_EQ(h->TextOf("Canvas/StarterPack/Panel/Sale/Time"), LanguageManager::GetText("941"));
  ASSERT_TRUE(h->Tap("Canvas/StarterPack/Panel/BtnClose"));
  h->RunSeconds(0.6f);
  EXPECT_TRUE(Shows(kPlain)) << "the last chance was shown";
  EXPECT_FALSE(Shows(kGift));
  EXPECT_EQ(PlayerPrefs::GetString("HasOffer1"), "No");
}

}  // namespace
}  // namespace ze::test
