#pragma once
// Walks the game as a new player would: from an empty data folder, by taps from the main
// menu, it reaches every screen a button (or the back key) opens and taps each of that
// screen's buttons in turn, replaying the route from a fresh start before every tap so no
// tap sees another's leftovers. A new screen joins the walk by being reachable.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace ze {
class Text;
}

namespace ze::test {

struct WalkStep {
  enum Kind { Tap, Back, Play } kind = Tap;
  std::string path;  // the button (Tap), or what Play does ("win")
};
using WalkRoute = std::vector<WalkStep>;

// What a player can see and reach at one moment.
struct WalkSnapshot {
  std::string scene;
  std::map<std::string, std::string> visible;  // drawn object path -> picture, text or fill
  std::vector<std::string> buttons;            // paths of the buttons a tap would reach
  std::set<std::string> pictures;              // sprite paths drawn on shown objects
  std::string Identity() const;                // the scene and its reachable buttons
};

struct WalkTap {
  std::string screen;  // the screen's name in the report
  std::string button;  // path, or "<Esc>"
  std::vector<std::string> changes;  // what a player saw change ("" none)
  bool sound = false;
  bool wayOut = false;   // left the screen for another one or one before it
  std::string opened;    // identity of the screen the tap led to, when it is new
};

struct WalkScreen {
  std::string name;
  std::string identity;
  WalkRoute route;
  std::vector<std::string> buttons;
  std::vector<WalkTap> taps;
  bool wayOut = false;
  std::set<std::string> placeholders;  // pictures drawn without a file
};

class ScreenWalker {
 public:
  // Plays one step of a route ("Play" steps are the caller's: winning a level by taps).
  using PlayFn = std::function<bool(std::unique_ptr<Harness>&, const std::string&)>;
  explicit ScreenWalker(PlayFn play = PlayByTaps) : play_(std::move(play)) {}
  // "first visit": the map lesson of a first visit up to its Play; "start": the level start
  // popup's Play, through its lesson; "lesson": the map lesson showing tapped through; "free map": past the first visit's lesson by
  // level 1 and its pause menu back to a map free to use.
  // "win": the level played by taps until the won screen has counted its stars; "claim":
  // the lucky box that may follow opened and claimed; "lose": the customers left to wait
  // until the continue offer shows.
  static bool PlayByTaps(std::unique_ptr<Harness>& h, const std::string& what);
  ~ScreenWalker();

  // Walks every screen reachable from `start` (a route from the main menu), breadth first,
  // no deeper than `maxDepth` taps past it; screens of the scenes `stopAt` names are reached
  // but not walked (another walk covers them).
  void Walk(const WalkRoute& start, int maxDepth, const std::set<std::string>& stopAt = {});

  const std::vector<WalkScreen>& screens() const { return screens_; }
  const std::vector<std::string>& failures() const { return failures_; }
  std::string Report() const;

  // A fresh start and the route replayed; false (with a failure noted) when a step fails.
  bool Replay(const WalkRoute& route);
  WalkSnapshot Snap();
  // Texts a player sees now (active, not faded or scaled away, not empty), in draw order.
  static std::vector<Text*> ShownTexts();
  Harness& harness() { return *h_; }
  std::unique_ptr<Harness>& harnessPtr() { return h_; }

 private:
  bool Do(const WalkStep& step);
  void Settle(std::vector<WalkSnapshot>* samples);
  std::string ScreenName(const WalkSnapshot& s) const;
  void CheckLog(const std::string& where);
  int LastVoice();

  PlayFn play_;
  std::unique_ptr<Harness> h_;
  std::vector<WalkScreen> screens_;
  std::vector<std::string> failures_;
  int warnings_ = 0;
};

}  // namespace ze::test
