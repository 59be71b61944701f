#pragma once
// Turns the engine's ranked table (level by level, best first) into the board's per-level
// lists: the best 10 of every level of the board's range, or all entries of the current level.
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/res/Assets.h"

namespace ze {

class FacebookSettingsEditor;
class OGScores;
class PlenxFunc;

class LoadAllFriendsInfo : public Component {
 public:
  Ref<FacebookSettingsEditor> fbset;
  Ref<PlenxFunc> plenxfunc;
  Ref<OGScores> ogscores;

  void Init();
  void InitSingleLevel();

 private:
  // Walks the ranked rows from the cursor for one level, taking at most `take` entries.
  void BuildLevel(int level, int take);
  int cursor_ = -1, rows_ = 0;
  Sprite lastPicture_;
};

}  // namespace ze
