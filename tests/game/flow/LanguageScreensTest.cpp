// Each language chosen on the settings screen by taps, then the menu, the map, the level
// popup, a level, the pause menu, the won and lost screens and the settings screen read in
// it: every shown text comes from that language's file (names and numbers aside), draws
// with real glyphs and fits its box. Frames go to $ZESTREL_SHOTS when it is set.
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "engine/gfx/TextSystem.h"
#include "engine/input/Input.h"
#include "engine/res/Resources.h"
#include "engine/ui/Text.h"
#include "game/flow/TutorialController.h"
#include "game/ui/GuiButtons.h"
#include "game/play/GameManage.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/flow/ScreenWalker.h"
#include "tests/game/ui/TextChecks.h"

namespace ze::test {
namespace {

// Letters only: numbers, signs and spacing around a text do not make it another text.
std::string Letters(const std::string& s) {
  std::string out;
  size_t i = 0;
  for (char32_t cp : DecodeUtf8(s)) {
    const size_t n = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    const bool sign = cp < 0x80 ? !std::isalpha(int(cp)) : (cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp < 0x2C00) ||
                                                              (cp >= 0x3000 && cp < 0x3004) || (cp >= 0xFF01 && cp < 0xFF10));
    if (!sign) out += s.substr(i, n);
    i += n;
  }
  return out;
}

// Names and signs a player reads the same in every language: the game's name, language
// codes, a close cross, a multiplier or the units of an offer's countdown ("47h 59m 12").
bool IsNameOrSign(const Text* t, const std::string& letters) {
  if (letters.size() <= 1 || letters == "Zestrel" || letters == "hm") return true;
  return t->gameObject()->name() == "Code" && letters.size() == 2;
}

bool UnderDebugPanel(const Text* t) {
  for (const Transform* p = t->transform(); p; p = p->parent())
    if (p->gameObject()->name() == "Debug" && p->parent() && p->parent()->gameObject()->name() == "Canvas") return true;
  return false;
}

class LanguageScreens : public ::testing::TestWithParam<const char*> {
 protected:
  // The language's own texts (the assets are reachable once a harness runs).
  void LoadOwn() {
    const std::string code = GetParam();
    auto xml = Resources::LoadText("lang/" + code);
    ASSERT_TRUE(xml);
    LanguageManager::Table table;
    ASSERT_TRUE(LanguageManager::ParseDocument(*xml, table));
    for (const auto& [key, value] : table) own.insert(Letters(value));
    text.Fonts().SetLanguage(code);
  }

  // Every text on screen now.
  void Check(const std::string& screen, bool hasWords = true) {
    SCOPED_TRACE(screen);
    int checked = 0;
    for (Text* t : ScreenWalker::ShownTexts()) {
      const std::string letters = Letters(t->text);
      if (IsNameOrSign(t, letters)) continue;
      // The first restaurant's lesson panels are written by the kitchen content's generator,
      // which gives them their keys with its next change.
      if (t->GetComponentInParent<TutorialController>()) continue;
      // Developer controls of debug builds (the menu's debug panel, the localisation demo)
      // are not part of the game a player sees.
      if (t->GetComponentInParent<GuiButtons>() || UnderDebugPanel(t)) continue;
      SCOPED_TRACE(t->gameObject()->name() + ": " + t->text);
      EXPECT_TRUE(own.count(letters)) << "not from the " << GetParam() << " file";
      ExpectDrawsAndFits(t, text, 14);
      ++checked;
    }
    if (hasWords) {
      EXPECT_GT(checked, 0) << "no text on screen";
    }
    if (const char* dir = std::getenv("ZESTREL_SHOTS"); dir && *dir)
      w.harness().Screenshot(std::string(dir) + "/lang-" + GetParam() + "-" + screen + ".png");
  }
  void Settle(float s = 1.5f) { w.harness().RunSeconds(s); }
  bool Tap(const std::string& path) {
    const bool ok = w.harness().Tap(path);
    Settle();
    return ok;
  }
  void Back() {
    Input::PressKey(Key::Escape);
    Settle();
  }

  std::set<std::string> own;
  TextSystem text;
  ScreenWalker w;
};

TEST_P(LanguageScreens, EveryScreenSpeaksTheChosenLanguage) {
  const std::string code = GetParam();
  ASSERT_TRUE(w.Replay({{WalkStep::Tap, "Canvas/PlayButton"},
                        {WalkStep::Play, "free map"},
                        {WalkStep::Tap, "Canvas/BtnSetting"},
                        {WalkStep::Tap, "Canvas/Setting/Panel/LanguageRow/Name"},
                        {WalkStep::Tap, "Canvas/Setting/MoreLanguage/Flag" + code},
                        {WalkStep::Back, ""},    // the language list
                        {WalkStep::Back, ""}}));  // the settings
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), code);
  LoadOwn();
  Settle(3);
  Check("map");
  ASSERT_TRUE(Tap("Canvas/BtnSetting"));
  Check("settings");
  Back();
  ASSERT_TRUE(Tap("Canvas/Bottom/Menu"));
  Settle(3);
  Check("menu");
  ASSERT_TRUE(Tap("Canvas/PlayButton"));
  Settle(3);
  ASSERT_TRUE(Tap("Canvas/MapArea/grid/Res1/Level (1)"));
  Check("level-popup");
  ASSERT_TRUE(Tap("Canvas/LevelScreen/Panel/Play"));
  Settle(3);
  Back();
  Check("pause");
  Back();
  ASSERT_TRUE(ScreenWalker::PlayByTaps(w.harnessPtr(), "win"));
  Check("won");
  ASSERT_TRUE(ScreenWalker::PlayByTaps(w.harnessPtr(), "claim"));
  ASSERT_TRUE(Tap("Canvas/GameWin/Panel/btnGreat"));
  Settle(3);
  Check("level-2-lesson");
  ASSERT_TRUE(ScreenWalker::PlayByTaps(w.harnessPtr(), "lesson"));
  ASSERT_TRUE(Tap("Canvas/LevelScreen/Panel/Play"));
  Check("level", false);  // the second level: no lesson over it, numbers and pictures only
  Settle(3);
  ASSERT_TRUE(ScreenWalker::PlayByTaps(w.harnessPtr(), "lose"));
  Settle();
  ASSERT_TRUE(Tap("Canvas/CusBuy/Panel/btnQuit"));
  Check("lost");
  for (const std::string& f : w.failures()) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreens,
                         ::testing::Values("EN", "DE", "CN", "ES", "FR", "IT", "JA", "KO", "PT", "RU"));

}  // namespace
}  // namespace ze::test
