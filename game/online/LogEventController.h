#pragma once
// Analytics events: SendEvent is the one sender (GameSetting::LogEvent formats numbers for
// it); events go to the host's event logging through the bridge, or only to the log in test
// mode. The component, in scene 0 for the whole run, sends two milestone families of its own:
// days since install (checked when it starts) and games played (LogEventPlayGame, called when
// a level starts).
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class LogEventController : public Component {
 public:
  static inline Ref<LogEventController> Instance;
  // Games counted by LogEventPlayGame since the program started.
  static inline int gamesThisSession = 0;
  int typeUser = 0;       // "TYPE_USER", read at start
  int countTypeUser = 0;  // "COUNT_TYPE_USER", read at start

  // Hands one event (name and value text) to the host.
  static void SendEvent(const std::string& name, const std::string& value);
  // "Install 7 days" .. "Install 28 days", each once, in order; the first run stores the
  // install moment ("INSTALLDATE") and sends nothing.
  static void LogInstallDays();
  // Counts a game; sends "Total_played_game_<n>" and "Played_game_per_one_<k>" at milestones.
  static void LogEventPlayGame();

  // Events sent so far in this run, newest last (read by tests and the debug overlay).
  static const std::vector<std::pair<std::string, std::string>>& Sent();
  static void ClearSent();
  // Room for the whole record, made as a level starts so that its events add no room.
  static void PrepareRecord();

  void Awake() override;
  void Start() override;
};

}  // namespace ze
