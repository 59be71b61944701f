// Every loader of content or stored text against broken input: each case ends in a clear
// error (or a harmless reading), never in an abort or a stack overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/DateTime.h"
#include "engine/sys/Paths.h"
#include "game/online/PlistParser.h"
#include "game/ui/LanguageManager.h"
#include "support/Harness.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;

std::string Repeat(std::string_view s, int n) {
  std::string out;
  out.reserve(s.size() * size_t(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Objects nested n levels deep, as a template root.
std::string DeepNodes(int n) { return Repeat(R"({"name":"N","children":[)", n) + "{}" + Repeat("]}", n); }

// The nesting sits inside the text of key k, the one LoadLanguage looks up, so the deep case can
// show that the innermost word is still read.
std::string DeepLanguage(int n) {
  return R"(<?xml version="1.0" encoding="utf-8"?><Languages><Texts><TextKey name="k">)" + Repeat("<b>", n) +
         "deep" + Repeat("</b>", n) + "</TextKey></Texts></Languages>";
}

// A fresh folder of extra content, searched before the game's assets.
struct Folder {
  // The process id keeps test processes that run side by side apart. Within one process every
  // Folder has the same path, and a second one would wipe the first, so hold one at a time.
  fs::path root = fs::temp_directory_path() / ("zestrel-bad-" + std::to_string(::getpid()));
  Folder() { fs::remove_all(root); }
  ~Folder() { fs::remove_all(root); }
  // Parent directories come first, since ofstream creates files only; binary mode keeps the bytes
  // as given on every platform.
  void Write(const std::string& rel, const std::string& text) const {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
};

// Content built the way the game builds it; the first error, or "" when it loaded.
std::string BuildContent(const std::string& text, bool isScene) {
  // Errors from parsing and from Check come back the same way, so a case need only name the text
  // it expects. The JSON is moved into the template only after the null test.
  std::istringstream in(text);
  std::string err;
  auto j = Template::ParseText(in, err);
  if (!j) return err;
  auto t = Template::FromJson(std::move(*j), "bad.json", "Prefab/Bad");
  if (ContentLoader::Check(*t, isScene, err)) return "";
  return err;
}

// Goes through Resources by path, unlike BuildContent, because the cycle and chain cases start
// from templates stored as files. A harness with the extra root must be up first. No case expects
// "not found", so a failed lookup shows as a failed case.
std::string BuildTemplateFile(const std::string& path) {
  const Template* t = Resources::LoadTemplate(path);
  if (!t) return "not found";
  std::string err;
  return ContentLoader::Check(*t, false, err) ? "" : err;
}

std::string LoadLanguage(const std::string& text) {
  LanguageManager::Table table;
  if (!LanguageManager::ParseDocument(text, table)) return "not a usable document";
  auto it = table.find("k");
  return it == table.end() ? "no key" : "text " + it->second;
}

std::string LoadPlist(const std::string& text) {
  auto entries = PlistParser::ReadPlistText(text);
  if (!entries) return "not a dictionary";
  return "entries " + std::to_string(entries->size());
}

// Both readers get the same text and report separately. The cases for an impossible day and an
// overlong number pin down only the first half of the answer and leave the number reading open.
std::string LoadDate(const std::string& text) {
  auto d = DateTime::ParseRoundTripText(text);
  auto oa = DateTime::TryParseOADateText(text);
  return std::string(d ? "moment" : "no moment") + ", " + (oa ? "number" : "no number");
}

struct Case {
  const char* loader;
  const char* kind;
  // Held as a call so that building the table loads nothing; each loader runs inside the loop,
  // under the trace that names its case.
  std::function<std::string()> load;
  const char* expected;  // part of the answer
};

// The include cases need their files written first, then a harness that can find them, and only
// then the table. Folder is declared before the harness and so outlives it. A crash in one loader
// ends the whole test, while a wrong answer fails only its own case.
TEST(BadFiles, EveryLoaderAnswersBrokenInputWithAClearError) {
  Folder f;
  // CycA and CycB include each other and Self includes itself; each file is well formed alone, so
  // the error appears only when includes are followed.
  f.Write("Prefab/CycA.json", R"({"name":"A","children":[{"template":"Prefab/CycB"}]})");
  f.Write("Prefab/CycB.json", R"({"name":"B","children":[{"template":"Prefab/CycA"}]})");
  f.Write("Prefab/Self.json", R"({"name":"S","children":[{"template":"Prefab/Self"}]})");
  // 60 templates of two levels each: fine one by one, too deep together.
  for (int i = 0; i < 60; ++i)
    f.Write("Prefab/Chain" + std::to_string(i) + ".json",
            R"({"name":"C","children":[{"name":"D","children":[{"template":"Prefab/Chain)" + std::to_string(i + 1) +
                R"("}]}]})");
  // Ends the chain, so the error comes from depth and not from a template that does not exist.
  // Sixty files of two objects make 120, over the limit of 100.
  f.Write("Prefab/Chain60.json", R"({"name":"End"})");
  Harness::Options o;
  o.extraAssetRoots = {f.root.string()};
  Harness h(o);

  const std::string plistHead = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)";
  // Also the source of the truncated case: its first 80 characters end four characters into the
  // closing TextKey tag, just after the text "Hi".
  const std::string goodLanguage =
      R"(<?xml version="1.0" encoding="utf-8"?><Languages><Texts><TextKey name="k">Hi</TextKey></Texts></Languages>)";
  // Each helper copies the text into the closure it returns, since the strings made inside the
  // table are temporaries, gone before the loop runs.
  auto tpl = [](std::string text) { return [text] { return BuildContent(text, false); }; };
  auto scene = [](std::string text) { return [text] { return BuildContent(text, true); }; };
  auto lang = [](std::string text) { return [text] { return LoadLanguage(text); }; };
  auto plist = [](std::string text) { return [text] { return LoadPlist(text); }; };
  // The garbage date is written as two adjacent literals because a hex escape takes every hex
  // digit that follows and would swallow the 12.
  auto date = [](std::string text) { return [text] { return LoadDate(text); }; };

  // The template depths meet different limits. 120 nested objects open 240 brackets plus one for
  // the innermost object, 241 in all, which stays under the 256 levels and so reaches the limit of
  // 100 objects; 20,000 stop at the 256. The NUL byte is added as a string of length one, because
  // a plain literal would end there when converted. The sound cases show that the helpers can
  // succeed at all, which gives the refusals their meaning.
  const Case cases[] = {
      {"template", "truncated", tpl(R"({"name":"A","children":[{"name":"B")"), "not valid JSON"},
      {"template", "empty", tpl(""), "not valid JSON"},
      {"template", "garbage", tpl("\x01\xff<html>"), "not valid JSON"},
      {"template", "name of the wrong type", tpl(R"({"name":5})"), "<root>: \"name\" expects a text, not a number"},
      {"template", "active of the wrong type", tpl(R"({"name":"A","children":[{"name":"B","active":"yes"}]})"),
       "A/B: \"active\" expects true or false"},
      {"template", "component type of the wrong type", tpl(R"({"name":"A","components":[{"type":7}]})"),
       "\"type\" expects a text"},
      {"template", "component that is no object", tpl(R"({"name":"A","components":[3]})"), "a component must be an object"},
      {"template", "enabled of the wrong type", tpl(R"({"name":"A","components":[{"type":"Image","enabled":1}]})"),
       "Image.enabled: expects true or false"},
      {"template", "rect of the wrong type", tpl(R"({"name":"A","rect":[1,2]})"), "rect: expects an object"},
      {"template", "stretch of the wrong type", tpl(R"({"name":"A","rect":{"stretch":"yes"}})"), "stretch"},
      {"template", "structured field of the wrong shape",
       tpl(R"({"name":"A","components":[{"type":"Animator","states":[{"name":1}]}]})"),
       "Animator.states: malformed value"},
      {"template", "click call of the wrong type",
       tpl(R"({"name":"A","components":[{"type":"Button","onClick":[{"method":5}]}]})"), "\"method\" expects a text"},
      {"template", "template path of the wrong type", tpl(R"({"name":"A","children":[{"template":[1]}]})"),
       "\"template\" expects a text"},
      {"template", "nested 20,000 levels", tpl(DeepNodes(20000)), "nested deeper than 256 levels"},
      {"template", "nested 120 objects", tpl(DeepNodes(120)), "objects nested deeper than 100 levels"},
      {"template", "a chain of templates too deep", [] { return BuildTemplateFile("Prefab/Chain0"); },
       "objects nested deeper than 100 levels"},
      {"template", "includes itself", [] { return BuildTemplateFile("Prefab/Self"); },
       "template includes itself: Prefab/Self -> Prefab/Self"},
      {"template", "cycle of two", [] { return BuildTemplateFile("Prefab/CycA"); },
       "template includes itself: Prefab/CycA -> Prefab/CycB -> Prefab/CycA"},
      {"scene", "truncated", scene(R"({"name":"S","roots":[)"), "not valid JSON"},
      {"scene", "empty", scene(""), "not valid JSON"},
      {"scene", "garbage", scene("PK\x03\x04"), "not valid JSON"},
      {"scene", "roots of the wrong type", scene(R"({"name":"S","roots":{}})"), "a scene needs a \"roots\" list"},
      {"scene", "root of the wrong type", scene(R"({"name":"S","roots":["Canvas"]})"), "a node must be an object"},
      {"scene", "nested 20,000 levels", scene(R"({"name":"S","roots":[)" + DeepNodes(20000) + "]}"),
       "nested deeper than 256 levels"},
      {"scene", "cyclic templates", scene(R"({"name":"S","roots":[{"template":"Prefab/CycB"}]})"),
       "template includes itself: Prefab/CycB -> Prefab/CycA -> Prefab/CycB"},
      {"language", "sound", lang(goodLanguage), "text Hi"},
      {"language", "truncated", lang(goodLanguage.substr(0, 80)), "not a usable document"},
      {"language", "empty", lang(""), "not a usable document"},
      {"language", "garbage", lang("\x89PNG\r\n\x1a\n"), "not a usable document"},
      {"language", "no declaration", lang("<Languages><Texts/></Languages>"), "not a usable document"},
      {"language", "nested 50,000 levels", lang(DeepLanguage(50000)), "text deep"},
      {"property list", "sound", plist(plistHead + "<dict><key>a</key><string>b</string></dict></plist>"), "entries 1"},
      {"property list", "truncated", plist(plistHead + "<dict><key>a</key><str"), "not a dictionary"},
      {"property list", "empty", plist(""), "not a dictionary"},
      {"property list", "garbage", plist("bplist00\xff\xff\xff"), "not a dictionary"},
      {"property list", "a NUL byte",
       plist(plistHead + "<dict><key>a</key><string>x" + std::string(1, '\0') + "y</string></dict></plist>"),
       "not a dictionary"},
      {"property list", "wrong top level", plist(plistHead + "<array><string>a</string></array></plist>"),
       "not a dictionary"},
      {"property list", "nested 50,000 levels",
       plist(plistHead + "<dict><key>a</key>" + Repeat("<array>", 50000) + Repeat("</array>", 50000) +
             "</dict></plist>"),
       "entries 1"},
      {"date", "truncated", date("2026-03-0"), "no moment, no number"},
      {"date", "empty", date(""), "no moment, no number"},
      {"date", "garbage", date("\xff\xfe" "12:00"), "no moment, no number"},
      {"date", "out of range", date("2026-02-30T10:00:00"), "no moment"},
      {"date", "overlong number", date(Repeat("9", 400)), "no moment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.loader) + ", " + c.kind);
    const std::string answer = c.load();
    EXPECT_NE(answer.find(c.expected), std::string::npos) << answer;
  }
}

// Bad content in the flow: the screen that cannot be built leaves the player where they were,
// told so, with a way on.
TEST(BadFiles, AScreenThatCannotBeBuiltKeepsThePlayerOnTheOldOne) {
  Folder f;
  // Takes the place of the game's own Map, as the extra root is searched first. The JSON is well
  // formed and only the type of "active" is wrong, so parsing passes and the build is what fails.
  f.Write("scenes/Map.json", R"({"name":"Map","roots":[{"name":"Canvas","active":"yes"}]})");
  Harness::Options o;
  o.extraAssetRoots = {f.root.string()};
  o.scene = "MainMenu";
  Harness h(o);
  h.RunSeconds(0.5f);
  ASSERT_TRUE(h.Tap("Canvas/PlayButton"));
  // Long enough for the change of screen to be tried and given up; the checks below need it
  // finished.
  h.RunSeconds(3);
  EXPECT_EQ(h.ActiveSceneName(), "MainMenu");
  EXPECT_EQ(h.Find("Canvas/loading"), nullptr) << "the loading screen stays up";
  ASSERT_NE(h.Find("Canvas/Notice"), nullptr);
  EXPECT_EQ(h.TextOf("Canvas/Notice/Panel/Text"), "This screen could not be opened. Please try again.");
  if (const char* dir = std::getenv("ZESTREL_SHOTS")) h.Screenshot(std::string(dir) + "/bad-scene-notice.png");
  ASSERT_TRUE(h.Tap("Canvas/Notice/Panel/BtnOk"));
  h.RunSeconds(0.5f);
  EXPECT_EQ(h.Find("Canvas/Notice"), nullptr);
  // A second tap shows that neither the notice nor a leftover loading screen still blocks the
  // button.
  ASSERT_TRUE(h.Tap("Canvas/PlayButton")) << "the menu still answers";
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

// A damaged preference store on the next start: the progress of the last-good copy is back,
// and the main menu says so in one line.
TEST(BadFiles, ADamagedPreferenceStoreIsRestoredAndThePlayerIsTold) {
  Harness h;
  const std::string file = Paths::Join(h.dataDir(), "PlayerPrefs.sqlite");
  PlayerPrefs::SetInt("Levels", 7);
  PlayerPrefs::SetInt("PlayerCoins", 500);
  PlayerPrefs::Close();  // a clean exit leaves the last-good copy
  ASSERT_TRUE(PlayerPrefs::Open(file));
  // Saved but not followed by Close, so 650 is in the store and not in the copy. Reading 500 at
  // the end shows that the values came from the copy.
  PlayerPrefs::SetInt("PlayerCoins", 650);
  PlayerPrefs::Save();
  ASSERT_TRUE(PlayerPrefs::Open(Paths::Join(h.dataDir(), "other.sqlite")));  // gone without a clean exit
  {
    // Opening with both in and out keeps the existing content, so only the first 4096 bytes
    // change. The end of the block closes the stream, which flushes the bytes before Open reads
    // the file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.write(std::string(4096, '\x5a').data(), 4096);  // the header page
  }

  // Open must report success even for the damaged file, since the copy is restored as part of
  // opening; the notice appears only once the menu loads.
  ASSERT_TRUE(PlayerPrefs::Open(file));
  SceneManager::LoadImmediately("MainMenu");
  h.Step();
  ASSERT_NE(h.Find("Canvas/Notice"), nullptr);
  EXPECT_EQ(h.TextOf("Canvas/Notice/Panel/Text"), "Your progress was restored from the copy of 2026-03-02 10:00.");
  if (const char* dir = std::getenv("ZESTREL_SHOTS")) h.Screenshot(std::string(dir) + "/prefs-restored-notice.png");
  ASSERT_TRUE(h.Tap("Canvas/Notice/Panel/BtnOk"));
  h.RunSeconds(0.5f);
  EXPECT_EQ(h.Find("Canvas/Notice"), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoins"), 500);

  SceneManager::LoadImmediately("MainMenu");  // told once
  h.Step();
  EXPECT_EQ(h.Find("Canvas/Notice"), nullptr);
}

}  // namespace
}  // namespace ze::test
