#pragma once
// A second analytics sink for custom events with parameters, kept in scene 0 for the whole
// run. Nothing in the game calls it yet; its events go straight to the analytics sink, which
// is flushed when the component goes.
#include <map>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class GameAnalytics : public Component {
 public:
  static inline Ref<GameAnalytics> Instance;

  // An event named eventName with one parameter key = value.
  static void EventLog(const std::string& eventName, const std::string& key, const std::string& value);
  // An event with the given parameters; the value is not sent.
  static void OnLogEventToServices(const std::string& name, std::optional<float> value,
                                   const std::map<std::string, std::string>& parameters);
  // Kept for callers of a social network's event log; this build has none.
  static void LogEventToFB(const std::string& name, std::optional<float> value,
                           const std::map<std::string, std::string>& parameters) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  bool live_ = false;  // this copy is the one kept (handles read empty once destroyed)
};

}  // namespace ze
