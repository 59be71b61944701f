// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/online/AdsController.h"
#include "game/online/AdsOstrid.h"
#include "game/online/AdsUlvane.h"
#include "game/online/GameAnalytics.h"
#include "game/online/LocalVideo.h"
#include "game/online/LogEventController.h"

namespace ze {

void RegisterOnlineComponents() {
  using R = ComponentRegistry;
  R::Register<AdsController>("AdsController");
  R::Register<AdsUlvane>("AdsUlvane");
  R::Register<AdsOstrid>("AdsOstrid");
  R::Register<LogEventController>("LogEventController");
  R::Register<GameAnalytics>("GameAnalytics");
  R::Register<LocalVideo>("LocalVideo").Field("txtSeconds", &LocalVideo::txtSeconds).Method("Skip", &LocalVideo::Skip);
}

}  // namespace ze
