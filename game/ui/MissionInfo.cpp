#include "game/ui/MissionInfo.h"

#include "engine/sys/Log.h"
#include "engine/ui/Text.h"
#include "game/core/DatabaseWriter.h"
#include "game/core/GameData.h"
#include "game/play/GameManage.h"

namespace ze {

// The shown text changes with the language; the stored content does not.
std::string MissionInfo::MissionKey() const {
  if (!content.empty()) return content;
  return txtMissionContent ? txtMissionContent->text : std::string();
}

void MissionInfo::OnClick() {
  std::string key = MissionKey();
  if (key.empty()) return;
  Log::Info("mission claimed: " + key);
  GameData::MarkKey(key);
  DatabaseWriter::MarkMissionFinished(key);
  GameData::AddMissionsDone(-1);
  GameManage::_isClaim = true;
}

}  // namespace ze
