/*
 * Start stores the device id and asks the sheet for rows that carry it. The answer comes back
 * through the handler added in OnEnable, where ParseData keeps the first row or asks for a new
 * one. The platform and the record are static because ParseData runs without an object.
 */
#include "game/online/LogScoreGG.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/online/JsonArrayHelper.h"
#include "platform/DeviceInfo.h"
#include "platform/Reachability.h"

namespace ze {

void to_json(nlohmann::json& j, const ScoreInfo& s) { j = nlohmann::json{{"deviceID", s.deviceID}, {"plat", s.plat}}; }

// at throws when a field is missing and get when it is not text; JsonArrayHelper turns either into
// nullopt.
void from_json(const nlohmann::json& j, ScoreInfo& s) {
  s.deviceID = j.at("deviceID").get<std::string>();
  s.plat = j.at("plat").get<std::string>();
}

void LogScoreGG::OnEnable() { handler_ = SheetConnector::AddResponseHandler(&LogScoreGG::ParseData); }

void LogScoreGG::OnDisable() { SheetConnector::RemoveResponseHandler(handler_); }

void LogScoreGG::Start() {
  platform = DeviceInfo::Platform();
  if (!Reachability::IsReachable()) return;
  PlayerPrefs::SetString("deviceID", DeviceInfo::UniqueDeviceId());
  GetDataPlayerByIDDevice(true, PlayerPrefs::GetString("deviceID"));
}

void LogScoreGG::GetDataPlayerByIDDevice(bool runtime, const std::string& deviceId) {
  SheetConnector::GetObjectsByField(kTable, "deviceID", deviceId, runtime);
}

void LogScoreGG::CreatePlayer(bool runtime, const std::string& deviceId, const std::string& plat) {
  SheetConnector::CreateObject(nlohmann::json(ScoreInfo{deviceId, plat}).dump(), kTable, runtime);
}

void LogScoreGG::ParseData(SheetConnector::Kind kind, const std::vector<std::string>& tables,
                           const std::vector<std::string>& jsonTexts) {
  // The handler may be given answers to other requests, so kind and table are checked first.
  if (kind != SheetConnector::Kind::GetObjects || tables.empty() || tables[0] != kTable || jsonTexts.empty()) return;
  std::optional<std::vector<ScoreInfo>> rows = JsonArrayHelper::FromJson<ScoreInfo>(jsonTexts[0]);
  // An unreadable answer is not taken for an empty one, so it creates no row.
  if (!rows) return;
  if (!rows->empty()) {
    record = rows->front();
    PlayerPrefs::SetInt("HasDevice", 1);
  } else {
    CreatePlayer(true, PlayerPrefs::GetString("deviceID"), platform);
  }
}

}  // namespace ze
