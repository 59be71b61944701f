#pragma once
// The achievement tab of the goals popup: one row per kind, claimable rows first, and
// the score operations every feeder calls. Scores live under "Score" + kind name
// ("ScoreType14") and claimed tiers under "LevelDone" + kind name.
#include <array>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace ze {

class GameObject;
class AchievementItem;

enum class AchievementType : int {
  Type1 = 1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9, Type10, Type11,
  Type12, Type13, Type14, Type15, Type16, Type17, Type18, Type19, Type20, Type21, Type22,
  Type23, Type24, Type25, Type26, Type27, Type28, Type29, Type30, Type31, Type32, Type33
};

// "Type1" ... "Type33": the part of the preference and text keys that names a kind.
const std::string& AchievementTypeName(AchievementType type);

struct AchievementDefinition {
  AchievementType type = AchievementType::Type1;
  std::string name;
  std::array<std::string, 3> content;
  int level1 = 0, level2 = 0, level3 = 0;
  int reward1 = 0, reward2 = 0, reward3 = 0;
  int scoreCurrent = 0;
  int levelDone = 0;

  AchievementDefinition() = default;
  AchievementDefinition(AchievementType type, std::string name, std::array<std::string, 3> content, int level1,
                        int level2, int level3, int reward1, int reward2, int reward3, int scoreCurrent, int levelDone)
      : type(type), name(std::move(name)), content(std::move(content)), level1(level1), level2(level2),
        level3(level3), reward1(reward1), reward2(reward2), reward3(reward3), scoreCurrent(scoreCurrent),
        levelDone(levelDone) {}
  // A kind the database has no row for, or whose first goal is 0, is not listed.
  bool Listed() const { return !name.empty() && level1 > 0; }
};

class AchievementControl : public Component {
 public:
  static constexpr int kCount = 33;
  static inline std::array<AchievementDefinition, kCount> listAchi{};
  static inline Ref<AchievementControl> intance;
  static inline bool isBurn = false;
  static inline bool isLosing_Cus = false;

  Ref<GameObject> gridView;
  Ref<GameObject> iconNote;
  // Rows shown at once; the arrows page through the rest.
  int visibleRows = 6;
  std::vector<Ref<AchievementItem>> items;
  int firstVisible = 0;

  static std::string KeyOf(AchievementType type) { return "Score" + AchievementTypeName(type); }
  static int GetScoreAchiment(AchievementType type);
  static void AddScoreAchiment(AchievementType type, int amount);
  static void SetScoreAchiment(AchievementType type, int value);
  static int GetLevelDoneAchiment(AchievementType type);
  static void SetLevelDoneAchiment(AchievementType type, int value);
  // A rewarded video watched to the end: +1 to the video kind, and its row and the order
  // follow at once when the list exists (videos are watched with the map open).
  static void CountVideoWatched();
  // The three tier texts of a ';' list; missing parts stay empty.
  static std::array<std::string, 3> SplitContent(const std::string& all);

  void Start() override;
  void OnEnable() override;
  // Open: shown at full size and taking taps (closed, it stays active at zero size).
  bool IsOpen() const;

  // Claimable rows first, then running ones, then completed ones; markers follow.
  void FixScrollView();
  void UpdateNumberClaim();
  void TranslateAllName();
  void ClosedPopup();
  void ScrollUp();
  void ScrollDown();
  int CountClaimable() const;
  // Places the rows by sibling order and shows the page from firstVisible.
  void LayoutRows();

 private:
  bool built_ = false;
};

}  // namespace ze
