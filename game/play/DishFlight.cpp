#include "game/play/DishFlight.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/play/PlayUnits.h"

namespace ze {

namespace {
constexpr int kSortingOrder = 4;

struct HolderPool {
  Ref<GameObject> root;
  std::vector<Ref<GameObject>> ready;
};
HolderPool& Pool() {
  static HolderPool pool;
  return pool;
}

// A holder draws its subtree above the kitchen; the icon it carries needs no canvas of
// its own.
GameObject* MakeHolder(Transform* parent) {
  GameObject* holder = GameObject::Create("Parent", parent);
  Canvas* c = holder->AddComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = kSortingOrder;
  return holder;
}

// Drawn above the kitchen, the flying icon must not take the taps meant for the stations.
void StopRaycasts(GameObject* g) {
  for (auto& c : g->components())
    if (c->roles() & Component::kRoleGraphic) static_cast<Graphic*>(c.get())->raycastTarget = false;
  for (Transform* ch : g->transform()->children()) StopRaycasts(ch->gameObject());
}
}  // namespace

void DishFlight::PrepareHolders(int count) {
  HolderPool& p = Pool();
  if (!p.root) {
    p.ready.clear();
    GameObject* root = GameObject::Create("DishFlightHolders");
    root->SetActive(false);
    p.root = root;
  }
  std::erase_if(p.ready, [](const Ref<GameObject>& h) { return !h; });
  // Room for holders made past the prepared ones (a burst of flights) once they land.
  p.ready.reserve(size_t(2 * count));
  p.root->transform()->ReserveChildren(size_t(2 * count));
  while (int(p.ready.size()) < count) p.ready.emplace_back(MakeHolder(p.root->transform()));
}

int DishFlight::PreparedHolders() {
  HolderPool& p = Pool();
  int n = 0;
  for (auto& h : p.ready) n += bool(h);
  return p.root ? n : 0;
}

// The icon goes at the end of the frame; its holder, hidden at once, is ready for the
// next flight.
void DishFlight::Land() {
  landed_ = true;
  GameObject* holder = holder_.get();
  GameObject::Destroy(gameObject());
  HolderPool& p = Pool();
  if (!holder) return;
  if (!p.root) {
    GameObject::Destroy(holder);
    return;
  }
  holder->transform()->SetParent(p.root->transform(), false);
  p.ready.emplace_back(holder);
}

// Gone before landing (its scene or its level ended): the holder goes too.
void DishFlight::OnDestroy() {
  if (!landed_)
    if (GameObject* h = holder_.get()) GameObject::Destroy(h);
}

GameObject* DishFlight::TakeHolder(Transform* parent) {
  HolderPool& p = Pool();
  while (p.root && !p.ready.empty()) {
    GameObject* h = p.ready.back().get();
    p.ready.pop_back();
    if (!h) continue;
    h->transform()->SetParent(parent, false);
    return h;
  }
  return MakeHolder(parent);
}

void DishFlight::Start() {
  Transform* icon = transform();
  GameObject* holder = TakeHolder(icon->parent());
  holder_ = holder;
  // The holder stands where the icon stands, beside it under the same parent, never turned
  // or scaled; so the icon keeps its place, turn and scale at the holder's origin, and no
  // world position is worked out and back.
  Transform* carrier = holder->transform();
  carrier->set_localPosition(icon->localPosition());
  icon->SetParent(carrier, false);
  icon->set_localPosition({0, 0, 0});
  // An icon that brings its own canvas sorts by it, as the holder's would.
  for (auto& c : gameObject()->components())
    if (c->IsAlive() && (c->roles() & Component::kRoleCanvas)) {
      auto* own = static_cast<Canvas*>(c.get());
      own->overrideSorting = true;
      own->sortingOrder = kSortingOrder;
      break;
    }
  StopRaycasts(gameObject());
  if (TutorialController::isTutorial || TutorialRestaurant1::isTutorial) holder->transform()->SetAsFirstSibling();
  Vector3 to = _target ? _target->position() : icon->position();
  to.x -= 0.15f * PlayUnits::kUnit;
  const float half = flightSeconds / 2;
  // The holder glides to the bubble while the icon hops up and drops back into it, growing
  // and then shrinking. One tween is the flight's clock and the legs play from it, as five
  // tweens made in this order would. It replaces no other tween (key 0), costs one node and
  // dies with the icon.
  const Vector3 s = icon->localScale();
  auto leg = [this](int i, Ease ease, float duration, float delay, std::initializer_list<float> input) {
    Leg& g = legs_[i];
    g = Leg{};
    g.ease = ease;
    g.duration = duration > 0.f ? duration : 0.f;
    g.delay = delay > 0.f ? delay : 0.f;
    g.dims = int(input.size());
    std::copy(input.begin(), input.end(), g.input);
  };
  leg(kHolderMove, Ease::OutQuad, flightSeconds, 0, {to.x, to.y, to.z});
  leg(kHop, Ease::OutQuad, half, 0, {0.2f * PlayUnits::kUnit});
  legs_[kHop].relative = true;
  leg(kDrop, Ease::Linear, half, half, {0.f});
  leg(kGrow, Ease::OutQuad, half, 0, {s.x * 1.2f, s.y * 1.2f, s.z});
  leg(kShrink, Ease::InQuad, half, half, {s.x, s.y, s.z});
  Ref<DishFlight> self(this);
  // The tween manager steps its tweens by the frame's scaled time, which the clock reads.
  clock_ = Tween::To(gameObject()->InstanceId(), 0, [] { return 0.f; },
                     [self](float) { if (DishFlight* f = self.get()) f->Fly(Time::deltaTime); }, 1.f,
                     2 * flightSeconds + 1);
  // Served dishes leave nothing behind but a hidden holder.
  Invoke("Land", flightSeconds, [this] { Land(); });
}

void DishFlight::Read(int leg, float* out) const {
  Transform* icon = transform();
  switch (leg) {
    case kHolderMove: {
      GameObject* h = holder_.get();
      const Vector3 p = h ? h->transform()->position() : Vector3{};
      out[0] = p.x, out[1] = p.y, out[2] = p.z;
      break;
    }
    case kHop: out[0] = icon->position().y; break;
    case kDrop: out[0] = icon->localPosition().y; break;
    default: {
      const Vector3 v = icon->localScale();
      out[0] = v.x, out[1] = v.y, out[2] = v.z;
    }
  }
}

void DishFlight::Write(int leg, const float* in) {
  Transform* icon = transform();
  switch (leg) {
    case kHolderMove:
      if (GameObject* h = holder_.get()) h->transform()->set_position({in[0], in[1], in[2]});
      break;
    case kHop: {
      Vector3 p = icon->position();
      p.y = in[0];
      icon->set_position(p);
      break;
    }
    case kDrop: {
      Vector3 p = icon->localPosition();
      p.y = in[0];
      icon->set_localPosition(p);
      break;
    }
    default: icon->set_localScale({in[0], in[1], in[2]});
  }
}

// One step of every leg, in the order and with the sums a tween's step makes.
void DishFlight::Fly(float dt) {
  bool flying = false;
  for (int i = 0; i < kLegs; ++i) {
    Leg& g = legs_[i];
    if (g.done) continue;
    float step = dt;
    if (!g.started) {
      g.delayElapsed += step;
      if (g.delayElapsed < g.delay) {
        flying = true;
        continue;
      }
      step = g.delayElapsed - g.delay;  // the rest of this frame already plays
      g.started = true;
      // The shrink takes the scale over: a grow still running stops where it is.
      if (i == kShrink && legs_[kGrow].started) legs_[kGrow].done = true;
      Read(i, g.start);
      for (int k = 0; k < g.dims; ++k) {
        g.end[k] = g.relative ? g.start[k] + g.input[k] : g.input[k];
        g.change[k] = g.end[k] - g.start[k];
      }
    }
    g.elapsed += step;
    if (!(g.duration > 0.f) || g.elapsed >= static_cast<double>(g.duration)) {
      g.done = true;
      Write(i, g.end);  // lands exactly
      continue;
    }
    flying = true;
    // TweenNode::Sample for a tween of one loop, term for term; within its one loop no loop
    // is done, so its share of a loop is elapsed / duration as it stands.
    const double d = g.duration;
    const float t = Clamp01(static_cast<float>(g.elapsed / d));
    const float e = EvaluateEase(g.ease, t);
    const float carried = 0.f;
    float v[3];
    for (int k = 0; k < g.dims; ++k) v[k] = g.start[k] + g.change[k] * carried + g.change[k] * e;
    Write(i, v);
  }
  if (!flying) clock_.Kill();
}

}  // namespace ze
