#pragma once
// Start-up, the frame loop and shut-down, for the desktop window and headless runs.
#include <functional>
#include <string>

namespace ze {

struct AppOptions {
  bool headless = false;
  int frames = -1;              // frames to run; headless default 120, desktop until closed
  std::string screenshot;       // headless: PNG of the last frame
  std::string assetsDir;        // --assets; else builtInAssetsDir; else beside the program
  std::string builtInAssetsDir;
  std::string generatedAssetsDir;  // the build's generated content (the packaged database)
  std::string dataDir;          // --data; else the data folder rules
  std::string scene;            // first scene; else build index 0
  std::string pictureCacheDir;  // pictures baked at build time (PictureCache); "" for none
  std::string resourceIndexFile;  // the asset index written at build time (Resources::WriteIndex)
  std::string bakePictures;     // headless: the pictures of the last frame baked into this folder
  bool writeResourceIndex = false;  // with bakePictures: also write resourceIndexFile
  std::function<void()> registerComponents;
  // Told the desktop's size in pixels and its dots per inch once the window is open.
  std::function<void(int width, int height, float dpi)> screenKnown;
};

// Runs the game; returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace ze
