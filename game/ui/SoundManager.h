#pragma once
// The game's short sound effects on one audio source that survives scene changes:
// each effect replaces the one playing, at the effects volume (some at 6.5 times
// it, capped at full). PlaySound / PlayLoopSound play a clip on a source of a given
// object instead, so cooking noises overlap the effects; each object keeps one
// source for each form, reused by later calls.
#include <string_view>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"

namespace ze {

class AudioSource;
class GameObject;

class SoundManager : public Component {
 public:
  Ref<AudioSource> audio;
  AudioClip sound_tap_food{"Sound/tap_food"};
  AudioClip sound_tapDrink{"Sound/tap_drink"};
  AudioClip sound_button_click{"Sound/button_click"};
  AudioClip sound_button_closed{"Sound/button_closed"};
  AudioClip sound_cash{"Sound/cash"};
  AudioClip sound_doneDrink{"Sound/done_drink"};
  AudioClip sound_RecycleBin{"Sound/recycle_bin"};
  AudioClip sound_meat{"Sound/meat"};
  AudioClip sound_cheese{"Sound/cheese"};
  AudioClip sound_salad{"Sound/salad"};
  AudioClip sound_tomato{"Sound/tomato"};
  AudioClip sound_materialOther{"Sound/material_other"};
  AudioClip sound_iap{"Sound/iap"};
  AudioClip sound_buyTime{"Sound/buy_time"};
  AudioClip sound_clickCoin{"Sound/click_coin"};
  AudioClip sound_dish{"Sound/dish"};
  AudioClip sound_circleTutorial{"Sound/circle_tutorial"};
  AudioClip sound_button_play{"Sound/button_play"};
  AudioClip soundCollectGem{"Sound/collect_gem"};
  AudioClip sound_tapbreak{"Sound/tap_break"};
  AudioClip sound_tapKetchup{"Sound/tap_ketchup"};
  AudioClip sound_Open_BoxIAP{"Sound/open_box_iap"};
  AudioClip sound_Completed_IAP{"Sound/completed_iap"};
  AudioClip sound_tap_boost{"Sound/tap_boost"};

  static constexpr float kLoud = 6.5f;
  static constexpr const char* kTemplate = "Prefab/SoundManager";

  // The one manager: the known one, else one found in the scene, else a copy of
  // kTemplate (or a bare object when the template is missing); kept across scenes.
  static SoundManager* instance();

  void Sound_TapFood();
  void SoundFoodClick();
  void SoundDrinkClick();
  void Sound_Meat();
  void Sound_Cheese();
  void Sound_Salad();
  void Sound_Tomato();
  void Sound_Dish();
  void Sound_dinkDone();
  void Sound_TapBreak();
  void Sound_TapKetchup();
  void Sound_cash();
  void Sound_ClickCoin();
  void Sound_CollectGem();
  void SoundButtonClick();
  void SoundButtonClosed();
  void Sound_ButtonPlay();
  void SoundBoostClick();
  void Sound_BuyIAP();
  void Sound_OpenBoxIAP();
  void Sound_Complete_IAP();
  void Sound_BuyTime();
  void Sound_CircleTutorial();
  // The bin clip 0.5 s later.
  void SoundRecycleBin();
  // Runs the effect operation of that name ("SoundButtonClick"); false when there is none.
  bool PlayNamed(std::string_view operation);
  // Opens every effect's clip now (a level calls it as it starts), not at its first sound.
  void PreloadClips() const;

  // Once, on the target's one-shot source.
  static void PlaySound(GameObject* target, std::string_view path);
  // Looping, on the target's loop source, until StopLoopSound.
  static void PlayLoopSound(GameObject* target, std::string_view path);
  static void StopLoopSound(GameObject* target);

  void Awake() override;
  void Start() override;

 private:
  void Play(const AudioClip& clip, float volume);
  static inline Ref<SoundManager> current_;
};

}  // namespace ze
