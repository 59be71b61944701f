/*
 * Watch keeps one watcher at most, and Update polls the opener until it stops running or kPatience
 * is up.
 */
#include "game/online/LinkWatch.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/SceneLoading.h"
#include "platform/LinkOpener.h"

namespace ze {

void LinkWatch::Watch() {
  if (LinkWatch* w = current_.get()) {
    // A newer link takes over the running watcher with the full patience again.
    w->waited_ = 0;
    return;
  }
  GameObject* obj = GameObject::Create("LinkWatch");
  GameObject::DontDestroyOnLoad(obj);
  current_ = obj->AddComponent<LinkWatch>();
}

void LinkWatch::Update() {
  waited_ += Time::unscaledDeltaTime;
  const LinkOpener::Outcome o = LinkOpener::LastOutcome();
  if (o == LinkOpener::Outcome::Running && waited_ < kPatience) return;
  if (o == LinkOpener::Outcome::Failed) ShowNotice("LinkFailed");
  // Cleared here so that a later Watch makes a new watcher.
  current_ = nullptr;
  GameObject::Destroy(gameObject());
}

}  // namespace ze
