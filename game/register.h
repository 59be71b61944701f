#pragma once
namespace ze {
// Registers the engine's and the game's component types once; safe to call again.
void RegisterAllComponents();
}  // namespace ze
