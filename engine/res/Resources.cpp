/*
 * Maps resource paths to files on disk and keeps parsed templates for reuse. Init fills one shared
 * index, either from a saved list that still matches the folders or by walking the roots, and Find
 * then answers from that index without touching the disk. The typed lookups and the loaders go
 * through Find, so they see new files only after another Init, while ListFiles walks the roots
 * afresh. Keys are lower-case throughout, and the first root to supply a key keeps it. Loaded
 * templates and failed template paths stay remembered until ClearCache.
 */
#include "engine/res/Resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/res/Assets.h"
#include "engine/res/Template.h"
#include "engine/sys/Log.h"

namespace ze {

// Only ASCII letters change, so the bytes of UTF-8 names pass through untouched and the length
// stays the same.
std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

namespace {
struct Index {
  std::vector<std::string> roots;
  // lower-case relative path with extension -> absolute file
  std::unordered_map<std::string, std::string> files;
  // Owns the templates: pointers handed out by LoadTemplate last until this map is cleared.
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
  std::map<std::string, bool, std::less<>> missingTemplates;
};
Index& Idx() {
  static Index idx;
  return idx;
}
}  // namespace

namespace {
struct WalkStats {
  bool sawLink = false;
  std::vector<std::pair<std::string, int64_t>>* folders = nullptr;  // rel folder, mtime (ns)
};

int64_t MtimeNs(const struct stat& st) { return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

// Every regular file below `dir` (a symlink counts when it leads to one; linked folders are
// not entered), as `rel` + name. Plain readdir: the entry types come with the listing, so
// the walk of a few thousand files costs a few system calls per folder and no stat per file.
template <class Fn>
void WalkFiles(const std::string& dir, const std::string& rel, const Fn& add, WalkStats* stats = nullptr) {
  // The time is taken before the listing, so an entry added during the walk leaves the folder with
  // a later time and the written index then fails its check.
  if (stats && stats->folders) {
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0) return;
    stats->folders->emplace_back(rel, MtimeNs(st));
  }
  DIR* d = opendir(dir.c_str());
  if (!d) return;
  // Entries are gathered and the folder closed before going deeper, so one directory handle is
  // open at a time at any depth.
  std::vector<std::pair<std::string, bool>> entries;  // name, is a folder
  while (const dirent* e = readdir(d)) {
    const char* n = e->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    unsigned char type = e->d_type;
    // Some file systems give no type with the listing, and a link must be followed to learn what
    // it leads to.
    if (type == DT_UNKNOWN || type == DT_LNK) {
      struct stat st {};
      const std::string full = dir + '/' + n;
      if (lstat(full.c_str(), &st) != 0) continue;
      if (S_ISLNK(st.st_mode)) {
        if (stats) stats->sawLink = true;
        type = stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      } else {
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
      }
    }
    if (type == DT_REG || type == DT_DIR) entries.emplace_back(n, type == DT_DIR);
  }
  closedir(d);
  for (const auto& [name, folder] : entries) {
    if (folder) WalkFiles(dir + '/' + name, rel + name + '/', add, stats);
    else add(rel + name, dir + '/' + name);
  }
}

// The root as given, without a trailing slash, so joined paths read as the walk's always did.
std::string TrimmedRoot(const std::string& root) {
  std::string r = root;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

// Index file: a header line, then per root "R <root>", "D <mtime> <folder>/" for each of its
// folders and "F <file>" for each file, in the order of the walk.
constexpr const char* kIndexHeader = "zestrel resource index 1";

bool ReadIndex(const std::string& file, const std::vector<std::string>& roots,
               std::unordered_map<std::string, std::string>& files) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line) || line != kIndexHeader) return false;
  size_t next = 0;
  std::string root;
  while (std::getline(in, line)) {
    if (line.size() < 2 || line[1] != ' ') return false;
    const std::string_view rest = std::string_view(line).substr(2);
    if (line[0] == 'R') {
      // Roots must come in the same order as those given to Init, since the order decides which
      // root wins a clash.
      if (next >= roots.size() || rest != TrimmedRoot(roots[next])) return false;
      root = std::string(rest);
      ++next;
    } else if (line[0] == 'D' && !root.empty()) {
      const size_t space = rest.find(' ');
      if (space == std::string_view::npos) return false;
      struct stat st {};
      const std::string dir = root + '/' + std::string(rest.substr(space + 1));
      // A folder's time moves when an entry is added, removed or renamed, not when a file's
      // content is edited, which the index does not depend on.
      if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
          std::to_string(MtimeNs(st)) != rest.substr(0, space))
        return false;
    } else if (line[0] == 'F' && !root.empty()) {
      // emplace leaves an existing key alone, so the earlier root wins here as it does in Init's
      // walk.
      files.emplace(ToLower(rest), root + '/' + std::string(rest));
    } else {
      return false;
    }
  }
  return next == roots.size();
}
}  // namespace

void Resources::Init(std::vector<std::string> roots, const std::string& indexFile) {
  Index& idx = Idx();
  idx.roots = std::move(roots);
  idx.files.clear();
  ClearCache();
  if (!indexFile.empty()) {
    if (ReadIndex(indexFile, idx.roots, idx.files)) return;
    // A mismatch can turn up after part of the list was read, so those entries go before the walk.
    idx.files.clear();
  }
  for (const std::string& root : idx.roots) {
    WalkFiles(TrimmedRoot(root), "", [&](const std::string& rel, const std::string& file) {
      idx.files.emplace(ToLower(rel), file);
    });
  }
}

bool Resources::WriteIndex(const std::string& file) {
  // Removed first, so a failure below leaves no earlier index behind.
  std::remove(file.c_str());
  std::string text = std::string(kIndexHeader) + "\n";
  for (const std::string& given : Idx().roots) {
    const std::string root = TrimmedRoot(given);
    struct stat st {};
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;  // a root that may appear later
    std::vector<std::pair<std::string, int64_t>> folders;
    std::string files;
    WalkStats stats;
    stats.folders = &folders;
    bool oddName = false;
    WalkFiles(root, "", [&](const std::string& rel, const std::string&) {
      // A line break in a name would split its record in two.
      oddName = oddName || rel.find('\n') != std::string::npos;
      files += "F " + rel + "\n";
    }, &stats);
    if (stats.sawLink || oddName) return false;
    text += "R " + root + "\n";
    // The root itself is written as ".", for example "D 1700 .", and the time comes first so that
    // a folder name may hold spaces.
    for (const auto& [rel, mtime] : folders) text += "D " + std::to_string(mtime) + " " + (rel.empty() ? "." : rel) + "\n";
    text += files;
  }
  // Written beside the target and renamed once closed, so a reader meets a complete index or none.
  const std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  return std::rename(temp.c_str(), file.c_str()) == 0;
}

const std::vector<std::string>& Resources::Roots() { return Idx().roots; }

std::string Resources::Find(std::string_view folder, std::string_view resourcePath,
                            std::initializer_list<std::string_view> extensions) {
  std::string key = ToLower(folder);
  if (!key.empty()) key += '/';
  std::string_view p = resourcePath;
  while (!p.empty() && p.front() == '/') p.remove_prefix(1);
  if (p.find("..") != std::string_view::npos) return {};
  key += ToLower(p);
  const auto& files = Idx().files;
  for (std::string_view ext : extensions) {
    // Find("sprites", "/UI/Btn", {".png", ".svg"}) tries "sprites/ui/btn.png", then
    // "sprites/ui/btn.svg". Extensions are not lowered here, so they must be passed in lower case.
    auto it = files.find(key + std::string(ext));
    if (it != files.end()) return it->second;
  }
  return {};
}

namespace {
struct Ledger {
  bool on = false;
  std::set<std::string> seen;
};
Ledger& TheLedger() {
  static Ledger l;
  return l;
}
}  // namespace

void SpriteLedger::Record(bool on) {
  TheLedger().on = on;
  if (!on) TheLedger().seen.clear();
}
void SpriteLedger::Note(std::string_view path) {
  if (TheLedger().on && !path.empty()) TheLedger().seen.insert(ToLower(path));
}
std::set<std::string> SpriteLedger::Seen() { return TheLedger().seen; }

std::string Resources::SpriteFile(std::string_view path) {
  // Noted before the search, so paths without a file are recorded as well.
  SpriteLedger::Note(path);
  return Find("sprites", path, {".png", ".svg"});
}
std::string Resources::ClipFile(std::string_view path) { return Find("audio", path, {".wav", ".ogg", ".mp3"}); }
std::string Resources::SceneFile(std::string_view name) { return Find("scenes", name, {".json"}); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  // The empty extension comes first, so a path that names its own extension is matched exactly
  // before the others are tried.
  std::string file = Find("", path, {"", ".txt", ".json", ".xml", ".plist", ".csv"});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const Template* Resources::LoadTemplate(std::string_view path) {
  Index& idx = Idx();
  // The key is lowered into a kept buffer: a lookup of a loaded template allocates nothing.
  static std::string lowered;
  lowered.assign(path);
  for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (auto it = idx.templates.find(lowered); it != idx.templates.end()) return it->second.get();
  std::string key = lowered;
  // A missing or broken file is tried once and then answered from here until ClearCache, which
  // spares a repeated parse and log line.
  if (idx.missingTemplates.count(key)) return nullptr;
  std::string file = Find("", path, {".json"});
  std::unique_ptr<Template> tpl;
  if (!file.empty()) tpl = Template::LoadFile(file, std::string(path));
  if (!tpl) {
    idx.missingTemplates[key] = true;
    return nullptr;
  }
  const Template* raw = tpl.get();
  idx.templates.emplace(key, std::move(tpl));
  return raw;
}

std::vector<std::pair<std::string, std::string>> Resources::ListFiles(std::string_view extension) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string ext = ToLower(extension);
  for (const std::string& root : Idx().roots) {
    WalkFiles(TrimmedRoot(root), "", [&](const std::string& rel, const std::string& file) {
      const size_t dot = rel.rfind('.');
      // In "ui/.json" the slash is at 2 and the dot at 3, so 3 <= 2 + 1 skips a name that is all
      // extension. Without a slash, npos + 1 wraps to 0 and the same test holds.
      if (dot == std::string::npos || dot <= rel.rfind('/') + 1 || ToLower(std::string_view(rel).substr(dot)) != ext)
        return;
      out.emplace_back(rel.substr(0, rel.size() - ext.size()), file);
    });
  }
  return out;
}

void Resources::ClearCache() {
  Idx().templates.clear();
  Idx().missingTemplates.clear();
}

}  // namespace ze
