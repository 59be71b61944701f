// The sushi kitchen's clock table: the rice cooker and the soup machine hand over to their
// finishing components; a tea cup is a glass whose brewing ends with it.
#include "game/kitchen/TimeCooking4.h"

#include "engine/media/AudioSource.h"
#include "game/core/GameSetting.h"
#include "game/flow/TutorialRes4.h"
#include "game/kitchen/DragButton4.h"
#include "game/kitchen/SushiMachines.h"
#include "game/play/GameManage.h"

namespace ze {

namespace {
using S = GameSetting;
using L = SlotLine;
// SetStep is reached through a plain function so that its address can go into the clock table.
void SetTutorialStep(int n) { TutorialRes4::SetStep(n); }

// Looks for the finishing component on the object that carries the station's skeletonAnim. The
// result is null when the station is not a DragButton4, has no skeletonAnim or lacks the
// component, so each caller tests it.
template <class Finisher>
Finisher* MachineOf(CookingClock& c) {
  auto* st = dynamic_cast<DragButton4*>(c.GetStation());
  return st && st->skeletonAnim ? st->skeletonAnim->GetComponent<Finisher>() : nullptr;
}
// With a CookRice present the clock writes nothing itself and leaves the finish to DoneCookRice.
// Only without one does it write the round pan line directly.
void RiceDone(CookingClock& c) {
  kitchen::Play(Sfx::DinkDone);
  if (CookRice* r = MachineOf<CookRice>(c)) r->DoneCookRice();
  else if (GameManage* gm = c.GetGameManage()) kitchen::Write(*gm, L::RoundPan, 0, 0);
}
// Unlike the rice, the soup writes its line, sets isDone and pauses its sound whether or not a
// CookSoup exists, and does so before DoneCookSoup runs.
void SoupDone(CookingClock& c) {
  kitchen::Play(Sfx::DinkDone);
  if (GameManage* gm = c.GetGameManage()) kitchen::Write(*gm, L::Machine, 0, 0);
  c.isDone = true;
  if (AudioSource* a = c.audio.get()) a->Pause();
  if (CookSoup* s = MachineOf<CookSoup>(c)) s->DoneCookSoup();
}
// The table passes a plain CookingClock, so the cast is needed to reach cookTeaControl. A clock
// without one does nothing here.
void TeaDone(CookingClock& c) {
  if (auto* t = dynamic_cast<TimeCooking4*>(&c); t && t->cookTeaControl) t->cookTeaControl->DoneCookTea();
}
ClockKind Handover(int option, void (*finish)(CookingClock&)) {
  ClockKind k;
  k.option = option;
  k.role = ClockKind::Handover;
  k.finish = finish;
  return k;
}
ClockKind TeaCup() {
  ClockKind k;
  k.option = TimeCooking4::Tea;
  k.role = ClockKind::Drink;
  k.finish = &TeaDone;
  return k;
}
}  // namespace

const ClockTable& TimeCooking4::Table() {
  static const ClockTable t{
      "Restaurant4/Up",
      {Handover(Sushi, &RiceDone), Handover(Soup, &SoupDone), TeaCup()},
      35, "tea", &S::TeaUp, -1, -1,
      0, "", nullptr,
      &TutorialRes4::isTutorial, &SetTutorialStep, &TutorialRes4::CurrentStep,
      false, true, nullptr, false, false, true, true, false,
  };
  return t;
}

}  // namespace ze
