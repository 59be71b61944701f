/*
 * Supplies the burger and hot dog tile's pictures and a direct tap that opens the upgrade panel.
 * Pictures hands PicturesOf a table of member pointers, which is shared by all tiles and applied
 * to this one.
 */
#include "game/upgrades/DragProductUpgrade.h"

#include "game/ui/SoundManager.h"
#include "game/upgrades/UpgradePanel.h"

namespace ze {

std::vector<Ref<GameObject>>* DragProductUpgrade::Pictures() {
  // Position stands for the item, so the order must stay in step with BurgerUpgradeItem;
  // DishHotdog comes before DishBurger.
  static constexpr std::vector<Ref<GameObject>> DragProductUpgrade::*byItem[] = {
      &DragProductUpgrade::Pan_BurgerLv,
      &DragProductUpgrade::Pan_HotdogLv,
      &DragProductUpgrade::DishHotdog,
      &DragProductUpgrade::DishBurger,
      &DragProductUpgrade::Bun_BurgerLv,
      &DragProductUpgrade::Bun_HotdogLv,
      &DragProductUpgrade::BurgerLv,
      &DragProductUpgrade::HotdogLv,
      &DragProductUpgrade::TomatoLv,
      &DragProductUpgrade::ChetckupLv,
      &DragProductUpgrade::CokeLv,
      &DragProductUpgrade::SodaLv,
      &DragProductUpgrade::ChesseLv,
      &DragProductUpgrade::LettuceLv,
      &DragProductUpgrade::PotatoLv,
      &DragProductUpgrade::FriedLv};
  return PicturesOf(this, byItem);
}

void DragProductUpgrade::ClickItem() {
  // A visible lock or full marker ends the tap before the click sound.
  if (iconLock && iconLock->activeSelf()) return;
  if (GameObject* full = FullMarker(); full && full->activeSelf()) return;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  UpgradePanel* panel = popupInfo ? popupInfo->GetComponent<UpgradePanel>() : nullptr;
  // The panel is shown only after FillPanel succeeds; its second argument is true for Machine
  // alone.
  if (!panel || !FillPanel(*panel, _type == BurgerUpgradeItem::Machine)) return;
  ShowPanel();
}

}  // namespace ze
