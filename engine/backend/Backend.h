#pragma once
// The two ways to run frames: a desktop window (SDL2) and headless.
#include <functional>
#include <string>

namespace ze {

struct AppOptions;

class Backend {
 public:
  // Opens the window, boots, runs frames until the window closes, shuts down.
  static int RunDesktop(const AppOptions& o, const std::function<bool()>& boot, const std::function<void()>& shutdown);
  // Draws the current scene in software and writes it as PNG.
  static bool SaveScreenshot(const std::string& path);
};

}  // namespace ze
