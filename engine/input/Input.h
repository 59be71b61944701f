#pragma once
// One pointer (the mouse, or a touch) and a few keys. The backend reports the
// pointer's state in world units (canvas pixels, origin at the centre, y up) and key
// presses; Process() runs at the input step of each frame and dispatches:
// UI first (the topmost canvas graphic that takes taps, bubbling up to the first
// object handling the event), then world box colliders (highest sortingOrder).
#include <string_view>

#include "engine/sys/Math.h"

namespace ze {

class GameObject;

enum class Key { Escape, F11, Space, Enter, Count };

class Input {
 public:
  // --- backend side
  static void SetPointer(Vector2 world, bool down);
  static void PressKey(Key k);
  // Wheel turns in notches: y up (away from the player) positive, x right positive.
  static void Scroll(Vector2 notches);
  // Runs at the input step: dispatches what changed since the last frame.
  static void Process();
  static void Reset();

  // --- game side
  static Vector2 PointerPosition();
  static bool PointerHeld();
  static bool GetMouseButtonDown(int button = 0);  // pressed this frame
  static bool GetMouseButtonUp(int button = 0);    // released this frame
  static bool GetMouseButton(int button = 0) { return button == 0 && PointerHeld(); }
  static bool GetKeyDown(Key k);                   // pressed this frame
  static Vector2 MouseScrollDelta();               // wheel notches turned this frame

  // --- hit testing (also for the test harness)
  // The canvas object hit at a point (before bubbling), or nullptr.
  static GameObject* HitCanvas(Vector2 world);
  // The collider object hit at a point, or nullptr.
  static GameObject* HitWorld(Vector2 world);
  // The centre of an object in world units: of its rectangle, its collider, or its position.
  static Vector2 CenterOf(const GameObject* g);
};

}  // namespace ze
