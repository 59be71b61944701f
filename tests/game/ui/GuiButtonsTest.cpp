// The debug builds' localisation panel: its two buttons switch the language and its
// toggle shows the sample statistics, every label from the language file.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/ui/GuiButtons.h"
#include "game/ui/LanguageManager.h"
#include "support/Harness.h"

namespace ze {
namespace {

TEST(GuiButtons, SwitchesLanguageAndShowsTheStatistics) {
  Harness h;
  const bool wasShown = GuiButtons::shown;
  GuiButtons::shown = true;
  LanguageManager::Reset();
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  GameObject* box = GameObject::Create("GuiButtons", canvas->transform(), true);
  box->rectTransform()->SetSize({440, 300});
  GuiButtons* gui = box->AddComponent<GuiButtons>();
  h.Step(2);
  EXPECT_EQ(h.TextOf("Canvas/GuiButtons/lblLanguage"), LanguageManager::GetText("lblLanguage"));
  ASSERT_TRUE(h.Tap("Canvas/GuiButtons/btnGerman"));
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "DE");
  EXPECT_EQ(h.TextOf("Canvas/GuiButtons/lblLanguage"), "Sprache");
  EXPECT_FALSE(gui->statsShown());
  ASSERT_TRUE(h.Tap("Canvas/GuiButtons/btnStats"));
  EXPECT_TRUE(gui->statsShown());
  EXPECT_EQ(h.TextOf("Canvas/GuiButtons/Stats/lblStrength"), "Stärke");
  ASSERT_TRUE(h.Tap("Canvas/GuiButtons/btnEnglish"));
  EXPECT_EQ(h.TextOf("Canvas/GuiButtons/Stats/lblStrength"), "Strength");
  LanguageManager::Reset();
  GuiButtons::shown = wasShown;
}

}  // namespace
}  // namespace ze
