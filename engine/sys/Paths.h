#pragma once
// Where the game keeps its files: the writable data folder and the read-only assets folder.
// All functions are safe to call from any thread.
#include <string>
#include <string_view>

namespace ze {

class Paths {
 public:
  // The writable data folder: the override when set, else $ZESTREL_DATA_DIR, else
  // $XDG_DATA_HOME/zestrel, else ~/.local/share/zestrel (empty variables count as unset).
  // The folder (and its parents) is created the first time a given folder is returned.
  static std::string DataDir();
  // The same into dir, reusing its room.
  static void DataDirInto(std::string& dir);
  // Overrides the data folder (tests use a temporary one); an empty string restores the
  // environment rules above.
  static void SetDataDir(const std::string& dir);

  // The assets folder: the override when set (the app passes --assets or its build-time
  // folder), else the first "assets" folder found in the executable's folder or up to four
  // of its parents, else "<executable dir>/assets" even when that does not exist.
  static std::string AssetsDir();
  // Overrides the assets folder; an empty string restores the search above.
  static void SetAssetsDir(const std::string& dir);

  // Folder holding the running executable (from /proc/self/exe); "." when unknown.
  static std::string ExecutableDir();

  // a + "/" + b with exactly one slash at the seam. b is always taken as relative to a,
  // so a leading slash on b does not escape a. Either part empty yields the other.
  static std::string Join(std::string_view a, std::string_view b);
  // Join in place: a becomes Join(a, b).
  static void Append(std::string& a, std::string_view b);
  // Join for a relative path that comes from outside (content, downloads, URLs): empty when
  // rel is empty, absolute, holds a NUL or a ".." segment, so the result never leaves base.
  static std::string JoinInside(std::string_view base, std::string_view rel);
};

}  // namespace ze
