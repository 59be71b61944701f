#pragma once
// Set-up of the sandwich, donut and soup kitchen (levels 281-300): requests its pictures by
// name from its loader as the upgrade levels give them, shows the stations of the level's
// menu, opens the extra boards and bread-oven slots, dresses the soup machine and places
// the restaurant's first-day tutorial. Level play, bubbles and glasses read the pictures.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"

namespace ze {

class Image;

class FoodManager7 : public Component {
 public:
  static inline Ref<FoodManager7> intance;
  Sprite meat, salad, tomato, cheese, bun, bunDone, bunFire, subway, topSW, donut, donutDone, donutFire, soda0,
      soda1, soup, sodaMachine, diskDonut, dishSubway;
  Ref<Image> btnBun, btnMeat, btnSalad, btnCheese, btnTomato, btnDonut, btnPanDonut, btnSoup, bg, table, btnOven,
      barOven, barOven2;
  Ref<GameObject> btnSoupMachine, lock1, lock2, lock3, lock4;
  Ref<SkeletonAnimation> soupSpine, timeBreadSpine;

  void Awake() override;
  void Start() override;
  // "Restaurant7/" + name; a name without a picture file is logged once and still given.
  static Sprite LoadImage(const std::string& name);
  void LoadKitchenPictures();
  // Names the loader has logged as missing since the program started.
  static int MissingPictures();
};

}  // namespace ze
