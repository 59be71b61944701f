// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "game/core/CreatorDatabase.h"
#include "game/core/EasyDownloaderExample.h"
#include "game/core/LoadData.h"
#include "game/core/ResetGame.h"
#include "game/core/SetData.h"
#include "game/core/iCloudLoadIfiOS.h"

namespace ze {

// The strings are the names content files refer to, so a C++ member can be renamed freely while
// its string stays; changing a string breaks the content that uses it.
void RegisterCoreComponents() {
  ComponentRegistry::Register<EasyDownloaderExample>("EasyDownloaderExample")
      .Field("loadingTxt", &EasyDownloaderExample::loadingTxt)
      .Field("processtxt", &EasyDownloaderExample::processtxt)
      .Field("process", &EasyDownloaderExample::process);
  ComponentRegistry::Register<CreatorDatabase>("CreatorDatabase");
  // Methods are registered beside fields so that content can call them by name.
  ComponentRegistry::Register<SetData>("SetData")
      .Field("Canvas", &SetData::Canvas)
      .Field("nameDBButton", &SetData::nameDBButton)
      .Method("StartGame", &SetData::StartGame)
      .Method("loadingDay", &SetData::loadingDay);
  ComponentRegistry::Register<ResetGame>("ResetGame").Method("ReSetgame", &ResetGame::ReSetgame);
  // Drag_Level is left out because it is not set by content under this name: code can fill it from
  // the grid's segments. The static members, such as levelScroll, belong to no single component
  // and are set from code.
  ComponentRegistry::Register<LoadData>("LoadData")
      .Field("_levelParent", &LoadData::_levelParent)
      .Field("grid", &LoadData::grid)
      .Field("buleBg", &LoadData::buleBg)
      .Field("levelBonusTutorial", &LoadData::levelBonusTutorial)
      .Method("ScreenUpgrade", &LoadData::ScreenUpgrade)
      .Method("ScreenUpgrade1", &LoadData::ScreenUpgrade1)
      .Method("loadingDay", &LoadData::loadingDay);
  ComponentRegistry::Register<iCloudLoadIfiOS>("iCloudLoadIfiOS");
}

}  // namespace ze
