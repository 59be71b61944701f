#pragma once
// The friends' score board's small files in the data folder, one per kind and per social
// id: "<kind>-<id>.dat", each one versioned JSON record under its record name (PlayerData,
// PlayerData1 .. PlayerData6). An id that is not all digits names no file, so nothing is
// read or written for it; a damaged file reads as missing. Writes go through a temporary
// file, so a crash leaves the old file.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "game/online/PlenxFunc.h"

namespace ze {

class FacebookSettingsEditor;
class LocalScores;
class OGScores;

class PlenxFile : public Component {
 public:
  static constexpr int kVersion = 1;

  Ref<OGScores> ogscores;
  Ref<LocalScores> localsScpt;
  Ref<FacebookSettingsEditor> fbset;

  // "<data folder>/<kind>-<id>.dat"; nullopt when the id is not all digits.
  static std::optional<std::string> FileOf(const std::string& kind, const std::string& id);
  static bool WriteRecord(const std::string& path, const std::string& record, nlohmann::json fields);
  // The record's fields; nullopt when the file is missing, damaged or holds another record.
  static std::optional<nlohmann::json> ReadRecord(const std::string& path, const std::string& record);
  // Tables as JSON rows and back; a row of the wrong shape makes the whole table unreadable.
  static nlohmann::json ScoresToJson(const FlatTable& t);
  static std::optional<FlatTable> ScoresFromJson(const nlohmann::json& rows);
  static nlohmann::json TextsToJson(const FlatTable& t, int width);
  static std::optional<FlatTable> TextsFromJson(const nlohmann::json& rows, int width);

  static std::string Base64Encode(const std::string& bytes);
  static std::optional<std::string> Base64Decode(const std::string& text);

  void SaveLocalMeScores();
  void LoadLocalMeScores();
  void SaveAllScores();
  void LoadAllScores();
  void SavePostBool();
  void LoadPostBool();
  void SaveAllScoresBool();
  void LoadAllScoresBool();
  void SaveGrantedPermBool();
  void LoadGrantedPermBool();
  void SaveFBUserInfo();
  void LoadFBUserinfo();
  void SaveFBImages();
  void LoadFBImages();

 private:
  std::optional<std::string> Own(const std::string& kind) const;
};

}  // namespace ze
