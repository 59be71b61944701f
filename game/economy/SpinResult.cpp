/*
 * Turns the wheel's stop into a shown and stored result. SpinWheel calls OnStopped, which uses up
 * the stop flag, opens the popup and passes the segment name to ShowResult; that stores the name
 * and leaves the paying to the claim. After a free spin it also stamps the next one and schedules
 * a reminder.
 */
#include "game/economy/SpinResult.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "engine/ui/Button.h"
#include "game/core/GameSetting.h"
#include "game/economy/SpinWheel.h"
#include "game/economy/WheelScene.h"
#include "game/flow/FlowDates.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

std::string SpinResult::SegmentName(int index) { return index >= 0 && index < 8 ? kSegments[index] : ""; }

void SpinResult::Start() {
  if (!audio) audio = GetComponent<AudioSource>();
}

void SpinResult::HidePopup() {
  if (GameObject* p = popup.get()) p->SetActive(false);
}

void SpinResult::OnStopped(int index) {
  SpinWheel* w = spinWheel.get();
  // Clearing hasStopped makes a repeated call for the same stop do nothing, so the wheel must set
  // it before calling.
  if (!w || !w->hasStopped) return;
  w->hasStopped = false;
  if (GameObject* p = popup.get()) p->SetActive(true);
  ShowResult(SegmentName(index));
}

void SpinResult::ShowResult(const std::string& name) {
  // The "spin" segment gets no congratulation sound.
  if (name.find("spin") == std::string::npos)
    if (AudioSource* a = audio.get()) a->PlayOneShot(congrats, SettingSoundMusic::volumSound);
  for (const Ref<GameObject>& r : rewardsArray)
    if (GameObject* g = r.get()) g->SetActive(g->name() == name);
  if (Button* b = closeButton.get()) b->interactable = false;
  if (Button* b = spinButton.get()) b->interactable = false;
  WheelScene::spinResult = name;
  // Kept until claimed, so a result survives leaving the map or quitting.
  PlayerPrefs::SetString(kPendingKey, name);
  if (SpinWheel::isFreeSpin) {
    // Must come before the notification, which uses the secondsToFreeSpin computed here.
    SaveNextFreeSpin();
    GameSetting::showLocalNotification(LanguageManager::GetText("906"), float(secondsToFreeSpin));
    SpinWheel::isFreeSpin = false;
  }
  PlayerPrefs::Save();
}

void SpinResult::SaveNextFreeSpin() {
  const DateTime now = FlowDates::Now();
  // 86400 seconds are one day; a development build adds 60, giving 86460.
  const DateTime next = now.AddSeconds(86400 + kDevelopmentExtraSeconds);
  FlowDates::SetOADate("WheelDate", now.ToOADate());
  FlowDates::SetOADate("WheelTime", next.ToOADate());
  secondsToFreeSpin = now.SecondsUntil(next);
  PlayerPrefs::Save();
}

}  // namespace ze
