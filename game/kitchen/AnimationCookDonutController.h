#pragma once
// Animation-set pickers of the donut kitchen: the fryer's set by the donut's level, the
// cone cooker's by the number of cookers and the cone's level. Each gives its animator
// one entry of its list (animation set resource paths) when it first starts.
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace ze {

class Animator;

class AnimationCookDonutController : public Component {
 public:
  Ref<Animator> animCurrent;
  std::vector<std::string> controllerAnim;  // 3 sets: donut level 1, 2, any other
  void Start() override;
  static int SetIndex();
  // Reads the set Start will give ahead (as the level starts, while the fryer still sleeps).
  void Prepare() const;
};

class AnimationCookWaffleCotroll : public Component {
 public:
  Ref<Animator> animCurrent;
  std::vector<std::string> controllerAnim;  // 9 sets: 3 x cookers + cone level
  void Start() override;
  static int SetIndex();
  void Prepare() const;
};

// Every set picker of the scene, awake or not, reads its set ahead.
void PrepareCookAnimations();

}  // namespace ze
