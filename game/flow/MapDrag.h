#pragma once
// Scrolls the world map sideways with the pointer: a press that starts on the map (not on a
// popup above it) and moves more than a few pixels drags `content` along x within
// [minX, maxX], culls far nodes again and keeps the release from tapping a node. The mouse
// wheel over the map scrolls it too, `wheelStep` per notch, within the same limits. At an
// end the map stops and follows the pointer again as soon as it turns back.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class MapDrag : public Component {
 public:
  Ref<GameObject> content;  // the map's grid of segments
  float minX = -30000, maxX = 0;
  float threshold = 12;
  float wheelStep = 240;

  // The current or last press moved the map: taps on nodes are ignored until the next press.
  static inline bool dragged = false;

  void Update() override;
  void OnDisable() override { dragged = false; }

  // Puts the map at x (held to the limits) and culls its nodes again.
  void ScrollTo(float x);
  float Clamp(float x) const;

 private:
  bool OverMap() const;
  bool pressed_ = false;
  float startPointerX_ = 0, startContentX_ = 0;
};

}  // namespace ze
