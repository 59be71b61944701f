#pragma once
// Station handler of the sushi, soup and tea kitchen (levels 111-160): the plate stack, the
// rice cooker and its portions, the soup machine, the sushi ingredients (laid on the mat,
// ItemFood), ginger and wasabi on plates, onion on soup and the tea machine. Nothing here
// burns: the machines hand over to their finishing components (SushiMachines.h).
#include <vector>

#include "engine/object/GameObject.h"
#include "game/kitchen/KitchenStation.h"

namespace ze {

class DragButton4 : public KitchenStation {
 public:
  enum FoodKind {
    Dish = 0, PanSushi = 1, PanSoup = 2, Rice = 3, RiceSuhi = 4, Seaweed = 5, Avocado = 6, Tuna = 7, Salmon = 8,
    TableSushi = 9, Knife = 10, Onion = 11, Ginger = 12, Wasabi = 13, Tea = 14,
  };
  using Kind = FoodKind;
  // Rice cooker and soup machine: their animation objects for upgrade levels 1..3, and the one in use.
  std::vector<Ref<GameObject>> animationSkeleton;
  Ref<GameObject> skeletonAnim;

  DragButton4() : KitchenStation(Table()) {}
  static const StationTable& Table();

  void Start() override;
  void OnEnable() override;
  // Starts the tea cups' clocks by the machine's level (tea station only).
  void SetupTeaMachine();
  // Empties the mat from this station's side.
  void ClearSushiMat();
  // "Restaurant4/Up<L>/<name>" with L the plate count, four plates drawn as three.
  static PathText PlatePicture(const char* name);

 protected:
  bool NamedRule(int kind) override;

 private:
  void PutPlate();
  void StartRice();
  void StartSoup();
  void AddToMat();
  void Garnish(bool ginger);
};

}  // namespace ze
