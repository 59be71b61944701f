#include "engine/ui/UiOrder.h"

#include <algorithm>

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
  std::vector<Graphic*> graphics;
  std::vector<std::pair<int, Graphic*>> tagged;  // layer index, graphic
  std::vector<Layer> layers;
  std::vector<int> idx, rank;
};
Buffers& B() {
  static Buffers b;
  return b;
}

void Walk(GameObject* g, int layer, Buffers& b) {
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  for (auto& c : g->components()) {
    Component* comp = c.get();
    if (!(comp->roles() & Component::kRoleCanvas) || !comp->enabled() || !comp->IsAlive()) continue;
    if (auto* canvas = static_cast<Canvas*>(comp)) {
      if (layer < 0 || canvas->overrideSorting) {
        layer = int(b.layers.size());
        b.layers.push_back({canvas->sortingOrder, layer, 0, 0});
      }
    }
  }
  for (auto& c : g->components()) {
    Component* comp = c.get();
    const uint8_t roles = comp->roles();
    if (!(roles & (Component::kRoleGraphic | Component::kRoleSprite)) || !comp->enabled() || !comp->IsAlive())
      continue;
    if (roles & Component::kRoleGraphic) {
      if (layer >= 0) b.tagged.push_back({layer, static_cast<Graphic*>(comp)});
    } else {
      b.sprites.push_back(static_cast<SpriteRenderer*>(comp));
    }
  }
  const auto& ch = g->transform()->children();
  for (size_t i = 0; i < ch.size(); ++i) Walk(ch[i]->gameObject(), layer, b);
}

void Collect() {
  Buffers& b = B();
  b.sprites.clear();
  b.graphics.clear();
  b.tagged.clear();
  b.layers.clear();
  World& w = World::Get();
  Scene* scenes[] = {&w.ActiveScene(), &w.PersistentScene()};
  for (Scene* s : scenes)
    for (size_t i = 0; i < s->roots.size(); ++i) Walk(s->roots[i]->gameObject(), -1, b);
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
  for (auto& t : b.tagged) b.graphics.push_back(t.second);
}
}  // namespace

const std::vector<SpriteRenderer*>& UiOrder::WorldSprites() {
  Collect();
  return B().sprites;
}

const std::vector<Graphic*>& UiOrder::CanvasGraphics() {
  Collect();
  return B().graphics;
}

}  // namespace ze
