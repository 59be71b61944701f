// Every screen a player can reach by taps from the main menu, and every button on it: each
// does something a player can see, each screen has a way out, and nothing warns in the log.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/game/flow/ScreenWalker.h"

namespace ze::test {
namespace {

// Every picture a screen shows has its file (drawn or stand-in); a missing one fails.
constexpr bool kPicturesRequired = true;

// Buttons known to change nothing yet, by screen and button (a button ending in "*" stands
// for every button starting so; no button: the screen's way out). Each is a dead end to mend; one that starts working must
// leave the list.
struct Known {
  const char* screen;
  const char* button;
  const char* why;
};
const Known kKnownDeadEnds[] = {
    {"MainMenu", "Canvas/GuiButtons/btnEnglish", "debug builds: the language already chosen"},
    {"Map", "Canvas/MapArea/grid/Res*", "a locked level gives no sign (the selector reaches every band)"},
    {"Map", "Canvas/TopBarMap/Hearts/addHeart", "full hearts give no sign"},
    {"Map/Setting", "Canvas/Setting/Panel/Slider*", "a volume at its end or a switch already on"},
    {"Map/MoreLanguage", "Canvas/Setting/MoreLanguage/FlagEN", "the language already chosen"},
    {"MainMenu/Setting", "Canvas/Setting/Panel/Slider*", "a volume at its end or a switch already on"},
    {"MainMenu/MoreLanguage", "Canvas/Setting/MoreLanguage/FlagEN", "the language already chosen"},
    {"Restaurant1/Setting", "Canvas/PausePopup/Setting/Panel/Slider*", "a volume at its end or a switch already on"},
    {"Restaurant1/MoreLanguage", "Canvas/PausePopup/Setting/MoreLanguage/FlagEN", "the language already chosen"},
    {"Map/AchievementPopup", "Canvas/AchievementPopup/Panel/Tab*", "the open tab"},
    {"Map/AchievementPopup", "Canvas/AchievementPopup/Panel/AchiPage/Up", "the list is at its top"},
    {"Map/IAPScreen(Clone)", "Canvas/IAPScreen(Clone)/Panel/Tabs/Tab*", "the open tab"},
    {"Map/FreeCoinGem(Clone)", "Canvas/FreeCoinGem(Clone)/Panel/Tab*", "the open tab"},
    {"Map/Panel", "", "mid-spin the wheel takes no back key until it stops"},
    {"Map/IAPScreen(Clone)", "Canvas/MapArea/grid/Res1/Level (*", "a level node is drawn above the store"},
    {"Map/Info", "Canvas/IAPScreen(Clone)/Panel/Tabs/Tab*", "the open tab"},
    {"Map/Info", "Canvas/IAPScreen(Clone)/Panel/Pages/Boosters/Boost1/Lock", "its note is open already"},
    {"Restaurant1/IAPScreen(Clone)", "Canvas/IAPScreen(Clone)/Panel/Tabs/Tab*", "the open tab"},
    // Once the store's prices are read (the starter pack reads them) these two turn off instead.
    {"Map/IAPPackAfter(Clone)", "Canvas/IAPPackAfter(Clone)/Panel/Offer2/Buy", "the second offer sells nothing"},
    {"Map/IAPPackAfter(Clone)", "Canvas/IAPPackAfter(Clone)/Panel/Offer3/Buy", "the third offer sells nothing"},
};

bool Matches(const Known& k, const std::string& screen, const std::string& button) {
  const std::string b = k.button;
  if (screen != k.screen || b.empty()) return false;
  return b.back() == '*' ? button.rfind(b.substr(0, b.size() - 1), 0) == 0 : button == b;
}

const Known* KnownDeadEnd(const std::string& screen, const std::string& button) {
  for (const Known& k : kKnownDeadEnds)
    if (Matches(k, screen, button)) return &k;
  return nullptr;
}

void Check(const ScreenWalker& w) {
  const std::string report = w.Report();
  if (const char* out = std::getenv("ZESTREL_WALK_REPORT"); out && *out) {
    if (FILE* f = std::fopen(out, "a")) {
      std::fputs(report.c_str(), f);
      std::fclose(f);
    }
  }
  for (const std::string& f : w.failures()) {
    bool known = false;
    for (const WalkScreen& s : w.screens())
      for (const WalkTap& t : s.taps)
        known = known || (f == s.name + ": " + t.button + " changes nothing a player can see" && KnownDeadEnd(s.name, t.button));
    for (const Known& k : kKnownDeadEnds)
      known = known || (!*k.button && f == std::string(k.screen) + ": no tap and no back key leads away");
    if (!known) ADD_FAILURE() << f;
  }
  // A known dead end that now does something leaves the list.
  for (const Known& k : kKnownDeadEnds) {
    bool walked = false, dead = false;
    for (const WalkScreen& s : w.screens())
      for (const WalkTap& t : s.taps)
        if (Matches(k, s.name, t.button)) walked = true, dead = dead || t.changes.empty();
    if (walked && !dead) ADD_FAILURE() << k.screen << ": " << k.button << " works now; take it off the known list";
  }
  if (kPicturesRequired)
    for (const WalkScreen& s : w.screens())
      for (const std::string& p : s.placeholders) ADD_FAILURE() << s.name << ": no picture for " << p;
  if (::testing::Test::HasFailure()) std::fputs(report.c_str(), stdout);
}

struct Region {
  const char* name;
  WalkRoute start;
  int depth;
  std::set<std::string> stopAt;
};

void PrintTo(const Region& r, std::ostream* os) { *os << r.name; }

class ScreenWalk : public ::testing::TestWithParam<Region> {};

TEST_P(ScreenWalk, EveryButtonDoesSomethingAndEveryScreenHasAWayOut) {
  const Region& r = GetParam();
  ScreenWalker w(ScreenWalker::PlayByTaps);
  w.Walk(r.start, r.depth, r.stopAt);
  EXPECT_GE(w.screens().size(), 1u);
  Check(w);
}

using S = WalkStep;
const WalkStep kPlay{S::Tap, "Canvas/PlayButton"};
const WalkStep kFirstVisit{S::Play, "first visit"};
const WalkStep kStart{S::Play, "start"};
const WalkStep kLesson{S::Play, "lesson"};
const WalkStep kWin{S::Play, "win"};
const WalkStep kClaim{S::Play, "claim"};
const WalkStep kGreat{S::Tap, "Canvas/GameWin/Panel/btnGreat"};
const WalkStep kClose{S::Tap, "Canvas/LevelScreen/Panel/Close"};

// The map region walks the first visit's lesson; the map's own buttons are walked once the
// first level is won and the second level's lesson is done.
INSTANTIATE_TEST_SUITE_P(Regions, ScreenWalk,
                         ::testing::Values(Region{"Menu", {}, 3, {"Map"}},
                                           Region{"Map", {kPlay}, 4, {"MainMenu", "Restaurant1"}},
                                           Region{"Level", {kPlay, kFirstVisit, kStart}, 3, {"Map", "MainMenu"}},
                                           Region{"Won", {kPlay, kFirstVisit, kStart, kWin}, 2, {"Map"}},
                                           Region{"MapAfterLevel1", {kPlay, kFirstVisit, kStart, kWin, kClaim, kGreat, kLesson, kClose}, 1,
                                                  {"MainMenu", "Restaurant1", "Upgrade1"}},
                                           Region{"Level2", {kPlay, kFirstVisit, kStart, kWin, kClaim, kGreat, kLesson, kStart}, 2, {"Map"}},
                                           Region{"Lost", {kPlay, kFirstVisit, kStart, kWin, kClaim, kGreat, kLesson, kStart, {S::Play, "lose"}}, 2,
                                                  {"Map"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ze::test
