/*
 * The volume is read once in Start, so a later change of the setting does not reach an effect
 * already playing.
 */
#include "game/ui/EffectUpgrade.h"

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

void EffectUpgrade::Start() {
  if (AudioSource* a = GetComponent<AudioSource>()) a->set_volume(SettingSoundMusic::volumSound);
  GameObject::Destroy(gameObject(), kLife);
}

}  // namespace ze
