#include "game/core/SceneLoading.h"

#include <cstdio>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingAnimation.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/TranslateUtilities.h"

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

GameObject* ShowNotice(std::string_view key, std::string_view text) {
  const Vector3 one{1, 1, 1};
  GameObject* g = ShowUnderCanvas("Prefab/CommingSoon", {0, 0, 0}, &one, "Notice");
  if (!g) return nullptr;
  if (Transform* t = g->transform()->Find("Panel/Text"))
    if (auto* label = t->gameObject()->GetComponent<TranslateUtilities>()) {
      label->keyTranslate = text.empty() ? std::string(key) : std::string();
      label->SetFont();
      if (!text.empty())
        if (Text* shown = label->label()) shown->text = std::string(text);
    }
  g->SetActive(true);
  return g;
}

void ShowRestoreNotice() {
  auto taken = PlayerPrefs::RestoredFromBackup();
  if (!taken) return;
  const DateTime d = DateTime::FromTimePoint(*taken);
  char when[32];
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", d.year, d.month, d.day, d.hour, d.minute);
  std::string text = LanguageManager::GetText("ProgressRestored");
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, when);
  if (ShowNotice("ProgressRestored", text)) PlayerPrefs::ForgetRestore();
}

namespace {

bool changeRunning = false;
constexpr int kMapScene = 2;  // where a failed change falls back to

// Clears the running mark however the routine ends: done, or dropped with its scene.
struct ChangeMark {
  ChangeMark() { changeRunning = true; }
  ~ChangeMark() { changeRunning = false; }
};

// The overlay goes above the screen's other widgets; a scene without a "Canvas" gets it
// as a root of its own.
GameObject* ShowOverlay() {
  if (GameObject::Find("Canvas")) {
    const Vector3 one{1, 1, 1};
    return ShowUnderCanvas("Prefab/loading", {0, 0, 0}, &one);
  }
  const Template* tpl = Resources::LoadTemplate("Prefab/loading");
  return tpl ? GameObject::Instantiate(tpl, nullptr) : nullptr;
}

}  // namespace

bool SceneChangeRunning() { return changeRunning; }

Routine LoadSceneWithOverlay(int delay, int buildIndex, std::function<void()> onStay) {
  if (changeRunning) {
    Log::Info("scene change to " + std::to_string(buildIndex) + " ignored: another one is running");
    if (onStay) onStay();
    co_return;
  }
  ChangeMark mark;
  Ref<GameObject> overlayRef(ShowOverlay());
  // Even without a wait the load begins on the next frame, after the overlay showed.
  if (delay > 0)
    co_await WaitForSeconds{float(delay)};
  else
    co_await NextFrame{};
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(buildIndex);
  if (GameObject* o = overlayRef.get())
    if (auto* anim = o->GetComponentInChildren<LoadingAnimation>(true)) {
      op->allowSceneActivation = false;
      anim->async = op;
    }
  co_await op;
  if (!op->failed()) co_return;
  // Still in the old scene: nothing may keep waiting on a change that will not come.
  if (GameObject* o = overlayRef.get()) GameObject::Destroy(o);
  Log::Error("scene \"" + op->sceneName() + "\" (build index " + std::to_string(buildIndex) + ") failed to load");
  if (buildIndex != kMapScene) {
    std::shared_ptr<AsyncOperation> map = SceneManager::LoadSceneAsync(kMapScene);
    co_await map;
    if (!map->failed()) co_return;
    Log::Error("the world map failed to load too; staying on the current screen");
  }
  ShowNotice("SceneLoadFailed");
  if (onStay) onStay();
}

}  // namespace ze
