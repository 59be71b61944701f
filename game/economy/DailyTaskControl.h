#pragma once
// The daily tab of the goals popup: three tasks a day (easy, normal, hard) done in that
// order, and the score operations their feeders call. Progress lives under "DailyScore" +
// type name ("DailyScoreType5"), the claim under "DailyLevelDone" + type name.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace ze {

class DailyItem;
class GameObject;

enum class DailyTaskType : int {
  Type1 = 1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9,
  Type10, Type11, Type12, Type13, Type14, Type15, Type16, Type17, Type18
};

// "Type1" ... "Type18".
const std::string& DailyTaskTypeName(DailyTaskType type);

struct DailyTaskRecord {
  DailyTaskType type = DailyTaskType::Type1;
  std::string name;
  std::string content;
  int target = 0;
  int rewardCoins = 0;
  int rewardGems = 0;
  int rewardBoosters = 0;
  int scoreCurrent = 0;
  int levelDone = 0;  // 3 once claimed

  DailyTaskRecord() = default;
  DailyTaskRecord(DailyTaskType type, std::string name, std::string content, int target, int rewardCoins,
                  int rewardGems, int rewardBoosters, int scoreCurrent, int levelDone)
      : type(type), name(std::move(name)), content(std::move(content)), target(target), rewardCoins(rewardCoins),
        rewardGems(rewardGems), rewardBoosters(rewardBoosters), scoreCurrent(scoreCurrent), levelDone(levelDone) {}
  // A definition the database has no row for, or with nothing to reach, is never drawn.
  bool Listed() const { return !name.empty() && target > 0; }
};

class DailyTaskControl : public Component {
 public:
  static constexpr int kCount = 18;
  static inline std::array<DailyTaskRecord, kCount> listDaily{};
  static inline Ref<DailyTaskControl> intance;

  Ref<GameObject> gridView;
  Ref<GameObject> achivement, dailyTask;   // the two tab pages
  std::vector<Ref<GameObject>> btnActive;  // tab highlights: 0 daily, 1 achievements
  Ref<GameObject> iconNote;
  std::vector<Ref<DailyItem>> items;
  int easyIndex = 0, normalIndex = 0, hardIndex = 0;
  int lastDate = 0;  // yyyymmdd of the draw; 0 when its stamp did not read

  static std::string KeyOf(DailyTaskType type) { return "DailyScore" + DailyTaskTypeName(type); }
  static int GetScoreDaily(DailyTaskType type);
  static void AddScoreDaily(DailyTaskType type, int amount);
  static void SetScoreDaily(DailyTaskType type, int value);
  static int GetLevelDoneDaily(DailyTaskType type);
  static void SetLevelDoneDaily(DailyTaskType type, int value);

  // Tier 0 easy, 1 normal, 2 hard: its index key, its state key for today's draw, and
  // the tier of a type.
  static const char* IndexKey(int tier);
  static std::string StateKey(int tier);
  static int TierOf(DailyTaskType type);
  // The tier whose task is "Active" today; -1 when none is.
  static int ActiveTier();
  // Today's three definition indices, one per tier. With every restaurant upgraded the
  // upgrade tasks are left out; definitions that are not listed are never drawn.
  static std::array<int, 3> DrawIndices(bool upgradesDone);
  // The day's own random numbers, seeded by the moment of the draw: the draw leaves the
  // game's shared sequence alone, so levels play the same whatever the map drew.
  static void SeedDraw(int64_t seed);
  static int DrawRange(int minInclusive, int maxInclusive);
  // Forgets everything of the day, so the next build draws again.
  static void ResetDay();

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ClickButtonTab(int tab);
  void ClickTabDaily() { ClickTab(1); }
  void ClickTabAchievement() { ClickTab(2); }
  void FixScrollView();
  void UpdateNumberClaim();
  void FixOpenDailyTask();
  void TranslateAllName();
  void CheckResetNewDay();
  int CountClaimable() const;

 private:
  void ClickTab(int tab);
  void BuildDay();
  void LayoutRows();
  static int StampOfDraw();
};

}  // namespace ze
