#pragma once
// Where the desktop's analytics events end: one JSON line per event (local time, name, value)
// in "analytics.jsonl" in the data folder. Nothing leaves the machine. Lines are buffered and
// written once per frame (the first event of a frame asks the main thread to write at the end
// of it), so sending an event never waits for the disk. A file grown past kRotateBytes is moved
// to "analytics.1.jsonl" (replacing the older one) before more is written. Any thread.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ze {

class AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOldFileName = "analytics.1.jsonl";
  static constexpr size_t kRotateBytes = 1024 * 1024;

  using Params = std::vector<std::pair<std::string, std::string>>;
  // Buffers one event; params, when given, go into a "params" object of the line.
  static void Append(std::string_view name, std::string_view value, const Params& params = {});
  // Writes the buffered lines now; false when the file could not be written (the lines are
  // dropped rather than grow without bound).
  static bool Flush();
  // The file in the current data folder.
  static std::string FilePath();
  // Buffered lines not yet written.
  static size_t PendingCount();
  // Drops buffered lines (tests).
  static void Clear();
};

}  // namespace ze
