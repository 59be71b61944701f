#pragma once
// One entry of a level's friends' board: who, with what score, and their picture.
#include <string>

#include "engine/res/Assets.h"

namespace ze {

struct LeaderboadInfo {
  std::string id, name;
  int score = 0;
  Sprite sprAvata;

  const std::string& ID() const { return id; }
  void ID(std::string v) { id = std::move(v); }
  const std::string& Name() const { return name; }
  void Name(std::string v) { name = std::move(v); }
  int Score() const { return score; }
  void Score(int v) { score = v; }
  const Sprite& SprAvata() const { return sprAvata; }
  void SprAvata(Sprite v) { sprAvata = std::move(v); }
};

}  // namespace ze
