/*
 * Cuts the ranked table of OGScores into one list of entries per level. Init and InitSingleLevel
 * reset the cursor and the row count, then BuildLevel goes on from where the last call stopped, so
 * levels must be asked for in rising order.
 */
#include "game/online/LoadAllFriendsInfo.h"

#include <memory>

#include "game/core/GameSetting.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScores.h"
#include "game/ui/LanguageManager.h"

namespace ze {

// With 12 rows of level 1 and a take of 10 the cursor stops at row 9; the call for level 2 then
// passes over rows 10 and 11 before it takes row 12.
void LoadAllFriendsInfo::BuildLevel(int level, int take) {
  const OGScores* og = ogscores.get();
  GameSetting::LstLeaderboadDetail = {};
  auto& list = GameSetting::LstLeaderboadDetail;
  int added = 0;
  while (og && added < take) {
    if (++cursor_ >= rows_) break;
    const size_t at = size_t(cursor_) * 8;
    const int rowLevel = OGScores::LevelNumber(PlenxFunc::Text(og->listOrderLevel[at + 5])).value_or(0);
    if (rowLevel > level) {
      // Steps back so that the next call sees this row of a higher level again.
      --cursor_;
      break;
    }
    if (rowLevel < level) continue;
    auto e = std::make_shared<LeaderboadInfo>();
    e->ID(PlenxFunc::Text(og->listOrderLevel[at]));
    e->Name(e->ID() == GameSetting::userID ? LanguageManager::GetText("908") : PlenxFunc::Text(og->listOrderLevel[at + 1]));
    e->Score(int(PlenxFunc::Number(og->listOrderLevel[at + 2]).value_or(0)));
    const OGScores::Picture* p = og->PictureOf(e->ID());
    lastPicture_ = p ? p->sprite : Sprite{};
    e->SprAvata(lastPicture_);
    list.push_back(std::move(e));
    ++added;
  }
  GameSetting::LstLeaderboadItems[level] = list;
}

void LoadAllFriendsInfo::Init() {
  const OGScores* og = ogscores.get();
  rows_ = og ? PlenxFunc::noItemsTable(og->listOrderLevel, 8) : 0;
  cursor_ = -1;
  const int from = fbset ? fbset->designFromLevel : 1, count = fbset ? fbset->designNoLevels : 0;
  for (int level = from; level < from + count; ++level) BuildLevel(level, 10);
  // Both flags are set before ScoresbuttonGet, which does nothing until isLoadComplete is true and
  // starts a read that should now rank one level only.
  GameSetting::isLoadComplete = true;
  GameSetting::isGetAllLevels = false;
  if (GameSetting::isLoginFBLoad) {
    if (LocalScores* l = LocalScores::instance.get()) l->ScoresbuttonGet(GameSetting::Num_Levels);
    GameSetting::isLoginFBLoad = false;
  }
}

void LoadAllFriendsInfo::InitSingleLevel() {
  const OGScores* og = ogscores.get();
  rows_ = og ? PlenxFunc::noItemsTable(og->listOrderLevel, 8) : 0;
  cursor_ = -1;
  const std::string name = "level" + std::to_string(GameSetting::Num_Levels);
  int take = 0;
  for (int r = 0; r < rows_; ++r) take += PlenxFunc::Text(og->listOrderLevel[size_t(r) * 8 + 5]) == name;
  BuildLevel(GameSetting::Num_Levels, take);
}

}  // namespace ze
