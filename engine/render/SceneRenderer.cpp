#include "engine/render/SceneRenderer.h"

#include "engine/backend/Backend.h"
#include "engine/gfx/GfxDevice.h"

namespace ze {

SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::CreateForWindow(SDL_Window* window) {
  auto r = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  r->device_ = GfxDevice::CreateForWindow(window, true);
  if (!r->device_) return nullptr;
  return r;
}

std::unique_ptr<SceneRenderer> SceneRenderer::CreateSoftware(int width, int height) {
  auto r = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  r->device_ = GfxDevice::CreateSoftware(width, height);
  if (!r->device_) return nullptr;
  return r;
}

void SceneRenderer::DrawFrame(bool present) {
  device_->BeginFrame(Color{0.1f, 0.08f, 0.06f, 1});
  if (present) device_->EndFrame();
}

bool SceneRenderer::SaveScreenshot(const std::string& path) {
  DrawFrame(false);
  return device_->SaveScreenshot(path);
}

bool Backend::SaveScreenshot(const std::string& path) {
  auto r = SceneRenderer::CreateSoftware();
  return r && r->SaveScreenshot(path);
}

}  // namespace ze
