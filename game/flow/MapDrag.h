#pragma once
// Scrolls the world map sideways with the pointer: a press that starts on the map (not on a
// popup above it) and moves more than a few pixels drags `content` along x within
// [minX, maxX], culls far nodes again and keeps the release from tapping a node.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class MapDrag : public Component {
 public:
  Ref<GameObject> content;  // the map's grid of segments
  float minX = -30000, maxX = 0;
  float threshold = 12;

  // The current or last press moved the map: taps on nodes are ignored until the next press.
  static inline bool dragged = false;

  void Update() override;
  void OnDisable() override { dragged = false; }

 private:
  bool pressed_ = false;
  float startPointerX_ = 0, startContentX_ = 0;
};

}  // namespace ze
