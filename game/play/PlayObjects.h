#pragma once
// Small steps on scene objects that many level-play components take.
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/ui/Image.h"

namespace ze {

// Shows or hides an object that may be gone.
inline void SetShown(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// The sprite of the object's image, when it has one.
inline void SetObjectSprite(GameObject* g, const Sprite& s) {
  if (!g) return;
  if (auto* img = g->GetComponent<Image>()) img->sprite = s;
}
inline void SetObjectSprite(GameObject* g, std::string_view path) {
  if (!g) return;
  if (auto* img = g->GetComponent<Image>()) img->sprite.Set(path);
}

}  // namespace ze
