#pragma once
// The game's own way out: a quit request that the window loop and the headless loop
// honour at the end of the current frame, after the usual quit notices and saves.
namespace ze {

struct Application {
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }
  static void ClearQuit() { quitRequested_ = false; }
  // While set, the window keeps the screen from blanking (a level being played); the
  // desktop loop applies it to the system's screen saver.
  static void KeepScreenAwake(bool on) { keepScreenAwake_ = on; }
  static bool ScreenKeptAwake() { return keepScreenAwake_; }

 private:
  static inline bool quitRequested_ = false;
  static inline bool keepScreenAwake_ = false;
};

}  // namespace ze
