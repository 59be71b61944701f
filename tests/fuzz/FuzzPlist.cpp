// Property lists as stored or downloaded, through the game's reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/online/PlistParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ze::PlistParser::ReadPlistText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
