// The one entry point that registers every component type by name, so scene and
// template files can name them. Each game folder lists its own types in its
// Register*.cpp, so the folders can grow apart.
#include "game/register.h"

#include "engine/res/ComponentRegistry.h"

namespace ze {

void RegisterCoreComponents();
void RegisterUiComponents();
void RegisterPlayComponents();
void RegisterKitchenComponents();
void RegisterFlowComponents();
void RegisterEndlessComponents();
void RegisterUpgradesComponents();
void RegisterEconomyComponents();
void RegisterOnlineComponents();

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterEngineComponents();
  RegisterCoreComponents();
  RegisterUiComponents();
  RegisterPlayComponents();
  RegisterKitchenComponents();
  RegisterFlowComponents();
  RegisterEndlessComponents();
  RegisterUpgradesComponents();
  RegisterEconomyComponents();
  RegisterOnlineComponents();
}

}  // namespace ze
