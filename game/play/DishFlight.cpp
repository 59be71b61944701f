#include "game/play/DishFlight.h"

#include <vector>

#include "engine/anim/Tweens.h"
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
  holder->transform()->ReserveChildren(1);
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
  holder->transform()->set_position(icon->position());
  icon->SetParent(holder->transform(), true);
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
  Tweens::Move(holder->transform(), to, flightSeconds).SetEase(Ease::OutQuad);
  Tweens::MoveY(icon, 0.2f * PlayUnits::kUnit, half).SetRelative().SetEase(Ease::OutQuad);
  Tweens::LocalMoveY(icon, 0, half).SetDelay(half).SetEase(Ease::Linear);
  Vector3 s = icon->localScale();
  Tweens::Scale(icon, Vector3{s.x * 1.2f, s.y * 1.2f, s.z}, half).SetEase(Ease::OutQuad);
  Tweens::Scale(icon, s, half).SetDelay(half).SetEase(Ease::InQuad);
  // Served dishes leave nothing behind but a hidden holder.
  Invoke("Land", flightSeconds, [this] { Land(); });
}

}  // namespace ze
