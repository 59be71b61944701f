// Language files as the text table reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/ui/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ze::LanguageManager::Table table;
  ze::LanguageManager::ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size), table);
  return 0;
}
