// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/online/AdsController.h"
#include "game/online/AdsOstrid.h"
#include "game/online/AdsUlvane.h"
#include "game/online/DownloadAudio.h"
#include "game/online/DownloadManager.h"
#include "game/online/DownloadResource.h"
#include "game/online/GameAnalytics.h"
#include "game/online/LocalVideo.h"
#include "game/online/LogEventController.h"
#include "game/online/PaymentFB.h"
#include "game/online/SendMail.h"
#include "game/online/SupportChatScript.h"

namespace ze {

void RegisterOnlineComponents() {
  using R = ComponentRegistry;
  R::Register<AdsController>("AdsController");
  R::Register<AdsUlvane>("AdsUlvane");
  R::Register<AdsOstrid>("AdsOstrid");
  R::Register<LogEventController>("LogEventController");
  R::Register<GameAnalytics>("GameAnalytics");
  R::Register<LocalVideo>("LocalVideo").Field("txtSeconds", &LocalVideo::txtSeconds).Method("Skip", &LocalVideo::Skip);
  R::Register<DownloadManager>("DownloadManager").Field("urls", &DownloadManager::urls);
  R::Register<DownloadResource>("DownloadResource");
  R::Register<DownloadAudio>("DownloadAudio");
  R::Register<PaymentFB>("PaymentFB").Field("linkInfo", &PaymentFB::linkInfo);
  R::Register<SupportChatScript>("SupportChatScript")
      .Field("appId", &SupportChatScript::appId)
      .Field("appKey", &SupportChatScript::appKey)
      .Field("animationObject", &SupportChatScript::animationObject)
      // The feedback mail's address is a setting of the build kept beside the chat's.
      .Setter<std::string>("supportAddress", [](SupportChatScript&, std::string address) {
        SendMail::supportAddress = std::move(address);
      });
}

}  // namespace ze
