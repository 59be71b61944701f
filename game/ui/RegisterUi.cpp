// Component types of this folder, by the names content files use, and the hooks
// through which game state reaches sounds and texts.
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/render/SceneRenderer.h"
#include "game/core/CoreHooks.h"
#include "game/ui/AnimationNewMaterial1.h"
#include "game/ui/AnimationNewMaterial2.h"
#include "game/ui/AnimationNewMaterial4.h"
#include "game/ui/AnimationTest.h"
#include "game/ui/BackAction.h"
#include "game/ui/AnimationWin.h"
#include "game/ui/AutoTranslate.h"
#include "game/ui/AutoTranslateAchievement.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/BlueLoading.h"
#include "game/ui/ButtonHandle.h"
#include "game/ui/ClaimGemEffect.h"
#include "game/ui/ClosePopup.h"
#include "game/ui/CloudSyncPanel.h"
#include "game/ui/CommingSoon.h"
#include "game/ui/DataManager.h"
#include "game/ui/DragCorrector.h"
#include "game/ui/EffectGameWin.h"
#include "game/ui/EffectUpgrade.h"
#include "game/ui/EventTap.h"
#include "game/ui/FadeDown.h"
#include "game/ui/FadeImage.h"
#include "game/ui/HandPointer.h"
#include "game/ui/IconDoubleCoin.h"
#include "game/ui/Immortal.h"
#include "game/ui/LanguageId.h"
#include "game/ui/GuiButtons.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LocalizationUpdateComponentText.h"
#include "game/ui/MissionInfo.h"
#include "game/ui/ModelLanguage.h"
#include "game/ui/ParticleSystemSound.h"
#include "game/ui/PlusCoin.h"
#include "game/ui/ResourceMapHandle.h"
#include "game/ui/SettingControler.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "game/ui/StarEffect.h"
#include "game/ui/StopEffect.h"
#include "game/ui/TextEffect.h"
#include "game/ui/TranslateUtility.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UICameraHandle.h"
#include "game/ui/UIEffectCoin.h"
#include "game/ui/UIEffectCoinGem.h"
#include "game/ui/UIIgnoreTimeScale.h"
#include "game/ui/UIPopupMoreLanguage.h"
#include "game/ui/WhatNew.h"
#include "game/ui/ZoomImage.h"
#include "game/ui/animationInforGoal.h"

namespace ze {

namespace {

// Connects CoreHooks to the managers of this folder, so code that knows only the hooks can play
// sounds and read texts. The lambdas capture nothing and therefore keep no object alive. Running
// this again would just assign the same behaviour once more.
void InstallCoreHooks() {
  // Chinese, Japanese and Korean share code points but not glyph shapes.
  LanguageManager::onLanguageChanged = [](const std::string& code) { SceneRenderer::SetTextLanguage(code); };
  // The manager is looked up on each call instead of being captured, since this runs before the
  // SoundManager type is even registered.
  CoreHooks::playSound = [](std::string_view op) { SoundManager::instance()->PlayNamed(op); };
  // This is the same lookup ResourceMapHandle makes with keys such as "592", so a caption fetched
  // through the hook and one set directly agree.
  CoreHooks::text = [](std::string_view key) { return LanguageManager::GetText(key); };
  // Only the manager's switch is made here. The language index, the flag popup and the open
  // scene's labels are handled by SettingControler::ApplyLanguage, so a caller of this hook
  // doesn't get those refreshes from it.
  CoreHooks::setLanguage = [](std::string_view code) { LanguageManager::SetLanguage(code); };
  // The result is used as an index into per-language lists. SettingControler tests it for a
  // negative value before indexing, and callers of the hook need the same test.
  CoreHooks::languageIndex = [](std::string_view code) { return LanguageIndexOf(code); };
  // Despite its name the hook returns nothing: it makes sure the language is loaded, and the texts
  // are then read through the text hook.
  CoreHooks::getCurrentLanguage = [] { LanguageManager::EnsureLoaded(); };
}

// Types that show or translate text. TranslateUtilities has to stay above the two entries that
// name it in Inherit, so that the name is already known when they run.
void RegisterTexts() {
  using R = ComponentRegistry;
  // In every entry the string is the name content uses and the member pointer says where the value
  // goes. The two are paired by hand, so when a member is renamed in C++ the string must stay as
  // it is, or existing content no longer finds the field.
  R::Register<DataManager>("DataManager")
      .Field("niceFont1", &DataManager::niceFont1)
      .Field("niceFont", &DataManager::niceFont)
      .Field("whiteFont", &DataManager::whiteFont)
      .Field("segoeFont", &DataManager::segoeFont)
      .Field("headerFont", &DataManager::headerFont)
      .Field("contentFont", &DataManager::contentFont)
      .Field("One", &DataManager::One);
  // No fields, because the screens use its static SetTextItem; the entry only lets content name
  // the type.
  R::Register<Translate>("Translate");
  // Its C++ base Translate registers no fields, so there is nothing to take over with Inherit.
  R::Register<LocalizationUpdateComponentText>("LocalizationUpdateComponentText");
  R::Register<GuiButtons>("GuiButtons");
  // The shared base entry: a field added here also reaches the types below that inherit from it.
  // "colorOuline" is spelled as the member is, and content has to use that spelling.
  R::Register<TranslateUtilities>("TranslateUtilities")
      .Field("keyTranslate", &TranslateUtilities::keyTranslate)
      .Field("colorOuline", &TranslateUtilities::colorOuline)
      .Field("colorShadow", &TranslateUtilities::colorShadow);
  // Inherit takes over the base's fields by its registered name, so content can set seven values
  // here: the three of TranslateUtilities and the four listed below. If the base string changes,
  // this one must change with it.
  R::Register<TranslateUtility>("TranslateUtility")
      .Inherit("TranslateUtilities")
      .Field("enableAutoBitmapHeader", &TranslateUtility::enableAutoBitmapHeader)
      .Field("fontUse", &TranslateUtility::fontUse)
      .Field("fontSizeBitmap", &TranslateUtility::fontSizeBitmap)
      .Field("fontSizeNormal", &TranslateUtility::fontSizeNormal);
  // Five values in all, the three inherited ones and the two colour settings here.
  R::Register<AutoTranslate>("AutoTranslate")
      .Inherit("TranslateUtilities")
      .Field("isSetColor", &AutoTranslate::isSetColor)
      .Field("colorToSetBitMap", &AutoTranslate::colorToSetBitMap);
  R::Register<AutoTranslateAchievement>("AutoTranslateAchievement");
  // Image and button may be left out in content, since ModelLanguage::Start takes them from the
  // same object. A missing language stays at the class default, EN.
  R::Register<ModelLanguage>("ModelLanguage")
      .Field("language", &ModelLanguage::language)
      .Field("image", &ModelLanguage::image)
      .Field("button", &ModelLanguage::button);
  R::Register<UIPopupMoreLanguage>("UIPopupMoreLanguage").Field("modelLanguage", &UIPopupMoreLanguage::modelLanguage);
  // The sprite lists are read by the stored language index, so their order in content must follow
  // the language order: index 2 shows the third picture. A list that is too short leaves the
  // caption's old picture in place.
  R::Register<ResourceMapHandle>("ResourceMapHandle")
      .Field("imgTextShop", &ResourceMapHandle::imgTextShop)
      .Field("imgTextSpin", &ResourceMapHandle::imgTextSpin)
      .Field("imgTextFree", &ResourceMapHandle::imgTextFree)
      .Field("spriteTextShop", &ResourceMapHandle::spriteTextShop)
      .Field("spriteTextSpin", &ResourceMapHandle::spriteTextSpin)
      .Field("spriteTextFree", &ResourceMapHandle::spriteTextFree)
      .Field("txtStarterPack", &ResourceMapHandle::txtStarterPack)
      .Field("imgFreeSpin", &ResourceMapHandle::imgFreeSpin)
      .Field("imgJackpot", &ResourceMapHandle::imgJackpot)
      .Field("spriteTextFreeSpin", &ResourceMapHandle::spriteTextFreeSpin)
      .Field("spriteTextJackpot", &ResourceMapHandle::spriteTextJackpot);
}

// Sound players and the components that carry clips or audio sources. Clips are assigned in
// content, so exchanging a sound needs no change here, but a new clip member needs its own Field
// line.
void RegisterSound() {
  using R = ComponentRegistry;
  // The entry is kept in a variable so that the clips and the callable effects can be added in two
  // separate statements; both extend the same type.
  auto sm = R::Register<SoundManager>("SoundManager");
  // Only effects that scene controls trigger by name need a Method line further down.
  // Sound_ClickCoin, for example, is called from MissionInfo in code and has none, although its
  // clip is registered here.
  sm.Field("audio", &SoundManager::audio)
      .Field("sound_tap_food", &SoundManager::sound_tap_food)
      .Field("sound_tapDrink", &SoundManager::sound_tapDrink)
      .Field("sound_button_click", &SoundManager::sound_button_click)
      .Field("sound_button_closed", &SoundManager::sound_button_closed)
      .Field("sound_cash", &SoundManager::sound_cash)
      .Field("sound_doneDrink", &SoundManager::sound_doneDrink)
      .Field("sound_RecycleBin", &SoundManager::sound_RecycleBin)
      .Field("sound_meat", &SoundManager::sound_meat)
      .Field("sound_cheese", &SoundManager::sound_cheese)
      .Field("sound_salad", &SoundManager::sound_salad)
      .Field("sound_tomato", &SoundManager::sound_tomato)
      .Field("sound_materialOther", &SoundManager::sound_materialOther)
      .Field("sound_iap", &SoundManager::sound_iap)
      .Field("sound_buyTime", &SoundManager::sound_buyTime)
      .Field("sound_clickCoin", &SoundManager::sound_clickCoin)
      .Field("sound_dish", &SoundManager::sound_dish)
      .Field("sound_circleTutorial", &SoundManager::sound_circleTutorial)
      .Field("sound_button_play", &SoundManager::sound_button_play)
      .Field("soundCollectGem", &SoundManager::soundCollectGem)
      .Field("sound_tapbreak", &SoundManager::sound_tapbreak)
      .Field("sound_tapKetchup", &SoundManager::sound_tapKetchup)
      .Field("sound_Open_BoxIAP", &SoundManager::sound_Open_BoxIAP)
      .Field("sound_Completed_IAP", &SoundManager::sound_Completed_IAP)
      .Field("sound_tap_boost", &SoundManager::sound_tap_boost);
  // Scene controls call these effects directly.
  sm.Method("Sound_TapFood", &SoundManager::Sound_TapFood)
      .Method("SoundFoodClick", &SoundManager::SoundFoodClick)
      .Method("SoundDrinkClick", &SoundManager::SoundDrinkClick)
      .Method("Sound_TapKetchup", &SoundManager::Sound_TapKetchup)
      .Method("Sound_BuyTime", &SoundManager::Sound_BuyTime)
      .Method("SoundButtonClick", &SoundManager::SoundButtonClick)
      .Method("SoundButtonClosed", &SoundManager::SoundButtonClosed)
      .Method("Sound_ButtonPlay", &SoundManager::Sound_ButtonPlay);
  // Both "BackgroudMusic" and "audioSouce" repeat the spelling of the class and its member.
  // Correcting the strings alone would cut the link to content that already uses them.
  R::Register<BackgroudMusic>("BackgroudMusic")
      .Field("audioSouce", &BackgroudMusic::audioSouce)
      .Field("audios", &BackgroudMusic::audios)
      .Method("ClickSound", &BackgroudMusic::ClickSound)
      .Method("PlayMusic", &BackgroudMusic::PlayMusic)
      .Method("PauseMusic", &BackgroudMusic::PauseMusic);
  R::Register<Immortal>("Immortal").Field("_audioMixed", &Immortal::_audioMixed);
  R::Register<EffectUpgrade>("EffectUpgrade");
  R::Register<StopEffect>("StopEffect");
  // Values that content leaves out keep the defaults of the class, such as a pitch between 0.75
  // and 1.25, a quarter below and above normal. An empty shoot or explosion list is allowed and
  // mutes that event, because LateUpdate tests it first.
  R::Register<ParticleSystemSound>("ParticleSystemSound")
      .Field("_shootSound", &ParticleSystemSound::_shootSound)
      .Field("_explosionSound", &ParticleSystemSound::_explosionSound)
      .Field("_crackleSound", &ParticleSystemSound::_crackleSound)
      .Field("_shootPitchMin", &ParticleSystemSound::_shootPitchMin)
      .Field("_shootPitchMax", &ParticleSystemSound::_shootPitchMax)
      .Field("_shootVolumeMin", &ParticleSystemSound::_shootVolumeMin)
      .Field("_shootVolumeMax", &ParticleSystemSound::_shootVolumeMax)
      .Field("_explosionPitchMin", &ParticleSystemSound::_explosionPitchMin)
      .Field("_explosionPitchMax", &ParticleSystemSound::_explosionPitchMax)
      .Field("_explosionVolumeMin", &ParticleSystemSound::_explosionVolumeMin)
      .Field("_explosionVolumeMax", &ParticleSystemSound::_explosionVolumeMax)
      .Field("_cracklePitchMin", &ParticleSystemSound::_cracklePitchMin)
      .Field("_cracklePitchMax", &ParticleSystemSound::_cracklePitchMax)
      .Field("_crackleVolumeMin", &ParticleSystemSound::_crackleVolumeMin)
      .Field("_crackleVolumeMax", &ParticleSystemSound::_crackleVolumeMax)
      .Field("_crackleDelay", &ParticleSystemSound::_crackleDelay)
      .Field("_crackleMultiplier", &ParticleSystemSound::_crackleMultiplier);
}

// The settings screen with its sound sliders, plus the cloud save and coming-soon panels. These
// entries carry many methods because their buttons call the handlers by name.
void RegisterSettings() {
  using R = ComponentRegistry;
  // Only the handlers that controls may call are listed. Helpers such as ApplyLanguage,
  // StepLanguage and ShowPanel stay out and are reached through them: OnClickNextButton, for one,
  // steps by 1. The reset button must name ResetGame, which asks first, because ResetGameConfirmed
  // wipes the progress at once. A languageIndex set in content does not last, since OnEnable
  // overwrites it with the stored one. The flag lists are read by language index, so their order
  // matters.
  R::Register<SettingControler>("SettingControler")
      .Field("uiPoupMoreLanguage", &SettingControler::uiPoupMoreLanguage)
      .Field("btnFacebook", &SettingControler::btnFacebook)
      .Field("fbFunctions", &SettingControler::fbFunctions)
      .Field("commingSoon", &SettingControler::commingSoon)
      .Field("btnRestore", &SettingControler::btnRestore)
      .Field("btnSuppot", &SettingControler::btnSuppot)
      .Field("Label_fb", &SettingControler::Label_fb)
      .Field("txtOffSound", &SettingControler::txtOffSound)
      .Field("txtOnSound", &SettingControler::txtOnSound)
      .Field("txtOffMusic", &SettingControler::txtOffMusic)
      .Field("txtOnMusic", &SettingControler::txtOnMusic)
      .Field("audio", &SettingControler::audio)
      .Field("txtSetting", &SettingControler::txtSetting)
      .Field("txtLanguage", &SettingControler::txtLanguage)
      .Field("txtSound", &SettingControler::txtSound)
      .Field("txtConnect", &SettingControler::txtConnect)
      .Field("txtRestore", &SettingControler::txtRestore)
      .Field("txtSupport", &SettingControler::txtSupport)
      .Field("txtSupportChat", &SettingControler::txtSupportChat)
      .Field("supportConsent", &SettingControler::supportConsent)
      .Field("supportNotice", &SettingControler::supportNotice)
      .Field("resetConfirm", &SettingControler::resetConfirm)
      .Field("iconFlag", &SettingControler::iconFlag)
      .Field("spriteFlag", &SettingControler::spriteFlag)
      .Field("spriteFlagDeselected", &SettingControler::spriteFlagDeselected)
      .Field("languageIndex", &SettingControler::languageIndex)
      .Method("ChooseLanguage", &SettingControler::ChooseLanguage)
      .Method("OnSettingFlagButton", &SettingControler::OnSettingFlagButton)
      .Method("OnClickLanguageButton", &SettingControler::OnClickLanguageButton)
      .Method("OnClickNextButton", &SettingControler::OnClickNextButton)
      .Method("OnClickPreviousButton", &SettingControler::OnClickPreviousButton)
      .Method("RefreshTexts", &SettingControler::RefreshTexts)
      .Method("showMoreLanguage", &SettingControler::showMoreLanguage)
      .Method("OnClosePoupMoreLanguage", &SettingControler::OnClosePoupMoreLanguage)
      .Method("showComingSoon", &SettingControler::showComingSoon)
      .Method("hideComingSoon", &SettingControler::hideComingSoon)
      .Method("ClosedPopup", &SettingControler::ClosedPopup)
      .Method("SendEmail", &SettingControler::SendEmail)
      .Method("SupportChat", &SettingControler::SupportChat)
      .Method("SupportConsentYes", &SettingControler::SupportConsentYes)
      .Method("SupportConsentNo", &SettingControler::SupportConsentNo)
      .Method("hideSupportNotice", &SettingControler::hideSupportNotice)
      .Method("hideSupportConsent", &SettingControler::hideSupportConsent)
      .Method("Show", &SettingControler::Show)
      .Method("RestoreButton", &SettingControler::RestoreButton)
      .Method("ResetGame", &SettingControler::ResetGame)
      .Method("ResetGameConfirmed", &SettingControler::ResetGameConfirmed)
      .Method("hideResetConfirm", &SettingControler::hideResetConfirm)
      .Method("loadingDay", &SettingControler::loadingDay)
      .Method("LogoutFB", &SettingControler::LogoutFB)
      .Method("GetPublishPermission", &SettingControler::GetPublishPermission)
      .Method("PostScore", &SettingControler::PostScore);
  // Field and method names here differ only in the case of the first letter: "sliderSound" is the
  // slider itself and "SliderSound" the handler it calls. Keep the case exact on both sides.
  R::Register<SettingSoundMusic>("SettingSoundMusic")
      .Field("sliderSound", &SettingSoundMusic::sliderSound)
      .Field("sliderMusic", &SettingSoundMusic::sliderMusic)
      .Field("fillSlierSound", &SettingSoundMusic::fillSlierSound)
      .Field("fillSlierMusic", &SettingSoundMusic::fillSlierMusic)
      .Field("_icon", &SettingSoundMusic::_icon)
      .Field("_press", &SettingSoundMusic::_press)
      .Method("SliderSound", &SettingSoundMusic::SliderSound)
      .Method("SliderMusic", &SettingSoundMusic::SliderMusic)
      .Method("PressBtnSound", &SettingSoundMusic::PressBtnSound)
      .Method("PressBtnMusic", &SettingSoundMusic::PressBtnMusic)
      .Method("On_Off_Sound", &SettingSoundMusic::On_Off_Sound)
      .Method("On_Off_Music", &SettingSoundMusic::On_Off_Music);
  // "OkButton" starts with a capital while its neighbours do not; the string follows the member
  // and content must match it.
  R::Register<CloudSyncPanel>("CloudSyncPanel")
      .Field("savedDate", &CloudSyncPanel::savedDate)
      .Field("contentText", &CloudSyncPanel::contentText)
      .Field("loadButton", &CloudSyncPanel::loadButton)
      .Field("cancelButton", &CloudSyncPanel::cancelButton)
      .Field("OkButton", &CloudSyncPanel::OkButton)
      .Field("playButton", &CloudSyncPanel::playButton)
      .Method("ConfirmPanelBtn", &CloudSyncPanel::ConfirmPanelBtn)
      .Method("LoadData", &CloudSyncPanel::LoadData)
      .Method("CancelCloudLoad", &CloudSyncPanel::CancelCloudLoad);
  // Has no fields to fill, only the two handlers its buttons call.
  R::Register<CommingSoon>("CommingSoon")
      .Method("Click_closeBTN", &CommingSoon::Click_closeBTN)
      .Method("ClickOK_btn", &CommingSoon::ClickOK_btn);
}

// Animations and visual effects, together with the remaining popups and list rows. ClaimEffect has
// to stay above ClaimGemEffect, which inherits from it by name.
void RegisterEffects() {
  using R = ComponentRegistry;
  // An entry without Field or Method still matters: it is what lets content attach the component
  // by name. There is just nothing to set on it.
  R::Register<ButtonHandle>("ButtonHandle");
  R::Register<AnimationTest>("AnimationTest");
  R::Register<EventTap>("EventTap");
  // The gem and coin sides each have a parent for their effect objects and a quantity text;
  // content sets the two sides separately.
  R::Register<UIEffectCoinGem>("UIEffectCoinGem")
      .Field("volcanoParticle", &UIEffectCoinGem::volcanoParticle)
      .Field("volcanoParticle2", &UIEffectCoinGem::volcanoParticle2)
      .Field("volcanoParticle3", &UIEffectCoinGem::volcanoParticle3)
      .Field("uiRewardIAP", &UIEffectCoinGem::uiRewardIAP)
      .Field("gemEffectParent", &UIEffectCoinGem::gemEffectParent)
      .Field("coinEffectParent", &UIEffectCoinGem::coinEffectParent)
      .Field("txtGemQuantity", &UIEffectCoinGem::txtGemQuantity)
      .Field("txtCoinQuantity", &UIEffectCoinGem::txtCoinQuantity);
  // Field names belong to their type, so "_target" and "time" can appear again under StarEffect
  // without a clash.
  R::Register<UIEffectCoin>("UIEffectCoin").Field("_target", &UIEffectCoin::_target).Field("time", &UIEffectCoin::time);
  R::Register<ClaimEffect>("ClaimEffect").Field("speed", &ClaimEffect::speed).Field("time", &ClaimEffect::time);
  // Adds no field of its own, so content sets the two inherited ones, speed and time.
  R::Register<ClaimGemEffect>("ClaimGemEffect").Inherit("ClaimEffect");
  // Two separate ways to close, so each close button in content has to name the one it needs.
  R::Register<ClosePopup>("ClosePopup")
      .Method("closePopup", &ClosePopup::closePopup)
      .Method("closePopupNoads", &ClosePopup::closePopupNoads);
  R::Register<ZoomImage>("ZoomImage");
  R::Register<FadeDown>("FadeDown");
  R::Register<FadeImage>("FadeImage");
  R::Register<BlueLoading>("BlueLoading").Field("LoadBar", &BlueLoading::LoadBar);
  R::Register<UICameraHandle>("UICameraHandle").Field("orthographicSize", &UICameraHandle::orthographicSize);
  R::Register<UIIgnoreTimeScale>("UIIgnoreTimeScale");
  R::Register<DragCorrector>("DragCorrector")
      .Field("baseTH", &DragCorrector::baseTH)
      .Field("basePPI", &DragCorrector::basePPI);
  // "Lable" and "textLable" are two different members, so a mix-up in content fills the wrong one
  // without changing the spelling style.
  R::Register<WhatNew>("WhatNew")
      .Field("Lable", &WhatNew::Lable)
      .Field("ContentText", &WhatNew::ContentText)
      .Field("title", &WhatNew::title)
      .Field("txtNewlv", &WhatNew::txtNewlv)
      .Field("Hori", &WhatNew::Hori)
      .Field("dot1", &WhatNew::dot1)
      .Field("dot2", &WhatNew::dot2)
      .Field("icon", &WhatNew::icon)
      .Field("textLable", &WhatNew::textLable)
      .Field("update", &WhatNew::update)
      .Field("great", &WhatNew::great)
      .Field("CancelUpdate", &WhatNew::CancelUpdate)
      .Field("CancelComing", &WhatNew::CancelComing)
      .Method("Close", &WhatNew::Close)
      .Method("ClickOK", &WhatNew::ClickOK);
  // The members content and coins are left out on purpose of the claim: they belong to the row's
  // data, with content set by the list that fills the row, not by the layout. OnClick and
  // ClaimMission may both be named by buttons and lead to the same claim, as the second simply
  // calls the first.
  R::Register<MissionInfo>("MissionInfo")
      .Field("txtMissionName", &MissionInfo::txtMissionName)
      .Field("txtMissionContent", &MissionInfo::txtMissionContent)
      .Field("txtCoins", &MissionInfo::txtCoins)
      .Field("txtXP", &MissionInfo::txtXP)
      .Field("imgComplete", &MissionInfo::imgComplete)
      .Field("btnClaim_On", &MissionInfo::btnClaim_On)
      .Field("btnClaim_Off", &MissionInfo::btnClaim_Off)
      .Method("OnClick", &MissionInfo::OnClick)
      .Method("ClaimMission", &MissionInfo::ClaimMission);
  // PanelAnimation is an alias of this very type, so it has no entry of its own and content uses
  // this name.
  R::Register<TweenAnimation>("TweenAnimation");
  R::Register<StarEffect>("StarEffect").Field("_target", &StarEffect::_target).Field("time", &StarEffect::time);
  // Only the text is set in content. The rise of 30 and the tween times are constants in the code,
  // so a different timing means changing PlusCoin itself.
  R::Register<PlusCoin>("PlusCoin").Field("txtNUmber", &PlusCoin::txtNUmber);
  R::Register<IconDoubleCoin>("IconDoubleCoin");
  R::Register<HandPointer>("HandPointer");
  R::Register<animationInforGoal>("animationInforGoal");
  // Start and end have their own x but share a single y.
  R::Register<EffectGameWin>("EffectGameWin")
      .Field("xStart", &EffectGameWin::xStart)
      .Field("y", &EffectGameWin::y)
      .Field("xEnd", &EffectGameWin::xEnd);
  R::Register<AnimationWin>("AnimationWin")
      .Field("gameWin", &AnimationWin::gameWin)
      .Field("effectLeft", &AnimationWin::effectLeft)
      .Field("effectRight", &AnimationWin::effectRight);
  // The numbered variants below are separate types with separate entries, and none names another
  // in Inherit. A field added to one would not show up in the rest.
  R::Register<AnimationNewMaterial>("AnimationNewMaterial");
  R::Register<AnimationNewMaterial1>("AnimationNewMaterial1");
  R::Register<AnimationNewMaterial2>("AnimationNewMaterial2");
  R::Register<AnimationNewMaterial4>("AnimationNewMaterial4");
  R::Register<TextEffect>("TextEffect").Field("icon", &TextEffect::icon).Field("btnOK", &TextEffect::btnOK);
}

}  // namespace

// Makes this folder usable by the rest of the game: hooks first, then the component types. It has
// to run before content that names one of these types is loaded, since the names are resolved
// through the registry.
void RegisterUiComponents() {
  InstallCoreHooks();
  // Stands outside the four groups below; onBack is the one thing content sets on it.
  ComponentRegistry::Register<BackAction>("BackAction").Field("onBack", &BackAction::onBack);
  // The four groups can run in any order, because each Inherit names a type registered earlier in
  // the same group. Moving a base type to another group would make the order matter.
  RegisterTexts();
  RegisterSound();
  RegisterSettings();
  RegisterEffects();
}

}  // namespace ze
