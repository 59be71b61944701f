// Stored moments and date numbers, and the conversions their readings go through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/sys/DateTime.h"
#include "game/flow/FlowDates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto d = ze::DateTime::ParseRoundTripText(text)) {
    d->ToOADate();
    d->AddSeconds(86400.5).DayOfWeek();
  }
  if (auto oa = ze::DateTime::TryParseOADateText(text)) ze::DateTime::FromOADate(*oa).ToRoundTripText();
  if (auto t = ze::FlowDates::ParseMomentText(text)) ze::FlowDates::UtcText(*t);
  return 0;
}
