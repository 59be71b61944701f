#pragma once
// Drawing through SDL_Renderer, the same code for a desktop window and for a
// headless software surface. The caller draws on a logical canvas (1920x1080
// unless changed; pixels, origin top-left, y down) that is scaled to fit the
// output and centred, with bars on the sides that do not match its shape.
//
// A frame is BeginFrame, draw calls in back-to-front order, EndFrame.
// Consecutive quads on the same texture are sent to SDL as one batch.
// All calls belong to the thread that created the device.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/gfx/AtlasPacker.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/TextCache.h"
#include "engine/gfx/TextSystem.h"

namespace ze {

class GfxDevice {
 public:
  struct FrameStats {
    int sprites = 0;       // quads and rectangles submitted
    int texts = 0;         // text draws
    int textRenders = 0;   // texts that missed the cache and were rasterised
    int pictureLoads = 0;  // picture files decoded or rasterised (an SVG at a new size)
    int batches = 0;       // SDL_RenderGeometry calls
    int vertices = 0;
  };

  // Renders into an existing window (accelerated when available, else
  // software). nullptr when no renderer can be made; the error is logged.
  static std::unique_ptr<GfxDevice> CreateForWindow(SDL_Window* window, bool vsync);
  // Renders into a w x h RGBA surface in memory with SDL's software renderer.
  static std::unique_ptr<GfxDevice> CreateSoftware(int width, int height);
  ~GfxDevice();
  GfxDevice(const GfxDevice&) = delete;
  GfxDevice& operator=(const GfxDevice&) = delete;

  bool IsSoftware() const { return surface_ != nullptr; }
  std::string RendererName() const;
  SDL_Renderer* Renderer() const { return renderer_; }

  // Logical canvas; takes effect at once (also mid-frame, for tests).
  void SetCanvasSize(int width, int height);
  Vector2 CanvasSize() const { return {static_cast<float>(canvasW_), static_cast<float>(canvasH_)}; }
  Vector2 OutputSize() const { return {static_cast<float>(outputW_), static_cast<float>(outputH_)}; }
  // The canvas's area in output pixels.
  Rect Viewport() const;
  // Output pixel (e.g. a mouse position) to canvas pixel; outside the canvas
  // when it falls on a bar.
  Vector2 OutputToCanvas(Vector2 output) const;

  // Starts a frame: re-reads the output size (the window may have been
  // resized), paints the bars and fills the canvas with `clear`.
  void BeginFrame(Color clear = Color::Black(), Color bars = Color::Black());
  // Sends what is pending; shows the frame on a window device.
  void EndFrame();
  // The output's pixels as drawn so far. On a window device call it before
  // EndFrame (a presented back buffer is undefined); a software device keeps
  // its last frame.
  Bitmap ReadPixels();
  // ReadPixels written to a PNG file; false (and logged) on failure.
  bool SaveScreenshot(const std::string& path);
  const FrameStats& Stats() const { return stats_; }

  // Textures. LoadTexture takes an absolute file path (PNG, SVG, or anything
  // SDL_image reads), cached by path; an SVG is rasterised at width x height
  // when given (> 0), else at its own size, each size cached apart, unless the
  // PictureCache holds it baked at that size.
  // kNoTexture when the file is missing or unreadable (logged once per path).
  TextureId LoadTexture(const std::string& path, int width = 0, int height = 0);
  // Every picture loaded so far as (file, width, height) with the size it was
  // rasterised at (0 x 0 for a file read at its own size), for warming a cache.
  std::vector<std::tuple<std::string, int, int>> LoadedPictures() const;
  // The pixels of a picture file as LoadTexture reads them (an SVG rasterised at width x
  // height when given); empty when it cannot be read.
  static Bitmap ReadPicture(const std::string& path, int width = 0, int height = 0);
  // Every SVG loaded so far, rasterised into a PictureCache folder at the size it was
  // loaded at, and every text first drawn in the last frame; returns how many were written.
  int BakeLoadedPictures(const std::string& folder);
  // A labelled placeholder tile for `name` (see PlaceholderArt), width x
  // height pixels when given so the label keeps its shape, else 256 x 256.
  // Cached by name and size.
  TextureId PlaceholderTexture(const std::string& name, int width = 0, int height = 0);
  // The texture for path, or the placeholder for `name` when it has no file.
  TextureId TextureOrPlaceholder(const std::string& path, const std::string& name, int width = 0,
                                 int height = 0);
  // A texture made from pixels, owned by the caller until DestroyTexture.
  // Small ones share atlas pages, so quads on different small textures still
  // batch together; TextureSize and uv rects are those of the picture alone.
  TextureId CreateTexture(const Bitmap& image);
  // Same, but never on an atlas page: for pixels that may live a frame only.
  TextureId CreateStandaloneTexture(const Bitmap& image);
  void DestroyTexture(TextureId id);
  // Size in pixels; (0, 0) for an unknown id.
  Vector2 TextureSize(TextureId id) const;

  // Draw calls; all positions are canvas pixels after the matrix.
  void Draw(const SpriteDraw& sprite);
  // A solid rectangle given in canvas pixels.
  void FillRect(const Rect& canvasRect, Color color);
  // Text set in `box` (local space, y down) mapped by `transform`. `alpha`
  // multiplies every colour of the style (group alpha, fades) without
  // rasterising again; a change of anything else renders once and is cached.
  void DrawText(std::string_view text, const TextStyle& style, const Matrix2D& transform, const Rect& box,
                float alpha = 1.0f);
  // Later draws only touch this canvas rectangle (axis-aligned), until ClearClip.
  void SetClip(const Rect& canvasRect);
  void ClearClip();

  TextSystem& Text() { return *text_; }
  // Picks CJK regional glyph forms for a language code and drops cached texts.
  void SetTextLanguage(std::string_view code);
  TextCache& TextTextures() { return textCache_; }

 private:
  struct TextureSlot {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    Rect uv{0, 0, 1, 1};  // the picture's part of `texture`
    int page = -1;        // atlas page, or -1 for a texture of its own
    AtlasRect region;     // on the page, gutter included
  };
  struct AtlasPage {
    SDL_Texture* texture;
    AtlasPacker packer;
  };

  GfxDevice(SDL_Renderer* renderer, SDL_Surface* surface);
  void UpdateOutputSize();
  Matrix2D CanvasToOutput() const;
  void ApplyClip();
  void Flush();
  void Queue(const TextureSlot* slot, const SpriteDraw& sprite);
  const TextureSlot* Slot(TextureId id) const;
  TextureId Store(SDL_Texture* texture, int w, int h);
  TextureId PackIntoAtlas(const Bitmap& image);
  void PromoteTexts();
  std::string TextKey(std::string_view text, const TextStyle& style, const Rect& box) const;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // software target; null for a window
  int canvasW_ = 1920, canvasH_ = 1080;
  int outputW_ = 0, outputH_ = 0;
  std::optional<Rect> clip_;
  bool clipEmpty_ = false;  // a clip with no area: draws are dropped

  std::unordered_map<TextureId, TextureSlot> textures_;
  std::vector<AtlasPage> pages_;
  int pageSide_ = 2048;
  TextureId nextId_ = 1;
  std::unordered_map<std::string, TextureId> byPath_;
  std::unordered_set<std::string> missing_;
  std::unordered_map<std::string, TextureId> placeholders_;

  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  FrameStats stats_;
  uint64_t frame_ = 0;
  // Texts drawn again after the frame they were rendered in. They move to an
  // atlas page at the next BeginFrame, before anything samples the page, since
  // writing a page mid-frame makes a software GL driver wait for its draws.
  std::vector<std::string> promote_;

  std::unique_ptr<TextSystem> text_;
  TextCache textCache_;
};

}  // namespace ze
