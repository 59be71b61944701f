#pragma once
// The map over a prepared save, for the goals popup and its rows.
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/DateTime.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/DailyItem.h"
#include "game/economy/DailyTaskControl.h"
#include "game/flow/FlowDates.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {

class GoalsTest : public FlowTest {
 protected:
  // An empty data folder past the first tutorials; the test writes the rest of the save,
  // then opens the map.
  void SetUp() override {
    FlowTest::SetUp();
    Boot("");
    for (const char* k : {"TutorialDay1", "TutorialCheese", "TutorialMap1", "TutorialMap2", "SpineWhell_Open"})
      PlayerPrefs::SetInt(k, 1);
  }
  void OpenMap() {
    PlayerPrefs::Save();
    Load("Map");
    h->RunSeconds(0.5f);
  }
  AchievementItem* Achi(int kind) const {
    GameObject* g = h->Find("Canvas/AchievementPopup/Panel/AchiPage/Grid/AchiType" + std::to_string(kind));
    if (!g) {  // rows off the shown page are inactive
      for (const Ref<AchievementItem>& r : AchievementControl::intance->items)
        if (r && int(r->archivnetType) == kind) return r.get();
      return nullptr;
    }
    return g->GetComponent<AchievementItem>();
  }
  static DailyItem* Daily(int type) {
    DailyTaskControl* c = DailyTaskControl::intance.get();
    if (!c) return nullptr;
    for (const Ref<DailyItem>& r : c->items)
      if (r && int(r->dailyType) == type) return r.get();
    return nullptr;
  }
  // Today's draw as the map writes it, with the easy task active.
  static void PrepareDraw(int easy = 0, int normal = 6, int hard = 12) {
    PlayerPrefs::SetInt("DailyTask", 1);
    FlowDates::SetMoment("TimeDaily", DateTime::Now());
    PlayerPrefs::SetInt("rEasy", easy);
    PlayerPrefs::SetInt("rNormal", normal);
    PlayerPrefs::SetInt("rHard", hard);
    PlayerPrefs::SetString("TaskEasyType" + std::to_string(easy + 1), "Active");
  }
};

}  // namespace ze::test
