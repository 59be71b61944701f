#pragma once
// One clock per frame. The frame's order of work (World::Step):
//   input, Start of new components, Update, delayed calls, routines, tweens,
//   LateUpdate, main-thread work, destroys, scene activation, preferences flush, draw.
// A time scale of 0 pauses scaled time; unscaled time always runs.
namespace ze {

struct Time {
  static inline float deltaTime = 0;          // scaled frame time
  static inline float unscaledDeltaTime = 0;  // real frame time
  static inline float smoothDeltaTime = 0;    // smoothed scaled frame time
  static inline float timeScale = 1;
  static inline double time = 0;              // scaled time since start
  static inline double unscaledTime = 0;      // real time since start
  static inline double realtimeSinceStartup = 0;
  static inline long frameCount = 0;
  // Headless runs advance by this fixed step each frame.
  static inline float fixedStep = 1.f / 60.f;

  // Starts a frame that lasted `realDt` seconds of real time.
  static void BeginFrame(float realDt);
  static void Reset();
};

}  // namespace ze
