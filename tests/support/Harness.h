#pragma once
// Headless test harness: boots a scene in a fresh temporary data folder with a fixed
// random seed and wall clock, steps frames or seconds, taps objects by path (through
// the real hit test), and reads texts, pictures and preferences.
#include <chrono>
#include <memory>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/object/GameObject.h"

namespace ze {

class RecordingAudioDevice;
class SceneRenderer;

class Harness {
 public:
  struct Options {
    std::string scene;          // scene to load at boot ("" for an empty scene)
    uint64_t seed = 12345;
    // Local wall clock at boot: 2026-03-02 10:00:00 UTC unless set.
    std::chrono::system_clock::time_point clock = std::chrono::system_clock::from_time_t(1772445600);
    bool openPrefs = true;      // a preference file in the temporary data folder
    std::vector<std::string> extraAssetRoots;  // searched before the game's assets
    std::string dataDir;        // a data folder to use and keep ("": a fresh temporary one)
    std::function<void(long frame)> onFrame;  // after each frame, counted from 1
  };

  Harness();
  explicit Harness(Options options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Frames of Time::fixedStep each.
  void Step(int frames = 1);
  // Calls around every later frame's world step (a benchmark times each frame a player
  // bot steps); the spares' refill between frames comes after `after`.
  void AroundFrames(std::function<void()> before, std::function<void(long frame)> after) {
    beforeFrame_ = std::move(before);
    onFrame_ = std::move(after);
  }
  // As many frames as cover `seconds` of real time.
  void RunSeconds(float seconds);
  // Steps until the condition holds or `maxSeconds` pass; returns whether it held.
  template <class Fn>
  bool RunUntil(Fn condition, float maxSeconds = 10) {
    for (int i = 0; i < int(maxSeconds / stepSeconds()) + 1; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  // Active object by absolute path or name; nullptr when missing.
  GameObject* Find(const std::string& path) const;
  // Presses and releases the pointer on the object's centre (two frames). True when
  // the hit test landed on the object or inside it.
  bool Tap(const std::string& path);
  bool TapAt(Vector2 world);
  // Presses at `from`, moves to `to` over `frames` frames and releases there.
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  // Turns the mouse wheel by `notches` (up positive) with the pointer at `world`; one frame.
  void Wheel(Vector2 world, float notches);
  std::string TextOf(const std::string& path) const;    // Text on the object, "" if none
  std::string SpriteOf(const std::string& path) const;  // sprite path of Image/SpriteRenderer
  std::string ActiveSceneName() const;

  // Rows of a query on a database file (the packaged one by default), every value as
  // text ("" for NULL); parameters are bound in order.
  static std::vector<std::vector<std::string>> DbRows(const std::string& sql, const std::vector<std::string>& params = {},
                                                      const std::string& dbFile = "");
  static std::string PackagedDatabase();

  // The current frame drawn in software (the 1920x1080 canvas scaled to width x height).
  Bitmap Frame(int width = 960, int height = 540);
  bool Screenshot(const std::string& pngPath, int width = 1920, int height = 1080);

  const std::string& dataDir() const { return dataDir_; }
  RecordingAudioDevice& audio();
  float stepSeconds() const;

 private:
  SceneRenderer* Renderer(int width, int height);
  std::string dataDir_;
  bool keepDataDir_ = false;
  std::function<void(long)> onFrame_;
  std::function<void()> beforeFrame_;
  long frames_ = 0;
  std::unique_ptr<SceneRenderer> renderer_;
  int rendererW_ = 0, rendererH_ = 0;
};

}  // namespace ze
