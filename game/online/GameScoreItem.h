#pragma once
// One row of a score list: a player's name and score.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class GameScoreItem : public Component {
 public:
  Ref<Text> txtName, txtScore;
  void AssignValues(const std::string& name, const std::string& score);
};

}  // namespace ze
