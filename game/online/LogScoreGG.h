#pragma once
// Registers the device once in the remote score sheet ("Score"): looks its id up and creates
// a record when there is none. The id is this install's random device id; nothing about the
// player is sent. The connector of this build sends nothing, so no answer comes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "platform/SheetConnector.h"

namespace ze {

struct ScoreInfo {
  std::string deviceID, plat;
};
void to_json(nlohmann::json& j, const ScoreInfo& s);
void from_json(const nlohmann::json& j, ScoreInfo& s);

class LogScoreGG : public Component {
 public:
  static inline std::string platform;
  static inline ScoreInfo record;
  static constexpr const char* kTable = "Score";

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  static void GetDataPlayerByIDDevice(bool runtime, const std::string& deviceId);
  static void CreatePlayer(bool runtime, const std::string& deviceId, const std::string& plat);
  static void ParseData(SheetConnector::Kind kind, const std::vector<std::string>& tables,
                        const std::vector<std::string>& jsonTexts);

 private:
  int handler_ = 0;
};

}  // namespace ze
