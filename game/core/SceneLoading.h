#pragma once
// Shared steps of the screens of this folder: placing a template copy under the scene's
// "Canvas", and the scene change behind the loading overlay.
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

// A copy of the template at `path` under the scene object "Canvas" at `position`, with
// `scale` when given and renamed when `name` is given; nullptr (logged) when the template
// or the canvas is missing.
GameObject* ShowUnderCanvas(std::string_view path, Vector3 position, const Vector3* scale = nullptr,
                            const char* name = nullptr);

// Shows "Prefab/loading" under "Canvas", waits `delay` seconds, loads the scene and hands
// the load to the overlay's LoadingAnimation, which lets it activate; without an overlay
// the scene activates as soon as it is loaded. Run it on a component of the old scene.
Routine LoadSceneWithOverlay(int delay, int buildIndex);

}  // namespace ze
