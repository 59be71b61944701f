/*
 * Checks a process-wide queue that lets other threads hand work to the thread that drains it.
 * Workers post closures, the test joins them, and RunPending then executes the batch on the test's
 * own thread, so the results need no lock. The second test pins where a batch ends: work posted
 * during a run waits for the following run. The queue is static, so the fixture empties it before
 * and after each test.
 */
#include "engine/sys/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace ze {
namespace {

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadDispatcher::Clear(); }
  void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(Dispatcher, RunsOnTheCallingThreadInArrivalOrderAcrossThreads) {
  constexpr int kThreads = 4, kEach = 500;
  std::vector<std::pair<int, int>> seen;  // touched only by the running thread
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t, &seen] {
      for (int i = 0; i < kEach; ++i)
        MainThreadDispatcher::Post([t, i, &seen] { seen.emplace_back(t, i); });
    });
  for (auto& w : workers) w.join();
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), size_t(kThreads * kEach));

  MainThreadDispatcher::RunPending();
  ASSERT_EQ(seen.size(), size_t(kThreads * kEach));
  std::vector<int> next(kThreads, 0);
  // Threads may interleave freely in seen, so each has its own counter that must step from 0 to
  // 499.
  for (auto [t, i] : seen) EXPECT_EQ(i, next[t]++) << "thread " << t << " out of order";
  EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(Dispatcher, WorkPostedWhileRunningWaitsForTheNextFrame) {
  std::vector<int> order;
  MainThreadDispatcher::Post([&] {
    order.push_back(1);
    MainThreadDispatcher::Post([&] { order.push_back(3); });
    MainThreadDispatcher::RunPending();  // nested: must not run 3 now
  });
  MainThreadDispatcher::Post([&] { order.push_back(2); });
  MainThreadDispatcher::Post({});  // empty work is dropped

  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  // Clear drops queued work without running it, so the size stays 3.
  MainThreadDispatcher::Post([&] { order.push_back(4); });
  MainThreadDispatcher::Clear();
  MainThreadDispatcher::RunPending();
  EXPECT_EQ(order.size(), 3u);
}

}  // namespace
}  // namespace ze
