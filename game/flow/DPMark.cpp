#include "game/flow/DPMark.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"

namespace ze {

void DPMark::Start() {
  Invoke("RunAvatar", 0.5f, [this] { RunAvatar(); });
}

void DPMark::RunAvatar() {
  // Recorded and looked up under the reached level, so the run happens once per new level.
  const int reached = PrefsReader::GetInt(PrefKeys::Levels, 1);
  if (PlayerPrefs::HasKey(RunKey(reached))) return;
  Tweens::LocalMove(transform(), target, 1).SetEase(Ease::OutQuad).OnComplete([reached] {
    PlayerPrefs::SetInt(RunKey(reached), reached);
  });
}

}  // namespace ze
