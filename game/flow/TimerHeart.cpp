/*
 * Keeps the refill countdown in static fields and backs it with two preferences: a saved moment
 * and the seconds already waited at that moment. Update runs the countdown frame by frame,
 * SaveClock writes the pair, and updateState turns the time since then back into hearts after a
 * start or a return to the app. TopBarMap::updateHeart shares timeLeft and isCoutingTimer: it
 * stops the countdown at the cap and starts one below it when timeLeft is exactly 0. Start has to
 * read the database row first, because Wait() is built from timeCoutHeart.
 */
#include "game/flow/TimerHeart.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/IAPControler.h"
#include "game/economy/MapVideoAllowance.h"
#include "game/flow/FlowDates.h"
#include "game/flow/MapController.h"
#include "game/flow/TopBarMap.h"
#include "game/online/DownloadManager.h"
#include "game/ui/LanguageManager.h"
#include "platform/DeviceInfo.h"

namespace ze {

namespace {

constexpr const char* kSaved = "disAbleTimeHeart";
// Seconds of the current wait already spent at the saved moment; the two keys are only meaningful
// together.
constexpr const char* kElapsed = "timeCountHeart";

void RefreshBar() {
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateHeart();
}

}  // namespace

// ---- Lives ----

void TimerHeart::FixTimeLeft() {
  isCoutingTimer = true;
  timeLeft = Wait();
}

void TimerHeart::SaveClock() {
  // Refreshed first, since the spent part below and the notification times in OnApplicationPause
  // are computed from it.
  timeWait_1heart = Wait();
  if (GameData::GetHearts() < GameData::heartCap) {
    FlowDates::SetMomentPoint(kSaved, FlowDates::NowPoint());
    // Stores time spent, not time left: with a wait of 1800 and 600 s to go it writes 1200.
    PlayerPrefs::SetFloat(kElapsed, timeWait_1heart - float(FlowDates::ClampWait(timeLeft, timeWait_1heart)));
  }
  PlayerPrefs::SetInt("AchievementStar", FlowDates::Today());
}

void TimerHeart::Sub_1Heart() {
  // Read before the heart is taken; afterwards the count would be below the cap in either case.
  // Below the cap timeLeft is left alone, so a running wait keeps its progress.
  const bool atCap = GameData::GetHearts() >= GameData::heartCap;
  GameData::AddHearts(-1);
  isCoutingTimer = true;
  if (atCap) {
    // The first heart below the cap waits a full refill from now, also when it is taken
    // in a level, where no clock runs.
    timeLeft = Wait();
    FlowDates::SetMomentPoint(kSaved, FlowDates::NowPoint());
    PlayerPrefs::SetFloat(kElapsed, 0);
  }
}

void TimerHeart::updateState() {
  timeWait_1heart = Wait();
  const int hearts = GameData::GetHearts();
  const int cap = GameData::heartCap;
  if (hearts < cap) {
    const int missing = cap - hearts;
    const FlowDates::TimePoint now = FlowDates::NowPoint();
    // With no saved moment the clock starts now, so the first catch-up counts no time away.
    if (!PlayerPrefs::HasKey(kSaved)) FlowDates::SetMomentPoint(kSaved, now);
    const double wait = timeWait_1heart;
    // Moments on the game clock, so a clock set back counts no time; the part of a wait
    // already counted is never more than the wait.
    const double since = std::chrono::duration<double>(now - FlowDates::GetMomentPoint(kSaved)).count();
    const double counted = FlowDates::ClampWait(PlayerPrefs::GetFloat(kElapsed, 0), wait);
    double elapsed = std::max(0.0, since) + counted;
    // A damaged saved value could give NaN or infinity, which must not reach the floor and int
    // conversion below.
    if (!std::isfinite(elapsed)) elapsed = 0;
    // Tested before the other branches because elapsed / wait would divide by zero.
    if (wait <= 0) {
      Log::Warning("heart wait is 0: no refill by time");
      isCoutingTimer = false;
      timeLeft = 0;
    } else if (elapsed >= missing * wait) {
      GameData::AddHearts(missing);
      isCoutingTimer = false;
      timeLeft = 0;
    } else if (elapsed < wait) {
      timeLeft = float(FlowDates::ClampWait(wait - elapsed, wait));
      isCoutingTimer = true;
    } else {
      // Several whole waits have passed but not all that are missing. With 3 hearts missing, a
      // wait of 1800 and 4000 s elapsed, n is 2 and the next heart is due in 1800 * 3 - 4000 =
      // 1400 s.
      const int n = int(std::floor(elapsed / wait));
      timeLeft = float(FlowDates::ClampWait(wait * (n + 1) - elapsed, wait));
      GameData::AddHearts(n);
      isCoutingTimer = true;
    }
  }
  if (TopBarMap::instance && MapController::instance) RefreshBar();
}

void TimerHeart::Update() {
  // Real time: the countdown goes on while a popup pauses the game.
  if (timeLeft > 0) {
    timeLeft -= Time::unscaledDeltaTime;
    if (TopBarMap* bar = TopBarMap::instance.get())
      if (Text* t = bar->txtTimeHeart.get()) t->text = GameData::FormatMinutesSeconds(std::max(0.0f, timeLeft));
    return;
  }
  if (!isCoutingTimer) return;
  // The countdown usually ends slightly below zero. Setting it to exactly 0 matters because
  // updateHeart, called through RefreshBar, compares with 0 to decide whether to start a new wait.
  timeLeft = 0;
  GameData::AddHearts(1);
  RefreshBar();
  // Repeats the restart for the case where no bar exists to do it.
  if (GameData::GetHearts() < GameData::heartCap && Wait() > 0)
    timeLeft = Wait();
  else
    isCoutingTimer = false;
  SaveClock();
}

void TimerHeart::OnApplicationPause(bool paused) {
  if (!paused) {
    // Time in the background is counted from the wall clock, within the game clock's rules.
    FlowDates::StartSession();
    return updateState();
  }
  // Saved before the notifications are scheduled, so the return to the app counts from this
  // moment.
  SaveClock();
  const int missing = GameData::heartCap - GameData::GetHearts();
  // One notification per missing heart, the last with its own text. With 3 missing, 600 s left and
  // a wait of 1800 they are due after 600, 2400 and 4200 s.
  for (int i = 0; i < missing; ++i)
    GameSetting::showLocalNotification(LanguageManager::GetText(i == missing - 1 ? "684" : "685"),
                                       float(i) * timeWait_1heart + timeLeft);
  GameSetting::showLocalNotification(LanguageManager::GetText("899"), 86400);
  GameSetting::showLocalNotification(LanguageManager::GetText("686"), 604800);
  GameSetting::showLocalNotification(LanguageManager::GetText("686"), 2592000);
  if (PlayerPrefs::GetInt(PrefKeys::Levels, 0) <= 9)
    for (int i = 1; i <= 99; ++i) GameSetting::showLocalNotification(LanguageManager::GetText("911"), 43200.0f * i);
}

// ---- Start-up parameters ----

void TimerHeart::LoadStartupParameters() {
  using S = GameSetting;
  IAPControler::LoadStoreAmounts();
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from SingleParams where Level=1", {}, [](const DbRow& r) {
    S::timeCoutCombo = r.Float(2);
    // The column holds minutes and the clock runs in seconds: 30 becomes 1800.
    timeCoutHeart = float(r.Int(3)) * 60;
    S::timeDelayWatchAds = float(r.Int(4));
    S::NumberWatchAds = r.Int(5);
    S::rewardCombo3 = r.Int(6), S::rewardCombo4 = r.Int(7), S::rewardCombo5 = r.Int(8);
    S::gemSkipGame = r.Int(10);
    S::TurnOnSnow = r.Int(13);
    S::unlockCupidLv = r.Int(14);
    S::downloadRemoteServer = r.Int(15);
    S::isRateBox = r.Int(16) != 0;
    S::isBoostHeart = false;
  });
  // Closed before LoadLuckyBoxRewards opens a connection of its own.
  c.Close();
  LoadLuckyBoxRewards();
}

void TimerHeart::LoadLuckyBoxRewards() {
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from LuckyBox where Level=1", {}, [](const DbRow& r) {
    for (int i = 0; i < 12; ++i) GameSetting::rewardLuckyBox[size_t(i)] = r.Int(i + 1);
  });
}

// Counts the flagged days that follow today without a gap and stops at Sunday, with no wrap into
// the next week. On a Friday (5) idx is 4; with Saturday and Sunday flagged the result is 2.
int TimerHeart::ExtraOfferDays(int weekday, const int (&flags)[7]) {
  // flags[0] is Monday; Sunday (weekday 0) is the last day of the offer's week.
  int idx = weekday == 0 ? 6 : weekday - 1;
  int extra = 0;
  for (int i = idx + 1; i < 7 && flags[i] == 1; ++i) ++extra;
  return extra;
}

void TimerHeart::CheckOfferStarterPack() {
  int flags[7] = {0, 0, 0, 0, 0, 0, 0};
  // Stays false when the connection fails or the table has no matching row, and both cases end the
  // offer below.
  bool row = false;
  DbConnection c;
  if (GameDatabase::Connect(c))
    c.Query("select * from TimeOfferStarterPack where Level=1", {}, [&](const DbRow& r) {
      row = true;
      GameSetting::CheckOffer = r.Int(1);
      for (int i = 0; i < 7; ++i) flags[i] = r.Int(3 + i);
      GameSetting::FirstTimeOffer = r.Float(10);
#ifndef NDEBUG
      GameSetting::FirstTimeOffer = 0.1f;
#endif
    });
  if (!row || GameSetting::CheckOffer == 0) {
    PlayerPrefs::SetString("HasOffer", "false");
    PlayerPrefs::DeleteKey("TimePack");
    return;
  }
  const DateTime now = DateTime::Now();
  const int weekday = now.DayOfWeek();
  if (flags[weekday == 0 ? 6 : weekday - 1] == 1) {
    GameSetting::HasOffer = true;
    PlayerPrefs::SetString("HasOffer", "true");
    // The end is written once per run of flagged days. OnEnable calls this repeatedly, and without
    // the check each call would compute the end again.
    if (!PlayerPrefs::HasKey("TimePack")) {
      // The offer runs to the close of its last flagged day, as the starter pack counts it.
      DateTime end = now.AddSeconds(86400.0 * ExtraOfferDays(weekday, flags));
      end.hour = 23, end.minute = 59, end.second = 0, end.millisecond = 0;
      FlowDates::SetMoment("TimePack", end);
    }
  } else {
    PlayerPrefs::SetString("HasOffer", "false");
    // Removing the end lets the next flagged day set a new one.
    PlayerPrefs::DeleteKey("TimePack");
  }
}

void TimerHeart::ResetDailyCounters() {
  MapVideoAllowance::Refresh();
  if (FlowDates::IsNewDay(PlayerPrefs::GetInt("day_spine_open", 0))) {
    PlayerPrefs::DeleteKey("day_spine_open");
    PlayerPrefs::DeleteKey("SpineWhell_Open");
  }
}

// ---- Lifecycle ----

void TimerHeart::OnEnable() { CheckOfferStarterPack(); }

// The order matters: parameters are loaded before Snow and the wait are used, and the test factor
// is settled before updateState converts elapsed time into hearts.
void TimerHeart::Start() {
  intance = this;
  LanguageManager::EnsureLoaded();
  LoadStartupParameters();
  ResetDailyCounters();
  if (GameSetting::TurnOnSnow == 1)
    if (GameObject* s = Snow.get()) s->SetActive(true);

  // The presence of this key is what TopBarMap tests to choose a cap of 5 over 3 and to leave no
  // slot locked.
  PlayerPrefs::SetInt(PrefKeys::BoostShopHeart, 1);
  InvokeRepeating("SaveClock", 0, 5, [] { SaveClock(); }, true);
  if (GameSetting::isCompleteDownloadPlist) {
    bool debugBuild = false;
#ifndef NDEBUG
    debugBuild = true;
#endif
    const bool remoteTestBuild = PlayerPrefs::GetString("TestModeVersion") == DeviceInfo::Version() &&
                                 PlayerPrefs::GetString("TestModeBuild") == kTestModeBuild;
    // A remote list can only shorten the refill in a debug build, never for players.
    if (debugBuild && (remoteTestBuild || debugBuild)) {
      // Scales every wait through Wait(): 1800 s becomes 180 s.
      indexTime = 0.1f;
      isTestMode = true;
#ifndef NDEBUG
      GameData::testModeActive = true;
#endif
    } else {
      // The factor is static and outlives this component, so it is set back explicitly.
      indexTime = 1;
      isTestMode = false;
    }
  }
  timeWait_1heart = Wait();
  maxHeart = PlayerPrefs::HasKey(PrefKeys::BoostShopHeart) ? 5 : 3;
  updateState();
  DownloadManager::Instance().onCheckDownloadFiles();
}

}  // namespace ze
