// Builds the packaged game database from data/db: schema.sql first, then every
// content/*.sql file in name order, then the level rows from the plan texts in
// levels/ (they need the upgrade prices the SQL has written). Writes a
// temporary file and renames it, so an interrupted build never leaves a
// half-made database behind.
#include <sqlite3.h>

#include "LevelGen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

static bool Exec(sqlite3* db, const std::string& sql, const fs::path& from) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "dbgen: %s: %s\n", from.string().c_str(), err ? err : "?");
    sqlite3_free(err);
    return false;
  }
  return true;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zestrel_dbgen <data/db folder> <output .db>\n");
    return 2;
  }
  const fs::path src = argv[1];
  const fs::path out = argv[2];
  fs::create_directories(out.parent_path());
  const fs::path tmp = out.string() + ".tmp";
  fs::remove(tmp);

  std::vector<fs::path> files{src / "schema.sql"};
  std::vector<fs::path> content;
  if (fs::is_directory(src / "content"))
    for (auto& e : fs::directory_iterator(src / "content"))
      if (e.path().extension() == ".sql") content.push_back(e.path());
  std::sort(content.begin(), content.end());
  files.insert(files.end(), content.begin(), content.end());

  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.string().c_str(), &db) != SQLITE_OK) return 1;
  bool ok = Exec(db, "BEGIN", src);
  for (auto& f : files) {
    if (!ok) break;
    if (!fs::exists(f)) continue;
    ok = Exec(db, ReadAll(f), f);
  }
  if (ok) {
    std::string error;
    ok = ze::LevelGen(db).Run(src / "levels", error);
    if (!ok) std::fprintf(stderr, "dbgen: %s\n", error.c_str());
  }
  ok = ok && Exec(db, "COMMIT", src);
  sqlite3_close(db);
  if (!ok) {
    fs::remove(tmp);
    return 1;
  }
  fs::rename(tmp, out);
  return 0;
}
