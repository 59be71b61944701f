/*
 * The bar follows the clock alone, not any real progress; OnEnable restarts its cycle and reads
 * the stored result afresh.
 */
#include "game/online/LoadingLeade.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"

namespace ze {

void LoadingLeade::OnEnable() {
  if (Text* t = scoreMe.get())
    t->text = std::to_string(PrefsReader::GetInt("highScoreLevelMe" + std::to_string(GameSetting::Num_Levels), 0));
  time = 0;
}

void LoadingLeade::Update() {
  if (time <= 2) {
    time += Time::deltaTime;
    // Halving maps 0 to 2 seconds onto 0 to 1, so 1.5 s gives 0.75.
    if (Image* bar = LoadBar.get()) bar->fillAmount = time * 0.5f;
  } else {
    time = 0;
  }
}

}  // namespace ze
