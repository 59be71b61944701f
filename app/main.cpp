// Zestrel: command line, backend choice and the game loop.
//   zestrel                      desktop window
//   zestrel --headless --frames N [--screenshot out.png]
//   --assets DIR  content folder   --data DIR  save folder   --scene NAME  first scene
//   --ads ok|nofill|skip|fail  what the local advertisement host does with a show (ok)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/App.h"
#include "game/register.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalAdHost.h"

int main(int argc, char** argv) {
  ze::AppOptions o;
  ze::LocalAdHost::Outcome ads = ze::LocalAdHost::Outcome::Ok;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "zestrel: %s needs a value\n", what);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--frames") o.frames = std::atoi(next("--frames").c_str());
    else if (a == "--screenshot") o.screenshot = next("--screenshot");
    else if (a == "--assets") o.assetsDir = next("--assets");
    else if (a == "--data") o.dataDir = next("--data");
    else if (a == "--scene") o.scene = next("--scene");
    else if (a == "--ads") {
      const std::string word = next("--ads");
      auto outcome = ze::LocalAdHost::ParseOutcome(word);
      if (!outcome) {
        std::fprintf(stderr, "zestrel: --ads takes ok, nofill, skip or fail, not %s\n", word.c_str());
        return 2;
      }
      ads = *outcome;
    }
    else if (a == "--help" || a == "-h") {
      std::puts("usage: zestrel [--headless --frames N [--screenshot out.png]] [--assets DIR] [--data DIR] [--scene NAME] [--ads ok|nofill|skip|fail]");
      return 0;
    } else {
      std::fprintf(stderr, "zestrel: unknown option %s\n", a.c_str());
      return 2;
    }
  }
#ifdef ZESTREL_ASSETS_DIR
  if (o.assetsDir.empty()) o.builtInAssetsDir = ZESTREL_ASSETS_DIR;
#endif
#ifdef ZESTREL_GEN_ASSETS_DIR
  o.generatedAssetsDir = ZESTREL_GEN_ASSETS_DIR;
#endif
#ifdef ZESTREL_PICTURE_CACHE_DIR
  o.pictureCacheDir = ZESTREL_PICTURE_CACHE_DIR;
#endif
#ifdef ZESTREL_RESOURCE_INDEX
  if (o.assetsDir.empty()) o.resourceIndexFile = ZESTREL_RESOURCE_INDEX;
#endif
  o.registerComponents = ze::RegisterAllComponents;
  o.screenKnown = [](int w, int h, float dpi) { ze::DeviceInfo::SetScreen(w, h, dpi); };
  ze::LocalAdHost::Install(ads);
  const int code = ze::RunApp(o);
  ze::LocalAdHost::Uninstall();  // its thread ends and the last events are written
  return code;
}
