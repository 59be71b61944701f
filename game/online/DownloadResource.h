#pragma once
// One-shot loader of the music packaged with the game: puts the clips into the global
// settings when it starts and removes its own object a second later.
#include "engine/object/Component.h"

namespace ze {

class DownloadResource : public Component {
 public:
  static constexpr float kLifetime = 1.0f;
  void Start() override;
};

}  // namespace ze
