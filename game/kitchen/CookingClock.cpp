/*
 * Takes a clock from cooking, through a burn countdown for pan items, to done. OnEnable resets the
 * state, Update adds frame time and draws the gauge, and EndPhase chooses the ending by the role
 * of the table entry that matches the clock's option. Results leave through the station's flags,
 * the slots in GameManage, the dish ids of serving slots and the static game flags. The hooks and
 * finish callbacks let a restaurant add its own work at those points.
 */
#include "game/kitchen/CookingClock.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "engine/anim/Animator.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialNoel.h"
#include "game/kitchen/KitchenStation.h"
#include "game/play/GameManage.h"
#include "game/play/ServingSlot.h"
#include "game/play/TopBar.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {
using S = GameSetting;
namespace k = kitchen;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
}  // namespace

const ClockTable& CookingClock::table() const {
  static const ClockTable none;
  return none;
}

// The first matching entry wins. Null means the option is not in the table: EndPhase then only
// marks the clock done, and the fast-cook booster uses its factor of 0.5.
const ClockKind* CookingClock::kind() const {
  for (const ClockKind& c : table().kinds)
    if (c.option == _foodOption) return &c;
  return nullptr;
}

float CookingClock::fill() const { return fill_; }

KitchenStation* CookingClock::GetStation() {
  if (!station_) station_ = gameObject()->GetComponentInParent<KitchenStation>(true);
  return station_.get();
}

GameManage* CookingClock::GetGameManage() { return GameManage::Find(gameManage_); }

bool CookingClock::TutorialRuns() const { return table().tutorial && *table().tutorial; }

// Set 2, for example, uses the sprites clock2, clock2_empty and clock2_full.
void CookingClock::SetGauge(int set) {
  const std::string base = "clock" + std::to_string(set);
  if (imgClock) imgClock->sprite = {base};
  if (imgClockEmpty) imgClockEmpty->sprite = {base + "_empty"};
  if (imgClockFull) imgClockFull->sprite = {base + "_full"};
}

void CookingClock::OnEnable() {
  isDone = false;
  _timeCount = 0;
  fill_ = 0;
  phase_ = Phase::Cooking;
  StopWarning();
  if (imgClockFull) imgClockFull->fillAmount = 0;
  SetGauge(GameData::fastCookActive ? 3 : 1);
  if (AudioSource* a = audio.get()) {
    const ClockKind* c = kind();
    // Only a drink's sound plays without looping; the others repeat until EndPhase turns the loop
    // off.
    const bool drink = c && c->role == ClockKind::Drink;
    a->clip = sound_cooking;
    a->loop = !drink;
    a->set_volume(drink && table().drinkAtMaxVolume ? SettingSoundMusic::volumSoundMax : SettingSoundMusic::volumSound);
    a->Play();
  }
}

void CookingClock::OnDisable() {
  StopWarning();
  if (AudioSource* a = audio.get()) a->Stop();
}

void CookingClock::StopWarning() {
  warnTween_.Kill();
  warned_ = false;
  if (imgClockFull) imgClockFull->color = kWhite;
  if (GameObject* t = _pulseTarget.get()) {
    Tweens::Kill(t);
    t->transform()->set_localScale({1, 1, 1});
  }
  // The pulse may be killed before PulseDone has run, so the gate is reopened here; otherwise the
  // next countdown could not throb.
  _canPulse = true;
}

void CookingClock::Update() {
  const bool playing = S::_gameState == S::GameState::isPlaying;
  if (AudioSource* a = audio.get())
    playing || (table().soundDuringNoel && TutorialNoel::isTutorial) ? a->UnPause() : a->Pause();
  // This return comes after the sound is handled, so the sound also pauses when the game does.
  if (!playing || TutorialNoel::isTutorial) return;

  const ClockKind* c = kind();
  // The not-burn booster stops a countdown: the item stays cooked.
  if (c && c->role == ClockKind::PanItem && GameData::notFireActive && !isDone && StageDone(*c)) {
    // This catches a booster that becomes active during the countdown; EndPanPhase handles one
    // that is already active when cooking ends.
    Hide();
    return;
  }
  const float dt = Time::deltaTime;
  if (timeNum > 0) {
    if (dt <= 0) return;
    _timeCount += dt;
    fill_ = std::clamp(fill_ + dt / timeNum, 0.f, 1.f);
  } else {
    _timeCount = 0;
    fill_ = 1;
  }
  if (imgClockFull) {
    imgClockFull->fillAmount = fill_;
    // From 0.75 on the warning tween owns the colour, so white is written only below that.
    if (fill_ < 0.75f) imgClockFull->color = kWhite;
  }
  // Warning over the last quarter of the burn countdown: once per phase.
  if (phase_ == Phase::Countdown && fill_ >= 0.75f && fill_ < 1) {
    if (!warned_ && imgClockFull) {
      warned_ = true;
      warnTween_ = Tweens::ColorTo(imgClockFull.get(), kRed, 0.1f);
    }
    // The red tween starts once, but the throb repeats: 0.8 s up to 1.2, 0.8 s down to 0.9, then
    // PulseDone reopens the gate. A full 12 s countdown warns from 9 s, which leaves time for one
    // 1.6 s cycle and part of a second.
    if (_canPulse && imgClock && imgClock->transform()->parent()) {
      _canPulse = false;
      _pulseTarget = imgClock->transform()->parent()->gameObject();
      Ref<CookingClock> me(this);
      Tweens::Scale(_pulseTarget->transform(), 1.2f, 0.8f).OnComplete([me] {
        if (CookingClock* cc = me.get()) cc->PulseBack();
      });
    }
  }
  // A finished clock can still be visible, for example one without a table entry. Its gauge keeps
  // being drawn above, but its phase must not end twice.
  if (isDone || phase_ == Phase::Done) return;
  if (timeNum > 0 && _timeCount < timeNum) return;
  EndPhase();
}

void CookingClock::PulseBack() {
  if (GameObject* t = _pulseTarget.get()) {
    Ref<CookingClock> me(this);
    Tweens::Scale(t->transform(), 0.9f, 0.8f).OnComplete([me] {
      if (CookingClock* cc = me.get()) cc->PulseDone();
    });
  }
}

void CookingClock::PulseDone() { _canPulse = true; }

void CookingClock::Hide() { gameObject()->SetActive(false); }

void CookingClock::EndPhase() {
  // The done sound: once per phase end.
  if (AudioSource* a = audio.get(); a && a->gameObject()->activeInHierarchy()) {
    a->loop = false;
    a->PlayOneShot(sound_done, 1);
  }
  // Clears the red colour and the throb before the role's ending, so a countdown that starts next
  // can warn again.
  StopWarning();
  const ClockKind* c = kind();
  if (!c) {
    phase_ = Phase::Done;
    isDone = true;
    return;
  }
  switch (c->role) {
    case ClockKind::PanItem: return EndPanPhase(*c);
    case ClockKind::Drink: return EndDrink();
    case ClockKind::Machine: return EndMachine();
    // The clock is hidden before finish runs, so a finish that shows it again for another run is
    // not undone here.
    case ClockKind::Handover:
      _timeCount = 0;
      phase_ = Phase::Done;
      Hide();
      if (c->finish) c->finish(*this);
      return;
  }
}

// Gives -1 without a station or game manager, or when the slot cannot be read. That never equals
// the default meltSlot of 2, so such a clock has no melting stage.
int CookingClock::PanSlot(const ClockKind& c) {
  KitchenStation* st = GetStation();
  GameManage* gm = GetGameManage();
  if (!st || !gm) return -1;
  return k::Read(*gm, c.pan, st->PanIndex(c.pan)).value_or(-1);
}

bool CookingClock::StageDone(const ClockKind& c) {
  KitchenStation* st = GetStation();
  if (!st || !c.cooked) return false;
  // While the slot holds meltSlot, the melted flag decides. An item that is cooked but still
  // melting is therefore not done, and the fast-cook booster can still act on it.
  if (c.melted && PanSlot(c) == c.meltSlot) return st->*(c.melted);
  return st->*(c.cooked);
}

// Ends both the cooking and the countdown; the station's flags, not phase_, tell which. With
// cooked unset the item has just cooked. With cooked set, melted unset and meltSlot in the pan,
// the second stage has just ended. Anything else is the end of a countdown and leads to Burn,
// unless the tutorial prevents it. Where the table keeps the count in the tutorial, 5 s of cooking
// leave about 7 of the 12 countdown seconds.
void CookingClock::EndPanPhase(const ClockKind& c) {
  KitchenStation* st = GetStation();
  const ClockTable& t = table();
  // In the burger's step tutorial the countdown keeps the cooking time counted.
  if (!TutorialRuns() || !t.keepsCountInTutorial) _timeCount = 0;
  const bool cooked = st && c.cooked && st->*(c.cooked);
  const bool melting = cooked && c.melted && !(st->*(c.melted)) && PanSlot(c) == c.meltSlot;
  if (!cooked || melting) {
    if (GameData::fastCookActive)
      if (GameObject* badge = fastCook.get()) badge->SetActive(false);
    if (melting || c.stopAnimatorOnCooked)
      if (auto* anim = img ? img->gameObject()->GetComponent<Animator>() : nullptr) anim->set_enabled(false);
    if (c.cookedTrigger)
      if (auto* anim = gameObject()->GetComponentInParent<Animator>(true)) anim->SetTrigger(c.cookedTrigger);
    const char* folder = c.folder ? c.folder : t.folder;
    if (img) img->sprite.Set(k::Picture(folder, c.level, melting ? c.meltedPicture : c.cookedPicture));
    if (!melting) OnCooked(c);
    if (GameData::notFireActive) {
      phase_ = Phase::Done;
      Hide();
    } else {
      // The same clock is reused: a new length and an empty fill let Update count again, and this
      // phase turns on the warning.
      phase_ = Phase::Countdown;
      timeNum = kBurnSeconds;
      SetGauge(2);
      fill_ = 0;
      if (imgClockFull) imgClockFull->fillAmount = 0;
    }
    const int step = melting ? c.tutorialMeltedStep : c.tutorialCookedStep;
    // Set after the choice between cooked and melted has been used, and before setStep, so the
    // tutorial step finds the flag up. At the next phase end this flag leads to the burn branch.
    if (st) st->*(melting ? c.melted : c.cooked) = true;
    if (TutorialRuns() && step >= 0 && t.setStep) t.setStep(step);
    return;
  }
  // Both options stop before Burn, so the station keeps its cooked flag.
  if (TutorialRuns() && (c.neverBurnsInTutorial || c.staysInTutorial)) {
    phase_ = Phase::Done;
    if (c.neverBurnsInTutorial) Hide();
    return;
  }
  // The station is not null here, because cooked can only be true with one.
  Burn(c, c.melted && st->*(c.melted));
}

void CookingClock::Burn(const ClockKind& c, bool melted) {
  KitchenStation* st = GetStation();
  const ClockTable& t = table();
  // Must come before the loss check below: opening the lesson sets TutorialBurn::isTutorial, and
  // that keeps this burn from losing the level.
  if (t.burnLesson) ShowBurnTutorial();
  GameObject* holder = st ? st->gameObject()->FindChild(c.child) : nullptr;
  if (c.stationBurnPicture && st) {
    if (auto* anim = st->gameObject()->GetComponent<Animator>()) anim->set_enabled(false);
    if (auto* own = st->gameObject()->GetComponent<Image>()) own->sprite = {c.stationBurnPicture()};
  }
  k::DestroyChild(holder, "cookingSmoke(Clone)");
  if (GameObject* smoke = k::SpawnEffect("burnSmoke", holder)) SoundManager::PlaySound(smoke, c.burnSound);
  const char* folder = c.folder ? c.folder : t.folder;
  // An empty burntPicture leaves the picture as it is, even for a melted item.
  if (img && *c.burntPicture) img->sprite.Set(k::Picture(folder, c.level, melted ? c.burntMeltedPicture : c.burntPicture));
  // Runs before the cooked and melted flags are cleared, so an override can still read which stage
  // the item had reached.
  OnBurnt(c);
  S::hasBurn = true;
  if (st) {
    st->burn = true;
    if (c.cooked) st->*(c.cooked) = false;
    if (c.melted) st->*(c.melted) = false;
  }
  phase_ = Phase::Done;
  isDone = true;
  Hide();
  const bool endless = GameManage::IsEndlessRun();
  // An endless run loses on any burn, whatever the goal; only a running burn lesson holds the loss
  // back.
  const bool loses = k::BurnLoses(S::isFinish) || (t.burnLosesAtGoalZero && S::isFinish == 0) || endless;
  if (loses && !TutorialBurn::isTutorial) {
    if (endless) GameLost::erroEndless = 1;
    if (t.burnErrorPlay) GameLost::errorPlay = true;
    if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
  }
  // Set for every burn, whether or not the level is lost.
  AchievementControl::isBurn = true;
}

void CookingClock::EndDrink() {
  const ClockTable& t = table();
  if (ServingSlot* s = gameObject()->GetComponentInParent<ServingSlot>(true)) s->idFood = t.drinkDish;
  _timeCount = 0;
  phase_ = Phase::Done;
  Hide();
  k::Play(Sfx::DinkDone);
  if (img) img->sprite.Set(k::Picture(t.drinkFolder ? t.drinkFolder : t.folder, t.drinkLevel, t.drinkPicture));
  isDone = true;
  OnDrinkFull();
  // The tutorial moves on only from drinkStepFrom, so a glass that fills during another step does
  // not make the lesson jump.
  if (TutorialRuns() && t.tutorialStep && *t.tutorialStep == t.drinkStepFrom && t.setStep) t.setStep(t.drinkStepTo);
  if (const ClockKind* c = kind(); c && c->finish) c->finish(*this);
}

void CookingClock::EndMachine() {
  const ClockTable& t = table();
  _timeCount = 0;
  phase_ = Phase::Done;
  Hide();
  k::Play(Sfx::DinkDone);
  if (Transform* p = transform()->parent())
    if (GameObject* smoke = p->gameObject()->FindChild("Machine/cookingSmoke")) smoke->SetActive(false);
  // The burger's fryer counts a level outside 1..3 as the nearest of them, so it frees up;
  // other machines fill nothing then and stay busy.
  const int level = t.machineLevel ? *t.machineLevel : 1;
  const bool known = level >= 1 && level <= 3;
  // Level 5 gives 3 portions with machineClamps and 0 without. A table without a level pointer
  // counts as level 1.
  const int portions = t.machineClamps ? std::clamp(level, 1, 3) : known ? level : 0;
  if (GameManage* gm = GetGameManage(); gm && portions > 0) {
    for (int i = 0; i < portions; ++i) {
      // An unreadable place gives an empty optional, which differs from 0, so it is skipped like a
      // taken one. Skipped portions are not moved elsewhere: at level 3 with place 1 taken, only
      // places 0 and 2 are filled.
      if (k::Read(*gm, SlotLine::Tray, i) != std::optional<int>(0)) continue;
      k::Write(*gm, SlotLine::Tray, i, 1);
      if (GameObject* tray = k::SlotObject(*gm, SlotLine::Tray, i)) {
        tray->SetActive(true);
        if (auto* s = tray->GetComponent<ServingSlot>()) s->idFood = t.trayDish;
      }
    }
    // Runs even if no place was free, so a full tray does not keep the machine busy.
    k::Write(*gm, SlotLine::Machine, 0, 0);
  }
  if (img && *t.machineIdlePicture) img->sprite.Set(k::Picture(t.folder, t.machineLevel, t.machineIdlePicture));
  isDone = true;
  if (AudioSource* a = audio.get()) a->Pause();
  if (const ClockKind* c = kind(); c && c->finish) c->finish(*this);
  OnMachineDone();
}

void CookingClock::UsedBoostFastCook() {
  if (isDone || phase_ != Phase::Cooking) return;
  const ClockKind* c = kind();
  float factor = 0.5f;
  if (c) {
    if (c->role == ClockKind::PanItem && StageDone(*c)) return;
    factor = c->fastFactor;
  }
  // A factor of 1 marks an item the booster does not shorten; returning here also keeps its normal
  // gauge.
  if (factor == 1) return;
  timeNum *= factor;
  SetGauge(3);
}

void CookingClock::ShowBurnTutorial() {
  GameManage* gm = GetGameManage();
  // The key is only read here, so showing the lesson does not by itself mark it as seen.
  if ((gm && gm->_gameWin && gm->_gameWin->activeSelf()) || PlayerPrefs::HasKey("TutorialBurn")) return;
  if (!table().burnLessonInTutorial && TutorialRuns()) return;
  // Update returns unless the game is playing, so this stops the other clocks as well.
  S::_gameState = S::GameState::isPause;
  TutorialBurn::isTutorial = true;
  if (Transform* p = transform()->parent()) {
    // The hand hangs on the clock's parent because Burn hides the clock right afterwards, and a
    // child of the clock would vanish with it.
    if (GameObject* hand = k::SpawnEffect("Prefab/Tutorial/hand", p->gameObject())) {
      hand->set_name("hand");
      hand->transform()->set_localPosition({-20, 10, 0});
    }
  }
  if (gm)
    if (GameObject* panel = k::SpawnEffect("Prefab/Tutorial/TutorialBurn", gm->gameObject())) {
      if (auto* rt = dynamic_cast<RectTransform*>(panel->transform())) rt->StretchOverParent();
      // An instance that is still alive is kept. Otherwise the panel's own component is used, and
      // one is added if the panel has none.
      if (!TutorialBurn::intance) TutorialBurn::intance = panel->GetComponent<TutorialBurn>();
      if (!TutorialBurn::intance) TutorialBurn::intance = panel->AddComponent<TutorialBurn>();
    }
}

}  // namespace ze
