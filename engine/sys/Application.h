#pragma once
// The game's own way out: a quit request that the window loop and the headless loop
// honour at the end of the current frame, after the usual quit notices and saves.
namespace ze {

struct Application {
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }
  static void ClearQuit() { quitRequested_ = false; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace ze
