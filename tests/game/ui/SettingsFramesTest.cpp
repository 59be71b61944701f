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

namespace ze {
namespace {

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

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
      TextStyle style;
      style.font = t->font == "Default" ? "default" : t->font;
      style.size = t->fontSize;
      style.wrap = t->wrap;
      style.bestFit = t->bestFit;
      style.minSize = t->minSize;
      style.maxSize = t->maxSize;
      for (char32_t cp : Decode(t->text)) {
        if (cp == U' ' || cp == U'\u00a0') continue;
        EXPECT_TRUE(text.Fonts().Provides(text.Fonts().FaceFor(style.font, cp), cp)) << "U+" << std::hex << unsigned(cp);
      }
      Vector2 box = t->rectTransform()->Size();
      style.size = text.FitSize(t->text, style, box);
      Vector2 block = text.Measure(t->text, style, style.wrap ? box.x : 0);
      EXPECT_LE(block.x, box.x + 1);
      EXPECT_LE(block.y, box.y + 1);
      EXPECT_GE(style.size, 20) << "squeezed too small to read";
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
