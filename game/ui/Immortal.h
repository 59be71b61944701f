#pragma once
// Keeps the game's mixer level "isSound" for the whole run: full level whenever
// the holder is enabled; MuteSound / UnmuteSound switch it.
#include <string>

#include "engine/object/Component.h"

namespace ze {

class Immortal : public Component {
 public:
  std::string _audioMixed = "isSound";  // mixer parameter (dB)
  static constexpr float kMuted = -80;
  static constexpr float kFull = 0;
  static inline Ref<Immortal> instance;

  void MuteSound();
  void UnmuteSound();
  void OnEnable() override;
};

}  // namespace ze
