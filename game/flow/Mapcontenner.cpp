/*
 * Links the row of restaurant icons to positions on the map. An icon's index gives the first level
 * of its band, MapTargetX turns that level into a content position, and ScrollMap moves there
 * through MapDrag so that its limits and node updates apply. Buttons are switched off while the
 * map scrolls and icons while the row closes, and whatever opens the row or ends a scroll must
 * switch them on again.
 */
#include "game/flow/Mapcontenner.h"

#include <algorithm>
#include <map>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/SceneLoading.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/MapDrag.h"
#include "game/flow/NewRestaurant.h"
#include "game/ui/SoundManager.h"
#include "game/ui/WhatNew.h"

namespace ze {

namespace {

void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

// x of a map object in the map content's space (a node sits in its band's segment).
float ContentX(const Transform* t, const Transform* content) {
  float x = 0;
  // Adds up local x offsets on the way to the content: a node at 300 in a segment at 2000 gives
  // 2300. Scale and rotation are not taken into account.
  for (; t && t != content; t = t->parent()) x += t->localPosition().x;
  return x;
}

}  // namespace

int Mapcontenner::RestaurantIndex(const std::string& name) {
  static const std::map<std::string, int> names{
      {"Buger", 0}, {"Taco", 1}, {"Donuts", 2}, {"Sushi", 3}, {"Seafood", 4}, {"Pizza", 5}, {"Comingsoon", 6}};
  auto it = names.find(name);
  return it == names.end() ? -1 : it->second;
}

// The upper bounds are inclusive and must agree with the table in FirstLevelOf: 30 is still the
// first band and 31 opens the second. From TOTAL_LEVEL on the answer is Comingsoon.
std::string Mapcontenner::RestaurantName(int n) {
  if (n <= 30) return "Buger";
  if (n <= 70) return "Taco";
  if (n <= 110) return "Donuts";
  if (n <= 160) return "Sushi";
  if (n <= 220) return "Seafood";
  return n < LoadData::TOTAL_LEVEL ? "Pizza" : "Comingsoon";
}

int Mapcontenner::FirstLevelOf(int index) {
  static constexpr int firsts[] = {1, 31, 71, 111, 161, 221, 281};
  return index >= 0 && index < 7 ? firsts[index] : 0;
}

GameObject* Mapcontenner::Map() const {
  if (GridMap) return GridMap.get();
  LoadData* data = LoadData::instance.get();
  return data ? data->grid.get() : nullptr;
}

MapDrag* Mapcontenner::Drag() const {
  if (mapDrag) return mapDrag.get();
  LoadData* data = LoadData::instance.get();
  return data ? data->GetComponent<MapDrag>() : nullptr;
}

void Mapcontenner::Start() {
  Show(icon, false);
  Show(blue, false);
  currentRestaurantName = RestaurantName(GameSetting::Num_Levels);
  PlaceSelectorRow(currentRestaurantName);
}

void Mapcontenner::PlaceSelectorRow(const std::string& name) {
  GameObject* row = grid.get();
  if (!row) return;
  const int i = RestaurantIndex(name);
  float x = 0;
  // A row wider than its panel slides so the current restaurant's icon shows, its ends
  // never inside the panel; a row that fits stays centred.
  const RectTransform* panel = icon ? icon->rectTransform() : nullptr;
  if (i >= 0 && size_t(i) < restaurant.size() && restaurant[size_t(i)] && panel) {
    // The limits start inverted so the first measured icon replaces both. If no icon can be
    // measured, the slack comes out negative and the row stays at x 0.
    float lo = 1e9f, hi = -1e9f;
    for (const Ref<GameObject>& r : restaurant)
      if (const RectTransform* rt = r ? r->rectTransform() : nullptr) {
        lo = std::min(lo, rt->localPosition().x - rt->rect().width / 2);
        hi = std::max(hi, rt->localPosition().x + rt->rect().width / 2);
      }
    // Slack is how far the row may slide to either side. Icons spanning -600 to 600 in a panel 800
    // wide give 200, so an icon at 100 is centred with x = -100, while one at 450 is held at -200.
    const float slack = (hi - lo - panel->rect().width) / 2;
    if (slack > 0) {
      const float mid = (lo + hi) / 2;
      x = std::clamp(-(restaurant[size_t(i)]->transform()->localPosition().x - mid), -slack, slack) - mid;
    }
  }
  Vector3 p = row->transform()->localPosition();
  p.x = x;
  row->transform()->set_localPosition(p);
}

// Returns no value when there is nothing to scroll to: the what's-new icon, missing map data or no
// target object.
std::optional<float> Mapcontenner::MapTargetX(int index) const {
  if (index == kWhatNew) return std::nullopt;
  GameObject* map = Map();
  LoadData* data = LoadData::instance.get();
  if (!map || !data || data->Drag_Level.empty() || !data->Drag_Level[0]) return std::nullopt;
  const Transform* content = map->transform();
  // The map's home: the first level where the map starts.
  MapDrag* drag = Drag();
  const float home = (drag ? drag->maxX : content->localPosition().x) + ContentX(data->Drag_Level[0]->transform(), content);
  const int first = FirstLevelOf(index);
  const Transform* target = nullptr;
  if (first > 0 && first <= int(data->Drag_Level.size()) && data->Drag_Level[size_t(first - 1)])
    target = data->Drag_Level[size_t(first - 1)]->transform();
  else
    target = content->Find("Comingsoon");
  if (!target) return std::nullopt;
  // Brings the target to where level 1 stands when the map is at its start. With maxX 0, level 1
  // at 200 and the target at 4200, the content moves to -4000 before the limits apply.
  const float x = home - ContentX(target, content);
  return drag ? drag->Clamp(x) : x;
}

void Mapcontenner::SetButtonsInteractable(bool on) {
  if (Button* b = showIcon.get()) b->interactable = on;
  if (GameObject* g = blue.get())
    if (Button* b = g->GetComponent<Button>()) b->interactable = on;
  SetIconsInteractable(on);
}

void Mapcontenner::SetIconsInteractable(bool on) {
  for (const Ref<GameObject>& r : restaurant)
    if (Button* b = r ? r->GetComponent<Button>() : nullptr) b->interactable = on;
}

void Mapcontenner::HideRow() {
  Show(blue, false);
  GameObject* row = icon.get();
  if (!row) return;
  // A row on its way out takes no taps.
  SetIconsInteractable(false);
  Ref<GameObject> keep(row);
  // The panel is hidden only after the slide ends, and the reference is tested because the row may
  // be gone by then.
  Tweens::LocalMoveY(row->transform(), closedY, 0.2f).OnComplete([keep] {
    if (keep) keep->SetActive(false);
  });
}

// Buttons stay off for the half second of the scroll so a second tap can't start a competing one.
// The callbacks test their references, as the map may be destroyed during the tween.
void Mapcontenner::ScrollMap(float x) {
  GameObject* map = Map();
  if (!map) return;
  SetButtonsInteractable(false);
  Ref<Mapcontenner> self(this);
  Ref<GameObject> content(map);
  Tweens::Number(this, map->transform()->localPosition().x, x, 0.5f, [self, content](float v) {
    if (!self || !content) return;
    if (MapDrag* drag = self->Drag()) {
      drag->ScrollTo(v);
    } else {
      Vector3 p = content->transform()->localPosition();
      p.x = v;
      content->transform()->set_localPosition(p);
    }
  }).OnComplete([self] {
    if (self) self->SetButtonsInteractable(true);
  });
}

void Mapcontenner::click_btnShowIcon() {
  ClickSound();
  GameObject* row = icon.get();
  if (!row) return;
  if (row->activeSelf()) {
    // The row is set back to the current restaurant as it closes, ready for the next opening.
    PlaceSelectorRow(currentRestaurantName);
    HideRow();
  } else {
    row->SetActive(true);
    // HideRow left the icons without taps, so opening must restore them.
    SetIconsInteractable(true);
    Show(blue, true);
    Tweens::LocalMoveY(row->transform(), openY, 0.2f);
  }
}

void Mapcontenner::clickIcon(int index) {
  HideRow();
  if (index == kWhatNew) {
    btnWhatNewClick();
    WhatNew::isCommingSoon = true;
    const Vector3 one{1, 1, 1};
    ShowUnderCanvas("Prefab/CommingSoon", {0, 0, 0}, &one);
    return;
  }
  ClickSound();
  if (std::optional<float> x = MapTargetX(index)) ScrollMap(*x);
  // Tapping the newest restaurant's icon also retires its announcement button and records that in
  // PlayerPrefs.
  if (index == kNewestRestaurant && btnNewRes && btnNewRes->activeSelf()) {
    PlayerPrefs::SetInt(NewRestaurant::keyNewRes, 1);
    btnNewRes->SetActive(false);
  }
}

void Mapcontenner::ClickButtonNewRes() {
  if (std::optional<float> x = MapTargetX(kNewestRestaurant)) ScrollMap(*x);
  Show(bgBlue, true);
  // The 1.5 second wait outlasts the half-second scroll, so the buttons work again when the row is
  // toggled. A row that is already open would be closed by this call.
  Invoke("NewRestaurantShown", 1.5f, [this] {
    Show(bgBlue, false);
    click_btnShowIcon();
  });
}

void Mapcontenner::btnWhatNewClick() { ClickSound(); }

}  // namespace ze
