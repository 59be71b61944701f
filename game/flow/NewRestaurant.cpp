/*
 * Hides the badge at start once the preference `NewRestaurant281` exists or Levels is above 280; a
 * tap stores that key and hides it.
 */
#include "game/flow/NewRestaurant.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

namespace ze {

void NewRestaurant::Start() {
  keyNewRes = "NewRestaurant" + std::to_string(281);
  if (PlayerPrefs::HasKey(keyNewRes) || PlayerPrefs::GetInt(PrefKeys::Levels, 0) > 280) gameObject()->SetActive(false);
}

void NewRestaurant::ClickButton() {
  PlayerPrefs::SetInt(keyNewRes, 1);
  gameObject()->SetActive(false);
}

}  // namespace ze
