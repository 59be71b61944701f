/*
 * Checks how folders and path strings are worked out: the data folder from an override and the
 * environment, the assets folder near the executable, and the joining and bounded building of path
 * text. Environment variables and overrides are shared by the whole process, so PathsEnv puts them
 * back after each test and removes its scratch folder. The joining and text tests need no such
 * set-up and compare results with literal values.
 */
#include "engine/sys/Paths.h"

#include "engine/res/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ze {
namespace {

namespace fs = std::filesystem;

// Saves and restores the variables the data folder depends on.
class PathsEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* n : kVars) {
      const char* v = std::getenv(n);
      // The text is copied because a later setenv may invalidate getenv's pointer. nullopt keeps
      // an unset variable apart from one that is set but empty. Entries line up with kVars by
      // index, which TearDown relies on.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    // The process id keeps test runs that overlap out of each other's folder.
    root_ = fs::temp_directory_path() / ("ze_paths_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Paths::SetDataDir("");
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVars); ++i) {
      if (saved_[i])
        ::setenv(kVars[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kVars[i]);
    }
    Paths::SetDataDir("");
    Paths::SetAssetsDir("");
    fs::remove_all(root_);
  }
  static constexpr const char* kVars[] = {"ZESTREL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
  fs::path root_;
};

TEST_F(PathsEnv, DataDirFollowsOverrideThenEnvironmentInOrder) {
  const std::string home = (root_ / "home").string(), xdg = (root_ / "xdg").string(),
                    own = (root_ / "own").string(), forced = (root_ / "forced").string();
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("ZESTREL_DATA_DIR");
  EXPECT_EQ(Paths::DataDir(), home + "/.local/share/zestrel");

  ::setenv("XDG_DATA_HOME", "", 1);  // empty counts as unset
  EXPECT_EQ(Paths::DataDir(), home + "/.local/share/zestrel");

  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  EXPECT_EQ(Paths::DataDir(), xdg + "/zestrel");

  ::setenv("ZESTREL_DATA_DIR", own.c_str(), 1);
  EXPECT_EQ(Paths::DataDir(), own);

  // The override beats all the variables. An empty string withdraws it, and lookup returns to
  // ZESTREL_DATA_DIR, which is still set.
  Paths::SetDataDir(forced);
  EXPECT_EQ(Paths::DataDir(), forced);
  Paths::SetDataDir("");
  EXPECT_EQ(Paths::DataDir(), own);

  // SetUp removed the root and the test creates nothing itself, so these folders exist only if the
  // Paths calls made them.
  for (const auto& d : {home + "/.local/share/zestrel", xdg + "/zestrel", own, forced})
    EXPECT_TRUE(fs::is_directory(d)) << d << " should have been created";
}

TEST_F(PathsEnv, AssetsDirFindsNearestAssetsFolderUpTheExecutableChain) {
  // The test binary lives in the build tree; whatever it finds must be an existing "assets"
  // folder at or above the executable, or the fallback beside it.
  const std::string found = Paths::AssetsDir();
  const std::string exe = Paths::ExecutableDir();
  EXPECT_TRUE(fs::is_directory(exe));
  EXPECT_EQ(fs::path(found).filename(), "assets");
  // The fallback beside the executable may not exist, so existence is checked only for a folder
  // found elsewhere.
  if (found != exe + "/assets") {
    EXPECT_TRUE(fs::is_directory(found)) << found;
  }

  Paths::SetAssetsDir("/opt/zestrel/assets");
  EXPECT_EQ(Paths::AssetsDir(), "/opt/zestrel/assets");
  Paths::SetAssetsDir("");
  EXPECT_EQ(Paths::AssetsDir(), found);
}

// Slashes on both sides of the seam collapse into one. When one side is empty the other comes back
// as it is, so "a" with "" stays "a" and gains no trailing slash.
TEST(Paths, JoinPutsExactlyOneSlashAtTheSeam) {
  struct Case {
    const char *a, *b, *want;
  } cases[] = {
      {"/data", "prefs.sqlite", "/data/prefs.sqlite"},
      {"/data/", "prefs.sqlite", "/data/prefs.sqlite"},
      {"/data//", "/sub/x.png", "/data/sub/x.png"},  // b cannot escape a
      {"/", "x", "/x"},
      {"", "x", "x"},
      {"", "/x", "/x"},
      {"a", "", "a"},
      {"a/b", "c/d", "a/b/c/d"},
  };
  for (const auto& c : cases) EXPECT_EQ(Paths::Join(c.a, c.b), c.want) << c.a << " + " << c.b;
}

// An empty result means refusal. "a/.." is refused even though it resolves to the base itself,
// while "a..b" passes because ".." counts only as a whole component. The length of 3 keeps the
// embedded NUL, which a plain literal would end at.
TEST(Paths, JoinInsideRefusesWhatWouldLeaveTheBase) {
  struct Case {
    std::string rel, want;
  } cases[] = {
      {"music/part1.mp3", "/d/music/part1.mp3"},
      {"a..b/..c", "/d/a..b/..c"},  // dots inside a name are fine
      {"", ""},
      {"/etc/passwd", ""},
      {"..", ""},
      {"../x", ""},
      {"a/../../x", ""},
      {"a/..", ""},
      {std::string("a\0b", 3), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Paths::JoinInside("/d", c.rel), c.want) << c.rel;
}

}  // namespace
}  // namespace ze

TEST(PathText, PartsFollowEachOtherAndStopAtItsRoom) {
  using ze::PathText, ze::Sprite;
  EXPECT_EQ(PathText::Of("Restaurant4/Up", 3, "/wasabi").view(), "Restaurant4/Up3/wasabi");
  EXPECT_EQ(PathText::Of("a", -12, std::string_view("b"), 0).view(), "a-12b0");
  const std::string longName(200, 'x');
  // The pieces come to 2 + 200 + 1 = 203 characters. "p/" and 126 of the x's already fill the room
  // of 128, so the 7 is lost.
  const PathText cut = PathText::Of("p/", longName, 7);
  EXPECT_EQ(cut.view().size(), 128u) << "cut at its room, never past it";
  EXPECT_EQ(cut.view().substr(0, 3), "p/x");
  Sprite s{"UI/old"};
  s.Set(PathText::Of("UI/new", 2));
  EXPECT_EQ(s.path, "UI/new2");
}
