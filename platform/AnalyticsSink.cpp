/*
 * Turns events into JSON text in one shared buffer and writes it to disk in batches. Formatting
 * happens under the mutex, so lines of different threads do not mix. The append that finds no
 * lines waiting posts a Flush to the main thread, and those that follow share that write. Flush
 * takes the text out under the lock and touches the file after releasing it.
 */
#include "platform/AnalyticsSink.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/sys/DateTime.h"
#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/sys/Paths.h"
#include "engine/sys/WallClock.h"

namespace ze {

namespace {

std::mutex g_mutex;
std::string g_buffer;
size_t g_lines = 0;
std::chrono::system_clock::time_point g_second{};
std::string g_secondText;  // g_second as local "YYYY-MM-DDTHH:MM:SS"

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // The bytes are taken as unsigned so that UTF-8 bytes from 0x80 up pass through unchanged; as
  // negative chars they would fall under the 0x20 test.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", c);
          out += esc;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
}

}  // namespace

void AnalyticsSink::Append(std::string_view name, std::string_view value, const Params& params) {
  const auto now = WallClock::Now();
  // Rounding down keeps the rest between 0 and 999. A time ending in 05.042 gives second 05 and ms
  // 42, printed as ".042".
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(now - second).count());
  bool first;
  {
    std::lock_guard lock(g_mutex);
    // Events come in bursts: the local-time conversion is done once per second.
    if (second != g_second || g_secondText.empty()) {
      g_second = second;
      // The first 19 characters run from the year to the seconds; the fraction is cut off because
      // the milliseconds are added for each event.
      g_secondText = DateTime::FromTimePoint(second).ToRoundTripText().substr(0, 19);
    }
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03d", ms);
    first = g_lines == 0;
    std::string& line = g_buffer;
    line += "{\"time\":\"";
    line += g_secondText;
    line += millis;
    line += "\",\"name\":";
    AppendJsonString(line, name);
    line += ",\"value\":";
    AppendJsonString(line, value);
    if (!params.empty()) {
      line += ",\"params\":{";
      for (size_t i = 0; i < params.size(); ++i) {
        if (i) line += ',';
        AppendJsonString(line, params[i].first);
        line += ':';
        AppendJsonString(line, params[i].second);
      }
      line += '}';
    }
    line += "}\n";
    ++g_lines;
  }
  // Posted after the lock is released, since Flush locks the same non-recursive mutex.
  if (first) MainThreadDispatcher::Post([] { Flush(); });
}

bool AnalyticsSink::Flush() {
  std::string out;
  {
    std::lock_guard lock(g_mutex);
    if (g_lines == 0) return true;
    // Text and count are reset together under the lock. A count left above 0 would keep the next
    // Append from posting a Flush.
    out.swap(g_buffer);
    g_lines = 0;
  }
  namespace fs = std::filesystem;
  const std::string path = FilePath();
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // The limit is 1048576 bytes: a file of 1048000 with 1000 more to come is moved first. A missing
  // file sets ec and skips this, and if the move fails the lines go to the existing file.
  if (!ec && size + out.size() > kRotateBytes) fs::rename(path, Paths::Join(Paths::DataDir(), kOldFileName), ec);
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) {
    Log::Warning("analytics events dropped: cannot write " + path);
    return false;
  }
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose writes out what stdio still buffers, so its result counts too. It stands first so that
  // the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

std::string AnalyticsSink::FilePath() { return Paths::Join(Paths::DataDir(), kFileName); }

size_t AnalyticsSink::PendingCount() {
  std::lock_guard lock(g_mutex);
  return g_lines;
}

void AnalyticsSink::Clear() {
  std::lock_guard lock(g_mutex);
  // A Flush that is already posted then finds no lines and returns true.
  g_buffer.clear();
  g_lines = 0;
}

}  // namespace ze
