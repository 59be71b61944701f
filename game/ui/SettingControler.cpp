/*
 * Runs the settings screen: language choice, support, purchase restore and the full game reset.
 * Button handlers play a sound and pass the work to a few helpers. Language handlers all end in
 * ApplyLanguage, which stores the index before it refreshes the flags, map and labels that depend
 * on it. Panels are hidden by shrinking them to nothing, so whatever shows them again must first
 * restore their scale. Loading another scene runs as a coroutine behind a loading overlay.
 */
#include "game/ui/SettingControler.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerGameData.h"
#include "game/core/PrefsReader.h"
#include "game/core/SetData.h"
#include "game/economy/IAPControler.h"
#include "game/flow/LoadingAnimation.h"
#include "game/online/SendMail.h"
#include "game/online/SupportChatScript.h"
#include "game/ui/LanguageId.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/ResourceMapHandle.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Translate.h"
#include "game/ui/TranslateUtilities.h"
#include "game/ui/UIPopupMoreLanguage.h"
#include "game/ui/UiNeighbours.h"

namespace ze {

namespace {

// The object is switched off only after the shrink ends and is left at scale zero. The Ref is
// tested again there because the object can be destroyed during the tween.
void ScaleOutAndHide(GameObject* g, float seconds, bool unscaled) {
  if (!g) return;
  Ref<GameObject> obj(g);
  Tweens::Scale(g->transform(), Vector3::Zero(), seconds)
      .SetEase(Ease::InBack)
      .SetUnscaled(unscaled)
      .OnComplete([obj] {
        if (obj) obj->SetActive(false);
      });
}

}  // namespace

void SettingControler::OnEnable() {
  if (!intance) intance = this;
  // On a first start nothing is stored yet, so English and index 0 are written before the index is
  // read further down.
  if (!PlayerPrefs::HasKey(LanguageManager::kPrefKey)) {
    LanguageManager::SetLanguage("EN");
    PlayerPrefs::SetInt(kIdCountryKey, 0);
  }
  if (AudioSource* a = audio.get()) a->set_volume(SettingSoundMusic::StoredSoundLevel() * SettingSoundMusic::indexVolumSound);
  SoundManager::instance()->SoundButtonClick();
  // Starting from zero makes each opening look alike, and it also fits the scale ClosedPopup
  // leaves behind. Unscaled time lets the screen open while the game is paused.
  transform()->set_localScale(Vector3::Zero());
  Tweens::Scale(transform(), Vector3::One(), kOpenTime).SetEase(Ease::OutBack).SetUnscaled();
  HideRestoreIfBought(true);
  languageIndex = PrefsReader::GetInt(kIdCountryKey, 0);
  RefreshTexts();
}

// Checked every frame, so a purchase key stored while the screen is open hides the button at the
// next update. The starter pack key counts only on opening.
void SettingControler::Update() { HideRestoreIfBought(false); }

void SettingControler::HideRestoreIfBought(bool withStarterPack) {
  // Only the presence of a key counts, not its value. The button is hidden here but never shown
  // again.
  bool bought = PlayerPrefs::HasKey("RestoreHeart") || PlayerPrefs::HasKey("RestoreSP") ||
                (withStarterPack && PlayerPrefs::HasKey("is_buy_starter_pack"));
  if (bought && btnRestore) btnRestore->SetActive(false);
}

// Returns false, with the stored index unchanged, for an index out of range or a language the
// manager refuses; StepLanguage relies on this to move on.
bool SettingControler::ApplyLanguage(int index) {
  if (index < 0 || index >= kLanguageCount) return false;
  if (!LanguageManager::SetLanguage(kLanguageCodes[size_t(index)])) return false;
  // Must come before the refresh calls: ResourceMapHandle::OnSetButton reads this key, so it would
  // pick the old pictures otherwise.
  PlayerPrefs::SetInt(kIdCountryKey, index);
  languageIndex = PlayerPrefs::GetInt(kIdCountryKey, index);
  if (UIPopupMoreLanguage* popup = uiPoupMoreLanguage.get()) popup->OnRefreshFlagPopup();
  if (ResourceMapHandle* map = ResourceMapHandle::Instance.get()) map->OnSetButton();
  UiNeighbours::TranslateLists();
  // Every fixed label of the open scene speaks the new language at once, not only this screen's.
  for (TranslateUtilities* t : GameObject::FindObjectsOfType<TranslateUtilities>(true)) t->SetFont();
  return true;
}

void SettingControler::ChooseLanguage(int index) { ApplyLanguage(index); }

void SettingControler::OnSettingFlagButton(int index) {
  ChooseLanguage(index);
  RefreshTexts();
}

// Applies the current index again, which also renews the flags and labels.
void SettingControler::OnClickLanguageButton() {
  ChooseLanguage(languageIndex);
  RefreshTexts();
}

// A language whose texts are missing is stepped over rather than getting stuck on.
void SettingControler::StepLanguage(int direction) {
  // Stops at count - 1 steps, so each other language is tried once and the current one never is.
  for (int step = 1; step < kLanguageCount; ++step) {
    // The second modulo keeps the index positive when stepping back: with 10 languages, index 0
    // and direction -1, -1 % 10 is -1, plus 10 gives 9, the last one.
    int index = ((languageIndex + direction * step) % kLanguageCount + kLanguageCount) % kLanguageCount;
    if (ApplyLanguage(index)) break;
  }
  RefreshTexts();
}

void SettingControler::OnClickNextButton() { StepLanguage(1); }

void SettingControler::OnClickPreviousButton() { StepLanguage(-1); }

int SettingControler::OnGetLanguageID(std::string_view code) { return LanguageIndexOf(code); }

// An unknown code or a list without that entry gives an empty Sprite.
Sprite SettingControler::OnGetFlagSelected(std::string_view code) const {
  int i = OnGetLanguageID(code);
  return i >= 0 && size_t(i) < spriteFlag.size() ? spriteFlag[size_t(i)] : Sprite{};
}

Sprite SettingControler::OnGetFlagDeSelected(std::string_view code) const {
  int i = OnGetLanguageID(code);
  return i >= 0 && size_t(i) < spriteFlagDeselected.size() ? spriteFlagDeselected[size_t(i)] : Sprite{};
}

// On and off captions of music and sound share their keys, "835" and "836".
void SettingControler::RefreshTexts() {
  Translate::SetTextItem(txtSetting.get(), "556");
  Translate::SetTextItem(txtRestore.get(), "561");
  Translate::SetTextItem(txtSupport.get(), "MailUs");
  Translate::SetTextItem(txtSupportChat.get(), "SupportChat");
  Translate::SetTextItem(txtOnMusic.get(), "835");
  Translate::SetTextItem(txtOnSound.get(), "835");
  Translate::SetTextItem(txtOffMusic.get(), "836");
  Translate::SetTextItem(txtOffSound.get(), "836");
  // The screen's other captions follow the language at once as well.
  for (TranslateUtilities* t : GetComponentsInChildren<TranslateUtilities>(true)) t->SetFont();
}

void SettingControler::showMoreLanguage() {
  SoundManager::instance()->SoundButtonClick();
  if (UIPopupMoreLanguage* popup = uiPoupMoreLanguage.get()) popup->gameObject()->SetActive(true);
}

void SettingControler::OnClosePoupMoreLanguage() {
  SoundManager::instance()->SoundButtonClosed();
  if (UIPopupMoreLanguage* popup = uiPoupMoreLanguage.get()) ScaleOutAndHide(popup->gameObject(), kCloseTime, true);
}

void SettingControler::showComingSoon() {
  SoundManager::instance()->SoundButtonClick();
  if (GameObject* panel = commingSoon.get()) {
    // The last hide left it scaled to nothing.
    panel->transform()->set_localScale(Vector3::One());
    panel->SetActive(true);
  }
}

void SettingControler::hideComingSoon() {
  SoundManager::instance()->SoundButtonClosed();
  ScaleOutAndHide(commingSoon.get(), kComingSoonClose, true);
}

// The object stays active until the shrink is over, so OnEnable runs again at the next Show only
// after that.
void SettingControler::ClosedPopup() {
  ScaleOutAndHide(gameObject(), kCloseTime, true);
  SoundManager::instance()->SoundButtonClosed();
}

void SettingControler::SendEmail() {
  SoundManager::instance()->SoundButtonClick();
  // The notice appears only if the mail could not be started.
  if (!SendMail::EmailUs()) ShowPanel(supportNotice.get());
}

void SettingControler::SupportChat() {
  SoundManager::instance()->SoundButtonClick();
  // Asks only while no answer is stored. A "no" is stored as 0 and still counts as an answer, so
  // the question does not return.
  if (!PlayerPrefs::HasKey(SupportChatScript::kConsentKey)) return ShowPanel(supportConsent.get());
  OpenSupportChat();
}

void SettingControler::SupportConsentYes() {
  PlayerPrefs::SetInt(SupportChatScript::kConsentKey, 1);
  ScaleOutAndHide(supportConsent.get(), kComingSoonClose, true);
  OpenSupportChat();
}

// Refusing does not block the chat; it only records the answer before the chat opens.
void SettingControler::SupportConsentNo() {
  PlayerPrefs::SetInt(SupportChatScript::kConsentKey, 0);
  ScaleOutAndHide(supportConsent.get(), kComingSoonClose, true);
  OpenSupportChat();
}

// Initialises on first use. The consent handlers store their answer before calling this, so it is
// already there when the chat starts.
void SettingControler::OpenSupportChat() {
  SupportChatScript& chat = SupportChatScript::Instance();
  if (!chat.isInitialized) chat.InitSupportChat();
  if (!chat.showConversation()) ShowPanel(supportNotice.get());
}

// Closing without an answer stores nothing, so the next tap on support chat asks again.
void SettingControler::hideSupportConsent() {
  SoundManager::instance()->SoundButtonClosed();
  ScaleOutAndHide(supportConsent.get(), kComingSoonClose, true);
}

void SettingControler::hideSupportNotice() {
  SoundManager::instance()->SoundButtonClosed();
  ScaleOutAndHide(supportNotice.get(), kComingSoonClose, true);
}

// Sets the scale back first, because ScaleOutAndHide left the panel at zero and it would be active
// but invisible.
void SettingControler::ShowPanel(GameObject* panel) {
  if (!panel) return;
  panel->transform()->set_localScale(Vector3::One());
  panel->SetActive(true);
}

void SettingControler::Show() { gameObject()->SetActive(true); }

void SettingControler::RestoreButton() {
  if (IAPControler* iap = IAPControler::instance.get()) iap->RestorePurchases();
}

// Only opens the question; nothing is erased until ResetGameConfirmed.
void SettingControler::ResetGame() {
  SoundManager::instance()->SoundButtonClick();
  if (GameObject* question = resetConfirm.get()) ShowPanel(question);
}

void SettingControler::ResetGameConfirmed() {
  SoundManager::instance()->SoundButtonClick();
  if (GameObject* question = resetConfirm.get()) question->SetActive(false);
  // The one full reset: preferences, kitchen values, level stars and unlocks, claimed missions.
  SetData::ResetGame();
  // Saving and uploading follow the reset; the other way round they would handle the old progress.
  PlayerPrefs::Save();
  PlayerGameData::SaveToCloud();
  // Opened from a paused level the clock is stopped; the map runs on it.
  Time::timeScale = 1;
  // No wait, then scene 2.
  StartCoroutine(LoadSceneWithProgress(0, 2));
}

void SettingControler::hideResetConfirm() {
  SoundManager::instance()->SoundButtonClosed();
  ScaleOutAndHide(resetConfirm.get(), kComingSoonClose, true);
}

// The Transform is not used; it only keeps the handler's parameter list.
void SettingControler::loadingDay(Transform*, int wait, int scene) { StartCoroutine(LoadSceneWithProgress(wait, scene)); }

// Shows the overlay, waits, then loads. The overlay is optional: without the template the scene
// still loads, just without a progress display.
Routine SettingControler::LoadSceneWithProgress(int wait, int scene) {
  GameObject* overlay = nullptr;
  if (const Template* tpl = Resources::LoadTemplate("Prefab/loading")) {
    GameObject* canvas = GameObject::Find("Canvas");
    overlay = GameObject::Instantiate(tpl, canvas ? canvas->transform() : nullptr);
    if (overlay) {
      overlay->transform()->set_localPosition(Vector3::Zero());
      overlay->transform()->set_localScale(Vector3::One());
    }
  }
  // The overlay can be destroyed during the wait, so it is held by a Ref and tested before use.
  Ref<GameObject> keep(overlay);
  co_await WaitForSeconds{float(wait)};
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(scene);
  // The operation exists only after the wait, so the animation receives it here and can follow the
  // load from then on.
  if (keep)
    if (LoadingAnimation* anim = keep->GetComponentInChildren<LoadingAnimation>(true)) anim->async = op;
  co_await op;
}

}  // namespace ze
