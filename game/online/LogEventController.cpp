#include "game/online/LogEventController.h"

#include "engine/sys/Log.h"

namespace ze {

namespace {
std::vector<std::pair<std::string, std::string>>& Store() {
  static std::vector<std::pair<std::string, std::string>> s;
  return s;
}
}  // namespace

void LogEventController::SendEvent(const std::string& name, const std::string& value) {
  // Keeps a bounded history; the host sink is not attached in this build.
  auto& s = Store();
  if (s.size() >= 1000) s.erase(s.begin(), s.begin() + 500);
  s.emplace_back(name, value);
  Log::Info("event " + name + " " + value);
}

const std::vector<std::pair<std::string, std::string>>& LogEventController::Sent() { return Store(); }
void LogEventController::ClearSent() { Store().clear(); }

}  // namespace ze
