/*
 * Schedules the hide through a reference tested when it fires, and sets the volume only where an
 * audio source exists.
 */
#include "game/ui/StopEffect.h"

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

void StopEffect::OnEnable() {
  Ref<GameObject> obj(gameObject());
  Invoke("Hide", kLife, [obj] {
    if (obj) obj->SetActive(false);
  });
  if (AudioSource* a = GetComponent<AudioSource>()) a->set_volume(SettingSoundMusic::volumSound);
}

}  // namespace ze
