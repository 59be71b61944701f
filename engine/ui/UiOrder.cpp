/*
 * Flattens the object tree into three draw lists. Collect clears the shared buffers, walks the
 * active and the persistent scene depth first, then sorts sprites by sortingOrder and canvas
 * graphics by the rank of their layer. Each sort is stable, so the walk order settles ties. The
 * accessors return those same buffers, which means that their contents last only until the next
 * Collect.
 */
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

// Holds plain pointers into the scene and owns none of the objects; an entry is good only while
// its component lives.
struct Buffers {
  std::vector<SpriteRenderer*> sprites, spritesScratch;
  std::vector<ParticleSystem*> particles;
  std::vector<CanvasItem> items;
  std::vector<std::pair<int, CanvasItem>> tagged, taggedScratch;  // layer index, item
  std::vector<Layer> layers;
  std::vector<int> idx, idxScratch, rank;
};

// A stable sort (bottom-up merges) through a kept scratch list, so that ordering the
// screen for a tap or a drawn frame takes nothing from the heap once the lists have room.
template <class T, class Less>
void StableSort(std::vector<T>& v, std::vector<T>& scratch, Less less) {
  const size_t n = v.size();
  if (n < 2) return;
  scratch.resize(n);
  std::vector<T>* from = &v;
  std::vector<T>* to = &scratch;
  // Sorted runs of length width are merged in pairs and the width doubles: five items take passes
  // of width 1, 2 and 4. Clamping mid and hi to n makes a last run without a partner a plain copy.
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      // On a tie std::merge takes from the left run first, which is what makes the sort stable.
      std::merge(from->begin() + long(lo), from->begin() + long(mid), from->begin() + long(mid),
                 from->begin() + long(hi), to->begin() + long(lo), less);
    }
    std::swap(from, to);
  }
  // After an odd number of passes the result lies in scratch; swapping the vectors hands it over
  // without copying elements.
  if (from != &v) v.swap(*from);
}
Buffers& B() {
  static Buffers b;
  return b;
}

// layer, alpha and raycasts are passed by value, so what a canvas or group changes reaches its own
// object and the subtree below, not the siblings. Layer -1 means no canvas above.
void Walk(GameObject* g, int layer, float alpha, bool raycasts, Buffers& b) {
  if (!g->IsAlive() || !g->activeInHierarchy()) return;
  constexpr uint8_t kFirstPass = Component::kRoleCanvas | Component::kRoleGroup;
  // Canvases and groups are read before anything is drawn, because they may stand after a graphic
  // in the component list and must still apply to it.
  for (auto& c : g->components()) {
    Component* comp = c.get();
    if (!(comp->roles() & kFirstPass) || !comp->enabled() || !comp->IsAlive()) continue;
    if (comp->roles() & Component::kRoleCanvas) {
      auto* canvas = static_cast<Canvas*>(comp);
      // A nested canvas without overrideSorting opens no layer; its graphics stay in the enclosing
      // one.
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
      // A graphic with no enabled canvas on its object or above it is left out.
      if (layer >= 0) b.tagged.push_back({layer, {static_cast<Graphic*>(comp), alpha, raycasts}});
    } else if (roles & Component::kRoleSprite) {
      // Sprites and particles are taken with or without a canvas, and group alpha is not recorded
      // for them.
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
  // The active scene is walked first, so at equal sortingOrder its entries come before the
  // persistent scene's.
  Scene* scenes[] = {&w.ActiveScene(), &w.PersistentScene()};
  for (Scene* s : scenes)
    for (size_t i = 0; i < s->roots.size(); ++i) Walk(s->roots[i]->gameObject(), -1, 1.f, true, b);
  StableSort(b.sprites, b.spritesScratch,
             [](SpriteRenderer* x, SpriteRenderer* y) { return x->sortingOrder < y->sortingOrder; });
  // Order layers, then emit graphics layer by layer keeping hierarchy order inside.
  std::vector<Layer>& L = b.layers;
  std::vector<int>& rank = b.rank;
  rank.resize(L.size());
  {
    std::vector<int>& idx = b.idx;
    idx.resize(L.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    StableSort(idx, b.idxScratch, [&](int x, int y) { return L[size_t(x)].order < L[size_t(y)].order; });
    // Inverts idx, which lists layers in draw order, into each layer's position. Orders {5, 9, 0}
    // give idx {2, 0, 1} and rank {1, 2, 0}.
    for (size_t r = 0; r < idx.size(); ++r) rank[size_t(idx[r])] = int(r);
  }
  // Comparing ranks instead of sortingOrder keeps two layers of equal order apart; otherwise
  // graphics of an outer canvas and a nested overriding one could interleave.
  StableSort(b.tagged, b.taggedScratch,
             [&](auto& x, auto& y) { return rank[size_t(x.first)] < rank[size_t(y.first)]; });
  for (auto& t : b.tagged) b.items.push_back(t.second);
}

void UiOrder::KeepRoom() {
  Buffers& b = B();
  auto room = [](auto& v) {
    // The target lies above the threshold, so small growth does not reallocate each time: 10 items
    // with capacity 20 reserve 36, which then suffices up to 14 items.
    if (v.capacity() < 2 * v.size() + 8) v.reserve(2 * v.size() + 16);
  };
  // The scratch lists need room as well, since StableSort may swap their storage with the main
  // list.
  room(b.sprites), room(b.spritesScratch), room(b.particles), room(b.items), room(b.tagged);
  room(b.taggedScratch), room(b.layers), room(b.idx), room(b.idxScratch), room(b.rank);
}

const std::vector<SpriteRenderer*>& UiOrder::WorldSprites() { return B().sprites; }
const std::vector<ParticleSystem*>& UiOrder::Particles() { return B().particles; }
const std::vector<CanvasItem>& UiOrder::CanvasItems() { return B().items; }

}  // namespace ze
