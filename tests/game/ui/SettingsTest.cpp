// The settings screen: first opening, the language picker, the volume sliders and
// their buttons, the support mail link, and opening and closing while paused.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/online/SendMail.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SettingControler.h"
#include "game/ui/SettingSoundMusic.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "support/Harness.h"

namespace ze {
namespace {

// Builds the settings prefab on a bare canvas inside a harness, calls the controller and volume
// components as their buttons would, and compares what shows on screen with the stored prefs and
// static state. Open() has to come before Volume(), which looks its row up under the opened
// screen. The language, the volume levels and the time scale are static and outlive a test, so
// SetUp and TearDown put them back. The mail tests also swap the link launcher and undo that
// themselves.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguageManager::Reset();
    // The harness member is built before SetUp runs, so this reads the prefs as the harness left
    // them and replaces static levels kept from an earlier test.
    SettingSoundMusic::LoadStoredVolumes();
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The paused test sets this static to 0 and does not put it back itself.
    Time::timeScale = 1;
    LanguageManager::Reset();
  }
  // Shows the screen (it starts hidden, as in the scenes).
  SettingControler* Open() {
    const Template* tpl = Resources::LoadTemplate("Prefab/Setting");
    // An ASSERT can't be used here, because it returns from the function without a value and
    // Open() has to return a pointer.
    EXPECT_NE(tpl, nullptr);
    GameObject* g = GameObject::Instantiate(tpl, canvas_->transform());
    // The frames run the start-up code of the new components, so callers get a controller whose
    // captions and prefs are already set.
    h.Step(2);
    return g->GetComponent<SettingControler>();
  }
  SettingSoundMusic* Volume(const char* row) {
    // The result of Find is used without a null check, so the screen must be open and `row` must
    // be one of its slider rows, such as "SliderSound".
    return GameObject::Find(std::string("Canvas/Setting(Clone)/Panel/") + row + "/Volume")->GetComponent<SettingSoundMusic>();
  }
  // Counts from the start of the test, including the click that opening makes, so later checks
  // compare against a count taken beforehand.
  int Clicks() { return h.audio().CountPlayed("Sound/button_click.wav"); }

  Harness h;
  GameObject* canvas_ = nullptr;
};

TEST_F(Settings, FirstOpeningChoosesEnglishAndShowsItsCaptions) {
  SettingControler* s = Open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(PlayerPrefs::GetString("DEFAULT_LANGUAGE"), "EN");
  // The fallback of -1 tells a stored index 0 apart from no stored index at all.
  EXPECT_EQ(PlayerPrefs::GetInt("IdCountry", -1), 0);
  EXPECT_EQ(h.TextOf("Canvas/Setting(Clone)/Panel/Header/Title"), LanguageManager::GetText("556"));
  EXPECT_EQ(h.TextOf("Canvas/Setting(Clone)/Panel/BtnSupport/Label"), LanguageManager::GetText("MailUs"));
  EXPECT_EQ(h.TextOf("Canvas/Setting(Clone)/Panel/BtnSupportChat/Label"), LanguageManager::GetText("SupportChat"));
  // Opening the screen accounts for this one click; no button has been pressed yet.
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(Settings, PickerWrapsAroundTheTenLanguages) {
  SettingControler* s = Open();
  // English is index 0, so one step back wraps to index 9, Russian, and the next step forward
  // wraps to 0 again.
  s->OnClickPreviousButton();
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "RU");
  EXPECT_EQ(PlayerPrefs::GetInt("IdCountry"), 9);
  s->OnClickNextButton();
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "EN");
  // Ten steps are one full circle, which ends on the language it began with.
  for (int i = 0; i < 10; ++i) s->OnClickNextButton();
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "EN");
  // Two steps from index 0 reach index 2, Chinese.
  s->OnClickNextButton();
  s->OnClickNextButton();
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "CN");
  EXPECT_EQ(PlayerPrefs::GetString("DEFAULT_LANGUAGE"), "CN");
  // The captions follow at once.
  EXPECT_EQ(h.TextOf("Canvas/Setting(Clone)/Panel/Header/Title"), LanguageManager::GetText("556"));
  EXPECT_EQ(h.TextOf("Canvas/Setting(Clone)/Panel/LanguageRow/Name/Label"), LanguageManager::GetText("LanguageName"));
}

TEST_F(Settings, ChoosingOutsideTheTableChangesNothing) {
  SettingControler* s = Open();
  s->ChooseLanguage(6);
  ASSERT_EQ(LanguageManager::GetCurrentLanguage(), "JA");
  // The values are one below the first index, one past the last of the ten, and one far outside.
  for (int bad : {-1, 10, 42}) {
    s->ChooseLanguage(bad);
    EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "JA");
    EXPECT_EQ(PlayerPrefs::GetInt("IdCountry"), 6);
    EXPECT_EQ(s->languageIndex, 6);
  }
  EXPECT_EQ(SettingControler::OnGetLanguageID("RU"), 9);
  // An unknown code gives -1, which is itself an index that ChooseLanguage ignores.
  EXPECT_EQ(SettingControler::OnGetLanguageID("ZZ"), -1);
  EXPECT_EQ(SettingControler::OnGetLanguageID(""), -1);
  EXPECT_EQ(s->OnGetFlagSelected("DE").path, "Flags/DE");
  EXPECT_FALSE(s->OnGetFlagDeSelected("ZZ"));
}

TEST_F(Settings, VolumesUseOneMappingFromStartUpToTheSliders) {
  // Stored levels reach the effects and music before the screen ever opens...
  PlayerPrefs::SetFloat("SoundSetting", 0.5f);
  PlayerPrefs::SetFloat("MusicSetting", 0.4f);
  SettingSoundMusic::LoadStoredVolumes();
  // Copies taken before the screen opens, so a slider that mapped its level differently while
  // starting would show up below.
  const float sound = SettingSoundMusic::volumSound, music = SettingSoundMusic::volumMusic;
  // Effects play at 0.8 of the stored level, so 0.5 becomes 0.4, while volumSoundMax keeps the
  // plain 0.5. Music is not scaled: 0.4 stays 0.4.
  EXPECT_FLOAT_EQ(sound, 0.4f);
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumSoundMax, 0.5f);
  EXPECT_FLOAT_EQ(music, 0.4f);
  // ...and opening it changes none of them.
  Open();
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, sound);
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, music);
  // The slider holds the stored level, not the scaled volume of 0.4.
  EXPECT_FLOAT_EQ(Volume("SliderSound")->sliderSound->value(), 0.5f);

  // No frame runs between this and the checks, so the change handler must update the statics and
  // the pref within the call: 0.25 x 0.8 = 0.2.
  Volume("SliderSound")->sliderSound->set_value(0.25f);  // dragging
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.2f);
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumSoundMax, 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundSetting"), 0.25f);
}

TEST_F(Settings, WithNothingStoredBothLevelsStartFull) {
  Open();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundSetting"), SettingSoundMusic::kDefaultLevel);
  // Opening writes the default for effects but leaves the music key absent; the music slider still
  // has to show full.
  EXPECT_FALSE(PlayerPrefs::HasKey("MusicSetting"));
  EXPECT_FLOAT_EQ(Volume("SliderMusic")->sliderMusic->value(), 1.f);
}

TEST_F(Settings, ButtonsStepTenthsAndStopAtTheEnds) {
  Open();
  SettingSoundMusic* v = Volume("SliderSound");
  for (int i = 0; i < 3; ++i) v->PressBtnSound(1);  // already full
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 1.f);
  // Direction 0 lowers by a tenth and 1 raises, so ten presses take 1.0 down to 0.
  for (int i = 0; i < 10; ++i) v->PressBtnSound(0);
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 0.f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundSetting"), 0.f);
  // One press more must not go below 0.
  v->PressBtnSound(0);
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 0.f);
  // The icons follow the level: at 0 the off icon replaces the on icon, and a step up to 0.1
  // brings the on icon back.
  EXPECT_FALSE(h.Find("Canvas/Setting(Clone)/Panel/SliderSound/IconOn"));
  EXPECT_TRUE(h.Find("Canvas/Setting(Clone)/Panel/SliderSound/IconOff"));
  v->PressBtnSound(7);  // no such direction
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 0.f);
  v->PressBtnSound(1);
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 0.1f);
  EXPECT_TRUE(h.Find("Canvas/Setting(Clone)/Panel/SliderSound/IconOn"));

  SettingSoundMusic* m = Volume("SliderMusic");
  m->PressBtnMusic(0);
  EXPECT_FLOAT_EQ(m->sliderMusic->value(), 0.9f);
  // Music takes the slider's value as it is, so one step down from full gives 0.9 in both places.
  EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.9f);
}

TEST_F(Settings, OnAndOffSwitches) {
  Open();
  SettingSoundMusic* v = Volume("SliderSound");
  // Here 1 means off and 0 means on, the reverse of the step buttons, where 1 raises the level.
  v->On_Off_Sound(1);
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 0.f);
  int clicks = Clicks();
  v->On_Off_Sound(1);  // already off: no click
  EXPECT_EQ(Clicks(), clicks);
  v->On_Off_Sound(0);
  EXPECT_FLOAT_EQ(v->sliderSound->value(), 1.f);
  EXPECT_EQ(Clicks(), clicks + 1);

  SettingSoundMusic* m = Volume("SliderMusic");
  m->sliderMusic->set_value(0.4f);
  m->On_Off_Music(0);  // on while already on keeps the level
  EXPECT_FLOAT_EQ(m->sliderMusic->value(), 0.4f);
  m->On_Off_Music(1);
  EXPECT_FLOAT_EQ(m->sliderMusic->value(), 0.f);
  // Switching on from silence goes to full; the 0.4 set before is not remembered.
  m->On_Off_Music(0);
  EXPECT_FLOAT_EQ(m->sliderMusic->value(), 1.f);
}

TEST_F(Settings, RestoreHidesOnceAPackIsBought) {
  // Stored before Open() so that the screen finds it while starting.
  PlayerPrefs::SetInt("is_buy_starter_pack", 1);
  Open();
  EXPECT_FALSE(h.Find("Canvas/Setting(Clone)/Panel/BtnRestore"));
}

TEST_F(Settings, SupportMailIsOneEscapedLink) {
  std::vector<std::string> opened;
  // Stands in for the system's opener: it keeps the last argument, which is the link, and reports
  // success.
  LinkOpener::SetLauncher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  SendMail::supportAddress = "help@zestrel.example";
  PlayerPrefs::SetInt("Levels", 37);
  PlayerPrefs::SetString("TypeCustomer", "Spent 120");
  SettingControler* s = Open();
  s->SendEmail();
  // Taken out before the first ASSERT, which could leave the test early while the launcher still
  // refers to the local `opened`.
  LinkOpener::SetLauncher({});
  SendMail::supportAddress.clear();
  ASSERT_EQ(opened.size(), 1u);
  const std::string& link = opened[0];
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the link begins with this text.
  EXPECT_EQ(link.rfind("mailto:help@zestrel.example?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter%20your%20message%20here"
                       "%0A%0A%0A%0A________%0A%0APlease%20Do%20Not%20Modify%20This%0A%0A",
                       0),
            0u)
      << link;
  // What it carries, in plain words; the player's spending is not among it.
  for (const std::string& part :
       {"Model%3A%20" + SendMail::EscapeUrl(DeviceInfo::DeviceModel()), "OS%3A%20" + SendMail::EscapeUrl(DeviceInfo::OperatingSystem()),
        "Game%20version%3A%20" + DeviceInfo::Version() + "%20%28build%20" + std::to_string(DeviceInfo::BuildNumber()) + "%29",
        std::string("Highest%20level%3A%2037"), "Install%20id%3A%20" + DeviceInfo::UniqueDeviceId()})
    EXPECT_NE(link.find(part), std::string::npos) << part << " in " << link;
  EXPECT_EQ(link.find("Spent"), std::string::npos);
  EXPECT_TRUE(link.ends_with("%0A%0A________"));
  // Mail links don't read '+' as a space, so spaces must be written as %20; a raw space or line
  // break would break the link.
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
  EXPECT_EQ(link.find('\n'), std::string::npos);
}

TEST_F(Settings, MailWithoutASupportAddressSaysItIsNotAvailable) {
  int launches = 0;
  LinkOpener::SetLauncher([&](const std::vector<std::string>&) { return ++launches > 0; });
  SettingControler* s = Open();
  h.RunSeconds(0.5f);
  s->SendEmail();
  LinkOpener::SetLauncher({});
  // The launcher would have counted an attempt, so 0 shows that the notice took the place of the
  // link.
  EXPECT_EQ(launches, 0);
  EXPECT_TRUE(h.Find("Canvas/Setting(Clone)/Panel/SupportNotice"));
}

TEST_F(Settings, OpensAndClosesWhileThePausedGameStandsStill) {
  Time::timeScale = 0;
  SettingControler* s = Open();
  h.RunSeconds(0.5f);
  // Time is scaled by 0, so the opening animation can reach full size only if it runs on unscaled
  // time.
  EXPECT_EQ(s->transform()->localScale(), Vector3::One());
  s->showComingSoon();
  ASSERT_TRUE(h.Find("Canvas/Setting(Clone)/Panel/ComingSoon"));
  s->hideComingSoon();
  h.RunSeconds(0.4f);
  EXPECT_FALSE(h.Find("Canvas/Setting(Clone)/Panel/ComingSoon"));
  s->showComingSoon();  // shows at full size again
  // Read with no frame in between, so showing must itself undo whatever scale the hide animation
  // left.
  EXPECT_EQ(s->commingSoon->transform()->localScale(), Vector3::One());
  s->ClosedPopup();
  // One sound comes from hiding the notice and one from closing the screen.
  EXPECT_EQ(h.audio().CountPlayed("Sound/button_closed.wav"), 2);
  h.RunSeconds(0.4f);
  EXPECT_FALSE(h.Find("Canvas/Setting(Clone)"));
}

}  // namespace
}  // namespace ze
