/*
 * Event calls append to the sink directly and need no live component; the component decides,
 * through KeepOne, which copy flushes the sink when it goes.
 */
#include "game/online/GameAnalytics.h"

#include "game/online/KeepOne.h"
#include "platform/AnalyticsSink.h"

namespace ze {

void GameAnalytics::EventLog(const std::string& eventName, const std::string& key, const std::string& value) {
  AnalyticsSink::Append(eventName, "", {{key, value}});
}

void GameAnalytics::OnLogEventToServices(const std::string& name, std::optional<float>,
                                         const std::map<std::string, std::string>& parameters) {
  AnalyticsSink::Append(name, "", AnalyticsSink::Params(parameters.begin(), parameters.end()));
}

void GameAnalytics::Awake() {
  live_ = KeepOne(this, Instance);
}

void GameAnalytics::OnDestroy() {
  // A duplicate that KeepOne turned away must not flush, hence the flag.
  if (live_) AnalyticsSink::Flush();
}

}  // namespace ze
