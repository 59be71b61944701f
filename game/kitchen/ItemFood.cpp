/*
 * Runs the sushi mat, from laying ingredients to rolling, plating or binning. The mat's content is
 * one state number, an index into kSets, and Add moves it to the state of the enlarged set. Press
 * starts the roll when the state makes a sushi, Update times it, and EndRoll marks it done so that
 * the next press can plate it. Plating and binning both end in ResetTableSushi, which empties the
 * mat. The roll timer, isRunAnimation and isDone together decide which taps count.
 */
#include "game/kitchen/ItemFood.h"

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialRes4.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/play/TopBar.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
using I = ItemFood;
// The ingredient sets of states 0..21; each set appears once.
constexpr int kSets[22] = {
    0,                          I::Seaweed,
    I::Rice,                    I::Rice | I::Seaweed,
    I::Rice | I::Tuna,          I::Rice | I::Seaweed | I::Tuna,
    I::Rice | I::Salmon,        I::Rice | I::Seaweed | I::Salmon,
    I::Rice | I::Avocado,       I::Rice | I::Seaweed | I::Avocado,
    I::Rice | I::Avocado | I::Tuna, I::Rice | I::Seaweed | I::Avocado | I::Salmon,
    I::Tuna,                    I::Seaweed | I::Tuna,
    I::Salmon,                  I::Seaweed | I::Salmon,
    I::Avocado,                 I::Seaweed | I::Avocado,
    I::Avocado | I::Tuna,       I::Avocado | I::Salmon,
    I::Seaweed | I::Avocado | I::Salmon, I::Rice | I::Avocado | I::Salmon,
};
bool TutorialRuns() { return TutorialRes4::isTutorial; }
}  // namespace

// Finds the state whose set is the old one plus the ingredient. From state 2 (rice), seaweed gives
// 3; salmon on state 4 (rice and tuna) gives -1, as no entry holds all three, and so does an
// ingredient already there.
int ItemFood::AddIngredient(int from, int ingredient) {
  if (from < 0 || from > 21) return -1;
  const int set = kSets[from];
  if (set & ingredient) return -1;
  for (int s = 0; s < 22; ++s)
    if (kSets[s] == (set | ingredient)) return s;
  return -1;
}

PathText ItemFood::StatePicture(int s) {
  return s == 0 ? PathText::Of("Restaurant4/mat") : PathText::Of("Restaurant4/mat-", s);
}

GameManage* ItemFood::GetGameManage() { return GameManage::Find(gameManage_); }

void ItemFood::Start() {
  // An object of this name neither becomes the shared instance nor lays out rice.
  if (gameObject()->name() == "hand") return;
  intance = this;
  LayOutRice();
  // The mat's rolling set is read now, not at the first roll.
  if (Animator* a = animate.get()) a->PrepareSet(controllerAnim);
}

void ItemFood::LayOutRice() {
  static const Vector3 kOne[1] = {{-185, -172, 0}};
  static const Vector3 kTwo[2] = {{-201, -161, 0}, {-172, -176, 0}};
  static const Vector3 kThree[3] = {{-201, -161, 0}, {-162, -168, 0}, {-197, -180, 0}};
  const int level = S::PanSushiUp <= 1 ? 1 : S::PanSushiUp == 2 ? 2 : 3;
  const Vector3* at = level == 1 ? kOne : level == 2 ? kTwo : kThree;
  for (int i = 0; i < level && i < int(riceCook.size()); ++i)
    if (GameObject* g = riceCook[size_t(i)].get()) g->transform()->set_localPosition(at[i]);
}

void ItemFood::Update() {
  _tapTimer += Time::deltaTime;
  // A negative time means no roll is running. The tap timer above must advance regardless, as it
  // measures the gap between presses.
  if (rollTime_ < 0) return;
  rollTime_ += Time::deltaTime;
  // Until this moment a press still gets through and can restart the roll or, as a double tap, bin
  // it; afterwards Press ignores it.
  if (rollTime_ >= kLockAfter) isRunAnimation = true;
  if (rollTime_ >= kRollSeconds) EndRoll();
}

// The enabled animator covers the start of a roll, before isRunAnimation is set, so no ingredient
// can change the state under it.
bool ItemFood::Busy() const { return isDone || isRunAnimation || (animate && animate->enabled()); }

bool ItemFood::Add(int ingredient) {
  if (Busy()) return false;
  const int next = AddIngredient(state, ingredient);
  if (next < 0) return false;
  SetState(next);
  return true;
}

void ItemFood::SetState(int s) {
  state = s;
  if (image) image->sprite.Set(StatePicture(s));
}

void ItemFood::Press() {
  if (isRunAnimation || state == 0) return;
  // Starting a roll does not return, so the same press also counts towards a double tap. A
  // finished sushi that finds no plate goes on to DoubleTapTest too, which leaves it alone.
  if (SushiOf(state) && !isDone) StartRoll();
  else if (SushiOf(state) && PlateSushi()) return;
  DoubleTapTest();
}

void ItemFood::StartRoll() {
  rollTime_ = 0;
  if (Animator* a = animate.get()) {
    a->UseSet(controllerAnim);
    a->set_enabled(true);
    a->SetTrigger("sushi" + std::to_string(SushiOf(state)));
  }
}

void ItemFood::EndRoll() {
  rollTime_ = -1;
  isRunAnimation = false;
  if (Animator* a = animate.get()) a->set_enabled(false);
  transform()->set_localScale({1, 1, 1});
  // Only a mat that still holds its sushi is rolled.
  if (!SushiOf(state)) return;
  isDone = true;
  if (TutorialRuns()) TutorialRes4::SetStep(7);
}

bool ItemFood::PlateSushi() {
  GameManage* gm = GetGameManage();
  if (!gm) return false;
  // Read before ResetTableSushi sets the state to 0, since the picture and the food id both need
  // it.
  const int n = SushiOf(state);
  // Plate contents that can take a sushi; entry k becomes 2 + k, so an empty plate (1) turns to 2
  // and a 7 to 4.
  static const int kFrom[4] = {1, 6, 7, 8};
  const int count = kitchen::SlotCount(*gm, L::DishA);
  for (int i = 0; i < count; ++i) {
    const std::optional<int> plate = kitchen::Read(*gm, L::DishA, i);
    for (int k = 0; k < 4; ++k) {
      if (plate != std::optional<int>(kFrom[k])) continue;
      kitchen::Write(*gm, L::DishA, i, 2 + k);
      if (ServingSlot* slot = kitchen::SlotServing(*gm, L::DishA, i)) {
        if (GameObject* sushi = slot->sushi.get()) {
          sushi->SetActive(true);
          if (auto* img = sushi->GetComponent<Image>()) img->sprite.Set(PathText::Of("Restaurant4/Up1/sushi-", n));
        }
        // Sushi 3 on a plate that held 6 (k = 1) gives id 11, on an empty plate just 3.
        slot->idFood = n + 8 * k;
      }
      // The lesson goes on once a sushi lies on an empty plate, whichever press plated it.
      const bool lesson = k == 0;
      ResetTableSushi();
      kitchen::Play(Sfx::TapFood);
      if (Image* pic = kitchen::SlotPicture(*gm, L::DishA, i)) kitchen::Pop(pic->gameObject());
      if (lesson && TutorialRuns()) TutorialRes4::SetStep(8);
      return true;
    }
  }
  return false;
}

void ItemFood::DoubleTapTest() {
  if (isDone) return;
  // A late tap only restarts the clock; the mat is binned by a second one within kDoubleTap
  // seconds of it.
  if (_tapTimer > kDoubleTap) {
    _tapTimer = 0;
    return;
  }
  // At this lesson step the double tap just moves the lesson on: the mat keeps its content and the
  // level cannot be lost.
  if (TutorialRuns() && TutorialRes4::CurrentStep == 9) return TutorialRes4::SetStep(10);
  ResetTableSushi();
  if (GameManage* gm = GetGameManage()) gm->RecycleBinAnim();
  if (kitchen::BinLoses(S::isFinish)) {
    GameLost::errorPlay = true;
    if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
  }
}

void ItemFood::ResetTableSushi() {
  // Stops the timer as well, or Update would go on to finish a roll whose sushi is gone.
  rollTime_ = -1;
  isDone = isRunAnimation = false;
  if (Animator* a = animate.get()) {
    a->DropSet();
    a->set_enabled(false);
  }
  SetState(0);
}

}  // namespace ze
