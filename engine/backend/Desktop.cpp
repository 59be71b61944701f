/*
 * Owns the desktop window and its frame loop. It brings up video, window, audio and renderer in
 * that order, then calls boot. Each pass of the loop drains the SDL events into the input state,
 * steps the world by the measured time, draws, and runs the between-frames work. Pointer positions
 * from mouse and touch both go through the same window-to-world mapping, and one flag holds
 * whether the pointer is down.
 */
#include <SDL.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/backend/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/StartTimes.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"
#include "engine/sys/Application.h"
#include "engine/sys/Log.h"

namespace ze {

namespace {
// Maps a window pixel to world units through the letterboxed canvas.
Vector2 WindowToWorld(SDL_Window* w, int x, int y) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  Vector2 canvas = World::Get().CanvasSize();
  // The smaller ratio fits the whole canvas and the rest becomes equal bars. For a 1280x720 window
  // and a 1000x1000 canvas the scale is 0.72 and ox is 280, so pixel (280, 0) maps to world (-500,
  // 500). Pixels in the bars give positions outside the canvas.
  float scale = std::min(float(ww) / canvas.x, float(wh) / canvas.y);
  float ox = (float(ww) - canvas.x * scale) / 2, oy = (float(wh) - canvas.y * scale) / 2;
  float cx = (float(x) - ox) / scale, cy = (float(y) - oy) / scale;
  return {cx - canvas.x / 2, canvas.y / 2 - cy};
}
}  // namespace

int Backend::RunDesktop(const AppOptions& o, const std::function<bool()>& boot, const std::function<void()>& shutdown) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("no window: ") + SDL_GetError());
    return 1;
  }
  StartMark("video up");
  SDL_Window* window = SDL_CreateWindow("Zestrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("no window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  StartMark("window open");
  // Installed before boot so that the first scene already finds an audio device; shutdown removes
  // it.
  AudioDevice::Install(std::make_unique<MixerAudioDevice>());
  StartMark("audio open");
  SDL_DisplayMode mode;
  if (o.screenKnown && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    float dpi = 0;
    SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr);
    o.screenKnown(mode.w, mode.h, dpi > 0 ? dpi : 160.f);
  }
  auto renderer = SceneRenderer::CreateForWindow(window);
  StartMark("renderer made");
  // Without a renderer boot is skipped, yet shutdown still runs, so it must cope with a world that
  // never loaded.
  if (!renderer || !boot()) {
    renderer.reset();
    shutdown();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  bool running = true, fullscreen = false, down = false;
  // Taken after boot, so loading time does not count towards the first step.
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  int frame = 0;
  bool awake = false, drawn = false;
  // SDL2 turns the screen saver off by default; enabling it here matches awake starting as false,
  // since the loop only calls SDL on a change.
  SDL_EnableScreenSaver();
  while (running && !Application::QuitRequested() && (o.frames < 0 || frame++ < o.frames)) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // SDL also sends touches as made-up mouse events. They are skipped here, as the finger
          // cases below handle the same touch.
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
            down = e.type == SDL_MOUSEBUTTONDOWN;
            Input::SetPointer(WindowToWorld(window, e.button.x, e.button.y), down);
          }
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) Input::SetPointer(WindowToWorld(window, e.motion.x, e.motion.y), down);
          break;
        case SDL_MOUSEWHEEL:
          if (e.wheel.which != SDL_TOUCH_MOUSEID) {
            // A flipped wheel reports both axes with reversed sign; multiplying by -1 undoes that.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Scroll({flip * float(e.wheel.x), flip * float(e.wheel.y)});
          }
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
          int ww = 1, wh = 1;
          SDL_GetWindowSize(window, &ww, &wh);
          // Motion leaves the flag as it was, so a drag stays pressed.
          if (e.type != SDL_FINGERMOTION) down = e.type == SDL_FINGERDOWN;
          // Finger positions run from 0 to 1 across the window: 0.5 in a 1280 wide window is pixel
          // 640.
          Input::SetPointer(WindowToWorld(window, int(e.tfinger.x * ww), int(e.tfinger.y * wh)), down);
          break;
        }
        case SDL_KEYDOWN:
          // Dropping repeats keeps a held F11 from toggling fullscreen over and over.
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_F11) {
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
          } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            Input::PressKey(Key::Escape);
          } else if (e.key.keysym.sym == SDLK_SPACE) {
            Input::PressKey(Key::Space);
          } else if (e.key.keysym.sym == SDLK_RETURN) {
            Input::PressKey(Key::Enter);
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Get().SendApplicationPause(true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Get().SendApplicationPause(false);
          break;
        default: break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / freq);
    last = now;
    World::Get().Step(dt);
    if (Application::ScreenKeptAwake() != awake) {
      awake = Application::ScreenKeptAwake();
      if (awake) SDL_DisableScreenSaver();
      else SDL_EnableScreenSaver();
    }
    if (!drawn) StartMark("first frame stepped");
    renderer->DrawFrame(true);
    if (!drawn) StartMark("first frame drawn and shown");
    drawn = true;
    World::Get().BetweenFrames();
  }
  shutdown();
  StartMark("shut down");
  // The renderer was made for this window, so it goes before the window does.
  renderer.reset();
  SDL_DestroyWindow(window);
  StartMark("window closed");
  SDL_Quit();
  StartMark("video down");
  return 0;
}

}  // namespace ze
