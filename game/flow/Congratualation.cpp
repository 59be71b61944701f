/*
 * Compares the current level number with a table of last levels and, on a match, shows the panel
 * at the same index and records it. A level outside the table shows no panel and writes no key.
 */
#include "game/flow/Congratualation.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/play/GameManage.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

void Congratualation::Start() {
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::volumSound);
  static constexpr int lasts[6] = {30, 70, 110, 160, 220, 280};
  const Ref<GameObject>* panels[6] = {&CongratRes1, &CongratRest2, &CongratRest3,
                                      &CongratRest4, &CongratRest5, &CongratRest6};
  // The index ties level, panel and key together, so both arrays must keep the same order: level
  // 70 is i = 1, which shows CongratRest2 and writes is_show_congrastRes2.
  for (int i = 0; i < 6; ++i)
    if (GameSetting::Num_Levels == lasts[i]) {
      if (GameObject* p = panels[i]->get()) p->SetActive(true);
      PlayerPrefs::SetInt("is_show_congrastRes" + std::to_string(i + 1), 1);
    }
}

void Congratualation::btn_great() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  Ref<GameObject> self(gameObject());
  Tweens::Scale(transform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetUnscaled().OnComplete([self] {
    if (self) self->SetActive(false);
  });
  // Either result screen may be missing, or exist while hidden, so both the reference and
  // activeInHierarchy are tested. backToMap does not wait for the 0.2 s shrink.
  const bool resultUp = (GameWin::intance && GameWin::intance->gameObject()->activeInHierarchy()) ||
                        (GameLost::intance && GameLost::intance->gameObject()->activeInHierarchy());
  if (resultUp)
    if (GameManage* gm = GameManage::instance.get()) gm->backToMap();
}

}  // namespace ze
