#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/res/Event.h"

using namespace ze;

// The listeners an event had when it was raised run, in order, whatever they do to the
// event or to other events while it runs.
TEST(Event, ListenersChangedWhileRunningTakeEffectNextTime) {
  Event click, inner;
  std::string log;
  int later = 0;
  click.AddPersistent([&] { log += "p"; });
  click.AddListener([&] {
    log += "a";
    click.RemoveListener(later);                       // still runs this time
    click.AddListener([&] { log += "n"; });            // first runs next time
    inner.Invoke();                                    // an event raised from a listener
  });
  later = click.AddListener([&] { log += "b"; });
  inner.AddListener([&] { log += "i"; });
  click.Invoke();
  EXPECT_EQ(log, "paib");
  log.clear();
  click.Invoke();
  EXPECT_EQ(log, "pain") << "b gone; the n the first run added runs, the one added now waits";
}

TEST(Event, ThrowingListenerLeavesTheRunningStackAsItWas) {
  Event ev, other;
  int runs = 0;
  ev.AddListener([] { throw std::runtime_error("boom"); });
  other.AddListener([&] { ++runs; });
  const size_t before = detail::RunningListeners().size();
  EXPECT_THROW(ev.Invoke(), std::runtime_error);
  EXPECT_EQ(detail::RunningListeners().size(), before);
  other.Invoke();
  EXPECT_EQ(runs, 1);
}

TEST(Event, SliderEventsPassTheirValue) {
  EventOf<float> changed;
  float seen = 0;
  changed.AddListener([&](float v) { seen += v; });
  changed.AddPersistent([&](float v) { seen += 10 * v; });
  changed.Invoke(0.5f);
  EXPECT_FLOAT_EQ(seen, 5.5f);
}
