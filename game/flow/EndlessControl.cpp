#include "game/flow/EndlessControl.h"

#include <cmath>
#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/flow/CongratEndless.h"
#include "game/flow/FlowDates.h"
#include "game/flow/LevelEndLess.h"

namespace ze {

namespace {
constexpr double kSecondsPerDay = 86400;
// The cooldown's length: two hours, just under 36 seconds in the developer test mode.
double CooldownMinutes() {
  static constexpr double minutes[2] = {120, 0.5999999642372131};
  return minutes[GameData::TestModeOn() ? 1 : 0];
}
double NowOADate() { return FlowDates::Now().ToOADate(); }
}  // namespace

void EndlessControl::SetDouble(std::string_view key, double value) {
  PlayerPrefs::SetString(key, DateTime::OADateToText(value));
}

double EndlessControl::GetDouble(std::string_view key, double def) {
  return StringToDouble(PlayerPrefs::GetString(key, DateTime::OADateToText(def)));
}

double EndlessControl::StringToDouble(std::string_view text) {
  return text.empty() ? 0 : DateTime::ParseOADateText(text);
}

void EndlessControl::DeleTeFileSave(std::string_view key) { PlayerPrefs::DeleteKey(key); }

void EndlessControl::saveTimeReloadEndless() {
  const double now = NowOADate();
  const double end = now + CooldownMinutes() * 60 / kSecondsPerDay;
  timeToReloadEndless = end;
  SetDouble(kStartKey, now);
  SetDouble(kEndKey, end);
  PlayerPrefs::SetInt(kRunningKey, 1);
  PlayerPrefs::Save();
}

double EndlessControl::SecondsLeft() {
  if (!PlayerPrefs::HasKey(kRunningKey)) return 0;
  const double start = GetDouble(kStartKey), end = GetDouble(kEndKey);
  const double left = ((end - start) - (NowOADate() - start)) * kSecondsPerDay;
  // A clock set back, a hand-edited save or a date beyond the cooldown counts no longer
  // than the cooldown itself.
  return FlowDates::ClampWait(left, kCooldownSeconds);
}

std::string EndlessControl::FormatLeft(double seconds) {
  // Whole seconds, rounded up (a millisecond of reading noise does not add one).
  const long total = long(std::ceil(std::max(0.0, seconds) - 0.001));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return buf;
}

void EndlessControl::Start() {
  instance = this;
  if (!LevelEndLess::Unlocked()) {
    gameObject()->SetActive(false);
    return;
  }
  // Announced once, in the first restaurant's band; a player already past it is not stopped.
  if (!PlayerPrefs::HasKey(CongratEndless::kShownKey)) {
    PlayerPrefs::SetInt(CongratEndless::kShownKey, 1);
    if (PrefsReader::GetInt(PrefKeys::Levels, 1) <= CongratEndless::kLastLevel)
      if (GameObject* c = congratEndless.get()) c->SetActive(true);
  }
  // Without a running cooldown there is nothing to count: the control rests.
  if (!PlayerPrefs::HasKey(kRunningKey)) {
    Lock(false);
    set_enabled(false);
    return;
  }
  Update();
}

void EndlessControl::Update() {
  if (!PlayerPrefs::HasKey(kRunningKey)) {
    Lock(false);
    set_enabled(false);
    return;
  }
  remainingSeconds = SecondsLeft();
  if (remainingSeconds <= 0) {
    for (const char* k : {kStartKey, kEndKey, kRunningKey}) DeleTeFileSave(k);
    Lock(false);
    set_enabled(false);
    return;
  }
  if (Text* t = TimeReloadEndless.get()) t->text = FormatLeft(remainingSeconds);
  Lock(true);
}

void EndlessControl::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void EndlessControl::OpenEndless() {
  if (PlayerPrefs::HasKey(kRunningKey) && SecondsLeft() > 0) return;
  ShowHand(false);
  if (GameObject* p = levelEndLess.get()) p->SetActive(true);
}

void EndlessControl::ShowHand(bool on) {
  if (GameObject* h = handEndless.get()) h->SetActive(on);
}

void EndlessControl::Lock(bool locked) {
  if (Text* t = TimeReloadEndless.get()) t->gameObject()->SetActive(locked);
  if (GameObject* b = BtnEndlessLevel.get()) {
    b->SetActive(locked);
    if (auto* btn = b->GetComponent<Button>()) btn->interactable = !locked;
  }
  if (auto* own = gameObject()->GetComponent<Button>()) own->interactable = !locked;
}

}  // namespace ze
