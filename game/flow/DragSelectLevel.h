#pragma once
// One level node of the world map. The map start (LoadData) sets its lock, stars and
// pictures; a tap selects the level, reads its rows and opens the level start popup, or,
// without hearts, remembers the level and opens the hearts popup.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"

namespace ze {

class DragSelectLevel : public Component {
 public:
  int idLevel = 0;  // 0 in the scene: taken from the name "Level (12)"
  int numberStar = 0;
  Ref<Image> star;
  Ref<Image> imageButton;
  bool unlock = false;
  Ref<GameObject> textUnlock;
  Ref<GameObject> textLock;
  bool isBonuLv = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The node's tap.
  void ClickButton();
  // Reopens the level start without a tap (the map's automatic reopening).
  void AutoClickLevel();
  int autoClicks = 0;  // AutoClickLevel calls, whatever they led to

  // The level number in a node name "Level (12)"; 0 without "(".
  static int LevelFromName(const std::string& name);
  // The first restaurant's cook-time defaults when their keys are missing or 0.
  static void SetCookTimeDefaults();
  // The level start shared by a node tap and the hearts popup: the level, its rows, the
  // cook-time defaults and the booster unlocks at levels 6, 10 and 15.
  static void StartLevel(int level, bool bonus);

 private:
  // Steps shared by the tap and the automatic opening, from setting the level on.
  void OpenLevel();
};

}  // namespace ze
