#pragma once
// The static tables of upgrade, cook-time and achievement preference keys. Each shop list
// holds the keys whose level (1..3) counts towards that restaurant's full upgrade.
#include <array>
#include <string>
#include <vector>

namespace ze {

struct KeyUpgrade {
  static const std::vector<std::string> ListKeyUpradeShop1;
  static const std::vector<std::string> ListKeyUpradeShop2;
  static const std::vector<std::string> ListKeyUpradeShop3;
  static const std::vector<std::string> ListKeyUpradeShop4;
  static const std::vector<std::string> ListKeyUpradeShop5;
  static const std::vector<std::string> ListKeyUpradeShop6;
  static const std::vector<std::string> ListKeyUpradeShop7;
  static const std::vector<std::string> ListAllKeyUprade;          // 103 keys
  static const std::vector<std::string> ListKeyTime;               // 24 keys
  static const std::vector<std::string> ListKeyAchievement;        // "LevelDoneType1".. 33
  static const std::vector<std::string> ListKeyAchievementScore;   // "ScoreType1".. 33

  // The shop list of restaurant 1..7; nullptr for any other number.
  static const std::vector<std::string>* ShopList(int restaurant);
};

}  // namespace ze
