/*
 * Showing the panel frees the play button and hides the panel again, and OnDisable stores
 * "AllowDataSynce". ConfirmPanelBtn does the same by hand and also marks the prompt as shown.
 */
#include "game/ui/CloudSyncPanel.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"

namespace ze {

void CloudSyncPanel::OnEnable() {
  if (Button* b = playButton.get()) b->interactable = true;
  gameObject()->SetActive(false);
}

void CloudSyncPanel::OnDisable() { PlayerPrefs::SetInt("AllowDataSynce", 1); }

void CloudSyncPanel::ConfirmPanelBtn() {
  PlayerPrefs::SetInt("AllowDataSynce", 1);
  PlayerPrefs::SetInt("isSyncPopUpShown", 1);
  if (Button* b = playButton.get()) b->interactable = true;
  gameObject()->SetActive(false);
}

}  // namespace ze
