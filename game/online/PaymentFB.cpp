#include "game/online/PaymentFB.h"

#include <memory>

#include "engine/net/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/sys/Base64.h"
#include "game/core/GameSetting.h"
#include "game/online/FileDownloader.h"
#include "game/online/PersistentOne.h"
#include "game/online/PlistParser.h"

namespace ze {

std::optional<bool> PaymentFB::SwitchFromList(std::string_view text) {
  if (text.size() > kMaxListBytes) return std::nullopt;
  auto entries = PlistParser::ReadPlistText(text);
  if (!entries) return std::nullopt;
  auto it = entries->find("Version");
  if (it == entries->end()) return std::nullopt;
  return it->second != "0";
}

// Scene 0 opens again after a reset; the switch is read once a run.
void PaymentFB::Awake() { AdoptPersistentOne(current_, this); }

void PaymentFB::Start() {
  if (current_.get() == this) StartCoroutine(FetchRemoteList());
}

Routine PaymentFB::FetchRemoteList() {
  std::optional<std::string> address = Base64::Decode(linkInfo);
  if (!address || address->empty() || !FileDownloader::IsAllowedUrl(*address)) co_return;
  fetching_ = true;
  std::shared_ptr<WebRequest> request = WebRequest::Get(*address);
  // A list is a few hundred bytes; a large body is stopped rather than held in memory.
  request->OnProgress([](WebRequest& r) {
    if (r.downloadedBytes() > kMaxListBytes || r.totalBytes() > int64_t(kMaxListBytes)) r.Cancel();
  });
  request->Send();
  // A plain pointer in the wait: the frame's `request` keeps the transfer alive.
  WebRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->isDone(); }};
  fetching_ = false;
  if (!request->ok()) co_return;
  if (std::optional<bool> on = SwitchFromList(request->text())) GameSetting::liveGame = GameSetting::gameControll = *on;
}

}  // namespace ze
