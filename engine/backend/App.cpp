/*
 * Runs the game headless or in a desktop window, with one boot and one shutdown routine behind
 * both. Each run first starts a worker thread for the resource index, components and pictures,
 * then boots on the calling thread, which joins that worker before the first scene loads. The
 * headless run steps a set number of frames and can then bake pictures or save a screenshot; the
 * desktop run hands boot and shutdown to the backend as callbacks.
 */
#include "engine/backend/App.h"

#include "engine/backend/Backend.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/StartTimes.h"
#include "engine/gfx/GfxDevice.h"
#include "engine/gfx/PictureCache.h"
#include "engine/render/SceneRenderer.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sys/Application.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "engine/time/Time.h"

namespace ze {

namespace {

// Start-up work that needs neither the window nor the game's objects, the preferences or
// the log file: the resource index, the component table and the baked pictures. It runs on
// a thread of its own while the main thread opens the window (or the preferences, headless),
// and Boot waits for it before anything is looked up.
class EarlyWork {
 public:
  explicit EarlyWork(const AppOptions& o) {
    if (!o.assetsDir.empty()) Paths::SetAssetsDir(o.assetsDir);
    else if (!o.builtInAssetsDir.empty()) Paths::SetAssetsDir(o.builtInAssetsDir);
    PictureCache::SetFolder(o.pictureCacheDir);
    std::vector<std::string> roots{Paths::AssetsDir()};
    if (!o.generatedAssetsDir.empty()) roots.push_back(o.generatedAssetsDir);
    // A headless run draws only for a screenshot or a bake.
    const bool draws = !o.headless || !o.screenshot.empty();
    // The folders are set before the thread starts, and the lambda captures copies, so the worker
    // never reads the options while the caller uses them.
    thread_ = std::thread([roots = std::move(roots), index = o.writeResourceIndex ? std::string() : o.resourceIndexFile,
                           registerComponents = o.registerComponents, draws] {
      Resources::Init(roots, index);
      StartMark("resource index (early)");
      if (registerComponents) registerComponents();
      if (draws) PictureCache::Preload();
      StartMark("components registered, pictures read (early)");
    });
  }
  // Destroying a joinable std::thread ends the program, so this join covers runs where the window
  // fails to open and Boot is never called. After Boot has waited, it does nothing.
  ~EarlyWork() { Wait(); }
  EarlyWork(const EarlyWork&) = delete;
  EarlyWork& operator=(const EarlyWork&) = delete;
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

bool Boot(const AppOptions& o, EarlyWork& early) {
  if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
  Log::OpenDataFolderFile();
  StartMark("log open");
  PlayerPrefs::OpenDefault();
  StartMark("preferences open");
  early.Wait();
  StartMark("early work joined");
  World::Get().inputHook = [] { Input::Process(); };
  // Without a named scene the build table must have at least one entry, as front() needs one.
  const std::string first = o.scene.empty() ? SceneManager::BuildTable().front() : o.scene;
  if (!SceneManager::LoadImmediately(first)) {
    Log::Error("cannot start: scene \"" + first + "\" did not load");
    return false;
  }
  StartMark("first scene loaded");
  Log::Info("started in " + first + "; saves in " + Paths::DataDir());
  return true;
}

// The quit message goes out first, while the world still has its objects. Preferences close only
// after the world, the scenes and the web requests are done. The desktop run also calls this when
// Boot failed or was never reached.
void Shutdown() {
  World::Get().SendApplicationQuit();
  World::Get().Reset();
  SceneManager::Reset();
  WebRequest::CancelAllAndWait(2000);
  PlayerPrefs::Close();
  AudioDevice::Install(nullptr);
}

int RunHeadless(const AppOptions& o) {
  EarlyWork early(o);
  if (!Boot(o, early)) return 1;
  // A negative count means 120 frames, while 0 steps none. The fixed step keeps game time
  // independent of how fast the machine runs.
  const int frames = o.frames < 0 ? 120 : o.frames;
  for (int i = 0; i < frames && !Application::QuitRequested(); ++i) {
    World::Get().Step(Time::fixedStep);
    if (i == 0) StartMark("first frame stepped");
    World::Get().BetweenFrames();
  }
  if (!o.bakePictures.empty()) {
    auto r = SceneRenderer::CreateSoftware();
    // The frame is drawn before baking because the bake works on the pictures this renderer's
    // device has loaded.
    if (r) r->DrawFrame(false);
    const int baked = r ? r->device()->BakeLoadedPictures(o.bakePictures) : 0;
    Log::Info(std::to_string(baked) + " pictures baked into " + o.bakePictures);
    if (o.writeResourceIndex && !o.resourceIndexFile.empty() && !Resources::WriteIndex(o.resourceIndexFile))
      Log::Info("no resource index written: the assets hold links or a root is missing");
  }
  if (!o.screenshot.empty() && !Backend::SaveScreenshot(o.screenshot)) {
    Log::Error("screenshot not written: " + o.screenshot);
    Shutdown();
    return 1;
  }
  Shutdown();
  return 0;
}

}  // namespace

int RunApp(const AppOptions& o) {
  StartMark("main");
  if (o.headless) return RunHeadless(o);
  EarlyWork early(o);
  return Backend::RunDesktop(o, [&] { return Boot(o, early); }, Shutdown);
}

}  // namespace ze
