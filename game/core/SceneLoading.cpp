#include "game/core/SceneLoading.h"

#include <string>

#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Log.h"
#include "game/flow/LoadingAnimation.h"

namespace ze {

GameObject* ShowUnderCanvas(std::string_view path, Vector3 position, const Vector3* scale, const char* name) {
  GameObject* canvas = GameObject::Find("Canvas");
  const Template* tpl = Resources::LoadTemplate(path);
  if (!canvas || !tpl) {
    Log::Warning("not shown: " + std::string(path) + (canvas ? " (no template)" : " (no Canvas)"));
    return nullptr;
  }
  GameObject* g = GameObject::Instantiate(tpl, canvas->transform());
  if (!g) return nullptr;
  g->transform()->set_localPosition(position);
  if (scale) g->transform()->set_localScale(*scale);
  if (name) g->set_name(name);
  return g;
}

Routine LoadSceneWithOverlay(int delay, int buildIndex) {
  const Vector3 one{1, 1, 1};
  GameObject* overlay = ShowUnderCanvas("Prefab/loading", {0, 0, 0}, &one);
  Ref<GameObject> overlayRef(overlay);
  if (delay > 0) co_await WaitForSeconds{float(delay)};
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(buildIndex);
  if (GameObject* o = overlayRef.get())
    if (auto* anim = o->GetComponentInChildren<LoadingAnimation>(true)) {
      op->allowSceneActivation = false;
      anim->async = op;
    }
  co_await op;
}

}  // namespace ze
