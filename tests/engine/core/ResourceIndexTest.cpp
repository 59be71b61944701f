// The resource index over several roots: nested folders, case, clashes between roots,
// links, hidden files, and the listing by extension.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

}  // namespace
}  // namespace ze
