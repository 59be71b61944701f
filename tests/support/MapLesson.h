#pragma once
// The world map's lesson tapped through as a player does it: whatever panel shows, its one
// control (a Next or OK button, the level-node copy, the Play or Upgrade copy, a booster
// tile) is tapped once the highlight has drawn itself. Tests that go from an empty data
// folder to a level, or reach a lesson on the way, use these instead of tapping around it.
#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/TutorialMap.h"
#include "game/flow/TutorialNoel.h"
#include "support/Harness.h"

namespace ze::test {

inline std::string ObjectPath(const GameObject* g) {
  std::string p = g->name();
  for (const GameObject* q = g->parentObject(); q; q = q->parentObject()) p = q->name() + "/" + p;
  return p;
}

// The lesson panel on screen now, or nullptr.
inline GameObject* ShownLessonPanel() {
  TutorialMap* t = TutorialMap::instance.get();
  if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
  for (const Ref<GameObject>& p : t->Tutorial)
    if (p && p->activeInHierarchy()) return p.get();
  return nullptr;
}

// The path of the control a player taps on the shown panel; "" without one.
inline std::string LessonControl() {
  GameObject* p = ShownLessonPanel();
  if (!p) return "";
  for (Button* b : p->GetComponentsInChildren<Button>(false))
    if (b->IsInteractable()) return ObjectPath(b->gameObject());
  return "";
}

// Taps the shown panel's control and waits for what it opens; false when no panel shows or
// the tap lands elsewhere.
inline bool TapLessonPanel(Harness& h) {
  h.RunSeconds(0.6f);  // the circle draws itself and the hand comes up
  const std::string c = LessonControl();
  if (c.empty() || !h.Tap(c)) return false;
  h.RunSeconds(1.0f);  // a level start popup's lesson follows 0.8 s after it opens
  return true;
}

// Taps through the panels showing now until none shows (at most `limit` taps), stopping
// before a panel whose control leaves the scene (Play, Upgrade). True when it stopped there
// or ran out of panels.
inline bool TapThroughMapLesson(Harness& h, int limit = 8) {
  h.RunSeconds(0.3f);  // a lesson starting with its scene is up after its first frames
  for (int i = 0; i < limit; ++i) {
    if (!ShownLessonPanel()) return true;
    if (TutorialMap::currentStep == 3 || TutorialMap::currentStep == 4) return true;
    if (!TapLessonPanel(h)) return false;
  }
  return !ShownLessonPanel();
}

// On the map of a first visit: the welcome pages and the level-1 node, up to the level
// start popup whose lesson points at Play.
inline bool TapThroughFirstMapVisit(Harness& h) {
  if (!h.RunUntil([] { return ShownLessonPanel() != nullptr; }, 5)) return false;
  if (!TapThroughMapLesson(h)) return false;
  return h.RunUntil([] { return TutorialMap::currentStep == 3 && ShownLessonPanel(); }, 3);
}

// On the level start popup: the lesson it shows is tapped through (the first visit's Play,
// a booster gift), then Play. False at the upgrade lesson (its way leads to the shop).
inline bool TapPlayThroughMapLesson(Harness& h) {
  h.RunSeconds(1.8f);  // a popup's lesson or a booster's gift comes up this long after it opens
  if (ShownLessonPanel() && TutorialMap::currentStep == 4) return false;
  if (ShownLessonPanel() && TutorialMap::currentStep == 3) return TapLessonPanel(h);
  if (!TapThroughMapLesson(h)) return false;
  return h.Tap("Canvas/LevelScreen/Panel/Play");
}

// The Christmas customer's lesson, when it shows, read and closed with its OK; true when it
// was tapped.
inline bool TapChristmasLesson(Harness& h) {
  TutorialNoel* n = TutorialNoel::intance.get();
  if (!n || !n->gameObject()->activeInHierarchy()) return false;
  GameObject* ok = n->gameObject()->FindChild("Finish");
  return ok && h.Tap(ObjectPath(ok));
}

// Past the first visit's lesson to a map free to use, as a player gets there: level 1 opened
// through the lesson, left again from its pause menu (a heart), and the lost-heart lesson
// read on the way back.
inline bool TapToAFreeMap(Harness& h) {
  if (!TapThroughFirstMapVisit(h) || !TapLessonPanel(h)) return false;
  if (!h.RunUntil([&] { return h.ActiveSceneName() == "Restaurant1"; }, 10)) return false;
  h.RunSeconds(1.5f);
  Input::PressKey(Key::Escape);
  h.RunSeconds(0.5f);
  if (!h.Tap("Canvas/PausePopup/Panel/Map")) return false;
  h.RunSeconds(0.5f);
  if (!h.Tap("Canvas/LostHeart(Clone)/Panel/Leave")) return false;
  if (!h.RunUntil([&] { return h.ActiveSceneName() == "Map"; }, 10)) return false;
  if (!h.RunUntil([] { return ShownLessonPanel() != nullptr; }, 3)) return false;
  if (!TapThroughMapLesson(h)) return false;
  h.RunSeconds(0.5f);
  return !ShownLessonPanel();
}

}  // namespace ze::test
