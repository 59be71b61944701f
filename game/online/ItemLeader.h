#pragma once
// One row of the friends' board: rank, picture, name and score.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class Image;
class Text;

class ItemLeader : public Component {
 public:
  Ref<Text> txtName, txtScore, txtRank;
  Ref<Image> imgPic;
  std::string fId, picUrl;
  Ref<Image> rankImage;

  void AssignValues(const std::string& name, const std::string& score, const std::string& rank, const Sprite& picture);
  void SetObjectState(bool on);
};

}  // namespace ze
