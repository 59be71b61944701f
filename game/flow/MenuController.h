#pragma once
// The main menu. At start it sets the per-start flags and counters (daily wheel,
// starter-pack prompt from the second start on, rating and advertisement counters from the
// remote list), shows the version, resets the daily star achievement on a new date,
// checks whether every restaurant is fully upgraded and plays the menu music (a downloaded
// track when there is one). The test and cloud-save controls exist only in debug builds:
// a release build removes `debugControls` when the menu starts.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class AudioSource;
class Text;

class MenuController : public Component {
 public:
  static inline int RateCounter1 = 7, RateCounter2 = 12, AdsCounter = 5, SPCounter = 4, ComingSoon_Click = 3;

  Ref<Text> nameBtnUnlockAll;
  bool unlockToggle = true;
  Ref<AudioSource> audioS;
  Ref<Text> version;
  Ref<Text> log;
  std::vector<Ref<GameObject>> debugControls;
  Ref<GameObject> quitPopup;  // "close the game?" with Quit and Stay

  // An integer text of a preference, or `def` when it is missing or not a whole number.
  static int ParseCounter(const std::string& key, int def);
  static void CheckLevelUpgradeAll();

  void Start() override;

  void ClickUnlock();
  void ShowRate();
  void openNewVersionFromAppStore();
  void SPPopupShow();
  void cancelButton();
  void Init();
  void Load();
  void Save();
  void ShowUI();
  // The menu's way out (Quit button, back key): asks first; QuitGame saves and exits.
  void ShowQuit();
  void HideQuit();
  void QuitGame();

 private:
  void LoadDownloadedMenuMusic();
};

// A menu button's attention animation, started at once and then every 3 s.
class TryButtonAnimation : public Component {
 public:
  Ref<GameObject> Background;
  float duration = 1;
  void Start() override;

 private:
  void Launch();
};

}  // namespace ze
