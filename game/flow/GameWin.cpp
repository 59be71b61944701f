/*
 * Rates a won level, stores the result and then plays it back to the player. OnEnable rates first
 * and commits second, since saving and achievements use the stars and coins that Rate fills in.
 * The display then runs as a chain: stars, coin rows and finally the buttons, with bonus levels
 * skipping the stars and showing their reward instead. Everything of value is saved before the
 * animation starts, so closing the game midway loses only the show. The guards resultTaken_,
 * bonusPaid_ and counting_ keep repeated enables or calls from paying or counting twice.
 */
#include "game/flow/GameWin.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Assets.h"
#include "engine/sys/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/PlayerGameData.h"
#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/DailyTaskControl.h"
#include "game/flow/GameLost.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialNoel.h"
#include "game/online/LocalScores.h"
#include "game/play/GameManage.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {

using S = GameSetting;

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// The row a counter text sits in.
void ShowRow(const Ref<Text>& t) {
  if (Text* x = t.get())
    if (GameObject* row = x->gameObject()->parentObject()) row->SetActive(true);
}

// Lets the callers below pass plain numbers as achievement kinds.
void AddAchievement(int kind, int amount) { AchievementControl::AddScoreAchiment(AchievementType(kind), amount); }

// The first of three daily tasks that runs gets the amount.
void AddFirstTask(const char* const (&keys)[3], const int (&kinds)[3], int amount) {
  // The order of the keys sets the priority, and the return stops one result from feeding two
  // tasks.
  for (int i = 0; i < 3; ++i)
    if (PlayerPrefs::GetString(keys[i]) == PrefKeys::Active) {
      DailyTaskControl::AddScoreDaily(DailyTaskType(kinds[i]), amount);
      return;
    }
}

}  // namespace

// Maps the goal type to the counter that measures it; also used by the lost panel for its progress
// bar. Type 0 and unknown types give 0.
int GameWin::GoalValue(int goal) {
  switch (goal) {
    case 1: case 2: case 5: case 6: case 7: case 8: case 9: case 11: return S::Current_Coins;
    case 3: case 10: case 13: case 15: return S::Current_Heart;
    case 4: case 12: case 14: return S::Current_Gems;
    default: return 0;
  }
}

// Thresholds are inclusive. With star2 at 200 and star3 at 300, a value of 199 earns 1, 200 earns
// 2 and 300 earns 3. There is no result of 0, because the level is already won.
int GameWin::StarsFor(int value, int star2, int star3) {
  if (value < star2) return 1;
  return value < star3 ? 2 : 3;
}

// Fills starsEarned and levelCoins for the rest of the panel. A goal outside 1..15 keeps the icon
// and relies on the minimum of one star below.
void GameWin::Rate() {
  const int goal = S::isFinish;
  levelCoins = S::Current_Coins;
  if (goal >= 1 && goal <= 15) {
    starsEarned = StarsFor(GoalValue(goal), S::STAR2, S::STAR3);
    // Index into anable, grouped the same way as GoalValue: 0 for coins, 1 for hearts, 2 for gems.
    // The two lists must be changed together.
    const int icon = (goal == 3 || goal == 10 || goal == 13 || goal == 15) ? 1
                     : (goal == 4 || goal == 12 || goal == 14)            ? 2
                                                                            : 0;
    if (Image* img = image_Done.get())
      if (icon < int(anable.size())) img->sprite = anable[size_t(icon)];
  }
  // A won level always earns a star, also when its goal type has no measure.
  starsEarned = std::max(1, starsEarned);
  // Comes last so that the test mode overrides any rating.
  if (S::isTestGame) starsEarned = 3;
}

// Writes the unlock, the stars and the best coins, raising values but not lowering them. It needs
// Rate to have run.
void GameWin::SaveProgress() {
  const int n = S::Num_Levels;
  const PathText starKey = PathText::Of(PrefKeys::NumberStar, n);  // built on the stack
  // Both old values are read before anything is written, because the decisions below compare
  // against the state before this win.
  const int old = PrefsReader::GetInt(starKey, 0);
  const int reached = PrefsReader::GetInt(PrefKeys::Levels, 1);
  // True when the win opens nothing: the last level, or a level below the highest one reached.
  GameLost::isGameLost = n == LoadData::TOTAL_LEVEL || n < reached;
  LoadData::levelScroll = n;
  // Notes the first time this level gets three stars, which CountRows uses for the lucky box.
  if (old <= 2 && starsEarned == 3) isFirstThreeStars = true;
  // Winning level 12 with 12 reached stores 13 and scrolls the map there. Winning level 12 with 15
  // reached changes only its stars, and only if they improved.
  if (n + 1 > reached && n + 1 <= LoadData::TOTAL_LEVEL) {
    LoadData::levelScroll = n + 1;
    PlayerPrefs::SetInt(PrefKeys::Levels, n + 1);
    if (starsEarned > old) PlayerPrefs::SetInt(starKey, starsEarned);
    PrefsReader::SetBool(PrefKeys::OpenNewLevel, true);
  } else if (starsEarned > old) {
    PlayerPrefs::SetInt(starKey, starsEarned);
  }
  const PathText bestKey = PathText::Of(PrefKeys::HighScoreLevelMe, n);
  if (levelCoins > PrefsReader::GetInt(bestKey, 0)) PlayerPrefs::SetInt(bestKey, levelCoins);
}

// Bonus levels show a reward in place of stars. The stars are hidden on each show, but the payment
// below happens once.
void GameWin::PayBonusReward() {
  for (const Ref<Image>& s : imgStar)
    if (s) s->gameObject()->SetActive(false);
  Show(bonText, false);
  // Paid once per result, however often the panel is shown.
  if (bonusPaid_) return;
  bonusPaid_ = true;
  const std::string key = "keyLevelBonus" + std::to_string(S::Num_Levels);
  const std::string amount = "x" + std::to_string(S::rewardBonus);
  // Bonus 1 pays gems and any other bonus pays coins; the stored 1 or 2 records which kind was
  // paid.
  if (S::currentBonusLv == 1) {
    ShowRow(txtRewardGemBonus);
    if (Text* t = txtRewardGemBonus.get()) t->text = amount;
    GameData::AddGems(S::rewardBonus);
    PlayerPrefs::SetInt(key, 1);
  } else {
    ShowRow(txtRewardCoinBonus);
    if (Text* t = txtRewardCoinBonus.get()) t->text = amount;
    GameData::AddCoins(S::rewardBonus);
    PlayerPrefs::SetInt(key, 2);
  }
}

// Runs on every enable. The rating and the display are redone each time, while CommitResult and
// the save belong to the first enable only.
void GameWin::OnEnable() {
  ++winScreenCount;
  countWin = winScreenCount;
  intance = this;
  GameManage* gm = GameManage::instance.get();
  if (gm) gm->_checkGameOver = false;
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PauseMusic();
  // Hidden until CountRows has finished, which shows it again.
  Show(btnGreat, false);
  finished_ = false;
  if (Text* t = Level.get()) t->text = std::to_string(S::Num_Levels);
  InvokeRepeating("SpinLittleStar", 1, 1.5f, [this] { SpinLittleStar(); }, true);
  Rate();
  const bool firstShow = !resultTaken_;
  resultTaken_ = true;
  if (firstShow) CommitResult();
  if (GameData::doubleCoinActive)
    if (GameObject* g = groupCoin.get()) g->transform()->set_localPosition({-5, -116, 0});
  if (GameObject* chef = character.get()) {
    Transform* t = chef->transform();
    // The resting place and size are read first, as the tweens start 5 units to the left and at
    // five times the width and height, and end back here.
    const Vector3 home = t->localPosition(), size = t->localScale();
    Tweens::LocalMove(t, home, 1).From(Vector3{home.x - 5, home.y, home.z}).SetUnscaled();
    Tweens::Scale(t, size, 1).From(Vector3{size.x * 5, size.y * 5, size.z}).SetUnscaled();
  }
  // Restarts the show from the first star and lets the rows be counted again.
  starsShown = 0;
  counting_ = false;
  if (gm) gm->_StateGame = true;
  PlayStarSound();
  // A bonus level has no star show, so the coin count is scheduled here; otherwise FinishStarShow
  // schedules it.
  if (S::isBonusLevel) {
    PayBonusReward();
    Invoke("StartCoinCount", 1, [this] { StartCoinCount(); }, true);
  } else {
    StartCoroutine(StarShow());
  }
  // The unlock, the stars, the coins and the counters reach the file together, now.
  if (firstShow) PlayerPrefs::Save();
  TutorialNoel::EndWithoutKey();
}

// Everything a win changes outside the panel. It must run once per result, since most of these
// calls add to running totals.
void GameWin::CommitResult() {
  SaveProgress();
  GameData::AddCoins(S::Current_Coins);
  PlayerPrefs::SetInt(PrefKeys::IndexGameEnd, PlayerPrefs::GetInt(PrefKeys::IndexGameEnd) + 1);
  PlayerPrefs::SetInt(PrefKeys::IndextGameWin, PlayerPrefs::GetInt(PrefKeys::IndextGameWin) + 1);
  // One achievement for each boost that was active during the level.
  if (GameData::notFireActive) AddAchievement(1, 1);
  if (GameData::doubleCoinActive) AddAchievement(2, 1);
  if (GameData::fastCookActive) AddAchievement(3, 1);
  AddAchievement(12, 1);
  AddAchievement(8, S::Current_Coins);
  AddAchievement(6, 1);
  // Bonus levels give no stars, so they don't add to the star total.
  if (!S::isBonusLevel) AddAchievement(7, starsEarned);
  // Burning something resets this score to 0; a level without it adds one, so the score counts
  // wins in a row.
  if (AchievementControl::isBurn)
    AchievementControl::SetScoreAchiment(AchievementType(5), 0);
  else
    AddAchievement(5, 1);
  // Names and kinds are parallel arrays, from easy to hard, so an entry must be added or moved in
  // both.
  static const char* const starTasks[3] = {"TaskEasyType5", "TaskNormalType11", "TaskHardType17"};
  static const int starKinds[3] = {5, 11, 17};
  static const char* const coinTasks[3] = {"TaskEasyType6", "TaskNormalType12", "TaskHardType18"};
  static const int coinKinds[3] = {6, 12, 18};
  AddFirstTask(starTasks, starKinds, starsEarned);
  AddFirstTask(coinTasks, coinKinds, S::Current_Coins);
}

// Comes after the first OnEnable, so starsEarned is already known when the heading is chosen.
void GameWin::Start() {
  TutorialBurn::isTutorial = false;
  Show(Good, starsEarned < 3);
  Show(Great, starsEarned >= 3);
  // Only a running game becomes a finished one; other states are kept.
  if (S::_gameState == S::GameState::isPlaying) S::_gameState = S::GameState::isGameover;
  ++S::NumberSBR;
  if (GameManage* gm = GameManage::instance.get())
    gm->showRateCouter(S::NumberSBR, PlayerPrefs::GetInt(PrefKeys::IndextGameWin),
                       PlayerPrefs::GetInt(PrefKeys::IndextGameLost));
  S::LogEvent("win_level", 1);
  S::LogEvent("Coin_earning", float(S::Current_Coins));
  PlayerGameData::SaveToCloud();
}

// Shows one star at a time on unscaled time. Each takes 0.35 s of waiting and 0.25 s of flight, so
// three stars end about 2.5 s after the start, including the first 0.7 s.
Routine GameWin::StarShow() {
  co_await WaitForSecondsRealtime{0.7f};
  while (starsShown < starsEarned) {
    co_await WaitForSecondsRealtime{0.35f};
    // Gives each star a random turning direction.
    const int dir = Random::RangeInclusive(0, 1) == 0 ? -1 : 1;
    // With fewer slots than stars the picture is skipped, but the count goes on, so the loop still
    // ends and the coin rows follow.
    Image* slot = starsShown < int(imgStar.size()) ? imgStar[size_t(starsShown)].get() : nullptr;
    // The moving star is the slot's first child; it drops 130 units onto its resting place.
    if (GameObject* fly = slot ? slot->gameObject()->GetChild(0) : nullptr) {
      fly->SetActive(true);
      Transform* t = fly->transform();
      const Vector3 home = t->localPosition();
      Tweens::LocalMove(t, home, 0.25f).From(Vector3{home.x, home.y + 130, home.z}).SetEase(Ease::Linear).SetUnscaled();
      Tweens::Rotate(t, {0, 0, 720.0f * float(dir)}, 0.25f).SetEase(Ease::Linear).SetUnscaled();
    }
    co_await WaitForSecondsRealtime{0.25f};
    // The burst starts when the flight is over and is removed after 1.5 s.
    if (slot && particalStar)
      if (GameObject* burst = GameObject::Instantiate(particalStar, slot->transform())) {
        burst->transform()->set_localPosition({0, 0, 0});
        GameObject::Destroy(burst, 1.5f);
      }
    ++starsShown;
  }
  FinishStarShow();
}

// Pops up the bonus text and then passes on to the coin count, which is scheduled even when there
// is no text.
void GameWin::FinishStarShow() {
  if (!S::isBonusLevel)
    if (GameObject* b = bonText.get()) {
      b->SetActive(true);
      Transform* t = b->transform();
      const Vector3 size = t->localScale();
      // Grows from 0.4 to 1.1 of its size in 0.5 s, then settles to the normal size from 0.7 s on.
      // The original size is read before it is reduced.
      t->set_localScale(size * 0.4f);
      Tweens::Scale(t, size * 1.1f, 0.5f).SetUnscaled();
      Tweens::Scale(t, size, 0.5f).SetDelay(0.7f).SetUnscaled();
    }
  Invoke("StartCoinCount", 0.7f, [this] { StartCoinCount(); }, true);
}

// Reached by a timer from either the star show or the bonus branch; the flag lets only the first
// call start the rows.
void GameWin::StartCoinCount() {
  CancelInvoke();
  // One count of the rows per result.
  if (counting_) return;
  counting_ = true;
  coinRoutine_ = StartCoroutine(CountRows());
}

// Counts in 14 steps of 0.05 s, so each row takes 0.7 s whatever its amount. For a target of 100,
// step 3 shows 21 after truncation, and the last step writes the exact target.
Routine GameWin::CountUp(Ref<Text> text, int target) {
  if (Text* t = text.get()) t->text = "+0";
  for (int step = 1;; ++step) {
    co_await WaitForSecondsRealtime{0.05f};
    // Fetched again after every wait, since the text may have been destroyed meanwhile.
    Text* t = text.get();
    if (step >= 14) {
      if (t) t->text = "+" + std::to_string(target);
      co_return;
    }
    if (t) t->text = "+" + std::to_string(int(float(step) * 0.05f / 0.7f * float(target)));
  }
}

// Reveals the rows one after another by awaiting each count. The closing buttons come last, so
// they appear only once the total is on screen.
Routine GameWin::CountRows() {
  if (GameData::doubleCoinActive) {
    ShowRow(txtNumCoin);
    ShowRow(txtNumDoubleCoin);
    // Started without being awaited, so it counts side by side with the coin row below.
    StartCoroutine(CountUp(txtNumDoubleCoin, S::numDoubleCoin));
    co_await CountUp(txtNumCoin, S::numCoinFood - S::numCoinBin);
  } else {
    ShowRow(txtNumCoin);
    // Tips and combo have their own rows, so they are taken out here. With 120 coins, 15 from tips
    // and 5 from combos, this row shows 100 and the three rows add up to the total.
    co_await CountUp(txtNumCoin, S::Current_Coins - S::numTip - S::numCombo);
  }
  ShowRow(txtNumCombo);
  co_await CountUp(txtNumCombo, S::numCombo);
  ShowRow(txtNumTip);
  co_await CountUp(txtNumTip, S::numTip);
  if (Text* t = txtNumTip.get()) t->text = "+" + std::to_string(S::numTip);
  ShowRow(txtCoins);
  levelCoins = S::Current_Coins;
  // Needs both a high enough level and the first three-star result on it.
  if (S::Num_Levels >= luckyBoxMinLevel && isFirstThreeStars) Show(LuckyBox, true);
  co_await CountUp(txtCoins, S::Current_Coins);
  if (!S::isBonusLevel) Show(btnReward2x, true);
  Show(btnGreat, true);
  finished_ = true;
}

// One turn with a pulse. Growing takes 0.625 s after the delay, and shrinking starts at 1.125 s,
// just as growing ends, so both fill the 1.25 s of the turn.
void GameWin::SpinLittleStar() {
  GameObject* star = littleStar.get();
  if (!star) return;
  Transform* t = star->transform();
  Tweens::Rotate(t, {0, 0, t->localRotationZ() + 360}, 1.25f).SetDelay(0.5f).SetEase(Ease::Linear).SetUnscaled();
  Tweens::Scale(t, 1.5f, 0.625f).SetDelay(0.5f).SetEase(Ease::Linear).SetUnscaled();
  Tweens::Scale(t, 0.5f, 0.625f).SetDelay(1.125f).SetEase(Ease::Linear).SetUnscaled();
}

// Plays the clip that fits the number of stars, so Rate must have run before it.
void GameWin::PlayStarSound() {
  AudioSource* a = audio.get();
  if (!a || clipStar.empty()) return;
  size_t i = starsEarned == 1 ? 0 : starsEarned == 2 ? 1 : 2;
  // With fewer than three clips the last one is used for the higher ratings; the empty check above
  // keeps the subtraction from wrapping.
  a->clip = clipStar[std::min(i, clipStar.size() - 1)];
  a->loop = false;
  a->set_volume(SettingSoundMusic::volumSound);
  a->Play();
}

void GameWin::Continue() {
  if (GameManage* gm = GameManage::instance.get()) gm->Great();
}

// Centres the continue button once the double reward button is taken away.
void GameWin::FixPositionButton() {
  if (GameObject* b = btnGreat.get()) b->transform()->set_localPosition({0, -300, 0});
  Show(btnReward2x, false);
}

void GameWin::PostScore() {
  if (LocalScores* s = LocalScores::instance.get()) s->localScoresbutton();
}

}  // namespace ze
