// The resource index over several roots: nested folders, case, clashes between roots,
// links, hidden files, the listing by extension, and the index file written at build time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/res/Resources.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(ResourceIndex, FindsFilesAcrossRootsByTheRulesOfTheWalk) {
  const fs::path top = fs::temp_directory_path() / ("zestrel-index-" + std::to_string(::getpid()));
  fs::remove_all(top);
  const fs::path a = top / "a", b = top / "b", outside = top / "outside";
  Write(a / "sprites/UI/Deep/Btn.png", "a");
  Write(a / "Prefab/shared.json", "{}");
  Write(a / "scenes/.json", "{}");  // a hidden name, no extension
  Write(b / "Prefab/shared.json", "{}");  // the first root wins
  Write(b / "Prefab/only-b.JSON", "{}");
  Write(outside / "linked.json", "{}");
  Write(outside / "inner/in-linked-folder.json", "{}");
  fs::create_symlink(outside / "linked.json", b / "Prefab/link.json");
  fs::create_directory_symlink(outside / "inner", b / "Prefab/folder-link");
  fs::create_symlink(top / "nowhere.json", b / "Prefab/dangling.json");

  // A root given with a trailing slash joins its paths as one without.
  Resources::Init({a.string() + "/", b.string(), (top / "missing").string()});
  EXPECT_EQ(Resources::SpriteFile("ui/deep/btn"), (a / "sprites/UI/Deep/Btn.png").string());
  EXPECT_EQ(Resources::Find("", "Prefab/shared", {".json"}), (a / "Prefab/shared.json").string());
  EXPECT_EQ(Resources::Find("", "prefab/only-b", {".json"}), (b / "Prefab/only-b.JSON").string());
  EXPECT_EQ(Resources::Find("", "Prefab/link", {".json"}), (b / "Prefab/link.json").string())
      << "a link to a file counts";
  EXPECT_EQ(Resources::Find("", "Prefab/folder-link/in-linked-folder", {".json"}), "")
      << "a linked folder is not entered";
  EXPECT_EQ(Resources::Find("", "Prefab/dangling", {".json"}), "");
  EXPECT_EQ(Resources::Find("", "../a/Prefab/shared", {".json"}), "");

  auto listed = Resources::ListFiles(".json");
  std::sort(listed.begin(), listed.end());
  const std::vector<std::pair<std::string, std::string>> want = {
      {"Prefab/link", (b / "Prefab/link.json").string()},
      {"Prefab/only-b", (b / "Prefab/only-b.JSON").string()},
      {"Prefab/shared", (a / "Prefab/shared.json").string()},
      {"Prefab/shared", (b / "Prefab/shared.json").string()},
  };
  EXPECT_EQ(listed, want) << "every root's files; \".json\" alone is a name, not an extension";

  Resources::Init({});
  fs::remove_all(top);
}

// The index written at build time stands in for the walk while every folder is as it was,
// and is passed over once a folder changed, a root differs or the file is damaged.
TEST(ResourceIndex, AWrittenIndexIsTakenOnlyWhileItsFoldersAreUnchanged) {
  const fs::path top = fs::temp_directory_path() / ("zestrel-index-file-" + std::to_string(::getpid()));
  fs::remove_all(top);
  const fs::path a = top / "a", b = top / "b";
  const std::string index = (top / "index").string();
  Write(a / "Prefab/One.json", "{}");
  Write(a / "sprites/UI/btn.png", "a");
  Write(b / "Prefab/one.json", "{}");
  Write(b / "lang/EN.xml", "<x/>");
  const std::vector<std::string> roots{a.string(), b.string()};
  Resources::Init(roots);
  ASSERT_TRUE(Resources::WriteIndex(index));

  // A line added by hand shows whether the index or the walk answered.
  std::ofstream(index, std::ios::app) << "F Prefab/listed-only.json\n";
  auto found = [](const char* path) { return Resources::Find("", path, {".json", ".xml"}); };
  Resources::Init(roots, index);
  EXPECT_EQ(found("prefab/one"), (a / "Prefab/One.json").string()) << "the first root still wins";
  EXPECT_EQ(found("lang/en"), (b / "lang/EN.xml").string());
  EXPECT_EQ(Resources::SpriteFile("UI/Btn"), (a / "sprites/UI/btn.png").string());
  EXPECT_EQ(found("Prefab/listed-only"), (b / "Prefab/listed-only.json").string()) << "the index was read";

  Resources::Init({b.string(), a.string()}, index);
  EXPECT_EQ(found("Prefab/listed-only"), "") << "other roots: walked";
  EXPECT_EQ(found("prefab/one"), (b / "Prefab/one.json").string());

  // A file added: its folder's time moves on (set here, as a clock tick may be coarser
  // than this test).
  Write(a / "Prefab/new.json", "{}");
  fs::last_write_time(a / "Prefab", fs::last_write_time(a / "Prefab") + std::chrono::seconds(2));
  Resources::Init(roots, index);
  EXPECT_EQ(found("Prefab/listed-only"), "") << "a changed folder: walked";
  EXPECT_EQ(found("Prefab/new"), (a / "Prefab/new.json").string());

  std::ofstream(index) << "zestrel resource index 1\nR " << a.string() << "\nX garbage\n";
  Resources::Init(roots, index);
  EXPECT_EQ(found("lang/en"), (b / "lang/EN.xml").string()) << "a damaged index: walked";
  Resources::Init(roots, (top / "no-index").string());
  EXPECT_EQ(found("lang/en"), (b / "lang/EN.xml").string());

  fs::create_symlink(b / "lang/EN.xml", a / "link.xml");
  Resources::Init(roots);
  EXPECT_FALSE(Resources::WriteIndex(index)) << "a link's target is not covered by its folder's time";
  EXPECT_FALSE(fs::exists(index));

  Resources::Init({});
  fs::remove_all(top);
}

}  // namespace
}  // namespace ze
