#include "engine/backend/App.h"

#include "engine/backend/Backend.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/StartTimes.h"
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

bool Boot(const AppOptions& o) {
  if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
  if (!o.assetsDir.empty()) Paths::SetAssetsDir(o.assetsDir);
  else if (!o.builtInAssetsDir.empty()) Paths::SetAssetsDir(o.builtInAssetsDir);
  Log::OpenDataFolderFile();
  StartMark("log open");
  PlayerPrefs::OpenDefault();
  StartMark("preferences open");
  std::vector<std::string> roots{Paths::AssetsDir()};
  if (!o.generatedAssetsDir.empty()) roots.push_back(o.generatedAssetsDir);
  Resources::Init(roots);
  StartMark("resource index");
  if (o.registerComponents) o.registerComponents();
  StartMark("components registered");
  World::Get().inputHook = [] { Input::Process(); };
  const std::string first = o.scene.empty() ? SceneManager::BuildTable().front() : o.scene;
  if (!SceneManager::LoadImmediately(first)) {
    Log::Error("cannot start: scene \"" + first + "\" did not load");
    return false;
  }
  StartMark("first scene loaded");
  Log::Info("started in " + first + "; saves in " + Paths::DataDir());
  return true;
}

void Shutdown() {
  World::Get().SendApplicationQuit();
  World::Get().Reset();
  SceneManager::Reset();
  WebRequest::CancelAllAndWait(2000);
  PlayerPrefs::Close();
  AudioDevice::Install(nullptr);
}

int RunHeadless(const AppOptions& o) {
  if (!Boot(o)) return 1;
  const int frames = o.frames < 0 ? 120 : o.frames;
  for (int i = 0; i < frames && !Application::QuitRequested(); ++i) {
    World::Get().Step(Time::fixedStep);
    if (i == 0) StartMark("first frame stepped");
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
  return Backend::RunDesktop(o, [&] { return Boot(o); }, Shutdown);
}

}  // namespace ze
