// Build step: starts the game headless on each named scene from a fresh data folder, as a
// first start, and bakes the pictures its first frame draws into a PictureCache folder, so
// the window's first frame reads them instead of rasterising; then writes the asset index.
//   zestrel_bake_start PICTURE_DIR INDEX_FILE SCENE...
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/backend/App.h"
#include "game/register.h"
#include "platform/LocalAdHost.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zestrel_bake_start PICTURE_DIR INDEX_FILE SCENE...\n");
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path out = argv[1];
  std::error_code ec;
  fs::remove_all(out, ec);  // entries of pictures the first screens no longer draw go too
  int code = 0;
  for (int i = 3; i < argc && code == 0; ++i) {
    const fs::path data = fs::temp_directory_path() / ("zestrel-bake-" + std::to_string(::getpid()) + "-" + std::to_string(i));
    fs::remove_all(data, ec);
    ze::AppOptions o;
    o.headless = true;
    o.frames = 1;
    o.scene = argv[i];
    o.dataDir = data.string();
    o.builtInAssetsDir = ZESTREL_ASSETS_DIR;
    o.generatedAssetsDir = ZESTREL_GEN_ASSETS_DIR;
    o.bakePictures = out.string();
    o.resourceIndexFile = argv[2];
    o.writeResourceIndex = i + 1 == argc;
    o.registerComponents = ze::RegisterAllComponents;
    ze::LocalAdHost::Install(ze::LocalAdHost::Outcome::Ok);
    code = ze::RunApp(o);
    ze::LocalAdHost::Uninstall();
    fs::remove_all(data, ec);
  }
  return code;
}
