#pragma once
// The world map's controller; so far what the settings and reward effects reach:
// its live instance and the map's music source.
#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"

namespace ze {

class MapController : public Component {
 public:
  static inline Ref<MapController> instance;  // empty outside the world-map scene
  Ref<AudioSource> audioMap;
  void Awake() override { instance = this; }
};

}  // namespace ze
