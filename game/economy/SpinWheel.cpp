/*
 * Draws the segment first and then turns the disc to match it. SetAngle picks targetIndex and
 * customAngle; Spin, FreeSpinAds and Spin2gems all go through BeginSpin, which locks the buttons
 * and starts DoSpin. When the disc rests, DoSpin raises hasStopped and reports targetIndex to
 * SpinResult. A spin does not renew the target, so without another SetAngle the next one would
 * report the same segment.
 */
#include "game/economy/SpinWheel.h"

#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/SpinResult.h"
#include "game/flow/MapController.h"
#include "game/ui/SettingSoundMusic.h"
#include "platform/Reachability.h"

namespace ze {

namespace {

void Lock(const Ref<Button>& b) {
  if (Button* x = b.get()) x->interactable = false;
}

}  // namespace

// The chosen segment is appended to a list that may already hold it, which doubles its chance. For
// r1 = 50 and r2 = 60 the list is 0, 2, 7, 2, so 2 comes up half the time and 0 and 7 a quarter
// each. For r1 = 80 and r2 = 70 it is 4, 5, 3 with equal chances, and r2 = 97 leaves only 6.
int SpinWheel::Candidates(int r1, int r2, std::array<int, 4>& list) {
  int n = 0;
  int chosen;
  if (r1 <= 70) {
    list[n++] = 0;
    list[n++] = 2;
    list[n++] = 7;
    chosen = r2 <= 40 ? 0 : r2 <= 75 ? 2 : 7;
  } else if (r2 <= 50) {
    chosen = 1;
  } else if (r2 <= 95) {
    list[n++] = 4;
    list[n++] = 5;
    chosen = 3;
  } else {
    chosen = 6;
  }
  list[n++] = chosen;
  return n;
}

float SpinWheel::Curve(float t) { return EvaluateEase(Ease::OutQuart, t); }

void SpinWheel::Awake() {
  if (!Instance) Instance = this;
  angles = kAngles;
}

void SpinWheel::OnEnable() {
  if (GameObject* c = colliders.get()) c->SetActive(false);
}

void SpinWheel::Start() {
  SetAngle();
  if (GameObject* l = lightsReward.get()) l->SetActive(false);
  if (GameObject* c = colliders.get()) c->SetActive(false);
}

// Not for use during a spin: it resets the rotation, and DoSpin reads targetIndex again at the
// end.
void SpinWheel::SetAngle() {
  transform()->set_localRotationZ(0);
  const int r1 = Random::RangeInclusive(1, 99);
  const int r2 = Random::RangeInclusive(1, 99);
  candidateCount = Candidates(r1, r2, candidates);
  targetIndex = candidates[size_t(Random::RangeExclusive(0, candidateCount))];
  // 1080 is three full turns. Segment 1 has angle 40, so its customAngle is 1120.
  customAngle = float(angles[size_t(targetIndex)] + 1080);
}

void SpinWheel::BeginSpin() {
  if (Button* c = closeButton.get()) c->interactable = false;
  if (MapController* map = MapController::instance.get())
    if (AudioSource* a = map->audioMap.get()) a->Pause();
  if (AudioSource* m = wheelMusic.get()) {
    m->set_volume(SettingSoundMusic::volumMusic);
    m->Play();
  }
  if (GameObject* c = colliders.get()) c->SetActive(false);
  Lock(spinButton);
  Lock(spineMore);
  StartCoroutine(DoSpin(spinTime, customAngle));
}

void SpinWheel::Spin() {
  if (spinning) return;
  BeginSpin();
  if (Button* m = spineMore.get()) m->gameObject()->SetActive(false);
  isFreeSpin = true;
  if (!PlayerPrefs::HasKey("SpinTime")) PlayerPrefs::SetInt("SpinTime", 1);
  GameSetting::LogEvent("Click_spin_button", 1);
}

void SpinWheel::FreeSpinAds() {
  if (spinning) return;
  BeginSpin();
}

bool SpinWheel::Spin2gems(int price, const std::function<void()>& after) {
  if (spinning) return false;
  if (GameData::GetGems() < price) {
    if (!Reachability::IsReachable()) {
      GameSetting::showNoInternetPopup();
      return false;
    }
    GameData::shopOpensOnGems = true;
    GameData::shopOpensOnTab3 = false;
    GameSetting::ShopShow();
    return false;
  }
  // Charged before the spin starts; a refused charge leaves the wheel and its buttons as they
  // were.
  if (!GameData::AddGems(-price)) return false;
  GameSetting::LogEvent("Gem_spending", float(price));
  if (GameObject* c = comeBack.get()) c->SetActive(false);
  if (Image* w = wheelTexture.get()) w->color = Color::White();
  BeginSpin();
  if (Button* s = spinButton.get()) s->gameObject()->SetActive(false);
  if (after) after();
  return true;
}

void SpinWheel::SetLights(bool spinningLook) {
  if (GameObject* l = lightsNormal.get()) l->SetActive(spinningLook);
  if (GameObject* l = lightsSpin.get()) l->SetActive(spinningLook);
  if (GameObject* l = lightsReward.get()) l->SetActive(!spinningLook);
}

Routine SpinWheel::DoSpin(float duration, float angle) {
  spinning = true;
  hasStopped = false;
  SetLights(true);
  if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
  Transform* t = transform();
  const float z0 = t->localRotationZ();
  // Smoothed scaled frame time: a paused game holds the wheel where it is.
  for (float s = 0; s < duration; s += Time::smoothDeltaTime) {
    // Starts at z0, since 360 is a full turn, and ends near z0 - angle: with z0 = 0 and angle 1120
    // that is -760, the same as 320 degrees.
    t->set_localRotationZ(360.0f - Curve(s / duration) * angle + z0);
    co_await NextFrame{};
  }
  // `spinning` is still true during this creep, so a new spin is refused until it ends.
  for (float s = 0; s < 1; s += Time::smoothDeltaTime) {
    t->set_localRotationZ(t->localRotationZ() + 0.02f);
    co_await NextFrame{};
  }
  if (GameObject* c = colliders.get()) c->SetActive(true);
  spinning = false;
  // OnStopped ignores the call below unless hasStopped is already true.
  hasStopped = true;
  SetLights(false);
  if (AudioSource* m = wheelMusic.get()) m->Stop();
  if (SpinResult* r = result.get()) r->OnStopped(targetIndex);
}

}  // namespace ze
