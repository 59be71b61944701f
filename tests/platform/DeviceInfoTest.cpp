/*
 * Checks the facts reported about the application, the machine, the device id and the screen.
 * Build facts are compared with the CMake cache, while machine facts are read from a fake system
 * root that the tests fill file by file. The id tests switch the data folder to see when an id is
 * made, read again or replaced. These settings are process-wide, so the fixture resets both
 * folders and the screen test puts its own values back.
 */
#include "platform/DeviceInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a comparison with expected text fails
// instead of throwing.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Put(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Value of a CMake cache entry ("NAME:TYPE=value").
std::string CacheValue(const std::string& name) {
  std::ifstream in(std::string(ZESTREL_BINARY_DIR) + "/CMakeCache.txt");
  std::string line;
  // The colon belongs to the match: CMAKE_PROJECT_VERSION must not pick up the entry
  // CMAKE_PROJECT_VERSION_MAJOR. The value starts after the first '=', so it may contain further
  // ones.
  while (std::getline(in, line))
    if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
  // An expectation against this text fails with the name of the absent entry in its message.
  return "<missing " + name + ">";
}

bool IsId(const std::string& s) { return std::regex_match(s, std::regex("[0-9a-f]{32}")); }

class DeviceInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    root_ = fs::temp_directory_path() / ("ze_device_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    DeviceInfo::SetSystemRoot("");
    Paths::SetDataDir("");
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(DeviceInfoTest, ApplicationFactsComeFromTheBuild) {
  EXPECT_EQ(DeviceInfo::Version(), CacheValue("CMAKE_PROJECT_VERSION"));
  EXPECT_EQ(std::to_string(DeviceInfo::BuildNumber()), CacheValue("ZESTREL_BUILD_NUMBER"));
  EXPECT_EQ(DeviceInfo::ProductName(), "Zestrel");
  EXPECT_EQ(DeviceInfo::Platform(), "Linux");
  EXPECT_TRUE(std::regex_match(DeviceInfo::Identifier(), std::regex("[a-z]+(\\.[a-z]+)+")));
}

TEST_F(DeviceInfoTest, MachineTextsFromSystemFiles) {
  DeviceInfo::SetSystemRoot(root_.string());
  const fs::path dmi = root_ / "sys/devices/virtual/dmi/id/product_name";

  EXPECT_EQ(DeviceInfo::DeviceModel(), "PC");  // no DMI data at all
  // Filler text that board makers leave in this field counts as no model at all.
  Put(dmi, "To Be Filled By O.E.M.\n");
  EXPECT_EQ(DeviceInfo::DeviceModel(), "PC");
  // The leading spaces, the control character and the newline must all go. The changed result also
  // shows that the file is read again on a later call, not kept from the first.
  Put(dmi, "  Aurora 15\x01\n");
  EXPECT_EQ(DeviceInfo::DeviceModel(), "Aurora 15");

  // Kernel text only, until an os-release file appears; /etc wins over /usr/lib.
  const std::string kernel = DeviceInfo::OperatingSystem();
  EXPECT_EQ(kernel.rfind("Linux ", 0), 0u) << kernel;
  Put(root_ / "usr/lib/os-release", "NAME=Zest\nPRETTY_NAME='Zest OS 2'\n");
  EXPECT_EQ(DeviceInfo::OperatingSystem(), "Zest OS 2, " + kernel);
  // The file holds \"Basil\" with its backslashes, inside double quotes; the reader has to remove
  // the outer quotes and undo the escapes. The single-quoted form is covered just above.
  Put(root_ / "etc/os-release", "ID=zest\nPRETTY_NAME=\"Zest OS 3 (\\\"Basil\\\")\"\n");
  EXPECT_EQ(DeviceInfo::OperatingSystem(), "Zest OS 3 (\"Basil\"), " + kernel);

  // The zeroed buffer and the size less one keep the name terminated even if gethostname cuts it
  // short or fails.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  EXPECT_EQ(DeviceInfo::DeviceName(), host[0] ? host : "localhost");
  EXPECT_EQ(DeviceInfo::DeviceType(), "Desktop");
}

TEST_F(DeviceInfoTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const fs::path a = root_ / "a", b = root_ / "b";
  Paths::SetDataDir(a.string());
  const std::string idA = DeviceInfo::UniqueDeviceId();
  EXPECT_TRUE(IsId(idA)) << idA;
  EXPECT_EQ(Slurp(a / "device-id"), idA + "\n");
  EXPECT_EQ(DeviceInfo::UniqueDeviceId(), idA);

  Paths::SetDataDir(b.string());
  const std::string idB = DeviceInfo::UniqueDeviceId();
  EXPECT_TRUE(IsId(idB));
  // The id belongs to the data folder, not to the process: a change of folder must not carry the
  // earlier id along.
  EXPECT_NE(idB, idA);  // fresh random bits for a fresh folder

  // Back in the first folder, the stored id is read again, not made anew.
  Paths::SetDataDir(a.string());
  EXPECT_EQ(DeviceInfo::UniqueDeviceId(), idA);

  // A damaged file is replaced by a good id.
  const fs::path c = root_ / "c";
  Put(c / "device-id", "not-an-id\n");
  Paths::SetDataDir(c.string());
  const std::string idC = DeviceInfo::UniqueDeviceId();
  EXPECT_TRUE(IsId(idC));
  EXPECT_EQ(Slurp(c / "device-id"), idC + "\n");
  EXPECT_TRUE(fs::is_regular_file(c / "device-id"));
  for (const auto& e : fs::directory_iterator(c))  // no temporary left behind
    EXPECT_EQ(e.path().filename(), "device-id");
}

TEST_F(DeviceInfoTest, DeviceIdHoldsForTheRunWhenItCannotBeStored) {
  const fs::path d = root_ / "d";
  // A directory of that name blocks the file even when the tests run as root, whom permission bits
  // would not stop. The id then has to come from memory, since the second call must give the same
  // one.
  fs::create_directories(d / "device-id");  // a folder where the file should go
  Paths::SetDataDir(d.string());
  const std::string id = DeviceInfo::UniqueDeviceId();
  EXPECT_TRUE(IsId(id)) << id;
  EXPECT_EQ(DeviceInfo::UniqueDeviceId(), id);
  EXPECT_TRUE(fs::is_directory(d / "device-id"));
}

TEST_F(DeviceInfoTest, ScreenDefaultsUntilTheBackendSetsIt) {
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 1920);
  EXPECT_EQ(DeviceInfo::ScreenHeight(), 1080);
  EXPECT_FLOAT_EQ(DeviceInfo::ScreenDpi(), 160.0f);
  DeviceInfo::SetScreen(2560, 1440, 109.0f);
  DeviceInfo::SetScreen(0, -1, 0.0f);  // ignored
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 2560);
  EXPECT_EQ(DeviceInfo::ScreenHeight(), 1440);
  EXPECT_FLOAT_EQ(DeviceInfo::ScreenDpi(), 109.0f);
  // The fixture does not reset the screen, so the defaults are put back here; otherwise a repeated
  // run in the same process would fail at the first expectation.
  DeviceInfo::SetScreen(1920, 1080, 160.0f);
}

}  // namespace
}  // namespace ze
