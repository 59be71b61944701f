#pragma once
// A loaded scene: its name and build index and its root objects in order.
// The persistent scene ("DontDestroyOnLoad") holds objects that survive loads.
#include <string>
#include <vector>

#include "engine/object/ChildList.h"

namespace ze {

struct Scene {
  std::string name;
  int buildIndex = -1;
  // Roots in hierarchy order; their sibling index is their place here.
  TransformList roots;
  // False while an asynchronous load builds the scene: its objects exist but are
  // not active, so nothing of them runs until activation.
  bool active = false;
  bool persistent = false;
};

}  // namespace ze
