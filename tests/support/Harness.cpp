/*
 * Runs the game inside a test process, with a fixed clock, a seeded random source, a recording
 * audio device and its own data directory. The constructor resets the engine's global state and
 * loads a scene; Step then advances the game one fixed frame at a time. Taps, drags and wheel
 * turns set the pointer state and step frames so the game sees it, while other methods read back
 * texts, sprites, rendered images and database rows. Because the engine state is global, two
 * harnesses must not be alive at once: creating or destroying one resets the other's world.
 */
#include "support/Harness.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SceneRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "engine/sys/Random.h"
#include "engine/sys/WallClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowDates.h"
#include "game/register.h"

#ifndef ZESTREL_TEST_ASSETS_DIR
// Used when the build defines no directory; being relative, it depends on the working directory.
#define ZESTREL_TEST_ASSETS_DIR "assets"
#endif
#ifndef ZESTREL_TEST_DB
#define ZESTREL_TEST_DB ""
#endif

namespace ze {

namespace fs = std::filesystem;

Harness::Harness() : Harness(Options{}) {}

// The scene loads last because its objects may need the components, resource roots, preferences
// and input hook set up before it.
Harness::Harness(Options o) {
  Log::SetQuiet(true);
  if (!o.dataDir.empty()) {
    dataDir_ = o.dataDir;
    // A directory given by the caller outlives the harness, so a later one can start from the same
    // saved files.
    keepDataDir_ = true;
    fs::create_directories(dataDir_);
  } else {
    std::string tmpl = (fs::temp_directory_path() / "zestrel-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's writable buffer.
    char* made = mkdtemp(tmpl.data());
    dataDir_ = made ? made : tmpl;
  }
  onFrame_ = std::move(o.onFrame);
  Paths::SetDataDir(dataDir_);
  Random::Seed(o.seed);
  WallClock::SetFixed(o.clock);
  FlowDates::ResetSession();  // a harness is a program start
  RegisterAllComponents();
  World::Get().Reset();
  SceneManager::Reset();
  Input::Reset();
  AudioDevice::Install(std::make_unique<RecordingAudioDevice>());
  std::vector<std::string> roots = o.extraAssetRoots;
  roots.push_back(ZESTREL_TEST_ASSETS_DIR);
  std::string db = ZESTREL_TEST_DB;
  // The root is the folder holding the database: /x/data/game.db adds /x/data.
  if (!db.empty()) roots.push_back(fs::path(db).parent_path().string());
  Resources::Init(roots);
  Paths::SetAssetsDir(ZESTREL_TEST_ASSETS_DIR);
  if (o.openPrefs) PlayerPrefs::Open(Paths::Join(dataDir_, "PlayerPrefs.sqlite"));
  World::Get().inputHook = [] { Input::Process(); };
  if (!o.scene.empty()) SceneManager::LoadImmediately(o.scene);
}

Harness::~Harness() {
  renderer_.reset();
  World::Get().Reset();
  SceneManager::Reset();
  Input::Reset();
  // Closed before the data directory is removed, as the preferences file lies in it.
  PlayerPrefs::Close();
  AudioDevice::Install(nullptr);
  WallClock::UseSystem();
  Paths::SetDataDir("");
  // With an error code, a failed removal does not throw out of the destructor, which would end the
  // program.
  std::error_code ec;
  if (!keepDataDir_) fs::remove_all(dataDir_, ec);
}

float Harness::stepSeconds() const { return Time::fixedStep; }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The wall clock moves by the same step as the game, before the callbacks and the world run,
    // so they see the new time.
    WallClock::Advance(std::chrono::duration_cast<WallClock::Clock::duration>(
        std::chrono::duration<double>(Time::fixedStep)));
    if (beforeFrame_) beforeFrame_();
    World::Get().Step(Time::fixedStep);
    if (onFrame_) onFrame_(++frames_);
    World::Get().BetweenFrames();  // as the game does between shown frames
  }
}

void Harness::RunSeconds(float seconds) {
  // Rounds to the nearest frame: with a 0.02 s step, 0.075 s gives 3.75 + 0.5, so 4 frames.
  // Shorter, zero or negative times still run one.
  int frames = int(seconds / Time::fixedStep + 0.5f);
  Step(std::max(1, frames));
}

GameObject* Harness::Find(const std::string& path) const { return GameObject::Find(path); }

// Accepts the target itself or any descendant, so hitting a button's label counts as hitting the
// button.
static bool Inside(const GameObject* hit, const GameObject* target) {
  for (const GameObject* g = hit; g; g = g->parentObject())
    if (g == target) return true;
  return false;
}

bool Harness::Tap(const std::string& path) {
  GameObject* g = Find(path);
  if (!g) return false;
  Vector2 c = Input::CenterOf(g);
  GameObject* hit = Input::HitCanvas(c);
  if (!hit) hit = Input::HitWorld(c);
  // Decided before the tap, which may change or destroy the objects. The tap is sent even when
  // something else covers the target.
  bool landed = Inside(hit, g);
  TapAt(c);
  return landed;
}

bool Harness::TapAt(Vector2 world) {
  bool any = Input::HitCanvas(world) || Input::HitWorld(world);
  // Press and release each get their own frame; set within one frame, the press would be
  // overwritten unseen.
  Input::SetPointer(world, true);
  Step();
  Input::SetPointer(world, false);
  Step();
  return any;
}

void Harness::Drag(Vector2 from, Vector2 to, int frames) {
  Input::SetPointer(from, true);
  Step();
  // With 4 frames the pointer moves to 25, 50, 75 and 100 percent, so it reaches the end still
  // pressed. Press and release add two more frames.
  for (int i = 1; i <= frames; ++i) {
    Input::SetPointer(from + (to - from) * (float(i) / float(frames)), true);
    Step();
  }
  Input::SetPointer(to, false);
  Step();
}

void Harness::Wheel(Vector2 world, float notches) {
  Input::SetPointer(world, false);
  Input::Scroll({0, notches});
  Step();
}

// An empty result can mean no object, no Text component or an empty text.
std::string Harness::TextOf(const std::string& path) const {
  GameObject* g = Find(path);
  Text* t = g ? g->GetComponent<Text>() : nullptr;
  return t ? t->text : std::string();
}

std::string Harness::SpriteOf(const std::string& path) const {
  GameObject* g = Find(path);
  if (!g) return {};
  if (auto* i = g->GetComponent<Image>()) return i->sprite.path;
  if (auto* s = g->GetComponent<SpriteRenderer>()) return s->sprite.path;
  return {};
}

std::string Harness::ActiveSceneName() const { return World::Get().ActiveScene().name; }

// Throws std::bad_cast if a test has installed another kind of device.
RecordingAudioDevice& Harness::audio() { return dynamic_cast<RecordingAudioDevice&>(AudioDevice::Get()); }

}  // namespace ze

namespace ze {

// The renderer is kept while the size stays the same; asking for another size destroys it, so
// earlier pointers must not be kept.
SceneRenderer* Harness::Renderer(int width, int height) {
  if (!renderer_ || rendererW_ != width || rendererH_ != height) {
    renderer_ = SceneRenderer::CreateSoftware(width, height);
    rendererW_ = width;
    rendererH_ = height;
  }
  return renderer_.get();
}

Bitmap Harness::Frame(int width, int height) {
  SceneRenderer* r = Renderer(width, height);
  return r ? r->Capture() : Bitmap{};
}

bool Harness::Screenshot(const std::string& pngPath, int width, int height) {
  SceneRenderer* r = Renderer(width, height);
  return r && r->SaveScreenshot(pngPath);
}

}  // namespace ze

namespace ze {

std::string Harness::PackagedDatabase() { return ZESTREL_TEST_DB; }

std::vector<std::vector<std::string>> Harness::DbRows(const std::string& sql, const std::vector<std::string>& params,
                                                      const std::string& dbFile) {
  std::vector<std::vector<std::string>> rows;
  const std::string file = dbFile.empty() ? PackagedDatabase() : dbFile;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, so it is closed here too.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
    // SQLite numbers parameters from 1, and SQLITE_TRANSIENT makes it copy each text.
    for (size_t i = 0; i < params.size(); ++i)
      sqlite3_bind_text(st, int(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const unsigned char* t = sqlite3_column_text(st, c);
        // A NULL column becomes an empty string, since a string cannot be built from a null
        // pointer.
        row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
      rows.push_back(std::move(row));
    }
  }
  // The statement goes first, as sqlite3_close refuses a connection that still has one open.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

}  // namespace ze
