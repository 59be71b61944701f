#pragma once
// The advertisement host and the desktop's own stand-in for it.
//
// AdHost is what the game's bridge (game/online/AdsUlvane) calls, by the host's method names:
// show and query rewarded, interstitial and banner advertisements, the banner's size, and event
// logging. The host runs each callback it is handed once per event, from its own thread; the
// bridge posts them on to the main thread. One host serves the process; with none attached the
// bridge answers "not ready" and does nothing.
//
// LocalAdHost has no advertisement network: a video "plays" for a set time on the host's thread
// (the game shows its own picture meanwhile), then the callbacks come from that thread. The
// outcome is chosen on the command line (--ads) or by tests. It shows no banner: height 0.
// Its events go to the analytics sink (platform/AnalyticsSink.h).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ze {

// A callback handed to the host; the host runs it once per event.
using HostRunnable = std::function<void()>;

class AdHost {
 public:
  virtual ~AdHost() = default;

  // The host's methods, by the names the bridge calls. "ShowReward" takes the close callback
  // first, then the reward callback.
  virtual void ShowReward(HostRunnable onClosed, HostRunnable onRewarded) = 0;
  virtual void ShowInterstitial(HostRunnable onClosed) = 0;
  virtual void ShowBanner(HostRunnable onShown, int position) = 0;
  virtual void HideBanner() = 0;
  virtual bool isInterReady() = 0;
  virtual bool isRewardReady() = 0;
  virtual int getBannerHeight() = 0;
  virtual int getBannerWidth() = 0;
  virtual void LogEvent(const std::string& name, const std::string& value) = 0;

  // A host that draws no video of its own lets the game draw one: seconds left of the video
  // playing now, or a negative number when none plays; and the picture's Skip.
  virtual float PlayingSecondsLeft() { return -1; }
  virtual void SkipPlaying() {}

  // The process's host; empty when none is attached. Any thread.
  static std::shared_ptr<AdHost> Current();
  // Replaces the host (empty detaches it). A detached LocalAdHost keeps running until stopped.
  static void Attach(std::shared_ptr<AdHost> host);
};

class LocalAdHost : public AdHost {
 public:
  enum class Outcome {
    Ok,         // plays, then reward (rewarded videos only) and close
    NoFill,     // nothing is ready; a show anyway closes at once
    Skip,       // plays, then close without reward
    Fail,       // closes at once, no reward
    Duplicate,  // as Ok, but every callback comes twice
    Late,       // as Ok, and the close comes once more right after the next show starts
    Held,       // keeps the callbacks until a test fires them (Fire)
  };
  enum class Event { Reward, Close };
  static constexpr float kVideoSeconds = 5;

  explicit LocalAdHost(Outcome outcome = Outcome::Ok);
  ~LocalAdHost() override;  // stops the thread

  // "ok", "nofill", "skip", "fail" (the command line's words); nullopt for anything else.
  static std::optional<Outcome> ParseOutcome(std::string_view word);
  // Makes a LocalAdHost with that outcome the process's host; returns it.
  static std::shared_ptr<LocalAdHost> Install(Outcome outcome = Outcome::Ok);
  // Stops and detaches the process's host when it is a LocalAdHost, and writes the sink's
  // buffered lines (the app's shut-down).
  static void Uninstall();

  void SetOutcome(Outcome outcome);
  Outcome outcome() const;
  void SetVideoSeconds(float seconds);
  // Ends the thread; callbacks not yet run are dropped and later calls do nothing.
  void Stop();

  // Tests: shows the host has seen, and the held callbacks of one of them run on the host's
  // thread (Outcome::Held; nothing for an unknown show or event).
  size_t ShowCount() const;
  bool IsRewardedShow(size_t show) const;
  void Fire(size_t show, Event event);
  // Tests: returns once the host's thread has run everything due so far (not a playing video).
  void WaitIdle();

  void ShowReward(HostRunnable onClosed, HostRunnable onRewarded) override;
  void ShowInterstitial(HostRunnable onClosed) override;
  void ShowBanner(HostRunnable onShown, int position) override;
  void HideBanner() override {}
  bool isInterReady() override;
  bool isRewardReady() override;
  int getBannerHeight() override { return 0; }
  int getBannerWidth() override { return 0; }
  void LogEvent(const std::string& name, const std::string& value) override;
  float PlayingSecondsLeft() override;
  void SkipPlaying() override;

 private:
  using SteadyClock = std::chrono::steady_clock;
  struct Show {
    HostRunnable onClosed, onRewarded;  // onRewarded empty for an interstitial
  };
  struct Job {
    float playSeconds = 0;             // a video plays this long first (0: none)
    std::vector<HostRunnable> after;   // run in order once it has played
    std::vector<HostRunnable> onSkip;  // run instead when the picture's Skip ends it early
  };

  void Begin(Show show);
  void Post(Job job);
  void Run();
  bool Ready() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Show> shows_;
  HostRunnable lateClose_;
  Outcome outcome_;
  float videoSeconds_ = kVideoSeconds;
  bool playing_ = false;
  bool skip_ = false;
  bool stop_ = false;
  bool busy_ = false;
  SteadyClock::time_point playEnd_{};
  std::condition_variable idle_;
  std::thread thread_;
};

}  // namespace ze
