/*
 * Keeps the player's results in localScoresList, saves them through PlenxFile and steers OGScores
 * by two shared values: leaderbAction tells it what to do after the profile read, and scoresToPost
 * marks results still unsent. A win is only recorded here; its post starts with a later board
 * read. The rows drawn come from the lists that LoadAllFriendsInfo builds in GameSetting.
 */
#include "game/online/LocalScores.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/sys/DateTime.h"
#include "game/core/GameSetting.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/ItemLeader.h"
#include "game/online/OGScores.h"
#include "game/online/PlenxFile.h"
#include "game/ui/LanguageManager.h"

namespace ze {

void LocalScores::Awake() {
  instance = this;
  localScoresList.clear();
  keephighest = false;
  timestamp = true;
  (void)LanguageManager::GetLanguage();
}

int64_t LocalScores::NowTicks() {
  // OLE Automation day 0 is 693593 days after 0001-01-01.
  const double ms = std::round(DateTime::Now().ToOADate() * 86400000.0);
  // The day offset is added in milliseconds, then scaled by the 10,000 ticks of a millisecond; the
  // result stays far within int64_t.
  return (int64_t(ms) + 693593LL * 86400000LL) * 10000LL;
}

// For "Anna Maria " end is 9 and the last space before it is at 4, so characters 5 to 9 give
// "Maria"; a name of spaces only gives an empty text.
std::string LocalScores::LastWord(const std::string& name) {
  const size_t end = name.find_last_not_of(' ');
  if (end == std::string::npos) return {};
  const size_t start = name.find_last_of(' ', end);
  return name.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A true result also means that ogscores is set, which lets the callers use it unchecked.
bool LocalScores::HasSocialId() const {
  const OGScores* og = ogscores.get();
  return og && og->fbuserid.size() >= 7;
}

void LocalScores::Record(FlatTable& t, const std::string& levelName, int32_t score, int32_t bonus, int64_t now,
                         bool timestamp) {
  bool found = false;
  for (int r = 0; r < PlenxFunc::noItemsTable(t, 4); ++r) {
    const size_t at = size_t(r) * 4;
    if (PlenxFunc::Text(t[at]) != levelName) continue;
    // Set even when the result is refused, so a lower score never adds a second row.
    found = true;
    const bool notOlder = !timestamp || now >= PlenxFunc::Number(t[at + 3]).value_or(0);
    // An equal score passes too and renews the bonus and the time.
    if (notOlder && score >= PlenxFunc::Number(t[at + 1]).value_or(0)) {
      t[at + 1] = score;
      t[at + 2] = bonus;
      t[at + 3] = now;
    }
  }
  if (!found) t.insert(t.end(), {levelName, score, bonus, now});
}

void LocalScores::localScPost(const std::string& levelName, int score, int bonus) {
  Record(localScoresList, levelName, score, bonus, NowTicks(), timestamp);
  if (PlenxFile* f = plenxfile.get()) f->SaveLocalMeScores();
}

void LocalScores::localScoresbutton() {
  if (!HasSocialId()) return;
  if (FacebookSettingsEditor* s = fbset.get()) {
    s->designNoLevels = GameSetting::Num_Levels;
    s->designFromLevel = 1;
    s->lbRowfbusers = 4;
  }
  // Loading comes before localScPost, which adds to the list and then saves it.
  if (PlenxFile* f = plenxfile.get()) f->LoadLocalMeScores();
  leaderbAction = "post";
  // Keeps ParseMe from replacing the local list with the server's while these results are unsent.
  ogscores->scoresToPost = true;
  if (PlenxFile* f = plenxfile.get()) f->SavePostBool();
  localScPost("level" + std::to_string(GameSetting::Num_Levels), GameSetting::Current_Coins, playbonus);
}

void LocalScores::ReadBoard(int levels) {
  if (FacebookSettingsEditor* s = fbset.get()) {
    s->designNoLevels = levels;
    s->designFromLevel = 1;
    s->lbRowfbusers = 4;
  }
  leaderbAction = "get";
  PlenxFile* f = plenxfile.get();
  if (f) f->LoadPostBool();
  // Results not yet posted go first; the read after the post brings them back.
  if (ogscores->scoresToPost) {
    if (f) f->LoadLocalMeScores();
    leaderbAction = "post";
  }
  ogscores->OGScoresRead();
}

void LocalScores::localScoresbuttonGet() {
  if (!HasSocialId()) return;
  // Makes BuildLevelOrder rank all levels and has the board built by Init.
  GameSetting::isGetAllLevels = true;
  ReadBoard(fbset ? fbset->totalNoLevels : 0);
}

void LocalScores::ScoresbuttonGet(int level) {
  if (!GameSetting::isLoadComplete || !HasSocialId()) return;
  ClearRows();
  // Shows the list already built at once, while the read below asks for newer scores.
  if (GameSetting::LstLeaderboadItems.count(level)) LoadScore(level);
  ReadBoard(GameSetting::Num_Levels);
}

// Goes from last to first so that the remaining indexes stay valid even if a child leaves at once.
void LocalScores::ClearRows() {
  if (GameObject* box = LstItems.get())
    for (int i = box->transform()->childCount() - 1; i >= 0; --i) GameObject::Destroy(box->transform()->GetChild(i)->gameObject());
}

void LocalScores::AddRow(int rank, const std::string& name, const std::string& score, const Sprite& picture) {
  GameObject* box = LstItems.get();
  GameObject* tpl = userInfo.get();
  if (!box || !tpl) return;
  GameObject* row = GameObject::Instantiate(tpl, box->transform());
  row->transform()->set_localScale({1, 1, 1});
  // The container stacks its rows from the top, one row height apart.
  const float h = tpl->rectTransform() ? tpl->rectTransform()->sizeDelta().y : 60.0f;
  // Rank 3 with a row height of 60 lands at y = -120.
  row->transform()->set_localPosition({0, -h * float(rank - 1), 0});
  if (ItemLeader* item = row->GetComponent<ItemLeader>()) {
    item->AssignValues(LastWord(name), score, std::to_string(rank), picture);
    item->SetObjectState(true);
  } else {
    row->SetActive(true);
  }
}

void LocalScores::LoadScore(int level) {
  auto it = GameSetting::LstLeaderboadItems.find(level);
  if (it == GameSetting::LstLeaderboadItems.end()) return;
  int rank = 0;
  bool mine = false;
  for (const auto& e : it->second) {
    if (!e) continue;
    AddRow(++rank, e->Name(), std::to_string(e->Score()), e->SprAvata());
    mine = mine || e->ID() == GameSetting::userID;
  }
  // A player without an entry of their own gets a last row with score 0.
  if (!mine) AddRow(++rank, LanguageManager::GetText("908"), "0", GameSetting::AvataMe);
}

}  // namespace ze
