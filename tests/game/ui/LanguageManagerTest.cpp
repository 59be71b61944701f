// The language file rules on small fixture files, switching languages and what is
// saved, and that a language that cannot be read never becomes current.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/LanguageManager.h"
#include "support/Harness.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

// A document without this declaration is refused, so fixtures that are meant to load begin with
// it.
constexpr const char* kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Puts the entries inside the root's first child, the only place where they are read.
std::string Doc(const std::string& entries) { return std::string(kDecl) + "<Root><Texts>" + entries + "</Texts></Root>"; }

// Drops the success flag, so it suits documents that are expected to load. Tests of refusal call
// ParseDocument themselves.
LanguageManager::Table Parse(const std::string& xml) {
  LanguageManager::Table t;
  LanguageManager::ParseDocument(xml, t);
  return t;
}

TEST(LanguageXml, EntriesAreTextKeysOfTheRootsFirstChild) {
  auto t = Parse(std::string(kDecl) +
                 "<Root><Texts>"
                 "<TextKey name=\"556\">Settings</TextKey>"
                 "<Other name=\"x\">ignored</Other>"
                 "<TextKey>no name</TextKey>"
                 "<TextKey name=\"b\"><b>Bold</b> tail</TextKey>"
                 "</Texts><More><TextKey name=\"late\">ignored</TextKey></More></Root>");
  // Of the entries offered, only 556 and b remain: another tag, a missing name and a second child
  // of the root each rule one out. The size is checked first, because reading with [] would add a
  // key that is missing.
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t["556"], "Settings");
  // Only the first child node counts, with all the text inside it.
  EXPECT_EQ(t["b"], "Bold");
  EXPECT_FALSE(t.count("late"));
  EXPECT_FALSE(t.count("x"));
}

TEST(LanguageXml, DuplicatesEmptiesAndCase) {
  auto t = Parse(Doc("<TextKey name=\"twice\">a</TextKey><TextKey name=\"twice\">b</TextKey>"
                     "<TextKey name=\"thrice\">a</TextKey><TextKey name=\"thrice\">b</TextKey>"
                     "<TextKey name=\"thrice\">c</TextKey>"
                     "<TextKey name=\"hollow\"><![CDATA[]]></TextKey>"
                     "<TextKey name=\"void\"/>"
                     "<TextKey name=\"Name\">upper</TextKey><TextKey name=\"name\">lower</TextKey>"));
  EXPECT_EQ(t["twice"], "twice has been found multiple times in the XML allowed only once!");
  // The third value does not replace the message left by the second, and the message is not
  // wrapped in another.
  EXPECT_EQ(t["thrice"], "thrice has been found multiple times in the XML allowed only once!");
  EXPECT_EQ(t["hollow"], "No Text for hollow found");
  // An element with no child node gives no entry at all, while the empty CDATA above is a child
  // node and so gets the message.
  EXPECT_FALSE(t.count("void"));
  EXPECT_EQ(t["Name"], "upper");
  EXPECT_EQ(t["name"], "lower");
}

TEST(LanguageXml, TheDeclarationMustComeFirst) {
  LanguageManager::Table t;
  EXPECT_FALSE(LanguageManager::ParseDocument("<Root><Texts><TextKey name=\"a\">A</TextKey></Texts></Root>", t));
  EXPECT_TRUE(t.empty());
  // Here the declaration is present but the elements are never closed, which is refused as well.
  EXPECT_FALSE(LanguageManager::ParseDocument(std::string(kDecl) + "<Root><Texts>", t));
  EXPECT_TRUE(LanguageManager::ParseDocument(Doc("<TextKey name=\"a\">A</TextKey>"), t));
  EXPECT_EQ(t.at("a"), "A");
}

// Languages from files in a fixture folder, searched before the game's own.
class LanguageSwitch : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run side by side apart. The files
  // are written before the harness starts, and the reset then drops any language loaded by an
  // earlier test, so the next lookup reads the fixtures.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zestrel-lang-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "lang");
    // The key blank exists only in English, which lets a test see that switching replaces the
    // whole table and does not fall back to English.
    Write("EN", Doc("<TextKey name=\"hello\">Hello</TextKey><TextKey name=\"blank\">x</TextKey>"));
    Write("DE", Doc("<TextKey name=\"hello\">Hallo</TextKey>"));
    Write("JA", "<Root><Texts><TextKey name=\"hello\">こんにちは</TextKey></Texts></Root>");
    Write("KO", std::string(kDecl) + "<Root><Texts><TextKey name=\"hello\">broken");
    Harness::Options o;
    o.extraAssetRoots = {root_.string()};
    h_ = std::make_unique<Harness>(o);
    LanguageManager::Reset();
  }
  void TearDown() override {
    h_.reset();
    LanguageManager::Reset();
    fs::remove_all(root_);
  }
  void Write(const std::string& code, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read at once.
    std::ofstream(root_ / "lang" / (code + ".xml")) << text;
  }
  fs::path root_;
  std::unique_ptr<Harness> h_;
};

TEST_F(LanguageSwitch, StartsInEnglishAndSavesEveryChoice) {
  EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "EN");
  EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
  EXPECT_EQ(LanguageManager::GetText("nope"), "nope[EN] No Text defined");
  // Starting in the default language and looking up texts saves nothing; only SetLanguage writes
  // the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("DEFAULT_LANGUAGE"));

  EXPECT_TRUE(LanguageManager::SetLanguage("DE"));
  EXPECT_EQ(LanguageManager::GetText("hello"), "Hallo");
  EXPECT_EQ(LanguageManager::GetText("blank"), "blank[DE] No Text defined");
  EXPECT_EQ(PlayerPrefs::GetString("DEFAULT_LANGUAGE"), "DE");

  // The same code again reloads nothing but is saved again.
  PlayerPrefs::DeleteKey("DEFAULT_LANGUAGE");
  EXPECT_TRUE(LanguageManager::SetLanguage("DE"));
  EXPECT_EQ(PlayerPrefs::GetString("DEFAULT_LANGUAGE"), "DE");
}

TEST_F(LanguageSwitch, AnUnreadableLanguageIsNeitherCurrentNorSaved) {
  // Starting from German tells staying put apart from dropping back to the English default.
  ASSERT_TRUE(LanguageManager::SetLanguage("DE"));
  for (const char* code : {"JA", "KO", "XX"}) {  // no declaration, not well-formed, missing
    SCOPED_TRACE(code);
    EXPECT_FALSE(LanguageManager::SetLanguage(code));
    EXPECT_EQ(LanguageManager::GetCurrentLanguage(), "DE");
    EXPECT_EQ(LanguageManager::GetText("hello"), "Hallo");
    EXPECT_EQ(PlayerPrefs::GetString("DEFAULT_LANGUAGE"), "DE");
  }
}

TEST_F(LanguageSwitch, AFileWithoutDeclarationLeavesTheTableEmpty) {
  // Replaces the file after SetUp and still takes effect, because the table is loaded by the first
  // lookup. English stays current, but without any texts.
  Write("EN", "<Root><Texts><TextKey name=\"hello\">Hello</TextKey></Texts></Root>");
  EXPECT_EQ(LanguageManager::GetText("hello"), "hello[EN] No Text defined");
}

}  // namespace
}  // namespace ze
