#pragma once
// Waits for the desktop's opener after a link was handed to it and, when it found no
// browser or mail program, tells the player in a short notice ("LinkFailed"). One watcher
// at a time lives across scene changes and goes once the outcome is known.
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class LinkWatch : public Component {
 public:
  // Starts watching the link just opened (LinkOpener::Open returned true).
  static void Watch();

  void Update() override;

  // A slow opener that has not answered by then is taken as having opened the link.
  static constexpr float kPatience = 15.0f;

 private:
  float waited_ = 0;
  static inline Ref<LinkWatch> current_;
};

}  // namespace ze
