/*
 * Muting and unmuting write -80 or 0 dB to the mixer parameter. The holder enabled last becomes
 * the instance, and it persists across scenes.
 */
#include "game/ui/Immortal.h"

#include "engine/audio/AudioDevice.h"
#include "engine/object/GameObject.h"

namespace ze {

void Immortal::MuteSound() { AudioDevice::Get().SetMixerParameter(_audioMixed, kMuted); }

void Immortal::UnmuteSound() { AudioDevice::Get().SetMixerParameter(_audioMixed, kFull); }

void Immortal::OnEnable() {
  UnmuteSound();
  instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
}

}  // namespace ze
