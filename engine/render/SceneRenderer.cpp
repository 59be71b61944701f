/*
 * Draws the world as a list of sprite and text draws on a GfxDevice. The two factories create the
 * device and then call Install, which registers the renderer for language changes and makes its
 * device the one that answers sprite size questions. DrawFrame gathers the frame's items through
 * UiOrder, resolves their textures, then draws them from back to front. Resolved textures are kept
 * in each component's drawCache, tagged with the device they belong to, so a steady frame looks
 * nothing up. Capture and SaveScreenshot draw the same way but leave the frame unpresented, so its
 * pixels can be read.
 */
#include "engine/render/SceneRenderer.h"

#include <cmath>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/Backend.h"
#include "engine/gfx/GfxDevice.h"
#include "engine/object/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOrder.h"

namespace ze {

namespace {
// Set by Install and again by each DrawFrame, so the renderer that drew last gives the answers.
GfxDevice* g_current = nullptr;  // answers sprite size questions
// Starts at 1 because an unfilled SpriteDrawCache holds device 0, which must never match a
// renderer.
uint64_t g_nextDeviceId = 1;
std::vector<SceneRenderer*> g_renderers;
// Kept here as well as in the devices, so a renderer made later starts with the language already
// chosen.
std::string g_textLanguage = "EN";

// World (origin centre, y up) to canvas (origin top-left, y down).
Matrix2D WorldToCanvas() {
  Vector2 c = World::Get().CanvasSize();
  // With a 1920x1080 canvas the world origin lands on (960, 540), and world (100, 50) on (1060,
  // 490).
  return {1, 0, 0, -1, c.x / 2, c.y / 2};
}

// A local y-up rectangle as the y-down rectangle gfx expects, with the matching flip.
constexpr Matrix2D kFlipY{1, 0, 0, -1, 0, 0};
// The top edge of the y-up rectangle becomes the smallest y: {-50, -20, 100, 60} spans y -20 to 40
// and turns into {-50, -40, 100, 60}.
Rect FlipRect(const Rect& r) { return {r.x, -(r.y + r.height), r.width, r.height}; }

// Sizes are rounded so a size tween does not rasterise a new SVG every frame.
int Quantize(float v) { return std::max(8, int(std::lround(v / 16.f)) * 16); }

TextureId TextureFor(GfxDevice& d, uint64_t deviceId, const Sprite& s, Vector2 size, SpriteDrawCache& cache) {
  if (!s) return kNoTexture;
  // A 100 x 5 sprite asks for 96 x 8: the nearest multiple of 16, but at least 8.
  const int w = Quantize(size.x), h = Quantize(size.y);
  // Texture ids mean something only on the device that made them, so a component drawn by two
  // renderers in turn refills its cache at each switch.
  if (cache.device == deviceId && cache.w == w && cache.h == h && cache.path == s.path) return cache.texture;
  cache = {s.path, w, h, d.TextureOrPlaceholder(Resources::SpriteFile(s.path), s.path, w, h), deviceId};
  return cache.texture;
}

// Installed as SpriteSizes::lookup. It loads the picture if need be, and answers 100 x 100 when
// there is no device, path, file or usable width.
Vector2 SpriteSize(const Sprite& s) {
  if (!g_current || !s) return {100, 100};
  std::string file = Resources::SpriteFile(s.path);
  if (file.empty()) return {100, 100};
  Vector2 sz = g_current->TextureSize(g_current->LoadTexture(file));
  return sz.x > 0 ? sz : Vector2{100, 100};
}

// Works only while both enums list the methods in the same order, with one extra value at the
// front of FillMethod.
FillMethod ToGfx(ImageFillMethod m) { return static_cast<FillMethod>(int(m) + 1); }
}  // namespace

// g_current is a plain pointer into device_, which is destroyed right after this body, so it must
// be cleared here.
SceneRenderer::~SceneRenderer() {
  std::erase(g_renderers, this);
  if (g_current == device_.get()) {
    g_current = nullptr;
    SpriteSizes::lookup = nullptr;
  }
}

void SceneRenderer::SetTextLanguage(const std::string& code) {
  g_textLanguage = code;
  for (SceneRenderer* r : g_renderers) r->device_->SetTextLanguage(code);
}

// Second half of construction: it uses device_ at once, so the factories call it only after the
// device was created.
void SceneRenderer::Install() {
  deviceId_ = g_nextDeviceId++;
  g_renderers.push_back(this);
  device_->SetTextLanguage(g_textLanguage);
  g_current = device_.get();
  SpriteSizes::lookup = SpriteSize;
  Vector2 c = World::Get().CanvasSize();
  device_->SetCanvasSize(int(c.x), int(c.y));
}

std::unique_ptr<SceneRenderer> SceneRenderer::CreateForWindow(SDL_Window* window, bool vsync) {
  // The constructor is private, so make_unique cannot reach it.
  auto r = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  r->device_ = GfxDevice::CreateForWindow(window, vsync);
  // Install has not run yet, so a failed renderer leaves no entry in g_renderers or g_current.
  if (!r->device_) return nullptr;
  r->Install();
  return r;
}

std::unique_ptr<SceneRenderer> SceneRenderer::CreateSoftware(int width, int height) {
  auto r = std::unique_ptr<SceneRenderer>(new SceneRenderer());
  r->device_ = GfxDevice::CreateSoftware(width, height);
  if (!r->device_) return nullptr;
  r->Install();
  return r;
}

void SceneRenderer::DrawSprite(SpriteRenderer* s) {
  Vector2 size = s->DrawSize();
  SpriteDraw d;
  d.texture = TextureFor(*device_, deviceId_, s->sprite, size, s->drawCache);
  // The y scale is -1 for an unflipped sprite: it cancels the flip in WorldToCanvas and the
  // picture stands upright. flipY leaves that flip in place.
  Matrix2D flip{s->flipX ? -1.f : 1.f, 0, 0, s->flipY ? 1.f : -1.f, 0, 0};
  d.transform = WorldToCanvas() * s->transform()->WorldMatrix() * flip;
  d.local = {-size.x / 2, -size.y / 2, size.x, size.y};
  d.tint = s->color;
  device_->Draw(d);
}

void SceneRenderer::DrawParticles(ParticleSystem* p) {
  if (p->particles().empty()) return;
  SpriteDraw d;
  d.texture = TextureFor(*device_, deviceId_, p->sprite, {p->size, p->size}, p->drawCache);
  const Matrix2D w2c = WorldToCanvas();
  for (const Particle& q : p->particles()) {
    // Particle positions are used as world positions; the system's own transform is not applied.
    d.transform = w2c * Matrix2D::TRS({q.position.x, q.position.y, 0}, 0, {1, 1, 1}) * kFlipY;
    d.local = {-p->size / 2, -p->size / 2, p->size, p->size};
    // Fades in step with the time left: 0.5 s of 2 s gives a quarter of the colour's alpha. A
    // start lifetime of 0 keeps full alpha and avoids the division.
    d.tint = p->color.WithAlpha(p->color.a * (q.startLifetime > 0 ? q.remainingLifetime / q.startLifetime : 1));
    device_->Draw(d);
  }
}

void SceneRenderer::DrawGraphic(Graphic* g, float alpha) {
  RectTransform* rt = g->rectTransform();
  if (!rt || alpha <= 0) return;
  Rect r = rt->rect();
  // Takes y-down local points, turns them y-up for the object's matrix, then goes to the canvas.
  // Rectangles used with it must therefore pass through FlipRect first.
  const Matrix2D m = WorldToCanvas() * rt->WorldMatrix() * kFlipY;
  // Text is tested before image, so a graphic with both roles draws as text. LoadTextures makes
  // the same choice.
  if (g->roles() & Component::kRoleText) {
    auto* text = static_cast<Text*>(g);
    if (text->text.empty() || text->color.a * alpha <= 0) return;
    TextStyle st;
    st.font = text->font;
    st.size = text->fontSize;
    st.color = text->color;
    st.align = static_cast<TextAlign>(int(text->alignment));
    st.wrap = text->wrap;
    st.bestFit = text->bestFit;
    st.minSize = text->minSize;
    st.maxSize = text->maxSize;
    st.lineSpacing = text->lineSpacing;
    if (text->outline) {
      st.outlineWidth = text->outlineWidth;
      st.outlineColor = text->outlineColor;
    }
    st.shadow = text->shadow;
    // The component's offset is y-up and the device's is y-down.
    st.shadowOffset = {text->shadowOffset.x, -text->shadowOffset.y};
    st.shadowColor = text->shadowColor;
    device_->DrawText(text->text, st, m, FlipRect(r), alpha);
    return;
  }
  if (!(g->roles() & Component::kRoleImage)) return;
  auto* img = static_cast<Image*>(g);
  SpriteDraw d;
  d.texture = TextureFor(*device_, deviceId_, img->sprite, {r.width, r.height}, img->drawCache);
  d.transform = m;
  Rect local = FlipRect(r);
  // Fits the picture inside the rectangle and centres it: a 50x50 texture in a 200x100 rectangle
  // scales by min(4, 2) = 2 to 100x100 and moves 50 to the right.
  if (img->preserveAspect && d.texture != kNoTexture) {
    Vector2 ts = device_->TextureSize(d.texture);
    if (ts.x > 0 && ts.y > 0 && local.width > 0 && local.height > 0) {
      float s = std::min(local.width / ts.x, local.height / ts.y);
      float w = ts.x * s, h = ts.y * s;
      local = {local.x + (local.width - w) / 2, local.y + (local.height - h) / 2, w, h};
    }
  }
  d.local = local;
  if (const auto* skeleton = img->GetComponent<SkeletonAnimation>()) {
    // The stand-in's pose turns the picture about its bottom centre (y is down here).
    const SkeletonAnimation::Pose pose = skeleton->CurrentPose();
    if (pose.angleDegrees != 0 || pose.lift != 0) {
      const Vector3 foot{local.x + local.width / 2, local.y + local.height, 0};
      // Read from the right: the foot moves to the origin, the picture turns there, then it goes
      // back, raised by the lift.
      d.transform = m * Matrix2D::TRS({foot.x, foot.y - pose.lift, 0}, pose.angleDegrees, {1, 1, 1}) *
                    Matrix2D::TRS({-foot.x, -foot.y, 0}, 0, {1, 1, 1});
    }
  }
  d.tint = img->color.WithAlpha(img->color.a * alpha);
  if (img->IsFilled()) {
    d.fill = ToGfx(img->fillMethod);
    d.fillOrigin = img->fillOrigin;
    d.fillClockwise = img->fillClockwise;
    d.fillAmount = Clamp01(img->fillAmount);
  }
  device_->Draw(d);
}

// Must ask for the same sprites at the same sizes as the three draw methods. The draws then find
// their drawCache filled; a different size would load a texture in the middle of drawing.
void SceneRenderer::LoadTextures() {
  for (SpriteRenderer* s : UiOrder::WorldSprites()) TextureFor(*device_, deviceId_, s->sprite, s->DrawSize(), s->drawCache);
  for (ParticleSystem* p : UiOrder::Particles()) {
    if (!p->particles().empty()) TextureFor(*device_, deviceId_, p->sprite, {p->size, p->size}, p->drawCache);
  }
  for (const CanvasItem& item : UiOrder::CanvasItems()) {
    Graphic* g = item.graphic;
    RectTransform* rt = g->rectTransform();
    if (!rt || item.groupAlpha <= 0 || (g->roles() & Component::kRoleText) || !(g->roles() & Component::kRoleImage))
      continue;
    const Rect r = rt->rect();
    auto* img = static_cast<Image*>(g);
    TextureFor(*device_, deviceId_, img->sprite, {r.width, r.height}, img->drawCache);
  }
}

void SceneRenderer::DrawFrame(bool present) {
  // With several renderers, size questions asked during this frame must go to the device that
  // draws it.
  g_current = device_.get();
  device_->BeginFrame(Color{0.08f, 0.06f, 0.05f, 1});
  UiOrder::Collect();
  // Every picture of the frame is loaded before the first draw: writing an atlas page that
  // queued draws already sample makes a software GL driver finish those draws first.
  LoadTextures();
  for (SpriteRenderer* s : UiOrder::WorldSprites()) DrawSprite(s);
  for (ParticleSystem* p : UiOrder::Particles()) DrawParticles(p);
  for (const CanvasItem& item : UiOrder::CanvasItems()) DrawGraphic(item.graphic, item.groupAlpha);
  if (present) device_->EndFrame();
}

Bitmap SceneRenderer::Capture() {
  // Not presented, so the finished picture is still there for ReadPixels.
  DrawFrame(false);
  return device_->ReadPixels();
}

bool SceneRenderer::SaveScreenshot(const std::string& path) {
  DrawFrame(false);
  return device_->SaveScreenshot(path);
}

bool Backend::SaveScreenshot(const std::string& path) {
  // Needs no window. The caches it fills carry its own device id, so another renderer resolves
  // those sprites again afterwards.
  auto r = SceneRenderer::CreateSoftware();
  return r && r->SaveScreenshot(path);
}

}  // namespace ze
