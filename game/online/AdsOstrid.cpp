/*
 * Runs the host's rewarded videos and turns its separate reward and close callbacks into one
 * result. ShowRewardedVideo stores the two actions under a new show id, and OnShowResult later
 * runs them on the main thread. Interstitials and log events go straight to the host.
 */
#include "game/online/AdsOstrid.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "game/online/KeepOne.h"
#include "platform/LocalAdHost.h"

namespace ze {

void AdsOstrid::Awake() { KeepOne(this, Instance); }

bool AdsOstrid::isHadRewarded() {
  auto host = AdHost::Current();
  return host && host->isRewardReady();
}

void AdsOstrid::ShowRewardedVideo(Action reward, Action close) {
  if (!isHadRewarded()) {
    if (close) close();
    return;
  }
  const uint64_t id = ++showId;
  onReward = std::move(reward);
  onClose = std::move(close);
  // The placement's result from the host's two callbacks: a reward before the close is a
  // finished video, a close alone a skipped one.
  auto rewarded = std::make_shared<std::atomic<bool>>(false);
  // Both callbacks share the flag, which outlives this call. It is read when the close arrives, so
  // a reward reported by then makes the result Finished.
  AdHost::Current()->ShowReward(
      [id, rewarded] {
        MainThreadDispatcher::Post([id, r = rewarded->load()] { OnShowResult(id, r ? ShowResult::Finished : ShowResult::Skipped); });
      },
      [rewarded] { rewarded->store(true); });
}

void AdsOstrid::OnShowResult(uint64_t id, ShowResult result) {
  if (id != showId) return;
  // Both actions are taken out before either runs. A repeated result then finds nothing, and a
  // reward that starts a new show cannot lose this show's close action.
  Action reward = std::exchange(onReward, nullptr);
  Action close = std::exchange(onClose, nullptr);
  switch (result) {
    case ShowResult::Finished:
      Log::Info("Ads: rewardedVideo Finished");
      if (reward) reward();
      break;
    case ShowResult::Skipped:
      Log::Info("Ads: rewardedVideo Skipped");
      break;
    case ShowResult::Failed:
      Log::Info("Ads: rewardedVideo Failed");
      break;
  }
  if (close) close();
}

void AdsOstrid::ShowInterstitial() {
  if (auto host = AdHost::Current()) {
    Log::Info("Ads: Call native!");
    host->ShowInterstitial(nullptr);
  } else {
    Log::Info("Ads:Cant Call native!");
  }
}

void AdsOstrid::LogEvent(const std::string& name, const std::string& value) {
  Log::Info("Ads: Call log native!");
  if (auto host = AdHost::Current()) host->LogEvent(name, value);
}

}  // namespace ze
