#pragma once
// Draws the scene in one pass: world sprites by sorting order (then hierarchy
// order), particles, then the canvas in UiOrder (sorting roots by order, then
// hierarchy). World units are canvas pixels with the origin at the centre and y up;
// the gfx canvas has its origin top-left and y down, so every matrix composes that flip.
#include <memory>
#include <string>

#include "engine/gfx/Bitmap.h"

struct SDL_Window;

namespace ze {

class GfxDevice;
class Graphic;
class SpriteRenderer;
class ParticleSystem;

class SceneRenderer {
 public:
  // vsync off only for measuring a frame's own work.
  static std::unique_ptr<SceneRenderer> CreateForWindow(SDL_Window* window, bool vsync = true);
  // A software renderer whose output is width x height pixels (the 1920x1080
  // canvas scaled to fit); the same drawing code as the window.
  static std::unique_ptr<SceneRenderer> CreateSoftware(int width = 1920, int height = 1080);
  ~SceneRenderer();

  // Draws the current frame; present shows it in the window.
  void DrawFrame(bool present);
  // Draws and returns the pixels (software and window before present).
  Bitmap Capture();
  bool SaveScreenshot(const std::string& path);
  GfxDevice* device() const { return device_.get(); }
  // Regional glyph forms for CJK ("JA", "KO", "CN"...), for every renderer now and later.
  static void SetTextLanguage(const std::string& code);

 private:
  SceneRenderer() = default;
  void Install();
  void LoadTextures();
  void DrawSprite(SpriteRenderer* s);
  void DrawParticles(ParticleSystem* p);
  void DrawGraphic(Graphic* g, float groupAlpha);
  std::unique_ptr<GfxDevice> device_;
  uint64_t deviceId_ = 0;
};

}  // namespace ze
