#pragma once
// Requests from an opened notification for the screen to show next. This build has no
// notification service, so nothing sets them; the map and the start screen read them.
#include "engine/object/Component.h"

namespace ze {

struct PushOpenedResult {};

class PushOnLoadScene : public Component {
 public:
  static inline Ref<PushOnLoadScene> instance;
  static inline bool showCoinsIAPScreen = false;
  static inline bool showGemsIAPScreen = false;
  static inline bool showUpgradeScreen = false;

  void Start() override;
  void InitializePush() {}
  static void HandleNotificationOpened(const PushOpenedResult&) {}
};

}  // namespace ze
