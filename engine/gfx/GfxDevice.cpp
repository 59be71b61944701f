/*
 * Turns sprites, rectangles and text into batched SDL_RenderGeometry calls on a window or an
 * offscreen surface. Callers draw in canvas units between BeginFrame and EndFrame, and a uniform
 * scale centres the canvas in the output. Draws queue vertices until a change of texture, clip or
 * canvas size, a full queue or a pixel read flushes them. Small pictures share atlas pages so that
 * different pictures can share a batch; a texture id names a slot that owns its SDL texture or
 * borrows a page region. Text starts on a texture of its own and moves to the atlas once a later
 * frame reuses it.
 */
#include "engine/gfx/GfxDevice.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/gfx/FillGeometry.h"
#include "engine/gfx/PictureCache.h"
#include "engine/gfx/PlaceholderArt.h"
#include "engine/gfx/PngFile.h"
#include "engine/sys/Log.h"

namespace ze {
namespace {

constexpr int kPlaceholderSide = 256;
constexpr int kMaxPlaceholderSide = 1024;
// SDL copies each batch; past this many vertices a flush costs less than growing.
constexpr size_t kMaxBatchVertices = 1 << 16;
// Pictures up to this side share atlas pages; a one-pixel copy of each edge
// around them keeps linear filtering from picking up a neighbour.
constexpr int kMaxAtlasItem = 512;
constexpr int kGutter = 1;
constexpr size_t kMaxAtlasPages = 4;

// Rounds to nearest: 0.5 gives 127.5 and becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

// Only `s` is folded to lower case, so the suffix has to be passed in lower case.
bool EndsWithNoCase(const std::string& s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])));
    if (a != suffix[i]) return false;
  }
  return true;
}

// Keys are built every frame for every label, so they hold raw bytes, not formatted text.
void AppendNumber(std::string& key, float v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Colours that round to the same four bytes give the same key.
void AppendColor(std::string& key, Color c) {
  const char bytes[4] = {static_cast<char>(Byte(c.r)), static_cast<char>(Byte(c.g)), static_cast<char>(Byte(c.b)),
                         static_cast<char>(Byte(c.a))};
  key.append(bytes, sizeof bytes);
}

// The image with its edge pixels repeated `g` times around it.
Bitmap WithGutter(const Bitmap& src, int g) {
  Bitmap out(src.w + 2 * g, src.h + 2 * g);
  for (int y = 0; y < out.h; ++y) {
    // With g = 1 and a source 4 pixels high, output rows 0 to 5 read source rows 0, 0, 1, 2, 3, 3.
    const int sy = std::clamp(y - g, 0, src.h - 1);
    for (int x = 0; x < out.w; ++x) out.At(x, y) = src.At(std::clamp(x - g, 0, src.w - 1), sy);
  }
  return out;
}

}  // namespace

GfxDevice::GfxDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), text_(std::make_unique<TextSystem>()),
      textCache_([this](TextureId id) { DestroyTexture(id); }) {
  // Geometry without a texture blends by the renderer's draw mode; textured geometry uses the mode
  // set on its texture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // A reported maximum of 0 means no known limit, so the page side is lowered only for a real one.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
    pageSide_ = std::min({pageSide_, info.max_texture_width, info.max_texture_height});
  }
  UpdateOutputSize();
}

std::unique_ptr<GfxDevice> GfxDevice::CreateForWindow(SDL_Window* window, bool vsync) {
  if (!window) return nullptr;
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
  if (!r) {
    Log::Warning(std::string("Accelerated renderer unavailable, using software: ") + SDL_GetError());
    // The fallback is requested without the vsync flag.
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<GfxDevice>(new GfxDevice(r, nullptr));
}

// The device takes ownership of the surface the renderer draws into. A non-null surface_ is also
// what tells EndFrame that there is no window to present.
std::unique_ptr<GfxDevice> GfxDevice::CreateSoftware(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) {
    Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
    // Accepts null, which covers the case where the surface itself could not be made.
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<GfxDevice>(new GfxDevice(r, s));
}

GfxDevice::~GfxDevice() {
  // Cached texts hand their textures back through DestroyTexture, so they go first.
  textCache_.Clear();
  for (auto& [id, slot] : textures_) {
    // Slots on a page only borrow its texture; destroying it here would free it once per picture,
    // and the loop over pages_ does it once.
    if (slot.page < 0) SDL_DestroyTexture(slot.texture);
  }
  textures_.clear();
  for (AtlasPage& page : pages_) SDL_DestroyTexture(page.texture);
  // The software renderer draws into surface_, so the renderer goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::string GfxDevice::RendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

// Vertices already queued were placed with the old scale, so they are drawn before the size and
// clip change. The minimum of 1 keeps Viewport from dividing by zero.
void GfxDevice::SetCanvasSize(int width, int height) {
  Flush();
  canvasW_ = std::max(1, width);
  canvasH_ = std::max(1, height);
  ApplyClip();
}

void GfxDevice::UpdateOutputSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
    outputW_ = w;
    outputH_ = h;
  }
}

// The largest centred rectangle with the canvas's proportions. A 1920x1080 canvas in a 1600x1200
// output has scale min(0.833, 1.111) = 0.833, giving 1600x900 at y = 150.
Rect GfxDevice::Viewport() const {
  const float scale = std::min(static_cast<float>(outputW_) / canvasW_, static_cast<float>(outputH_) / canvasH_);
  const float w = canvasW_ * scale, h = canvasH_ * scale;
  return {(outputW_ - w) / 2.0f, (outputH_ - h) / 2.0f, w, h};
}

Matrix2D GfxDevice::CanvasToOutput() const {
  const Rect v = Viewport();
  // Both axes share one scale, so the width alone is enough to recover it.
  const float s = v.width / canvasW_;
  return {s, 0, 0, s, v.x, v.y};
}

Vector2 GfxDevice::OutputToCanvas(Vector2 output) const { return CanvasToOutput().Inverse().Apply(output); }

// Works out the SDL clip from the viewport and the optional canvas clip. Starting from the
// viewport keeps sprites that reach past the canvas off the bars. It has to run again after a
// change to the output size, canvas size or clip_.
void GfxDevice::ApplyClip() {
  const Rect v = Viewport();
  float x0 = v.x, y0 = v.y, x1 = v.xMax(), y1 = v.yMax();
  if (clip_) {
    const Matrix2D m = CanvasToOutput();
    const Vector2 a = m.Apply({clip_->x, clip_->y});
    const Vector2 b = m.Apply({clip_->xMax(), clip_->yMax()});
    // Taking min and max of the two corners also orders a rectangle given with negative width or
    // height.
    x0 = std::max(x0, std::min(a.x, b.x));
    y0 = std::max(y0, std::min(a.y, b.y));
    x1 = std::min(x1, std::max(a.x, b.x));
    y1 = std::min(y1, std::max(a.y, b.y));
  }
  // Edges are rounded, not the size: edges 10.4 and 20.6 become 10 and 21, so the width is 11. Two
  // clips that share an edge therefore meet without a gap or overlap.
  const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  const SDL_Rect r{ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
  clipEmpty_ = r.w <= 0 || r.h <= 0;
  // The old SDL clip stays set here; Queue checks clipEmpty_ and drops the draws instead.
  if (clipEmpty_) return;
  const bool whole = r.x == 0 && r.y == 0 && r.w == outputW_ && r.h == outputH_;
  SDL_RenderSetClipRect(renderer_, whole ? nullptr : &r);
}

// Queued sprites belong to the previous clip, so they are drawn before it is replaced.
void GfxDevice::SetClip(const Rect& canvasRect) {
  Flush();
  clip_ = canvasRect;
  ApplyClip();
}

void GfxDevice::ClearClip() {
  Flush();
  clip_.reset();
  ApplyClip();
}

// Moves texts reused in a later frame from their own texture into the atlas. BeginFrame calls it
// before new draws are queued, so the old textures can be destroyed between frames.
void GfxDevice::PromoteTexts() {
  for (const std::string& key : promote_) {
    TextCache::Entry* e = textCache_.Peek(key);
    // The entry may have left the cache since it was listed. A text drawn twice in a frame is
    // listed twice, and the second time its pixels are already gone.
    if (!e || e->pixels.Empty()) continue;
    const TextureId packed = e->pixels.w <= kMaxAtlasItem && e->pixels.h <= kMaxAtlasItem
                                 ? PackIntoAtlas(e->pixels)
                                 : kNoTexture;
    if (packed != kNoTexture) {
      DestroyTexture(e->texture);
      e->texture = packed;
    }
    // Dropped even if packing failed: the text then keeps its own texture and is not tried again.
    e->pixels = {};
  }
  promote_.clear();
}

// Resets the per-frame state and clears the target. The frame number goes up first, because
// DrawText compares it with the frame an entry was made in.
void GfxDevice::BeginFrame(Color clear, Color bars) {
  ++frame_;
  PromoteTexts();
  stats_ = {};
  vertices_.clear();
  indices_.clear();
  batchTexture_ = nullptr;
  UpdateOutputSize();
  clip_.reset();
  // The fill below obeys the clip, so the clip of the previous frame has to be off.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Rect v = Viewport();
  const bool letterboxed = std::lround(v.width) < outputW_ || std::lround(v.height) < outputH_;
  // With bars, the whole output is cleared in the bar colour and the canvas area is filled over
  // it; without them, one clear is enough.
  const Color first = letterboxed ? bars : clear;
  SDL_SetRenderDrawColor(renderer_, Byte(first.r), Byte(first.g), Byte(first.b), Byte(first.a));
  SDL_RenderClear(renderer_);
  if (letterboxed) {
    const SDL_FRect area{v.x, v.y, v.width, v.height};
    // Without blending, a translucent clear colour replaces the bar colour instead of mixing with
    // it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderFillRectF(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ApplyClip();
}

void GfxDevice::EndFrame() {
  Flush();
  if (surface_) {
    // An offscreen device has nothing to present, but SDL's own queued commands must run before
    // the surface holds the frame.
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

// Returns the whole output, bars included, or an empty bitmap on failure. On a window, call it
// before EndFrame, since the back buffer's contents are undefined once presented.
Bitmap GfxDevice::ReadPixels() {
  Flush();
  Bitmap image(outputW_, outputH_);
  if (image.Empty()) return image;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), outputW_ * 4) != 0) {
    Log::Error(std::string("Reading frame pixels failed: ") + SDL_GetError());
    image = {};
  }
  ApplyClip();
  return image;
}

bool GfxDevice::SaveScreenshot(const std::string& path) {
  const Bitmap image = ReadPixels();
  return !image.Empty() && PngFile::Write(path, image);
}

const GfxDevice::TextureSlot* GfxDevice::Slot(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

TextureId GfxDevice::Store(SDL_Texture* texture, int w, int h) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Ids count up and are not handed out again on destruction, so a stale id finds no slot rather
  // than a newer picture.
  const TextureId id = nextId_++;
  TextureSlot slot;
  slot.texture = texture;
  slot.w = w;
  slot.h = h;
  textures_[id] = slot;
  return id;
}

// Places the picture in the first page with room, adding a page when none has. Returns kNoTexture
// when the page limit is reached or SDL fails, and CreateTexture then falls back to a separate
// texture.
TextureId GfxDevice::PackIntoAtlas(const Bitmap& image) {
  const int w = image.w + 2 * kGutter, h = image.h + 2 * kGutter;
  std::optional<AtlasRect> place;
  size_t page = 0;
  for (; page < pages_.size() && !place; ++page) place = pages_[page].packer.Allocate(w, h);
  if (place) {
    // The loop steps `page` once more after a success: a place found on page 0 leaves it at 1.
    --page;
  } else {
    if (pages_.size() >= kMaxAtlasPages) return kNoTexture;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
    if (!t) return kNoTexture;
    // The page is not cleared: a draw samples only its picture and the gutter around it,
    // and a 16 MB upload would cost the first frame more than all its pictures.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    pages_.push_back({t, AtlasPacker(pageSide_, pageSide_)});
    page = pages_.size() - 1;
    place = pages_[page].packer.Allocate(w, h);
    if (!place) return kNoTexture;
  }
  SDL_Texture* t = pages_[page].texture;
  if (t == batchTexture_) Flush();  // pending quads may sample the region being overwritten
  const Bitmap padded = WithGutter(image, kGutter);
  const SDL_Rect dst{place->x, place->y, w, h};
  if (SDL_UpdateTexture(t, &dst, padded.pixels.data(), w * 4) != 0) {
    // Gives the region back, since no slot will own it.
    pages_[page].packer.Free(*place);
    return kNoTexture;
  }
  const float side = static_cast<float>(pageSide_);
  TextureSlot slot;
  slot.texture = t;
  slot.w = image.w;
  slot.h = image.h;
  // The slot covers the picture without its gutter. A picture 64 wide placed at x = 10 on a page
  // of side 2048 starts at u = 11/2048 and spans 64/2048.
  slot.uv = {(place->x + kGutter) / side, (place->y + kGutter) / side, image.w / side, image.h / side};
  slot.page = static_cast<int>(page);
  slot.region = *place;
  const TextureId id = nextId_++;
  textures_[id] = slot;
  return id;
}

TextureId GfxDevice::CreateTexture(const Bitmap& image) {
  if (image.Empty()) return kNoTexture;
  if (image.w <= kMaxAtlasItem && image.h <= kMaxAtlasItem) {
    if (const TextureId id = PackIntoAtlas(image)) return id;
  }
  return CreateStandaloneTexture(image);
}

// Gives the picture a texture of its own whatever its size. It serves pictures too large for the
// atlas, pictures that found no room there, and the first frame of a text.
TextureId GfxDevice::CreateStandaloneTexture(const Bitmap& image) {
  if (image.Empty()) return kNoTexture;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.w, image.h);
  if (!t || SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.w * 4) != 0) {
    Log::Error(std::string("Texture creation failed: ") + SDL_GetError());
    if (t) SDL_DestroyTexture(t);
    return kNoTexture;
  }
  return Store(t, image.w, image.h);
}

// An unknown or already destroyed id is ignored, which also covers kNoTexture entries handed back
// by the text cache.
void GfxDevice::DestroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  TextureSlot& slot = it->second;
  if (slot.page >= 0) {
    // Queued quads keep sampling the page; the region is only overwritten after a flush.
    pages_[slot.page].packer.Free(slot.region);
  } else {
    // Queued quads still point at this texture, so they are drawn before it goes.
    if (slot.texture == batchTexture_) Flush();
    SDL_DestroyTexture(slot.texture);
  }
  textures_.erase(it);
}

Vector2 GfxDevice::TextureSize(TextureId id) const {
  auto it = textures_.find(id);
  if (it == textures_.end()) return {0, 0};
  return {static_cast<float>(it->second.w), static_cast<float>(it->second.h)};
}

// Loads a picture once and returns the same id for later requests with the same key. Only SVGs use
// the requested size, since they are rasterised to it; other formats keep the size in the file.
TextureId GfxDevice::LoadTexture(const std::string& path, int width, int height) {
  const bool svg = EndsWithNoCase(path, ".svg");
  // "icon.svg" at 64 by 32 becomes "icon.svg|64x32", so each size of an SVG is a separate texture.
  const std::string key = svg ? path + "|" + std::to_string(std::max(0, width)) + "x" +
                                    std::to_string(std::max(0, height))
                              : path;
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  // Failures are remembered, so a missing picture asked for each frame does not reach the disk
  // again; a file that appears later is not noticed.
  if (missing_.count(key)) return kNoTexture;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    missing_.insert(key);
    return kNoTexture;
  }
  TextureId id = kNoTexture;
  ++stats_.pictureLoads;
  if (EndsWithNoCase(path, ".png")) {
    Bitmap image;
    if (PngFile::Read(path, image)) id = CreateTexture(image);
  } else {
    // Only SVGs are looked up among baked pictures; the rest are decoded from their file.
    std::optional<Bitmap> baked = svg ? PictureCache::Find(path, width, height) : std::nullopt;
    const Bitmap image = baked ? std::move(*baked) : ReadPicture(path, width, height);
    if (!image.Empty()) id = CreateTexture(image);
  }
  if (id == kNoTexture) {
    Log::Warning("Picture could not be read: " + path);
    missing_.insert(key);
    return kNoTexture;
  }
  byPath_[key] = id;
  return id;
}

Bitmap GfxDevice::ReadPicture(const std::string& path, int width, int height) {
  SDL_Surface* s = nullptr;
  if (EndsWithNoCase(path, ".svg")) {
    // A side of 0 lets SDL_image derive it from the drawing's own proportions.
    s = IMG_LoadSizedSVG_RW(SDL_RWFromFile(path.c_str(), "rb"), std::max(0, width), std::max(0, height));
  } else {
    s = IMG_Load(path.c_str());
  }
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  Bitmap image;
  if (rgba) {
    image = Bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
      // Copied row by row because a surface's pitch may be larger than its width times 4.
      std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                  static_cast<size_t>(rgba->w) * 4);
    }
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
  return image;
}

// Writes the cached texts and loaded SVGs to `folder` for PictureCache to find later, and returns
// how many were written. SVGs are rasterised again from their file, not read back from textures.
int GfxDevice::BakeLoadedPictures(const std::string& folder) {
  int written = 0;
  // Texts drawn once still hold their pixels (they move to the atlas at the next frame).
  const std::string fonts = text_->Fonts().FilesStamp();
  // Without a stamp there is no telling which fonts a text was set in, so texts are left out.
  if (!fonts.empty()) {
    textCache_.ForEach([&](const std::string& key, const TextCache::Entry& e) {
      if (!e.pixels.Empty() && PictureCache::WriteText(folder, key, fonts, e.pixels, {e.rect.x, e.rect.y})) ++written;
    });
  }
  for (const auto& [file, w, h] : LoadedPictures()) {
    // An SVG loaded with a side of 0 is skipped, as its key does not hold the full size.
    if (!EndsWithNoCase(file, ".svg") || w <= 0 || h <= 0) continue;
    const Bitmap image = ReadPicture(file, w, h);
    if (!image.Empty() && PictureCache::Write(folder, file, w, h, image)) ++written;
  }
  return written;
}

std::vector<std::tuple<std::string, int, int>> GfxDevice::LoadedPictures() const {
  std::vector<std::tuple<std::string, int, int>> out;
  for (const auto& [key, id] : byPath_) {
    int w = 0, h = 0;
    // Searching from the end keeps a path with its own bar intact: "a|b.svg|64x32" gives
    // "a|b.svg", 64 and 32. A key without a size reports 0 by 0.
    const size_t bar = key.rfind('|');
    if (bar != std::string::npos && std::sscanf(key.c_str() + bar + 1, "%dx%d", &w, &h) == 2) {
      out.emplace_back(key.substr(0, bar), w, h);
    } else {
      out.emplace_back(key, 0, 0);
    }
  }
  return out;
}

TextureId GfxDevice::PlaceholderTexture(const std::string& name, int width, int height) {
  int w = width > 0 ? width : kPlaceholderSide;
  int h = height > 0 ? height : kPlaceholderSide;
  // If only one side is given, the placeholder is square with that side.
  if (width > 0 && height <= 0) h = w;
  if (height > 0 && width <= 0) w = h;
  const int longest = std::max(w, h);
  // Scales both sides by the longer one: 2048x512 becomes 1024x256. For 4000x10 the height comes
  // to 2 and is raised to 8.
  if (longest > kMaxPlaceholderSide) {
    w = std::max(8, w * kMaxPlaceholderSide / longest);
    h = std::max(8, h * kMaxPlaceholderSide / longest);
  }
  w = std::max(w, 8);
  h = std::max(h, 8);
  // Built from the final size, so requests reduced to the same size share one texture.
  const std::string key = name + "|" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second;
  const TextureId id = CreateTexture(PlaceholderArt::Make(name, w, h, *text_));
  if (id != kNoTexture) placeholders_[key] = id;
  return id;
}

TextureId GfxDevice::TextureOrPlaceholder(const std::string& path, const std::string& name, int width,
                                          int height) {
  const TextureId id = path.empty() ? kNoTexture : LoadTexture(path, width, height);
  return id != kNoTexture ? id : PlaceholderTexture(name, width, height);
}

// Sends the queue as one draw call. batchTexture_ is left as it is, so the next sprite with the
// same texture starts a new batch without another change.
void GfxDevice::Flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++stats_.batches;
  stats_.vertices += static_cast<int>(vertices_.size());
  vertices_.clear();
  indices_.clear();
}

// Appends one sprite to the batch, already transformed to output pixels. A null slot means a solid
// colour.
void GfxDevice::Queue(const TextureSlot* slot, const SpriteDraw& s) {
  if (clipEmpty_ || s.tint.a <= 0) return;
  static const std::vector<Vector2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<Vector2> cut;
  const bool whole = s.fill == FillMethod::None || s.fillAmount >= 1.0f;
  if (!whole) cut = FillGeometry::Polygon(s.fill, s.fillOrigin, s.fillClockwise, s.fillAmount);
  const std::vector<Vector2>& poly = whole ? kSquare : cut;
  // A fill amount of 0 or less gives an empty polygon and ends here.
  if (poly.size() < 3) return;
  SDL_Texture* texture = slot ? slot->texture : nullptr;
  // Maps the sprite's own uv into its slot: a slot starting at 0.25 with width 0.5 puts the
  // sprite's u of 0.5 at 0.25 + 0.5 * 0.5 = 0.5.
  const Rect uv = slot ? Rect{slot->uv.x + s.uv.x * slot->uv.width, slot->uv.y + s.uv.y * slot->uv.height,
                              s.uv.width * slot->uv.width, s.uv.height * slot->uv.height}
                       : s.uv;
  if (texture != batchTexture_ || vertices_.size() + poly.size() > kMaxBatchVertices) {
    Flush();
    batchTexture_ = texture;
  }
  // Transforming here rather than in SDL lets sprites with different transforms share a batch.
  const Matrix2D m = CanvasToOutput() * s.transform;
  const SDL_Color color{Byte(s.tint.r), Byte(s.tint.g), Byte(s.tint.b), Byte(s.tint.a)};
  // Read after the possible flush, which empties the vertices and starts indices from 0 again.
  const int base = static_cast<int>(vertices_.size());
  for (const Vector2& p : poly) {
    const Vector2 out = m.Apply({s.local.x + p.x * s.local.width, s.local.y + p.y * s.local.height});
    vertices_.push_back({{out.x, out.y}, color, {uv.x + p.x * uv.width, uv.y + p.y * uv.height}});
  }
  // A fan around the first point; for the full square that is (0,1,2)(0,2,3),
  // the shape SDL's software renderer turns back into a fast rectangle copy.
  for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
    // A polygon of n points gives n - 2 triangles, so 5 points give 3.
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void GfxDevice::Draw(const SpriteDraw& sprite) {
  // Counts sprites asked for, including those that end up drawing nothing.
  ++stats_.sprites;
  const TextureSlot* slot = nullptr;
  if (sprite.texture != kNoTexture) {
    slot = Slot(sprite.texture);
    if (!slot) return;  // a destroyed texture draws nothing rather than a solid box
  }
  Queue(slot, sprite);
}

void GfxDevice::FillRect(const Rect& canvasRect, Color color) {
  SpriteDraw s;
  s.local = canvasRect;
  s.tint = color;
  Draw(s);
}

// Builds the cache key from what affects the rasterised text. DrawText and BakeLoadedPictures also
// hand it to PictureCache, so a change to its fields or their order keeps earlier bakes from
// matching.
std::string GfxDevice::TextKey(std::string_view text, const TextStyle& st, const Rect& box) const {
  std::string key(text);
  // The zero byte keeps text and font apart: "ab" in font "c" must not equal "a" in font "bc".
  key += '\0';
  key += st.font;
  key += '\0';
  // A role or language change raises the generation, so texts set with the old fonts no longer
  // match.
  const uint32_t generation = text_->Fonts().Generation();
  key.append(reinterpret_cast<const char*>(&generation), sizeof generation);
  for (float v : {static_cast<float>(st.size), static_cast<float>(st.align), st.wrap ? 1.0f : 0.0f,
                  st.bestFit ? 1.0f : 0.0f, static_cast<float>(st.minSize), static_cast<float>(st.maxSize),
                  st.lineSpacing, box.width, box.height}) {
    AppendNumber(key, v);
  }
  AppendColor(key, st.color);
  // Outline and shadow values count only when in use, so unused settings do not split otherwise
  // equal texts.
  if (st.outlineWidth > 0) {
    AppendNumber(key, st.outlineWidth);
    AppendColor(key, st.outlineColor);
  }
  if (st.shadow) {
    AppendNumber(key, st.shadowOffset.x);
    AppendNumber(key, st.shadowOffset.y);
    AppendColor(key, st.shadowColor);
  }
  return key;
}

// Draws text from its cached texture, rasterising it on a miss. Fading is cheap because alpha goes
// into the vertex tint and not into the key.
void GfxDevice::DrawText(std::string_view text, const TextStyle& style, const Matrix2D& transform, const Rect& box,
                         float alpha) {
  if (text.empty() || alpha <= 0) return;
  ++stats_.texts;
  // Plain text is rasterised in white and coloured by the vertex tint, so
  // colour tweens reuse the cached texture; decorated text bakes its colours.
  const bool decorated = style.outlineWidth > 0 || style.shadow;
  TextStyle keyed = style;
  if (!decorated) keyed.color = Color::White();
  const std::string key = TextKey(text, keyed, box);
  const TextCache::Entry* entry = textCache_.Find(key);
  if (!entry) {
    ++stats_.textRenders;
    TextImage ti;
    std::optional<PictureCache::Text> baked;
    // Asked first because FilesStamp reads the file status of each face, which is wasted when no
    // texts are held.
    if (PictureCache::HoldsTexts()) baked = PictureCache::FindText(key, text_->Fonts().FilesStamp());
    if (baked) {
      ti.image = std::move(baked->image);
      ti.offset = baked->offset;
    } else {
      ti = text_->Render(text, keyed, {box.width, box.height});
    }
    // A text's first frame gets a texture of its own: counters that change
    // every frame never touch the atlas.
    TextCache::Entry e;
    e.texture = CreateStandaloneTexture(ti.image);
    e.rect = {ti.offset.x, ti.offset.y, static_cast<float>(ti.image.w), static_cast<float>(ti.image.h)};
    e.bytes = ti.image.pixels.size() * 4;
    e.frame = frame_;
    e.pixels = std::move(ti.image);
    entry = &textCache_.Put(key, std::move(e));
  } else if (!entry->pixels.Empty() && entry->frame != frame_) {
    // A text first drawn in frame 10 and again in frame 11 is listed here and moves to the atlas
    // as frame 12 begins.
    promote_.push_back(key);
  }
  // An entry without a texture stays cached, so text that gave no image is not rendered again on
  // each draw.
  if (entry->texture == kNoTexture) return;
  SpriteDraw s;
  s.texture = entry->texture;
  s.transform = transform;
  // The entry's rectangle is relative to the box, so the box origin is added here.
  s.local = {box.x + entry->rect.x, box.y + entry->rect.y, entry->rect.width, entry->rect.height};
  // Decorated text already holds its colours and only fades. Plain text is white, so the tint
  // supplies its colour: a style alpha of 0.5 with alpha 0.5 draws at 0.25.
  s.tint = decorated ? Color(1, 1, 1, alpha) : style.color.WithAlpha(style.color.a * alpha);
  if (const TextureSlot* slot = Slot(s.texture)) Queue(slot, s);
}

void GfxDevice::SetTextLanguage(std::string_view code) {
  const uint32_t before = text_->Fonts().Generation();
  text_->Fonts().SetLanguage(code);
  // The generation moves only if the CJK face really changed. Old entries could not be found under
  // the new generation, so clearing them frees their textures at once.
  if (text_->Fonts().Generation() != before) textCache_.Clear();
}

}  // namespace ze
