/*
 * Prepares the main menu and answers its buttons. Start sets static flags that other scenes read
 * later, among them the two that let the map open the daily wheel and offer the starter pack, then
 * loads the stored counters and picks the menu music. Most button handlers pass straight on to
 * GameSetting, CloudSaveManager or RatingManager. TryButtonAnimation is a separate component that
 * replays a short tween sequence.
 */
#include "game/ui/LanguageManager.h"
#include "game/flow/MenuController.h"

#include <charconv>
#include <filesystem>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Application.h"
#include "engine/sys/Paths.h"
#include "engine/ui/Text.h"
#include "game/core/CloudSaveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/IndexFood.h"
#include "game/core/IndexFood1.h"
#include "game/core/IndexFood2.h"
#include "game/core/IndexFood3.h"
#include "game/core/IndexFood6.h"
#include "game/core/IndexFood7.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/core/SceneLoading.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/RatingManager.h"
#include "game/flow/FlowDates.h"
#include "game/online/AdsController.h"
#include "game/ui/SoundManager.h"
#include "platform/DeviceInfo.h"

namespace ze {

// Accepts the stored text only if all of it is one integer that fits an int. "12" gives 12, while
// "12a", " 7", an empty text or an overflowing number gives the default.
int MenuController::ParseCounter(const std::string& key, int def) {
  if (!PlayerPrefs::HasKey(key)) return def;
  const std::string s = PlayerPrefs::GetString(key);
  int v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() ? v : def;
}

// Has three outcomes: false while the first restaurant is not fully upgraded, true once all six
// are, and no change to DailyUpgrade in between.
void MenuController::CheckLevelUpgradeAll() {
  if (!GameSetting::isFullUpgradeInRestaurant(1)) {
    GameSetting::DailyUpgrade = false;
    return;
  }
  for (int r = 1; r <= 6; ++r)
    if (!GameSetting::isFullUpgradeInRestaurant(r)) return;
  GameSetting::DailyUpgrade = true;
}

void MenuController::Start() {
#ifdef NDEBUG
  // Builds with NDEBUG defined remove the debug controls from the scene, and the list is cleared
  // so no references to them remain.
  for (Ref<GameObject>& g : debugControls)
    if (g) GameObject::Destroy(g);
  debugControls.clear();
#endif
  IndexFood::isCall = IndexFood1::isCall = IndexFood2::isCall = IndexFood3::isCall = IndexFood6::isCall =
      IndexFood7::isCall = true;
  // Consumed by MapController::Start, which clears it after one attempt to open the daily wheel.
  GameSetting::showSpinedaily = true;
  GameSetting::RegisterForNotification();
  if (Text* t = version.get()) t->text = LanguageManager::GetText("LblVersion") + " " + DeviceInfo::Version();
  ShowRestoreNotice();
  // The first run only records itself. Later runs find the key and allow offers on the map, so a
  // new player's first visit there has no starter pack prompt from this flag.
  if (!PlayerPrefs::HasKey("NumberOpenGame"))
    PlayerPrefs::SetInt("NumberOpenGame", 1);
  else
    GameSetting::isShowAdsOrSpOnMap = true;
  RateCounter1 = ParseCounter("rateCounter1", 7);
  RateCounter2 = ParseCounter("rateCounter2", 12);
  AdsCounter = ParseCounter("AdsShowEvery", 5);
  SPCounter = ParseCounter("SPShowEvery", 4);
  ComingSoon_Click = ParseCounter("ClickComingSoons", 3);
  const int today = FlowDates::Today();
  if (PlayerPrefs::HasKey("AchievementStar")) {
    if (PlayerPrefs::GetInt("AchievementStar") < today) AchievementControl::SetScoreAchiment(AchievementType(7), 0);
  } else {
    PlayerPrefs::SetInt("AchievementStar", today);
  }
  CheckLevelUpgradeAll();
  LoadDownloadedMenuMusic();
}

void MenuController::LoadDownloadedMenuMusic() {
  AudioSource* a = audioS.get();
  if (!a) return;
  const std::string file = Paths::Join(Paths::Join(Paths::DataDir(), "PATH_AUDIO"), "GameMenu.ogg");
  std::error_code ec;
  // The downloaded track is used only if the download is recorded and the file is really there;
  // otherwise the built-in clip plays. Passing ec makes a file system error count as not found
  // instead of throwing.
  const bool downloaded = PrefsReader::GetInt(PrefKeys::DownloadPart, 0) >= 1 && std::filesystem::is_regular_file(file, ec);
  a->clip = AudioClip{downloaded ? file : std::string("Audio/GameMenu")};
  a->set_volume(PrefsReader::GetFloat(PrefKeys::MusicSetting, 1));
  a->loop = true;
  a->Play();
}

void MenuController::ClickUnlock() {
  const bool was = unlockToggle;
  unlockToggle = !unlockToggle;
  if (Text* t = nameBtnUnlockAll.get()) t->text = was ? "Close All Level" : "Unlock All Level";
#ifndef NDEBUG
  AdsController::TEST = !was;
#endif
}

void MenuController::ShowRate() { GameSetting::RatingShow(); }

void MenuController::openNewVersionFromAppStore() {
  RatingManager::OpenStorePage();
}

void MenuController::SPPopupShow() {
  const Vector3 one{1, 1, 1};
  ShowUnderCanvas("Prefab/StarterPack", {0, 0, 0}, &one);
}

void MenuController::cancelButton() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}

void MenuController::Init() { CloudSaveManager::Instance().InitCloud(); }
void MenuController::ShowUI() { CloudSaveManager::Instance().ShowCloudUI(); }
void MenuController::Load() {
  if (Text* t = log.get()) t->text = CloudSaveManager::Instance().LoadProgress();
}
void MenuController::Save() {
  if (Text* t = log.get()) t->text = CloudSaveManager::Instance().SaveProgress();
}

void TryButtonAnimation::Start() {
  InvokeRepeating("Launch", 0, 3, [this] { Launch(); });
}

void TryButtonAnimation::Launch() {
  GameObject* g = Background.get();
  if (!g) return;
  Transform* t = g->transform();
  const float T = duration;
  // The resting position is read anew at each launch, so the previous return must be finished by
  // then or the button would drift.
  const Vector3 home = t->localPosition();
  Tweens::LocalMoveY(t, home.y - 0.5f, T).SetEase(Ease::Linear);
  Tweens::Scale(t, 0.8f, T).SetEase(Ease::OutQuart);
  Tweens::Rotate(t, {0, 0, 30}, T).SetEase(Ease::OutQuart);
  // All tweens are created at once and ordered by their delays. The move and shrink take the first
  // T, the return ends at 2T and the elastic growth at 3T. Since Launch repeats every 3 seconds, a
  // duration above 1 would make one round overlap the next.
  Tweens::Rotate(t, {0, 0, -10}, T / 2).SetDelay(T / 2).SetEase(Ease::Linear);
  Tweens::Rotate(t, {0, 0, 0}, T / 2).SetDelay(T).SetEase(Ease::Linear);
  Tweens::LocalMove(t, home, T).SetDelay(T).SetEase(Ease::OutQuart);
  Tweens::Scale(t, 1.0f, 2 * T).SetDelay(T).SetEase(Ease::OutElastic);
}

void MenuController::ShowQuit() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  if (GameObject* p = quitPopup.get()) p->SetActive(true);
}

void MenuController::HideQuit() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  if (GameObject* p = quitPopup.get()) p->SetActive(false);
}

void MenuController::QuitGame() {
  // Preferences are written out before the quit is requested, so recent changes don't depend on
  // what happens during shutdown.
  PlayerPrefs::Save();
  Application::Quit();
}

}  // namespace ze
