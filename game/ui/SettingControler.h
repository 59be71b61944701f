#pragma once
// The settings popup: language choice (flags or a previous/next picker over the ten
// languages), captions, support mail and chat (the chat asks once whether the player's
// identity may be shared), restore, reset, the coming-soon panel and the more-language
// popup. Hidden, not destroyed, when closed; each showing scales it in
// from zero. It and its inner panels open and close on unscaled time, so they work
// while the game is paused.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"

namespace ze {

class AudioSource;
class Image;
class Text;
class UIPopupMoreLanguage;

class SettingControler : public Component {
 public:
  Ref<UIPopupMoreLanguage> uiPoupMoreLanguage;
  Ref<GameObject> btnFacebook, fbFunctions, commingSoon, btnRestore, btnSuppot;
  Ref<GameObject> supportConsent, supportNotice;
  // The question a reset asks before it wipes the saved game.
  Ref<GameObject> resetConfirm;
  Ref<Text> Label_fb;
  Ref<Text> txtOffSound, txtOnSound, txtOffMusic, txtOnMusic;
  Ref<AudioSource> audio;
  Ref<Text> txtSetting, txtLanguage, txtSound, txtConnect, txtRestore, txtSupport, txtSupportChat;
  Ref<Image> iconFlag;
  std::vector<Sprite> spriteFlag, spriteFlagDeselected;
  int languageIndex = 0;

  static inline Ref<SettingControler> intance;

  static constexpr float kOpenTime = 0.4f;
  static constexpr float kCloseTime = 0.3f;
  static constexpr float kComingSoonClose = 0.3f;

  void ChooseLanguage(int index);
  void OnSettingFlagButton(int index);
  void OnClickLanguageButton();
  void OnClickNextButton();
  void OnClickPreviousButton();
  Sprite OnGetFlagSelected(std::string_view code) const;
  Sprite OnGetFlagDeSelected(std::string_view code) const;
  static int OnGetLanguageID(std::string_view code);
  void RefreshTexts();
  // Shows the more-language popup (it pops in by itself).
  void showMoreLanguage();
  void OnClosePoupMoreLanguage();
  void showComingSoon();
  void hideComingSoon();
  void ClosedPopup();
  void SendEmail();
  void SupportChat();
  void SupportConsentYes();
  void SupportConsentNo();
  void hideSupportNotice();
  // Closes the consent popup without an answer (it is asked again next time).
  void hideSupportConsent();
  // Opens the popup (the world map's settings button).
  void Show();
  void RestoreButton();
  // Asks first; the wipe runs only from the question's yes.
  void ResetGame();
  void ResetGameConfirmed();
  void hideResetConfirm();
  void loadingDay(Transform* unused, int wait, int scene);
  void LogoutFB() {}
  void GetPublishPermission() {}
  void PostScore() {}

  void OnEnable() override;
  void Update() override;

 private:
  Routine LoadSceneWithProgress(int wait, int scene);
  void HideRestoreIfBought(bool withStarterPack);
  // Applies the language at index; false when the index is out of range or its
  // texts cannot be loaded (nothing changes then).
  bool ApplyLanguage(int index);
  // Picker step: the next usable language in direction +1 or -1, wrapping.
  void StepLanguage(int direction);
  void OpenSupportChat();
  void ShowPanel(GameObject* panel);
};

}  // namespace ze
