#pragma once
// Shared steps of the screens of this folder: placing a template copy under the scene's
// "Canvas", and the scene change behind the loading overlay.
#include <functional>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

// A copy of the template at `path` under the scene object "Canvas" at `position`, with
// `scale` when given and renamed when `name` is given; nullptr (logged) when the template
// or the canvas is missing.
GameObject* ShowUnderCanvas(std::string_view path, Vector3 position, const Vector3* scale = nullptr,
                            const char* name = nullptr);

// A one-line message in the small popup with an OK button: the text of `key`, or `text`
// as it stands when given. nullptr when the scene has no "Canvas".
GameObject* ShowNotice(std::string_view key, std::string_view text = {});
// Tells the player, once, that their progress came back from the last-good copy.
void ShowRestoreNotice();

// Shows "Prefab/loading" under "Canvas" (as a root when the scene has none), waits `delay`
// seconds (at least one frame), loads the scene and hands the load to the overlay's
// LoadingAnimation, which lets it activate; without an overlay the scene activates as soon
// as it is loaded. Run it on a component of the old scene. A request made while another
// change runs is ignored.
// A scene that fails to load is logged with its build index, the overlay goes and the world
// map loads instead; when the map fails too, the player stays where they were, is told so
// in a notice, and `onStay` gives the calling screen back (it runs also when the request is
// ignored).
Routine LoadSceneWithOverlay(int delay, int buildIndex, std::function<void()> onStay = {});
// Whether a change started by LoadSceneWithOverlay is still running.
bool SceneChangeRunning();

}  // namespace ze
