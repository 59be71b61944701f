#pragma once
// The two writes the game makes to its database: a mission's finished flag and the reset
// of level progress. Each opens the writer's connection, runs one statement or one
// transaction with bound values, and closes.
#include <string>

namespace ze {

struct DatabaseWriter {
  // The installed copy (or the "PATH_DATABASE" override); false (logged) when it cannot
  // be opened.
  static bool OpenConnection();
  static void CloseConnection();
  // Marks the mission whose CONTENT column equals `content` as finished. Pass the row's
  // stored CONTENT value, never the label shown on screen, so a claim survives a change
  // of language. False when nothing could be written.
  static bool MarkMissionFinished(const std::string& content);
  // Every level back to 0 stars, level 1 unlocked and all others locked, and every mission
  // unclaimed, in one transaction.
  static bool ResetLevelProgress();
  // Installs the packaged database when the installed copy is missing or out of date.
  static bool EnsureDatabaseFile();

  static inline std::string path;  // the path of the last OpenConnection
};

}  // namespace ze
