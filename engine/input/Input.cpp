/*
 * Turns the backend's pointer, key and wheel reports into per-frame state and component callbacks.
 * SetPointer, PressKey and Scroll only queue into one shared State; Process moves the queues into
 * this frame's values, then runs hover, press and release in that order. A press looks for a
 * canvas graphic first and for a world collider only when none is hit, and the targets it finds
 * are remembered so that the release can be matched against them. The state is global and has no
 * lock, so these calls belong on one thread.
 */
#include "engine/input/Input.h"

#include <array>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiOrder.h"

namespace ze {

namespace {
struct State {
  Vector2 pos;
  bool down = false;      // reported by the backend
  bool wasDown = false;   // as of the last Process
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  // A press and release between two frames still counts as a tap.
  bool queuedPress = false;
  bool queuedRelease = false;
  std::array<bool, size_t(Key::Count)> keysQueued{};
  std::array<bool, size_t(Key::Count)> keysDown{};
  Vector2 scrollQueued;
  Vector2 scroll;  // this frame's
  Vector2 pressPos;
  // Starts far outside any real position, so the first Process does a hover test.
  Vector2 hoverPos{1e9f, 1e9f};
  Ref<GameObject> pressedUi;       // the object hit at the press
  Ref<GameObject> downHandler;     // got OnPointerDown
  Ref<GameObject> clickHandler;    // will get OnPointerClick if released over it
  Ref<GameObject> pressedWorld;    // collider object that got OnMouseDown
  Ref<GameObject> hoverUi;         // got OnPointerEnter
};
State& S() {
  static State s;
  return s;
}

bool InsideRect(const GameObject* g, Vector2 world) {
  const RectTransform* rt = g->rectTransform();
  if (!rt) return false;
  Vector3 local = rt->InverseTransformPoint({world.x, world.y, 0});
  return rt->rect().Contains(local.xy());
}

// The first object from g upwards with a component handling `mask`.
GameObject* HandlerFor(GameObject* g, unsigned mask) {
  for (; g; g = g->parentObject())
    for (auto& c : g->components())
      if (c->IsAlive() && c->enabled() && (c->PointerHandlers() & mask)) return g;
  return nullptr;
}

// The loop indexes and re-reads the size at each step because a handler may add components, which
// would invalidate an iterator. Alive and enabled are checked just before each call, since an
// earlier handler may have changed them.
template <class Fn>
void Send(GameObject* g, unsigned mask, Fn fn) {
  if (!g || !g->IsAlive()) return;
  for (size_t i = 0; i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (c->IsAlive() && c->enabled() && (c->PointerHandlers() & mask)) fn(c);
  }
}

template <class Fn>
void SendAll(GameObject* g, Fn fn) {
  if (!g || !g->IsAlive()) return;
  for (size_t i = 0; i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (c->IsAlive() && c->isActiveAndEnabled()) fn(c);
  }
}

// Any canvas hit ends the press here, even if nothing up its parent chain handles it, so UI
// shields the world behind it. The down and click handlers are looked up separately and may be
// different ancestors.
void Press(State& s) {
  s.pressPos = s.pos;
  PointerEvent e{s.pos, s.pos, nullptr, 0};
  GameObject* hit = Input::HitCanvas(s.pos);
  s.pressedUi = hit;
  if (hit) {
    e.pressed = hit;
    GameObject* down = HandlerFor(hit, Component::kPointerDown);
    s.downHandler = down;
    s.clickHandler = HandlerFor(hit, Component::kPointerClick);
    Send(down, Component::kPointerDown, [&](Component* c) { c->OnPointerDown(e); });
    return;
  }
  GameObject* w = Input::HitWorld(s.pos);
  s.pressedWorld = w;
  SendAll(w, [](Component* c) { c->OnMouseDown(); });
}

// The up event goes to whoever took the down, wherever the pointer is now. A click also needs the
// release point to bubble to the same click handler: pressing a button's label and releasing on
// its icon still clicks the button, as long as neither child handles clicks itself.
void Release(State& s) {
  PointerEvent e{s.pos, s.pressPos, s.pressedUi.get(), 0};
  if (GameObject* down = s.downHandler.get())
    Send(down, Component::kPointerUp, [&](Component* c) { c->OnPointerUp(e); });
  if (GameObject* click = s.clickHandler.get()) {
    GameObject* now = Input::HitCanvas(s.pos);
    if (now && HandlerFor(now, Component::kPointerClick) == click)
      Send(click, Component::kPointerClick, [&](Component* c) { c->OnPointerClick(e); });
  }
  if (GameObject* w = s.pressedWorld.get()) {
    SendAll(w, [](Component* c) { c->OnMouseUp(); });
    // OnMouseUp may have destroyed the object, so it is checked again. A canvas graphic over the
    // release point also withholds the button callback.
    if (w->IsAlive() && !Input::HitCanvas(s.pos) && Input::HitWorld(s.pos) == w)
      SendAll(w, [](Component* c) { c->OnMouseUpAsButton(); });
  }
  s.pressedUi = nullptr;
  s.downHandler = nullptr;
  s.clickHandler = nullptr;
  s.pressedWorld = nullptr;
}

// Compares handlers rather than hit objects, so moving between two children of one handler sends
// nothing. On a change the old handler gets its exit before the new one gets its enter.
void Hover(State& s) {
  GameObject* hit = Input::HitCanvas(s.pos);
  GameObject* h = hit ? HandlerFor(hit, Component::kPointerEnter | Component::kPointerExit) : nullptr;
  if (h == s.hoverUi.get()) return;
  PointerEvent e{s.pos, s.pressPos, nullptr, 0};
  if (GameObject* old = s.hoverUi.get())
    Send(old, Component::kPointerExit, [&](Component* c) { c->OnPointerExit(e); });
  s.hoverUi = h;
  Send(h, Component::kPointerEnter, [&](Component* c) { c->OnPointerEnter(e); });
}
}  // namespace

void Input::SetPointer(Vector2 world, bool down) {
  State& s = S();
  s.pos = world;
  // Edges are taken against the last report, so repeating the same state queues nothing.
  if (down && !s.down) s.queuedPress = true;
  if (!down && s.down) s.queuedRelease = true;
  s.down = down;
}

void Input::PressKey(Key k) { S().keysQueued[size_t(k)] = true; }

void Input::Scroll(Vector2 notches) {
  State& s = S();
  s.scrollQueued.x += notches.x;
  s.scrollQueued.y += notches.y;
}

void Input::Process() {
  State& s = S();
  // The queues are emptied before any callback runs, so input queued from inside a callback waits
  // for the next frame.
  s.keysDown = s.keysQueued;
  s.keysQueued = {};
  s.scroll = s.scrollQueued;
  s.scrollQueued = {};
  s.pressedThisFrame = s.queuedPress;
  s.releasedThisFrame = s.queuedRelease;
  const bool press = s.queuedPress, release = s.queuedRelease;
  s.queuedPress = s.queuedRelease = false;
  // Hover needs a hit test; only when the pointer moved.
  if (s.pos != s.hoverPos || press || release) {
    s.hoverPos = s.pos;
    Hover(s);
  }
  // Press goes first, so a tap that began and ended between two frames has its targets set when
  // Release runs.
  if (press) Press(s);
  if (release) Release(s);
  s.wasDown = s.down;
}

// Forgets the remembered targets without sending them an up or exit event.
void Input::Reset() { S() = State{}; }

Vector2 Input::PointerPosition() { return S().pos; }
bool Input::PointerHeld() { return S().down; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().pressedThisFrame; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().releasedThisFrame; }
bool Input::GetKeyDown(Key k) { return S().keysDown[size_t(k)]; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }

GameObject* Input::HitCanvas(Vector2 world) {
  UiOrder::Collect();
  const auto& list = UiOrder::CanvasItems();
  // Walks from the end, where the topmost items are.
  for (size_t i = list.size(); i-- > 0;) {
    Graphic* g = list[i].graphic;
    if (!g->raycastTarget || !list[i].raycasts) continue;
    if (InsideRect(g->gameObject(), world)) return g->gameObject();
  }
  return nullptr;
}

// An object without a SpriteRenderer counts as order 0, and on a tie the one visited later wins:
// orders 2, 5, 5 give the third object.
GameObject* Input::HitWorld(Vector2 world) {
  GameObject* best = nullptr;
  int bestOrder = 0;
  GameObject::ForEach([&](GameObject* g) {
    for (auto& c : g->components())
      if (!(c->roles() & Component::kRoleCollider)) continue;
      else if (auto* col = static_cast<BoxCollider2D*>(c.get()); col->enabled() && col->Contains(world)) {
        auto* sr = g->GetComponent<SpriteRenderer>();
        int order = sr ? sr->sortingOrder : 0;
        if (!best || order >= bestOrder) {
          best = g;
          bestOrder = order;
        }
      }
    return true;
  }, false);
  return best;
}

Vector2 Input::CenterOf(const GameObject* g) {
  if (const RectTransform* rt = g->rectTransform()) {
    Rect r = rt->rect();
    return rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}).xy();
  }
  if (auto* col = g->GetComponent<BoxCollider2D>()) return g->transform()->TransformPoint({col->offset.x, col->offset.y, 0}).xy();
  return g->transform()->position().xy();
}

}  // namespace ze
