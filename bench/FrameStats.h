#pragma once
// Per-frame figures of a benchmark: every frame's time and heap allocations, reported as
// the median, the 99th percentile, the worst frame and allocations per frame. The buffer
// is reserved up front, so recording does not allocate inside the measured frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameStats {
 public:
  explicit FrameStats(size_t capacity = 1 << 18) { micros_.reserve(capacity); }
  bool watched = true;  // whether its frames take part in the allocation-site record
  void Add(double micros, long allocs) {
    if (micros_.size() < micros_.capacity()) micros_.push_back(micros);
    allocs_ += allocs;
    ++frames_;
  }
  void Report(benchmark::State& state) { ReportAs(state, ""); }
  void ReportAs(benchmark::State& state, const std::string& prefix) {
    if (micros_.empty()) return;
    std::vector<double> v = micros_;
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    state.counters[prefix + "median_us"] = at(0.5);
    state.counters[prefix + "p99_us"] = at(0.99);
    state.counters[prefix + "max_us"] = v.back();
    state.counters[prefix + "p99_over_median"] = at(0.5) > 0 ? at(0.99) / at(0.5) : 0;
    state.counters[prefix + "allocs_per_frame"] = double(allocs_) / double(frames_ ? frames_ : 1);
    state.counters[prefix + "frames"] = double(frames_);
  }

 private:
  std::vector<double> micros_;
  long allocs_ = 0;
  long frames_ = 0;
};

// Turns a program's allocation-site record on for the measured frame, where it has one.
inline void (*watchFrame)(bool on) = nullptr;

// Times one call and counts its allocations into the stats.
template <class F>
void Measure(FrameStats& stats, F&& frame, long (*allocations)()) {
  const long a0 = allocations();
  const auto t0 = std::chrono::steady_clock::now();
  if (watchFrame && stats.watched) watchFrame(true);
  frame();
  if (watchFrame && stats.watched) watchFrame(false);
  const auto t1 = std::chrono::steady_clock::now();
  stats.Add(std::chrono::duration<double, std::micro>(t1 - t0).count(), allocations() - a0);
}

}  // namespace bench
