/*
 * Plays pretend advertisements: a show becomes a job in a queue, and the host's own thread waits
 * out the video and then runs the game's callbacks. Begin() picks the callbacks from the chosen
 * outcome, Post() queues them and Run() takes them in order, so two jobs never overlap. The queue,
 * flags and show list are guarded by mutex_, the process-wide host by g_hostMutex. After Stop()
 * the queue takes nothing more.
 */
#include "platform/LocalAdHost.h"

#include "platform/AnalyticsSink.h"
#include "platform/Reachability.h"

namespace ze {

namespace {
std::mutex g_hostMutex;
std::shared_ptr<AdHost> g_host;
}  // namespace

std::shared_ptr<AdHost> AdHost::Current() {
  std::lock_guard lock(g_hostMutex);
  return g_host;
}

void AdHost::Attach(std::shared_ptr<AdHost> host) {
  std::lock_guard lock(g_hostMutex);
  g_host = std::move(host);
}

// thread_ is the last member declared, so the mutex, queue and flags exist before Run() starts to
// use them; keep it last.
LocalAdHost::LocalAdHost(Outcome outcome) : outcome_(outcome), thread_([this] { Run(); }) {}

LocalAdHost::~LocalAdHost() { Stop(); }

std::optional<LocalAdHost::Outcome> LocalAdHost::ParseOutcome(std::string_view word) {
  if (word == "ok") return Outcome::Ok;
  if (word == "nofill") return Outcome::NoFill;
  if (word == "skip") return Outcome::Skip;
  if (word == "fail") return Outcome::Fail;
  return std::nullopt;
}

std::shared_ptr<LocalAdHost> LocalAdHost::Install(Outcome outcome) {
  auto host = std::make_shared<LocalAdHost>(outcome);
  Attach(host);
  return host;
}

void LocalAdHost::Uninstall() {
  // The local shared_ptr keeps the host alive while it is stopped and detached. Another kind of
  // host stays attached.
  std::shared_ptr<AdHost> host = Current();
  if (auto* local = dynamic_cast<LocalAdHost*>(host.get())) {
    local->Stop();
    Attach(nullptr);
  }
  AnalyticsSink::Flush();
}

void LocalAdHost::SetOutcome(Outcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_ = outcome;
}

LocalAdHost::Outcome LocalAdHost::outcome() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

void LocalAdHost::SetVideoSeconds(float seconds) {
  std::lock_guard lock(mutex_);
  // Zero, negative and NaN all become 0, which means no playing phase: callbacks then come at
  // once.
  videoSeconds_ = seconds > 0 ? seconds : 0;
}

void LocalAdHost::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stop_ && !thread_.joinable()) return;
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  // A callback may call Stop() on the host's thread, which cannot join itself; a later Stop() from
  // another thread still finds it joinable and joins it.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

size_t LocalAdHost::ShowCount() const {
  std::lock_guard lock(mutex_);
  return shows_.size();
}

bool LocalAdHost::IsRewardedShow(size_t show) const {
  std::lock_guard lock(mutex_);
  return show < shows_.size() && shows_[show].onRewarded;
}

void LocalAdHost::Fire(size_t show, Event event) {
  HostRunnable call;
  {
    std::lock_guard lock(mutex_);
    if (show >= shows_.size()) return;
    // Copied, not moved, so a test can fire the same callback again.
    call = event == Event::Reward ? shows_[show].onRewarded : shows_[show].onClosed;
  }
  if (call) Post(Job{0, {call}, {}});
}

void LocalAdHost::WaitIdle() {
  std::unique_lock lock(mutex_);
  // busy_ stays true during a video, so playing_ is tested by itself; otherwise this would wait
  // the video out.
  idle_.wait(lock, [&] { return stop_ || playing_ || (!busy_ && jobs_.empty()); });
}

bool LocalAdHost::Ready() const {
  {
    std::lock_guard lock(mutex_);
    if (stop_ || outcome_ == Outcome::NoFill) return false;
  }
  // Offline, no network would have an advertisement to give.
  return Reachability::IsReachable();
}

bool LocalAdHost::isInterReady() { return Ready(); }
bool LocalAdHost::isRewardReady() { return Ready(); }

void LocalAdHost::ShowReward(HostRunnable onClosed, HostRunnable onRewarded) {
  Begin(Show{std::move(onClosed), std::move(onRewarded)});
}

void LocalAdHost::ShowInterstitial(HostRunnable onClosed) { Begin(Show{std::move(onClosed), {}}); }

void LocalAdHost::ShowBanner(HostRunnable onShown, int) {
  // No banner on the desktop: it reports itself shown, at height 0.
  if (onShown) Post(Job{0, {std::move(onShown)}, {}});
}

void LocalAdHost::LogEvent(const std::string& name, const std::string& value) { AnalyticsSink::Append(name, value); }

void LocalAdHost::Begin(Show show) {
  // Asked before locking, because Ready() takes mutex_ itself and the mutex is not recursive.
  const bool ready = Ready();
  Outcome outcome;
  float seconds;
  HostRunnable late;
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    shows_.push_back(show);
    outcome = outcome_;
    seconds = videoSeconds_;
    // Taken out before this show can store its own, so a Late close is repeated at most once.
    // Posted ahead of this show's job, it runs first.
    late = std::exchange(lateClose_, nullptr);
  }
  if (late) Post(Job{0, {late}, {}});
  const HostRunnable& close = show.onClosed;
  const HostRunnable& reward = show.onRewarded;
  // A show that is not ready closes at once, whatever the outcome but Held.
  if (!ready && outcome != Outcome::Held) outcome = Outcome::Fail;
  Job job;
  job.playSeconds = seconds;
  switch (outcome) {
    case Outcome::Held:
      return;
    case Outcome::NoFill:
    case Outcome::Fail:
      job.playSeconds = 0;
      job.after = {close};
      break;
    case Outcome::Skip:
      job.after = {close};
      job.onSkip = {close};
      break;
    case Outcome::Ok:
    case Outcome::Late:
      if (reward) job.after.push_back(reward);
      job.after.push_back(close);
      job.onSkip = {close};
      if (outcome == Outcome::Late) {
        std::lock_guard lock(mutex_);
        lateClose_ = close;
      }
      break;
    case Outcome::Duplicate:
      if (reward) job.after = {reward, reward};
      job.after.push_back(close);
      job.after.push_back(close);
      job.onSkip = {close, close};
      break;
  }
  Post(std::move(job));
}

void LocalAdHost::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

float LocalAdHost::PlayingSecondsLeft() {
  std::lock_guard lock(mutex_);
  if (!playing_) return -1;
  float left = std::chrono::duration<float>(playEnd_ - SteadyClock::now()).count();
  // The end may have passed before the thread wakes; 0 keeps that apart from -1, no video.
  return left > 0 ? left : 0;
}

void LocalAdHost::SkipPlaying() {
  {
    std::lock_guard lock(mutex_);
    // A skip with no video playing is dropped; it must not cut the next one short.
    if (!playing_) return;
    skip_ = true;
  }
  wake_.notify_all();
}

void LocalAdHost::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
    if (stop_) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    bool skipped = false;
    if (job.playSeconds > 0) {
      playing_ = true;
      skip_ = false;
      playEnd_ = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                          std::chrono::duration<float>(job.playSeconds));
      idle_.notify_all();
      // Posting a job also signals wake_, but the predicate ignores it, so the video runs to
      // playEnd_ unless skipped or stopped.
      wake_.wait_until(lock, playEnd_, [&] { return stop_ || skip_; });
      skipped = skip_;
      playing_ = false;
      skip_ = false;
      // Stopped mid-video: neither list of callbacks runs.
      if (stop_) break;
    }
    // Callbacks run without the lock, so they may call the host again.
    lock.unlock();
    for (HostRunnable& call : skipped ? job.onSkip : job.after)
      if (call) call();
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
  busy_ = false;
  playing_ = false;
  idle_.notify_all();
}

}  // namespace ze
