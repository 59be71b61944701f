// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/online/DownloadAudio.h"
#include "game/online/DownloadManager.h"
#include "game/online/DownloadResource.h"
#include "game/online/PaymentFB.h"

namespace ze {

void RegisterOnlineComponents() {
  using R = ComponentRegistry;
  R::Register<DownloadManager>("DownloadManager").Field("urls", &DownloadManager::urls);
  R::Register<DownloadResource>("DownloadResource");
  R::Register<DownloadAudio>("DownloadAudio");
  R::Register<PaymentFB>("PaymentFB").Field("linkInfo", &PaymentFB::linkInfo);
}

}  // namespace ze
