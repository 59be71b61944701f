// The settings screen drawn in English, Japanese and Russian: every caption draws
// with real glyphs and fits its box. The frames are written as PNG files into
// $ZESTREL_FRAMES_DIR when it is set, for looking at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/TextSystem.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SettingControler.h"
#include "support/Harness.h"
#include "tests/game/ui/TextChecks.h"

namespace ze {
namespace {

class SettingsFrames : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsFrames, CaptionsDrawRealGlyphsAndFit) {
  Harness h;
  LanguageManager::Reset();
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  GameObject* screen = GameObject::Instantiate(Resources::LoadTemplate("Prefab/Setting"), canvas->transform());
  h.Step();
  ASSERT_TRUE(LanguageManager::SetLanguage(GetParam()));
  screen->GetComponent<SettingControler>()->RefreshTexts();
  h.RunSeconds(0.6f);

  TextSystem text;
  text.Fonts().SetLanguage(GetParam());
  // Every shown caption under `root` draws with real glyphs and fits its box.
  auto checkTexts = [&](GameObject* root) {
    int checked = 0;
    for (Text* t : root->GetComponentsInChildren<Text>()) {
      if (t->text.empty()) continue;
      SCOPED_TRACE(t->gameObject()->name() + ": " + t->text);
      test::ExpectDrawsAndFits(t, text);
      ++checked;
    }
    return checked;
  };
  EXPECT_GE(checkTexts(screen), 10);
  const char* dir = std::getenv("ZESTREL_FRAMES_DIR");
  if (dir) {
    EXPECT_TRUE(h.Screenshot(std::string(dir) + "/settings-" + GetParam() + ".png"));
  }

  // The support chat's consent popup and the not-available notice.
  SettingControler* settings = screen->GetComponent<SettingControler>();
  settings->SupportChat();
  h.RunSeconds(0.5f);
  ASSERT_TRUE(settings->supportConsent->activeSelf());
  EXPECT_EQ(checkTexts(settings->supportConsent.get()), 4);
  if (dir) {
    EXPECT_TRUE(h.Screenshot(std::string(dir) + "/settings-consent-" + GetParam() + ".png"));
  }
  settings->SupportConsentNo();
  h.RunSeconds(0.5f);
  ASSERT_TRUE(settings->supportNotice->activeSelf());
  EXPECT_EQ(checkTexts(settings->supportNotice.get()), 2);
  if (dir) {
    EXPECT_TRUE(h.Screenshot(std::string(dir) + "/settings-notice-" + GetParam() + ".png"));
  }
  LanguageManager::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsFrames, ::testing::Values("EN", "JA", "RU"));

}  // namespace
}  // namespace ze
