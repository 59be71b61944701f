#pragma once
// The map's restaurant selector: a button pulls up a row of restaurant icons; tapping one
// scrolls the map to the first level of that restaurant's band (within the map's drag
// limits), the what's-new icon shows what is coming soon. The row opens on the restaurant
// of the current level. The new-restaurant button scrolls to the newest restaurant.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Button;
class MapDrag;

class Mapcontenner : public Component {
 public:
  Ref<Button> showIcon;
  Ref<GameObject> icon;  // the row's panel, shown while open
  Ref<GameObject> grid;  // the icons' row inside it
  Ref<GameObject> blue;  // backdrop behind the open row (its tap closes it)
  Ref<GameObject> GridMap;  // the map content; the map's own grid when not set
  Ref<MapDrag> mapDrag;     // its limits; the map's own drag when not set
  std::vector<Ref<GameObject>> restaurant;  // icons 0..6, then the what's-new icon
  Ref<GameObject> btnNewRes, bgBlue;
  float openY = 0, closedY = -400;  // the row's panel, shown and hidden
  std::string currentRestaurantName;

  // Icons 0..6 are the restaurants; 9 the what's-new notice.
  static constexpr int kWhatNew = 9;
  static constexpr int kNewestRestaurant = 6;

  void Start() override;

  void click_btnShowIcon();
  void clickIcon(int index);
  void ClickButtonNewRes();
  void btnWhatNewClick();

  // "Buger" 0 .. "Comingsoon" 6; -1 for a name not in the table.
  static int RestaurantIndex(const std::string& name);
  // The restaurant whose band holds level `numLevels`.
  static std::string RestaurantName(int numLevels);
  void PlaceSelectorRow(const std::string& name);
  // Where icon `index` scrolls the map (content x), or none for the what's-new icon.
  std::optional<float> MapTargetX(int index) const;
  // The first level of icon `index`'s band; 0 for the coming-soon end of the map.
  static int FirstLevelOf(int index);

 private:
  GameObject* Map() const;
  MapDrag* Drag() const;
  void ScrollMap(float x);
  void SetButtonsInteractable(bool on);
  void SetIconsInteractable(bool on);
  void HideRow();
};

}  // namespace ze
