#pragma once
// The level-won panel of a gameplay scene. On opening it rates the level (one to three
// stars from the goal's counter; a win always earns at least one), saves the progress
// (next level opened, best stars and coins), pays a bonus level's reward once, and runs
// the presentation on real time: the chef enters, the stars pop in one by one, the banner
// pops, the coin rows count up in turn and the continue button appears. Its first run
// credits the level's coins and feeds the end-of-level counters, analytics, achievements
// and daily tasks. A bonus level skips the stars: its coin rows start 1 s after opening.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class Image;
class Template;
class Text;

class GameWin : public Component {
 public:
  static inline Ref<GameWin> intance;
  static inline int winScreenCount = 0;
  static inline int countWin = 0;  // same count under the name the level play reads

  Ref<Text> txtNumCoin, txtNumDoubleCoin, txtNumCombo, txtNumTip, txtCoins;
  Ref<Text> Level;
  std::vector<Ref<Image>> imgStar;  // each with a hidden first child: the star that flies in
  Ref<GameObject> bonText, Great, Good;
  const Template* particalStar = nullptr;
  Ref<GameObject> character, littleStar, groupCoin;
  std::vector<Sprite> anable;  // goal-kind icons: coins, hearts, served orders
  Ref<Image> image_Done;
  std::vector<AudioClip> clipStar;
  Ref<GameObject> btnGreat, LuckyBox, btnReward2x;
  Ref<Text> txtRewardGemBonus, txtRewardCoinBonus;
  Ref<AudioSource> audio;

  int starsEarned = 0, starsShown = 0, levelCoins = 0;
  bool isFirstThreeStars = false;
  int luckyBoxMinLevel = 1;

  // The goal type's counter (coins, hearts or served orders); 0 outside 1..15.
  static int GoalValue(int goal);
  // 1 below STAR2, 2 below STAR3, else 3.
  static int StarsFor(int value, int star2, int star3);

  void OnEnable() override;
  void Start() override;

  // The continue button: the level controller decides where the player goes.
  void Continue();
  void FixPositionButton();
  void PostScore();

  // Whether the presentation reached its continue button.
  bool finished() const { return finished_; }
  // The back key: Continue, once the screen has finished showing the result.
  void BackKey() {
    if (finished_) Continue();
  }

 private:
  void Rate();
  // Everything the result earns, written in the frame it is decided.
  void CommitResult();
  void SaveProgress();
  void PayBonusReward();
  Routine StarShow();
  void FinishStarShow();
  void StartCoinCount();
  Routine CountRows();
  Routine CountUp(Ref<Text> text, int target);
  void SpinLittleStar();
  void PlayStarSound();

  bool bonusPaid_ = false;
  bool resultTaken_ = false;
  bool finished_ = false;
  bool counting_ = false;
  RoutineHandle coinRoutine_;
};

}  // namespace ze
