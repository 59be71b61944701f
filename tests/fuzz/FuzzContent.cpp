// Scene and template files as the loader reads them: the first byte chooses which.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"
#include "game/register.h"

namespace {

bool Init() {
  ze::Log::SetQuiet(true);
  ze::RegisterAllComponents();
  ze::World::Get().Reset();
  // Templates named by an input resolve to the shipped ones.
  ze::Resources::Init({ZESTREL_FUZZ_ASSETS_DIR});
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Init();
  (void)ready;
  if (size == 0) return 0;
  const bool isScene = data[0] & 1;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::string err;
  auto json = ze::Template::ParseText(in, err);
  if (!json) return 0;
  auto file = ze::Template::FromJson(std::move(*json), "fuzz.json", "Prefab/Fuzz");
  ze::ContentLoader::Check(*file, isScene, err);
  return 0;
}
