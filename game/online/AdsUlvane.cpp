/*
 * Carries shows to the platform's advertisement host and brings its callbacks back to the main
 * thread. Each show takes a fresh id, and a callback counts only if its id is still the current
 * one of its kind. Rewarded videos and interstitials share pendingShow, so one of them is open at
 * a time; banners stay outside that rule. While a show is open, LateUpdate may add a local
 * picture.
 */
#include "game/online/AdsUlvane.h"

#include <utility>

#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "game/online/KeepOne.h"
#include "game/online/LogEventController.h"
#include "platform/LocalAdHost.h"

namespace ze {

namespace {

// Takes a pending action out before running it, so it can run only once even when the
// action itself asks for the next show.
void RunOnce(AdsUlvane::Action& pending) {
  AdsUlvane::Action action = std::exchange(pending, nullptr);
  if (action) action();
}

// Returns true when the caller must stop. The refused show still gets its close action, so whoever
// asked is not left waiting.
bool RefuseWhilePending(const AdsUlvane::Action& onClose) {
  if (!AdsUlvane::pendingShow) return false;
  Log::Info("Ads: show refused, another one is still open");
  if (onClose) onClose();
  return true;
}

}  // namespace

AdsUlvane* AdsUlvane::Ensure() { return EnsureOne(Instance, "AdsUlvane"); }

void AdsUlvane::Awake() {
  if (!KeepOne(this, Instance)) return;
  activity = GetActivity();
}

// With the ids at 0, callbacks from earlier shows no longer match. lastId is left alone so that
// later shows do not reuse an old id.
void AdsUlvane::Reset() {
  activity.reset();
  onInterClosed = onRewardClosed = onRewarded = onBannerShown = nullptr;
  interId = rewardId = bannerId = pendingShow = 0;
}

std::shared_ptr<AdHost> AdsUlvane::GetActivity() { return AdHost::Current(); }

// Marks the new show as open; the matching close handler clears it again.
uint64_t AdsUlvane::Begin() {
  pendingShow = ++lastId;
  return pendingShow;
}

bool AdsUlvane::isHadInter() {
  Ensure();
  return activity && activity->isInterReady();
}

bool AdsUlvane::isHadVideo() {
  Ensure();
  return activity && activity->isRewardReady();
}

// The id and both actions are stored before the host is called, so they are in place for its
// callbacks. Those only log and post, which keeps the game's actions off the host's thread.
void AdsUlvane::ShowRewardedVideo(Action onReward, Action onClose) {
  if (!isHadVideo()) {
    if (onClose) onClose();
    return;
  }
  if (RefuseWhilePending(onClose)) return;
  const uint64_t id = Begin();
  rewardId = id;
  onRewardClosed = std::move(onClose);
  onRewarded = std::move(onReward);
  activity->ShowReward(
      [id] {
        Log::Info("Dispatcher Closed!");
        MainThreadDispatcher::Post([id] { OnRewardClosed(id); });
      },
      [id] {
        Log::Info("Dispatcher Rewarded!");
        MainThreadDispatcher::Post([id] { OnRewarded(id); });
      });
  LogEvent("Rewarded_start", "");
}

void AdsUlvane::ShowInterstitial(Action onClose) {
  Ensure();
  // With no host nothing will ever close it: the caller is not kept waiting.
  if (!activity) {
    if (onClose) onClose();
    return;
  }
  if (RefuseWhilePending(onClose)) return;
  const uint64_t id = Begin();
  interId = id;
  onInterClosed = std::move(onClose);
  activity->ShowInterstitial([id] {
    Log::Info("Close Inter!");
    MainThreadDispatcher::Post([id] { OnInterClosed(id); });
  });
}

void AdsUlvane::showBanner2(int position, Action onShown) {
  Ensure();
  // The banner draws its id from the common counter but does not set pendingShow, so it never
  // blocks a video. A newer banner request makes the older one's callback void.
  const uint64_t id = ++lastId;
  bannerId = id;
  onBannerShown = std::move(onShown);
  if (activity) activity->ShowBanner([id] { MainThreadDispatcher::Post([id] { OnBannerShown(id); }); }, position);
}

void AdsUlvane::HideBanner() {
  if (auto host = GetActivity()) host->HideBanner();
}

int AdsUlvane::getBannerHeight() {
  auto host = GetActivity();
  return host ? host->getBannerHeight() : 0;
}

int AdsUlvane::getBannerWidth() {
  auto host = GetActivity();
  return host ? host->getBannerWidth() : 0;
}

void AdsUlvane::LogEvent(const std::string& name, const std::string& value) {
  if (auto host = GetActivity()) host->LogEvent(name, value);
}

void AdsUlvane::OnRewarded(uint64_t id) {
  Log::Info("Rewarded!");
  // A repeated report finds the action already taken out, so neither the reward nor the success
  // event happens twice.
  if (id != rewardId || !onRewarded) return;
  RunOnce(onRewarded);
  LogEventController::SendEvent("Rewarded_successed", "");
}

void AdsUlvane::OnRewardClosed(uint64_t id) {
  Log::Info("Close Reward!");
  if (id != rewardId) return;
  // Cleared before the close action runs, so that action may start the next show without being
  // refused.
  if (pendingShow == id) pendingShow = 0;
  RunOnce(onRewardClosed);
}

void AdsUlvane::OnInterClosed(uint64_t id) {
  if (id != interId) return;
  if (pendingShow == id) pendingShow = 0;
  RunOnce(onInterClosed);
}

void AdsUlvane::OnBannerShown(uint64_t id) {
  if (id != bannerId) return;
  RunOnce(onBannerShown);
}

void AdsUlvane::LateUpdate() {
  // The desktop host plays its videos invisibly: the game draws the picture meanwhile.
  if (!pendingShow || picture_ || !activity || activity->PlayingSecondsLeft() < 0) return;
  // Without the template picture_ stays unset, and the load is tried again after the next frame.
  if (const Template* tpl = Resources::LoadTemplate(kVideoTemplate)) {
    GameObject* obj = GameObject::Instantiate(tpl);
    obj->set_name("LocalVideo");
    // The picture must survive a scene change while the video is still playing.
    GameObject::DontDestroyOnLoad(obj);
    picture_ = obj;
  }
}

}  // namespace ze
