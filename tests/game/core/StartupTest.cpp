/*
 * Checks what saved state turns into when the game starts: the copying of preferences into kitchen
 * fields, the full reset, the remote key list, and whole runs of the loading scene.
 * SetData::InitValue fills the fields listed in CopyTable, where a row ties a preference key to an
 * int or float field, and uses a default if the key is absent. Preferences and the database live
 * in the data folder while the fields belong to the process. The last test therefore imitates a
 * restart by closing and reopening the preferences and resetting the statics.
 */
#include "game/core/SetData.h"

#include <fstream>
#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Paths.h"
#include "game/core/EasyDownloaderExample.h"
#include "game/core/GameSetting.h"
#include "game/core/KeyUpgrade.h"
#include "tests/game/core/CoreFixture.h"

namespace ze::test {
namespace {

using StartupTest = CoreTest;

// A row without an int field must have a float field, as that pointer is followed unchecked. The
// cast loses nothing for the whole numbers used here.
int ValueOf(const SetData::CopyRow& r) { return r.intField ? *r.intField : int(*r.floatField); }

TEST_F(StartupTest, FreshInstallCopiesEveryDefault) {
  const auto& table = SetData::CopyTable();
  ASSERT_EQ(table.size(), 109u);
  for (const auto& r : table) {
    // 99 is no default of any row, so a field that InitValue passes over would be noticed.
    if (r.intField) *r.intField = 99;
    if (r.floatField) *r.floatField = 99;
  }
  SetData::InitValue();
  std::map<std::string, int> expectTimes = {
      {"TimeMeat", 7}, {"TimeSausage", 7}, {"TimeSoda", 7}, {"TimeFried", 7}, {"TimeBurrito", 7},
      {"TimeTaco", 7}, {"TimeMachineNacho", 7}, {"TimeDonut", 7}, {"TimeCream", 7}, {"TimeMachineCoffe", 6},
      {"TimeRice", 7}, {"TimeSoup", 7}, {"TimeTea", 7}, {"TimeShrimp", 5}, {"TimeFish", 5}, {"TimeMachinCoke", 5},
      {"TimeSoup2", 5}, {"TimePizzaMachine", 5}, {"TimeChicken", 5}, {"TimeSodaPizza", 5}, {"TimeSoda7", 5},
      {"TimeBun7", 5}, {"TimeDonut7", 5}, {"TimeSoup7", 5}};
  for (const auto& r : table) {
    auto it = expectTimes.find(r.key);
    // The map above lists only the keys whose default is not 1; a key not found there must give 1.
    EXPECT_EQ(ValueOf(r), it == expectTimes.end() ? 1 : it->second) << r.key;
    // Using a default must not save it: the key stays absent from the preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey(r.key)) << r.key;
  }
  EXPECT_EQ(GameSetting::Round_Pan_Num, 1);
  EXPECT_EQ(GameSetting::DonutMachine7Up, 1);
  EXPECT_FLOAT_EQ(GameSetting::TimeFried, 7);
}

TEST_F(StartupTest, SavedValuesAreCopiedUnderTheirFields) {
  // Some keys differ from their field names: Pan2 fills Square_Pan_Num and DonutPan7 fills
  // DonutMachine7Up. TimeMeat is saved as an int but lands in a float field.
  PlayerPrefs::SetInt("Pan2", 3);
  PlayerPrefs::SetInt("DonutPan7", 2);
  PlayerPrefs::SetInt("TimeMeat", 4);
  SetData::InitValue();
  EXPECT_EQ(GameSetting::Square_Pan_Num, 3);
  EXPECT_EQ(GameSetting::DonutMachine7Up, 2);
  EXPECT_FLOAT_EQ(GameSetting::TimeMeat, 4);
}

TEST_F(StartupTest, ResetWipesPreferencesKitchenAndEveryLevel) {
  ASSERT_TRUE(GameDatabase::EnsureInstalled());
  ASSERT_TRUE(SqlExec(Installed(), "UPDATE GamePlay SET STAR=3, UNLOCK=1"));
  PlayerPrefs::SetInt("MeatUp", 3);
  PlayerPrefs::SetInt("PlayerCoins", 900);
  SetData::InitValue();
  // Shows that the saved 3 had reached the field, so the 1 after the reset is a real change.
  ASSERT_EQ(GameSetting::MeatUp, 3);
  SetData::ResetGame();
  EXPECT_EQ(GameSetting::MeatUp, 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerCoins"));
  EXPECT_EQ(SqlInt(Installed(), "SELECT count(*) FROM GamePlay WHERE STAR<>0"), 0);
  // After the reset level 1 is the only open level, as the count below confirms.
  EXPECT_EQ(SqlInt(Installed(), "SELECT UNLOCK FROM GamePlay WHERE LEVELS=1"), 1);
  EXPECT_EQ(SqlInt(Installed(), "SELECT count(*) FROM GamePlay WHERE UNLOCK<>0"), 1);
  EXPECT_EQ(SqlInt(Installed(), "SELECT UNLOCK FROM GamePlay WHERE LEVELS=250"), 0);
}

TEST_F(StartupTest, RemoteListSkipsMissingEntries) {
  PlayerPrefs::SetString("rateCounter1", "old");
  const std::string plist =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
      "<key>rateCounter2</key><string>9</string><key>Version</key><integer>3</integer>"
      "<key>Unlisted</key><string>x</string></dict></plist>";
  // Two of the three entries are copied: Unlisted is not a key the game asks for. rateCounter1 is
  // missing from the list, so its old value stays, and the integer 3 is stored as text.
  EXPECT_EQ(EasyDownloaderExample::CopyPlistEntries(plist), 2);
  EXPECT_EQ(PlayerPrefs::GetString("rateCounter1"), "old");
  EXPECT_EQ(PlayerPrefs::GetString("rateCounter2"), "9");
  EXPECT_EQ(PlayerPrefs::GetString("Version"), "3");
  EXPECT_FALSE(PlayerPrefs::HasKey("Unlisted"));
  EXPECT_EQ(EasyDownloaderExample::CopyPlistEntries("not a list"), 0);

  PlayerPrefs::SetString("KEY_CONTENT_PLIST", plist);
  // This lookup reads the saved list itself. A key that is not in it gives empty text and creates
  // no preference.
  EXPECT_EQ(GameSetting::getValueFromKeyInPlist("rateCounter2"), "9");
  EXPECT_EQ(GameSetting::getValueFromKeyInPlist("AdsOnMenu"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("AdsOnMenu"));
}

TEST_F(StartupTest, EmptyDataFolderReachesTheMenuWithDefaultsAndASecondStartKeepsThem) {
  Harness::Options o;
  o.scene = "Loading";
  Boot(o);
  EXPECT_EQ(h->TextOf("Canvas/ProgressFrame/Percent"), "0%");
  // After 2.5 seconds the bar stands at half, so 4 more are enough for the first start; the second
  // start below begins at zero and is given 7.
  h->RunSeconds(2.5f);
  EXPECT_EQ(h->TextOf("Canvas/ProgressFrame/Percent"), "50%");
  EXPECT_NE(h->TextOf("Canvas/Tip").find(": "), std::string::npos);
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 4));

  // The loading screen wrote the language, the remote list and the database, nothing else.
  EXPECT_EQ(PlayerPrefs::GetInt("IdCountry", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("rateCounter1"), "7");
  EXPECT_TRUE(std::filesystem::exists(Installed()));
  for (const char* k : {"PlayerCoins", "PlayerGems1", "PlayerHeart", "Levels", "numberFastCook"})
    EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
  // The keys were just shown to be absent, so 0 coins, 3 gems and 5 hearts are defaults supplied
  // on reading.
  EXPECT_EQ(GameData::GetCoins(), 0);
  EXPECT_EQ(GameData::GetGems(), 3);
  EXPECT_EQ(GameData::GetHearts(), 5);
  SetData::InitValue();
  EXPECT_EQ(GameSetting::MeatUp, 1);

  // Progress of the first run.
  GameData::AddCoins(250);
  PlayerPrefs::SetInt("Levels", 12);
  PlayerPrefs::SetInt("MeatUp", 2);
  ASSERT_TRUE(SqlExec(Installed(), "UPDATE GamePlay SET STAR=2 WHERE LEVELS=5"));
  const std::string prefsFile = Paths::Join(h->dataDir(), "PlayerPrefs.sqlite");
  // Closing before the reopen makes the later checks read what reached the file and not values
  // still held in memory.
  PlayerPrefs::Close();

  // Second start on the same data folder.
  ResetStatics();
  ASSERT_TRUE(PlayerPrefs::Open(prefsFile));
  SceneManager::LoadImmediately("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 7));
  SetData::InitValue();
  EXPECT_EQ(GameData::GetCoins(), 250);
  EXPECT_EQ(PlayerPrefs::GetInt("Levels"), 12);
  EXPECT_EQ(GameSetting::MeatUp, 2);
  // The database was already installed at the second start, so the star written during the first
  // run has to be there still.
  EXPECT_EQ(SqlInt(Installed(), "SELECT STAR FROM GamePlay WHERE LEVELS=5"), 2);
}

}  // namespace
}  // namespace ze::test
