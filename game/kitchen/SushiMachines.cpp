/*
 * Each machine starts a looping clip when its object is enabled and hands out its product when its
 * Done method is called. That method updates the kitchen's slots or the serving slot, then stops
 * the clip and hides the machine object, so the next enable starts a new round. GameSetting levels
 * choose the clips and the number of portions.
 */
#include "game/kitchen/SushiMachines.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes4.h"
#include "game/kitchen/ItemFood.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
using std::to_string;
constexpr int kSoupDish = 33, kTeaDish = 35;

void Play(const Ref<SkeletonAnimation>& s, const std::string& clip, float scale) {
  if (SkeletonAnimation* a = s.get()) {
    a->timeScale = scale;
    a->SetAnimation(0, clip, true);
  }
}
// The clip is cleared and the machine's animation object hidden.
void Stop(const Ref<SkeletonAnimation>& s, GameObject* holder) {
  if (SkeletonAnimation* a = s.get()) a->SetAnimation(0, "", false);
  if (holder) holder->SetActive(false);
}
// With the booster, tea at level 2 plays at 0.8 * 2 = 1.6.
float Fast(float scale) { return GameData::fastCookActive ? scale * 2 : scale; }
}  // namespace

// Level 0 becomes 1 and level 5 becomes 3, so a clip name and a portion count always exist.
int MachineLevel(int level) { return std::clamp(level, 1, 3); }

void CookRice::OnEnable() { Play(skeleton, "rise_" + to_string(MachineLevel(S::PanSushiUp)), Fast(1)); }

void CookRice::DoneCookRice() {
  const int level = MachineLevel(S::PanSushiUp);
  // Level 2 shows the first two portions; a shorter list ends the loop early.
  if (ItemFood* mat = ItemFood::intance.get())
    for (int i = 0; i < level && i < int(mat->riceCook.size()); ++i)
      if (GameObject* portion = mat->riceCook[size_t(i)].get()) portion->SetActive(true);
  if (GameManage* gm = GameManage::instance.get()) kitchen::Write(*gm, L::RoundPan, 0, 0);
  if (TutorialRes4::isTutorial && TutorialRes4::instance && S::Num_Levels == 111) TutorialRes4::SetStep(3);
  Stop(skeleton, gameObject());
}

void CookSoup::OnEnable() { Play(skeleton, "supe_" + to_string(MachineLevel(S::PanSoupUp)), Fast(1)); }

void CookSoup::DoneCookSoup() {
  const int bowls = MachineLevel(S::PanSoupUp);
  if (GameManage* gm = GameManage::instance.get()) {
    for (int i = 0; i < bowls; ++i) {
      // Passes over bowls already filled as well as slots that yield no value, so waiting soup is
      // not served anew.
      if (kitchen::Read(*gm, L::Tray, i) != std::optional<int>(0)) continue;
      GameObject* bowl = kitchen::SlotObject(*gm, L::Tray, i);
      if (!bowl) continue;
      kitchen::Write(*gm, L::Tray, i, 1);
      // Activation comes before the picture: on a bowl with SoupControl, enabling writes the level
      // 1 picture, which would otherwise replace the upgraded one.
      bowl->SetActive(true);
      if (auto* img = bowl->GetComponent<Image>()) img->sprite.Set(PathText::Of("Restaurant4/Up", S::PanSoupUp, "/soup-1"));
      if (auto* s = bowl->GetComponent<ServingSlot>()) s->idFood = kSoupDish;
      kitchen::Pop(bowl, Vector3{1.15f, 1.1f, 1});
    }
    // The machine is released even if no bowl was empty.
    kitchen::Write(*gm, L::Machine, 0, 0);
  }
  Stop(skeleton, gameObject());
}

void CookTea::OnEnable() {
  if (AudioSource* a = audio.get()) {
    a->set_volume(SettingSoundMusic::volumSound);
    a->Play();
  }
  static const float kScale[3] = {0.9f, 0.8f, 0.7f};
  // The range test guards the array index; unlike rice and soup, a level outside 1..3 plays no
  // clip.
  if (S::TeaMachineUp >= 1 && S::TeaMachineUp <= 3)
    Play(skeleton, "tea" + to_string(S::TeaMachineUp), Fast(kScale[S::TeaMachineUp - 1]));
  if (imageTea) imageTea->gameObject()->SetActive(false);
  if (teaLed) teaLed->SetActive(true);
}

// The cup's clock has made it servable (dish 35, the full cup's picture, the done sound);
// the brewing itself ends here.
void CookTea::DoneCookTea() {
  if (imageTea) imageTea->gameObject()->SetActive(true);
  if (ServingSlot* s = dragOrder.get()) s->idFood = kTeaDish;
  if (imageCup) imageCup->sprite.Set(PathText::Of("Restaurant4/Up", S::TeaUp, "/tea"));
  if (teaLed) teaLed->SetActive(false);
  Stop(skeleton, gameObject());
}

void SoupControl::OnEnable() {
  // Starts from the level 1 picture whatever the upgrade; DoneCookSoup then sets the current one.
  if (imageSoup) imageSoup->sprite.Set("Restaurant4/Up1/soup-1");
  if (auto* s = GetComponent<ServingSlot>()) s->idFood = kSoupDish;
}

}  // namespace ze
