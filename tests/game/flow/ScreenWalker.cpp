/*
 * Explores the game's screens breadth first by tapping what can be tapped. Each screen is reached
 * by replaying its route in a fresh harness; snapshots taken before and after an action tell what
 * it changed, and an unknown set of buttons at the end becomes a new screen to visit. Findings
 * collect in the screen list, which the report prints, and in the failure list. The harness exists
 * only after a replay has begun, so snapshots and taps need a replay first.
 */
#include "tests/game/flow/ScreenWalker.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <sstream>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/World.h"
#include "engine/sys/Application.h"
#include "engine/sys/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "game/ui/BackAction.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "tests/support/MapLesson.h"
#include "tests/support/RewardPopups.h"

namespace ze::test {

namespace {

constexpr float kStepSettle = 1.5f;   // after each route step: popups finish opening
constexpr float kSample = 0.25f;      // what a tap shows is sampled this often ...
constexpr int kSamples = 8;           // ... for two seconds, so a short notice is seen too

// Names from the root down, like "Canvas/PlayButton". Siblings with equal names get equal paths,
// which Snap() tells apart by a number.
std::string PathOf(const GameObject* g) {
  std::string p = g->name();
  for (const GameObject* q = g->parentObject(); q; q = q->parentObject()) p = q->name() + "/" + p;
  return p;
}

// True for the target itself as well as for anything below it, so a tap that lands on a button's
// label counts as a hit on the button.
bool Inside(const GameObject* hit, const GameObject* target) {
  for (const GameObject* g = hit; g; g = g->parentObject())
    if (g == target) return true;
  return false;
}

// Hidden by a parent scaled to nothing or a group faded out, as popups close.
bool Shown(const GameObject* g) {
  for (const GameObject* q = g; q; q = q->parentObject()) {
    const Vector3 sc = q->transform()->localScale();
    if (std::abs(sc.x) < 0.01f || std::abs(sc.y) < 0.01f) return false;
    if (auto* cg = q->GetComponent<CanvasGroup>(); cg && cg->enabled() && cg->alpha < 0.01f) return false;
  }
  return true;
}

// The origin is the middle of a 1920 by 1080 screen, so the halves are the limits; a centre
// exactly on the edge is off the screen.
bool OnScreen(Vector2 c) { return std::abs(c.x) < 960 && std::abs(c.y) < 540; }

// Texts that only count time or move on their own are told apart by watching the screen
// idle for as long as a tap is watched; what changes then is not the tap's doing.
std::set<std::string> Changed(const WalkSnapshot& base, const std::vector<WalkSnapshot>& samples) {
  // Collects every key that differs from the base in at least one sample. A notice that appears
  // and is gone again before the last sample is therefore still reported.
  std::set<std::string> out;
  for (const WalkSnapshot& s : samples) {
    for (const auto& [k, v] : s.visible) {
      auto it = base.visible.find(k);
      if (it == base.visible.end() || it->second != v) out.insert(k);
    }
    // The loop above finds new and altered entries; this one finds those that have vanished.
    for (const auto& [k, v] : base.visible)
      if (!s.visible.count(k)) out.insert(k);
  }
  return out;
}

}  // namespace

// Two snapshots are the same screen when the scene and the tappable buttons agree. Texts and
// pictures are left out, so a changed coin count does not make a new screen. The buttons are
// already sorted by Snap().
std::string WalkSnapshot::Identity() const {
  std::string id = scene + ":";
  for (const std::string& b : buttons) id += " " + b;
  return id;
}

// "win": the level played by taps until the won screen has counted its stars; "lose": the
// customers left to wait until the continue offer shows.
bool ScreenWalker::PlayByTaps(std::unique_ptr<Harness>& h, const std::string& what) {
  // The map's lesson, tapped through as a player does.
  if (what == "first visit") return TapThroughFirstMapVisit(*h);
  if (what == "start") return TapPlayThroughMapLesson(*h);
  if (what == "free map") return TapToAFreeMap(*h);
  if (what == "lesson") return h->RunUntil([] { return ShownLessonPanel() != nullptr; }, 5) && TapThroughMapLesson(*h);
  // The words above work without a level; those below need its controller, and outside a level the
  // step fails.
  GameManage* gm = GameManage::instance.get();
  if (!gm) return false;
  if (what == "lose") return h->RunUntil([&] { return gm->_CusBuy && gm->_CusBuy->activeSelf(); }, 900);
  // Succeeds whether or not a box came, so a route may hold this step after any win.
  if (what == "claim") {
    ClaimLuckyBox(*h);  // when one follows the win
    return true;
  }
  if (what != "win") return false;
  BurgerPlayer bot{h};
  if (PlayerPrefs::GetInt("TutorialDay1") == 0) bot.PlayFirstDay();
  // The level may also end in a loss, so the won panel is checked as well as the end of play.
  if (!bot.PlayToTheEnd(200) || !gm->_gameWin->activeSelf()) return false;
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  if (!h->RunUntil([&] { return win->finished(); }, 10)) return false;
  h->RunSeconds(1.5f);  // a lucky box that follows makes its entrance
  return true;
}

// The walk may have tapped its way to a quit request, and the flow state lives outside the
// harness. Both are cleared so that the next test does not inherit them.
ScreenWalker::~ScreenWalker() {
  h_.reset();
  ResetFlowState();
  Application::ClearQuit();
}

// Returns -1 before the first sound. Walk() compares the value before and after a tap to tell
// whether a sound was started.
int ScreenWalker::LastVoice() {
  const auto& played = h_->audio().Played();
  return played.empty() ? -1 : played.back().voice;
}

// The log's counts only matter as a difference from the last check. Moving the mark afterwards
// reports a warning once; several new ones between two checks give one failure, which quotes the
// last line.
void ScreenWalker::CheckLog(const std::string& where) {
  const int now = Log::WarningCount() + Log::ErrorCount();
  if (now != warnings_) failures_.push_back(where + ": log warning: " + Log::LastLine());
  warnings_ = now;
}

// Builds the game anew and performs the route from the main menu. The old harness is dropped
// before the shared state is reset. On failure the reason is added to the failures and the caller
// must not go on with this route.
bool ScreenWalker::Replay(const WalkRoute& route) {
  h_.reset();
  ResetFlowState();
  LanguageManager::Reset();
  Application::ClearQuit();
  Harness::Options o;
  o.scene = "Loading";
  h_ = std::make_unique<Harness>(o);
  // The count starts here, so warnings logged before this point are not charged to the walk.
  warnings_ = Log::WarningCount() + Log::ErrorCount();
  if (!h_->RunUntil([&] { return h_->ActiveSceneName() == "MainMenu"; }, 15)) {
    failures_.push_back("the main menu never came up");
    return false;
  }
  h_->RunSeconds(kStepSettle);
  CheckLog("start-up");
  for (const WalkStep& s : route) {
    // Remembered before the step, to notice a scene change after it. Such a step then waits 1.5 +
    // 3 = 4.5 seconds in all.
    const std::string scene = h_->ActiveSceneName();
    if (!Do(s)) {
      const WalkSnapshot now = Snap();
      failures_.push_back("route step no longer reaches " + s.path + " (on " + ScreenName(now) + ":" +
                          std::to_string(now.buttons.size()) + " buttons)");
      return false;
    }
    h_->RunSeconds(kStepSettle);
    // A new scene opens what it opens by itself (the next level's popup) a little later.
    if (h_->ActiveSceneName() != scene) h_->RunSeconds(2 * kStepSettle);
    CheckLog("on the way to " + s.path);
  }
  return true;
}

// The back key always counts as done, even when the game ignores it; its frame lets the key be
// handled. A play step hands its path to the play function as a word such as "win", and fails when
// no function was set.
bool ScreenWalker::Do(const WalkStep& s) {
  switch (s.kind) {
    case WalkStep::Tap: return h_->Tap(s.path);
    case WalkStep::Back:
      Input::PressKey(Key::Escape);
      h_->Step();
      return true;
    case WalkStep::Play: return play_ && play_(h_, s.path);
  }
  return false;
}

// The pointers belong to the running world and are good only until their objects are destroyed.
std::vector<Text*> ScreenWalker::ShownTexts() {
  std::vector<Text*> out;
  World::Get().ForEachObject([&](GameObject* g) {
    if (!g->activeInHierarchy()) return true;
    if (auto* t = g->GetComponent<Text>(); t && t->enabled() && !t->text.empty() && t->color.a > 0.01f && Shown(g) &&
                                           OnScreen(Input::CenterOf(g)))
      out.push_back(t);
    return true;
  });
  return out;
}

// Gives each active object at most one value. Where an object has several components the later
// check wins: text, then image, then sprite, then slider.
WalkSnapshot ScreenWalker::Snap() {
  WalkSnapshot s;
  s.scene = h_->ActiveSceneName();
  std::map<std::string, int> seen;
  World::Get().ForEachObject([&](GameObject* g) {
    if (!g->activeInHierarchy()) return true;
    std::string value;
    const bool shown = Shown(g);
    if (auto* t = g->GetComponent<Text>(); t && t->enabled() && !t->text.empty()) value = "text " + t->text;
    if (auto* i = g->GetComponent<Image>(); i && i->enabled() && i->color.a > 0.01f) {
      value = "picture " + i->sprite.path;
      // The fill is rounded to twentieths, so 0.43 becomes 9 and a creeping bar does not count as
      // a change at every sample.
      if (i->IsFilled()) value += " |" + std::to_string(int(std::lround(i->fillAmount * 20)));
    }
    if (auto* r = g->GetComponent<SpriteRenderer>(); r && r->enabled() && r->color.a > 0.01f) value = "sprite " + r->sprite.path;
    if (shown) {
      const Image* i = g->GetComponent<Image>();
      const SpriteRenderer* r = g->GetComponent<SpriteRenderer>();
      if (i && i->enabled() && i->color.a > 0.01f && !i->sprite.path.empty()) s.pictures.insert(i->sprite.path);
      if (r && r->enabled() && r->color.a > 0.01f && !r->sprite.path.empty()) s.pictures.insert(r->sprite.path);
    }
    if (auto* sl = g->GetComponent<Slider>(); sl && sl->enabled()) value = "slider " + std::to_string(int(std::lround(sl->value() * 100)));
    // A turning wheel or a tilting lid shows in its angle.
    if (!value.empty()) {
      // The angle is counted in steps of 5 degrees: 12 degrees adds "@2", while 2 degrees rounds
      // to 0 and adds nothing.
      const int angle = int(std::lround(g->transform()->localEulerAngles().z / 5));
      if (angle) value += " @" + std::to_string(angle);
    }
    if (!shown) value.clear();
    std::string path = PathOf(g);
    // Hidden and valueless objects are numbered too, so an object keeps its number when an active
    // namesake fades in or out.
    const int n = seen[path]++;
    if (n) path += "#" + std::to_string(n);
    if (!value.empty()) s.visible[path] = value;
    if (auto* b = g->GetComponent<Button>(); b && b->enabled() && b->IsInteractable()) {
      const Vector2 c = Input::CenterOf(g);
      // Reached when a tap on its centre lands on it and not on a button inside it.
      GameObject* hit = Input::HitCanvas(c);
      Button* taken = hit ? hit->GetComponentInParent<Button>() : nullptr;
      // Only the first object of a path is listed, since a numbered path is no real path to tap. A
      // button covered by a popup drops out because the hit lands elsewhere.
      if (n == 0 && shown && OnScreen(c) && Inside(hit, g) && taken == b) s.buttons.push_back(path);
    }
    return true;
  });
  // Sorted so that the identity does not depend on the order in which the world is visited.
  std::sort(s.buttons.begin(), s.buttons.end());
  return s;
}

void ScreenWalker::Settle(std::vector<WalkSnapshot>* samples) {
  for (int i = 0; i < kSamples; ++i) {
    h_->RunSeconds(kSample);
    samples->push_back(Snap());
  }
}

// Adds the topmost object that handles the back key, as in "Map/IAPScreen(Clone)". That object is
// read from the running game and not from the snapshot, so the call must come while the screen
// still shows.
std::string ScreenWalker::ScreenName(const WalkSnapshot& s) const {
  std::string name = s.scene;
  if (BackAction* top = BackAction::Topmost()) {
    if (top->gameObject()->name() != "Canvas") name += "/" + top->gameObject()->name();
  }
  return name;
}

// Screens in a scene of stopAt are recorded but not tapped, and routes grow by at most maxDepth
// steps beyond the start.
void ScreenWalker::Walk(const WalkRoute& start, int maxDepth, const std::set<std::string>& stopAt) {
  // A screen still to be visited, held as the route that leads to it, because no running game is
  // kept for it.
  struct Pending {
    WalkRoute route;
    int depth;
    std::vector<std::string> before;  // identities of the screens on the way here
  };
  std::set<std::string> known;
  std::deque<Pending> queue;
  if (!Replay(start)) return;
  {
    const WalkSnapshot s = Snap();
    known.insert(s.Identity());
    queue.push_back({start, 0, {}});
  }
  while (!queue.empty()) {
    Pending p = std::move(queue.front());
    queue.pop_front();
    // The failure is already noted by Replay(); the other screens are still visited.
    if (!Replay(p.route)) continue;
    WalkScreen screen;
    const WalkSnapshot here = Snap();
    screen.name = ScreenName(here);
    screen.identity = here.Identity();
    screen.route = p.route;
    screen.buttons = here.buttons;
    for (const std::string& sprite : here.pictures)
      if (Resources::SpriteFile(sprite).empty()) screen.placeholders.insert(sprite);
    if (stopAt.count(here.scene)) {
      screens_.push_back(std::move(screen));
      continue;
    }
    std::vector<WalkStep> actions;
    for (const std::string& b : here.buttons) actions.push_back({WalkStep::Tap, b});
    actions.push_back({WalkStep::Back, ""});
    bool first = true;
    for (const WalkStep& a : actions) {
      // The first action uses the game just replayed. Each later one needs a fresh replay, since
      // the action before it has changed the screen.
      if (!first && !Replay(p.route)) break;
      first = false;
      const std::string label = a.kind == WalkStep::Back ? "<Esc>" : a.path;
      // The screen idles as long as a tap is watched: what moves then is not the tap's.
      std::vector<WalkSnapshot> idle;
      const WalkSnapshot base = Snap();
      Settle(&idle);
      const std::set<std::string> noise = Changed(base, idle);
      // The last idle sample is the state right before the action, so changes made during the
      // idling are not compared again.
      const WalkSnapshot before = idle.back();
      const int sounds = LastVoice();
      // Looked up before the tap, which may destroy the button or its parents.
      GameObject* tapped = a.kind == WalkStep::Tap ? h_->Find(a.path) : nullptr;
      const bool lessonStep = tapped && tapped->GetComponentInParent<TutorialMap>();
      if (!Do(a)) {
        failures_.push_back(screen.name + ": " + label + " cannot be tapped");
        continue;
      }
      std::vector<WalkSnapshot> after;
      Settle(&after);
      CheckLog(screen.name + ": " + label);
      WalkTap tap;
      tap.screen = screen.name;
      tap.button = label;
      tap.sound = LastVoice() != sounds;
      const WalkSnapshot& end = after.back();
      bool sceneChanged = false;
      for (const WalkSnapshot& s : after) sceneChanged = sceneChanged || s.scene != here.scene;
      if (sceneChanged) tap.changes.push_back("scene " + end.scene);
      if (Application::QuitRequested()) tap.changes.push_back("the game quits");
      // In a new scene nearly every entry would differ, so the scene's name stands for them all.
      if (!sceneChanged) {
        for (const std::string& k : Changed(before, after))
          if (!noise.count(k)) {
            // The value comes from the last sample. An object that changed and went back is listed
            // with its final value, and one that showed briefly is listed as hidden.
            auto it = end.visible.find(k);
            tap.changes.push_back(k + (it == end.visible.end() ? " hidden" : " shows " + it->second));
          }
      }
      // Taken from the last sample, so a passing notice does not count as a screen of its own.
      const std::string id = end.Identity();
      // The back key leading anywhere else is the screen's way back (a level's is its pause).
      // A lesson's step is left by its control for the next step: the player is led on.
      tap.wayOut = sceneChanged || Application::QuitRequested() || (a.kind == WalkStep::Back && id != here.Identity()) ||
                   (lessonStep && id != here.Identity()) ||
                   std::find(p.before.begin(), p.before.end(), id) != p.before.end();
      screen.wayOut = screen.wayOut || tap.wayOut;
      // A back key without effect is accepted here; it counts only towards the way out below.
      if (tap.changes.empty() && a.kind == WalkStep::Tap)
        failures_.push_back(screen.name + ": " + label + " changes nothing a player can see");
      if (id != here.Identity() && !known.count(id)) {
        // Marked when found and not when visited, so two routes to the same screen queue it once,
        // by the route found first.
        known.insert(id);
        tap.opened = ScreenName(end);
        if (end.buttons.empty() && !sceneChanged && !Application::QuitRequested())
          failures_.push_back(screen.name + ": " + label + " leaves a screen with nothing to tap (" + tap.opened + ")");
        else if (p.depth < maxDepth && !Application::QuitRequested()) {
          // The new route is this screen's route plus the action. This screen joins the identities
          // on the way, so that a later tap leading back to it counts as a way out.
          Pending next{p.route, p.depth + 1, p.before};
          next.route.push_back(a);
          next.before.push_back(here.Identity());
          queue.push_back(std::move(next));
        }
      }
      screen.taps.push_back(std::move(tap));
    }
    if (!screen.wayOut) failures_.push_back(screen.name + ": no tap and no back key leads away");
    screens_.push_back(std::move(screen));
  }
}

// Prints a line for each tap with at most three of its changes; with five changes it shows three
// and "+2".
std::string ScreenWalker::Report() const {
  std::ostringstream o;
  int taps = 0;
  for (const WalkScreen& s : screens_) taps += int(s.taps.size());
  o << screens_.size() << " screens, " << taps << " taps\n";
  for (const WalkScreen& s : screens_) {
    o << "== " << s.name << " (" << s.buttons.size() << " buttons, by";
    for (const WalkStep& st : s.route) o << " " << (st.kind == WalkStep::Back ? "<Esc>" : st.path);
    o << ")\n";
    for (const WalkTap& t : s.taps) {
      o << "  " << t.button << ":";
      if (t.changes.empty()) o << " nothing";
      for (size_t i = 0; i < t.changes.size() && i < 3; ++i) o << " [" << t.changes[i] << "]";
      if (t.changes.size() > 3) o << " +" << t.changes.size() - 3;
      if (t.sound) o << " (sound)";
      if (t.wayOut) o << " (way out)";
      if (!t.opened.empty()) o << " -> " << t.opened;
      o << "\n";
    }
    if (!s.placeholders.empty()) {
      o << "  placeholders:";
      for (const std::string& p : s.placeholders) o << " " << p;
      o << "\n";
    }
  }
  return o.str();
}

}  // namespace ze::test
