/*
 * Plays effects in two ways: through the manager's own source, where a new effect replaces the
 * last, and through sources kept on a target object. Both read the shared effects volume at the
 * moment a clip starts, and the manager's Start fills that volume from the stored settings. The
 * manager is found or built on the first call to instance, and Awake keeps it the only one. A
 * single macro list produces the effect methods, the preloading and the name table, so a new row
 * there reaches all three.
 */
#include "game/ui/SoundManager.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {

// The sources PlaySound and PlayLoopSound keep on a target object.
class TargetSounds : public Component {
 public:
  // Two slots, so a one-shot does not cut off a loop on the same object.
  Ref<AudioSource> once, looping;
};

AudioSource* SourceOn(GameObject* target, bool loop) {
  TargetSounds* slots = target->GetComponent<TargetSounds>();
  if (!slots) slots = target->AddComponent<TargetSounds>();
  // A reference into the component, so a source created below is remembered for later calls.
  Ref<AudioSource>& slot = loop ? slots->looping : slots->once;
  if (!slot) slot = target->AddComponent<AudioSource>();
  return slot.get();
}

void PlayOn(GameObject* target, std::string_view path, bool loop) {
  if (!target || !target->IsAlive()) return;
  AudioSource* src = SourceOn(target, loop);
  src->clip = AudioClip{std::string(path)};
  src->loop = loop;
  // Read at each start; nothing here adjusts a loop that is already running.
  src->set_volume(SettingSoundMusic::volumSound);
  src->Play();
}

}  // namespace

SoundManager* SoundManager::instance() {
  if (SoundManager* m = current_.get()) return m;
  SoundManager* found = GameObject::FindObjectOfType<SoundManager>(true);
  if (!found) {
    GameObject* obj = nullptr;
    if (const Template* tpl = Resources::LoadTemplate(kTemplate)) obj = GameObject::Instantiate(tpl);
    if (obj) found = obj->GetComponent<SoundManager>();
    // Also reached when the template's copy carries no manager; that copy is destroyed before a
    // bare object takes its place.
    if (!found) {
      if (obj) GameObject::Destroy(obj);
      obj = GameObject::Create("SoundManager");
      // Added before the manager so that Awake finds this source instead of adding another.
      obj->AddComponent<AudioSource>();
      found = obj->AddComponent<SoundManager>();
    }
  }
  current_ = found;
  GameObject::DontDestroyOnLoad(found->gameObject());
  return found;
}

void SoundManager::Awake() {
  // A second manager, such as one placed in a newly loaded scene, removes its own object and
  // leaves the first in charge.
  if (SoundManager* m = current_.get(); m && m != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  current_ = this;
  GameObject::DontDestroyOnLoad(gameObject());
  if (!audio) audio = GetComponent<AudioSource>();
  if (!audio) audio = gameObject()->AddComponent<AudioSource>();
}

void SoundManager::Start() { SettingSoundMusic::LoadStoredVolumes(); }

void SoundManager::Play(const AudioClip& clip, float volume) {
  if (!audio) audio = gameObject()->AddComponent<AudioSource>();
  AudioSource* src = audio.get();
  src->clip = clip;
  src->loop = false;
  // At full level a loud effect asks for 0.8 x 6.5 = 5.2 and is capped at 1; at level 0.1 it gets
  // 0.08 x 6.5 = 0.52, below the cap.
  src->set_volume(std::min(volume, 1.0f));
  src->Play();
}

// Every effect operation: its name, clip and volume factor.
#define ZE_SOUND_EFFECTS(X) \
  X(Sound_TapFood, sound_materialOther, 1) \
  X(SoundFoodClick, sound_tap_food, 1) \
  X(SoundDrinkClick, sound_tapDrink, 1) \
  X(Sound_Meat, sound_meat, 1) \
  X(Sound_Cheese, sound_cheese, 1) \
  X(Sound_Salad, sound_salad, 1) \
  X(Sound_Tomato, sound_tomato, 1) \
  X(Sound_Dish, sound_dish, 1) \
  X(Sound_dinkDone, sound_doneDrink, 1) \
  X(Sound_TapBreak, sound_tapbreak, kLoud) \
  X(Sound_TapKetchup, sound_tapKetchup, kLoud) \
  X(Sound_cash, sound_cash, 1) \
  X(Sound_ClickCoin, sound_clickCoin, 1) \
  X(Sound_CollectGem, soundCollectGem, kLoud) \
  X(SoundButtonClick, sound_button_click, 1) \
  X(SoundButtonClosed, sound_button_closed, 1) \
  X(Sound_ButtonPlay, sound_button_play, 1) \
  X(SoundBoostClick, sound_tap_boost, 1) \
  X(Sound_BuyIAP, sound_iap, 1) \
  X(Sound_OpenBoxIAP, sound_Open_BoxIAP, kLoud) \
  X(Sound_Complete_IAP, sound_Completed_IAP, kLoud) \
  X(Sound_BuyTime, sound_buyTime, 1) \
  X(Sound_CircleTutorial, sound_circleTutorial, 1)

// Each row becomes one method, which reads the volume when called, so a slider change counts from
// the next effect on.
#define ZE_DEFINE_EFFECT(Name, Clip, Factor) \
  void SoundManager::Name() { Play(Clip, SettingSoundMusic::volumSound * (Factor)); }
ZE_SOUND_EFFECTS(ZE_DEFINE_EFFECT)
#undef ZE_DEFINE_EFFECT

void SoundManager::PreloadClips() const {
// The bin clip is not in the list, because its method is delayed and written by hand, so it is
// preloaded separately.
#define ZE_PRELOAD_EFFECT(Name, Clip, Factor) AudioSource::Preload(Clip);
  ZE_SOUND_EFFECTS(ZE_PRELOAD_EFFECT)
#undef ZE_PRELOAD_EFFECT
  AudioSource::Preload(sound_RecycleBin);
}

bool SoundManager::PlayNamed(std::string_view operation) {
  using Op = void (SoundManager::*)();
// The method's own name becomes the lookup text, so renaming a row also changes what PlayNamed
// accepts. Matching is exact, including case.
#define ZE_NAME_EFFECT(Name, Clip, Factor) {#Name, &SoundManager::Name},
  static const std::pair<std::string_view, Op> kOps[] = {
      ZE_SOUND_EFFECTS(ZE_NAME_EFFECT){"SoundRecycleBin", &SoundManager::SoundRecycleBin}};
#undef ZE_NAME_EFFECT
  for (auto& [name, op] : kOps)
    if (name == operation) {
      (this->*op)();
      return true;
    }
  return false;
}

void SoundManager::SoundRecycleBin() {
  Ref<SoundManager> self(this);
  Invoke("SoundRecycleBin", 0.5f, [self] {
    // Clip and volume are taken when the delay ends, and nothing plays if the manager has gone by
    // then.
    if (SoundManager* m = self.get()) m->Play(m->sound_RecycleBin, SettingSoundMusic::volumSound);
  });
}

void SoundManager::PlaySound(GameObject* target, std::string_view path) { PlayOn(target, path, false); }

void SoundManager::PlayLoopSound(GameObject* target, std::string_view path) { PlayOn(target, path, true); }

// Only the loop slot is stopped, and its source stays for reuse; a target that never played
// anything gets no component added.
void SoundManager::StopLoopSound(GameObject* target) {
  if (!target || !target->IsAlive()) return;
  if (TargetSounds* slots = target->GetComponent<TargetSounds>())
    if (AudioSource* src = slots->looping.get()) src->Stop();
}

}  // namespace ze
