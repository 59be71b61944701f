#pragma once
// Draws the scene: world sprites by sorting order, then the canvas (UiOrder).
#include <memory>
#include <string>

struct SDL_Window;

namespace ze {

class GfxDevice;

class SceneRenderer {
 public:
  static std::unique_ptr<SceneRenderer> CreateForWindow(SDL_Window* window);
  static std::unique_ptr<SceneRenderer> CreateSoftware(int width = 1920, int height = 1080);
  ~SceneRenderer();

  // Draws the current frame; present shows it in the window.
  void DrawFrame(bool present);
  bool SaveScreenshot(const std::string& path);
  GfxDevice* device() const { return device_.get(); }

 private:
  SceneRenderer() = default;
  std::unique_ptr<GfxDevice> device_;
};

}  // namespace ze
