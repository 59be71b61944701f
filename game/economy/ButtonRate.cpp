#include "game/economy/ButtonRate.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/ui/SoundManager.h"
#include "platform/NativeReviewRequest.h"

namespace ze {

void ButtonRate::Start() {
  if (!RatingPopup::fromRate) gameObject()->SetActive(false);
}

void ButtonRate::SendRate() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
  const bool opened = NativeReviewRequest::Available() ? (NativeReviewRequest::RequestReview(), true)
                                                       : RatingManager::OpenStorePage();
  if (!opened) return;
  PlayerPrefs::SetInt("isAlreadyRateGame", 1);
  gameObject()->SetActive(false);
}

}  // namespace ze
