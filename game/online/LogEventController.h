#pragma once
// Analytics events to the host's event logging.
#include <string>
#include <utility>
#include <vector>

namespace ze {

struct LogEventController {
  // Hands one event (name and value text) to the host.
  static void SendEvent(const std::string& name, const std::string& value);
  // Events sent so far in this run, newest last (read by tests and the debug overlay).
  static const std::vector<std::pair<std::string, std::string>>& Sent();
  static void ClearSent();
};

}  // namespace ze
