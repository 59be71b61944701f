#include "engine/ui/UiOrder.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteRenderer.h"

namespace ze {

namespace {
struct Layer {
  int order;
  int seq;
  size_t begin, end;  // range in the flat list, filled in a second pass
};

struct Buffers {
  std::vector<SpriteRenderer*> sprites;
  std::vector<ParticleSystem*> particles;
  std::vector<CanvasItem> items;
  std::vector<std::pair<int, CanvasItem>> tagged;  // layer index, item
  std::vector<Layer> layers;
  std::vector<int> idx, rank;
};
Buffers& B() {
  static Buffers b;
  return b;
}

void Walk(GameObject* g, int layer, float alpha, bool raycasts, Buffers& b) {
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  constexpr uint8_t kFirstPass = Component::kRoleCanvas | Component::kRoleGroup;
  for (auto& c : g->components()) {
    Component* comp = c.get();
    if (!(comp->roles() & kFirstPass) || !comp->enabled() || !comp->IsAlive()) continue;
    if (comp->roles() & Component::kRoleCanvas) {
      auto* canvas = static_cast<Canvas*>(comp);
      if (layer < 0 || canvas->overrideSorting) {
        layer = int(b.layers.size());
        b.layers.push_back({canvas->sortingOrder, layer, 0, 0});
      }
    } else {
      auto* group = static_cast<CanvasGroup*>(comp);
      alpha *= group->alpha;
      raycasts = raycasts && group->blocksRaycasts && group->interactable;
    }
  }
  constexpr uint8_t kDrawn = Component::kRoleGraphic | Component::kRoleSprite | Component::kRoleParticles;
  for (auto& c : g->components()) {
    Component* comp = c.get();
    const uint8_t roles = comp->roles();
    if (!(roles & kDrawn) || !comp->enabled() || !comp->IsAlive()) continue;
    if (roles & Component::kRoleGraphic) {
      if (layer >= 0) b.tagged.push_back({layer, {static_cast<Graphic*>(comp), alpha, raycasts}});
    } else if (roles & Component::kRoleSprite) {
      b.sprites.push_back(static_cast<SpriteRenderer*>(comp));
    } else {
      b.particles.push_back(static_cast<ParticleSystem*>(comp));
    }
  }
  const auto& ch = g->transform()->children();
  for (size_t i = 0; i < ch.size(); ++i) Walk(ch[i]->gameObject(), layer, alpha, raycasts, b);
}
}  // namespace

void UiOrder::Collect() {
  Buffers& b = B();
  b.sprites.clear();
  b.particles.clear();
  b.items.clear();
  b.tagged.clear();
  b.layers.clear();
  World& w = World::Get();
  Scene* scenes[] = {&w.ActiveScene(), &w.PersistentScene()};
  for (Scene* s : scenes)
    for (size_t i = 0; i < s->roots.size(); ++i) Walk(s->roots[i]->gameObject(), -1, 1.f, true, b);
  std::stable_sort(b.sprites.begin(), b.sprites.end(),
                   [](SpriteRenderer* x, SpriteRenderer* y) { return x->sortingOrder < y->sortingOrder; });
  // Order layers, then emit graphics layer by layer keeping hierarchy order inside.
  std::vector<Layer>& L = b.layers;
  std::vector<int>& rank = b.rank;
  rank.resize(L.size());
  {
    std::vector<int>& idx = b.idx;
    idx.resize(L.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    std::stable_sort(idx.begin(), idx.end(), [&](int x, int y) { return L[size_t(x)].order < L[size_t(y)].order; });
    for (size_t r = 0; r < idx.size(); ++r) rank[size_t(idx[r])] = int(r);
  }
  std::stable_sort(b.tagged.begin(), b.tagged.end(),
                   [&](auto& x, auto& y) { return rank[size_t(x.first)] < rank[size_t(y.first)]; });
  for (auto& t : b.tagged) b.items.push_back(t.second);
}

const std::vector<SpriteRenderer*>& UiOrder::WorldSprites() { return B().sprites; }
const std::vector<ParticleSystem*>& UiOrder::Particles() { return B().particles; }
const std::vector<CanvasItem>& UiOrder::CanvasItems() { return B().items; }

}  // namespace ze
