/*
 * Runs one level: it resets the kitchen tables and counters, sends customers to free order slots,
 * judges the goal and handles boosters, purchases, pausing and leaving. OnEnable does the reset
 * and starts two timers. The "InitChar" timer brings a customer and books itself again; the
 * one-second timer counts down and goes through CheckEndLevel and CheckResult to Judge. Goal,
 * counts and game state live in GameSetting's statics, so the order of resets matters. A verdict
 * latches _StateGame, and a purchase releases it so that play and judging go on.
 */
#include "game/play/GameManage.h"

#include "game/flow/FlowScenes.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/sys/Application.h"
#include "engine/sys/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/core/LoadData.h"
#include "game/core/SceneLoading.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/BoostSlot.h"
#include "game/economy/DailyTaskControl.h"
#include "game/economy/BoostDoubleCoin.h"
#include "game/economy/BoostFastCook.h"
#include "game/economy/NeedBuyCus.h"
#include "game/economy/NotFireBoost.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/GameWin.h"
#include "game/flow/LevelEndLess.h"
#include "game/flow/MenuController.h"
#include "game/flow/PauseGameControll.h"
#include "game/flow/TopBarMap.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialEndless.h"
#include "game/kitchen/FoodManager6.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/TimeCooking.h"
#include "game/kitchen/TimeCooking1.h"
#include "game/kitchen/TimeCooking2.h"
#include "game/kitchen/TimeCooking4.h"
#include "game/kitchen/TimeCooking5.h"
#include "game/kitchen/TimeCooking6.h"
#include "game/kitchen/TimeCooking7.h"
#include "game/online/AdsController.h"
#include "game/online/LogEventController.h"
#include "game/play/CoinsEffect.h"
#include "game/play/LevelRules.h"
#include "game/play/ListOrder.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/PlayObjects.h"
#include "game/play/PlayUnits.h"
#include "game/play/PlayerController.h"
#include "game/play/TopBar.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/SettingSoundMusic.h"
#include "game/ui/SoundManager.h"
#include "platform/Reachability.h"

namespace ze {

namespace {
using S = GameSetting;

}  // namespace

// Fills an empty cache by the tag first, then from instance if no tagged object carries this
// component. Start sets the tag, so a caller that comes between OnEnable and Start is served by
// instance. The result may still be null.
GameManage* GameManage::Find(Ref<GameManage>& cache) {
  if (!cache) {
    if (GameObject* g = GameObject::FindWithTag("GameController")) cache = g->GetComponent<GameManage>();
    if (!cache) cache = instance.get();
  }
  return cache.get();
}

void GameManage::OnEnable() {
  const int level = S::Num_Levels;
  int pans = S::Round_Pan_Num, plates = S::Dish_Bugger_Num;
  // Only the local counts grow, the settings keep theirs: with Round_Pan_Num at 2, level 281 gets
  // the keys "Meat0" to "Meat2".
  if (level > 280) ++pans, ++plates;
  // While a manager is registered, another enable changes nothing; going on would wipe the tables,
  // counters and spawn timer of the running level.
  if (instance) return;
  instance = this;
  kitchen::ResetForLevel();
  SetItemSprites();

  S::hasBurn = S::hasBin = false;
  num_customer = 0;
  S::Current_Coins = S::Current_Heart = S::Current_Gems = 0;
  LoadData::fromMapScene = false;

  // The first customer is one of entries 3 to 7; InitChar walks on from there and wraps to 0 at
  // the end of the list. Cutting the list to 8 below keeps 7 a valid index. Starting at 7 makes
  // entry 8, if there is one, the second to come.
  idPlayer = Random::RangeInclusive(3, 7);
  if (level < S::unlockCupidLv) {
    if (Player.size() > 8) Player.resize(8);
  } else if (!PlayerPrefs::HasKey("TutorialNoel")) {
    idPlayer = 7;
  }
  _checkGameOver = true;
  S::inGamePlay = true;

  // Cleared before the loops below add one key with state 0 for each place in use, so the tables
  // hold this level's places alone.
  for (StateTable* t : {&SetState_Round_Pan, &SetState_Square_Pan, &SetState_ListDish_Bugger,
                        &SetState_ListDish_Hotdog, &List_Fried, &StateMachine})
    t->clear();
  StateMachine["Machine"] = 0;

  const bool pizza = level >= 221 && level <= 280;
  // The second food line is open on levels 221 to 280, on level 0, and wherever a second food is
  // set. When it is closed, its tables stay empty, so lookups in them must allow for a missing
  // key.
  const bool secondLine = pizza || S::FoodID2 > 0 || level == 0;
  if (secondLine) {
    // A key is made here only for a pan that exists. The round pans and plates below get keys up
    // to their count, even where the object list is shorter.
    for (int i = 0; i < S::Square_Pan_Num && i < int(Square_Pan.size()); ++i)
      if (Square_Pan[size_t(i)]) {
        Square_Pan[size_t(i)]->SetActive(true);
        SetState_Square_Pan["Sausage" + std::to_string(i)] = 0;
      }
  }
  for (int i = 0; i < 3; ++i) List_Fried["Fried" + std::to_string(i)] = 0;
  for (int i = 0; i < pans; ++i) {
    if (i < int(Round_Pan.size())) SetShown(Round_Pan[size_t(i)], true);
    SetState_Round_Pan["Meat" + std::to_string(i)] = 0;
  }
  for (int i = 0; i < plates; ++i) {
    if (i < int(ListDish_Bugger.size())) SetShown(ListDish_Bugger[size_t(i)], true);
    SetState_ListDish_Bugger["Bugger" + std::to_string(i)] = 0;
  }
  if (secondLine) {
    for (int i = 0; i < S::Dish_Hotdog_Num; ++i) {
      if (i < int(ListDish_Hotdog.size())) SetShown(ListDish_Hotdog[size_t(i)], true);
      SetState_ListDish_Hotdog["Hotdog" + std::to_string(i)] = 0;
    }
  }

  // The 9000 possible values leave each remainder 2250 times, so slots 0 to 3 are equally likely
  // as the place where InitChar starts looking.
  idListOrder = Random::RangeInclusive(0, 8999) % 4;
  ScheduleSpawn(S::HasTutorial() ? Random::Range(3.f, 5.f) : Random::Range(5.f, 6.f));
  InvokeRepeating("CountDownTime", 0, 1, [this] { CountDownTime(); });
  // Must follow the loops that show the pans and plates: ShowFirstChild skips inactive ones, so an
  // earlier call would leave them without coating or badge.
  UseBoost();

  S::numCoinFood = S::numDoubleCoin = S::numCombo = S::numTip = S::numCoinBin = 0;
  coutCombo = 0;
  coutTimeCombo = 0;
  comboChain.clear();
  S::isFBLogin = true;
  S::isTestGame = false;
  // Both latches must be down at the start, because either one makes CheckResult return without a
  // verdict.
  _StateGame = false;
  lostForGood_ = false;
  AchievementControl::isBurn = false;
  NeedBuyCus::isLost = true;
}

void GameManage::Start() {
  PrepareLevel();
  gameObject()->set_tag("GameController");
  Application::KeepScreenAwake(true);  // no screen saver while a level runs
  LogEventController::LogEventPlayGame();  // a level starts: the games-played milestones
  if (topBarMap) {
    topBarMap->gameObject()->SetActive(true);
    // Active but scaled to nothing, the map's bar stays unseen until OnSetActiveTopbarMap gives it
    // scale 1.
    topBarMap->transform()->set_localScale({0, 0, 0});
  }
  // Asked again here because the call made during OnEnable skips the machine's sprite when
  // FoodManager7 has no instance yet.
  if (FoodManager7* k = FoodManager7::intance.get()) {
    SetDrinkMachine();
    for (int i = 0; i < S::Dish_Hotdog_Num && i < int(ListDish_Hotdog.size()); ++i)
      if (GameObject* plate = ListDish_Hotdog[size_t(i)].get())
        if (auto* img = plate->GetComponent<Image>()) img->sprite = k->diskDonut;
  }
}

void GameManage::Update() {
  // The combo clock stands still in every state but playing, so a pause does not use up combo
  // time.
  if (S::_gameState == S::GameState::isPlaying) coutTimeCombo += Time::deltaTime;
}

// The desktop's back key: declines an open offer, pauses a running level, or continues
// from the pause menu.
void GameManage::OnBackKey() {
  // An open continue offer is the topmost thing: the back key declines it.
  if (NeedBuyCus* offer = NeedBuyCus::Open()) return offer->Quit();
  // Tested before the game state, since pausing leaves the state at isPause: the second press of
  // the key must reach ContinusGame here.
  if (Shown(popupPause)) {
    if (PauseGameControll* p = PauseGameControll::intance.get()) p->ContinusGame();
    return;
  }
  if (S::_gameState == S::GameState::isPlaying && !Shown(_gameWin) && !Shown(_gameLose)) PauseGame();
}

void GameManage::ScheduleSpawn(float delay) {
  // One spawn chain only: a new schedule replaces the pending one.
  CancelInvoke("InitChar");
  Invoke("InitChar", delay, [this] { InitChar(); });
}

// One link of the spawn chain: finds a free slot, creates the next customer for it and books the
// next call. A return without ScheduleSpawn ends the chain until something books it again.
void GameManage::InitChar() {
  if (Shown(_gameWin) || Shown(_gameLose) || Shown(_gameLoseEndless) || lostForGood_) return;
  if (isAddCustomer) isAddCustomer = false;  // kept for callers that still set it
  idSpawn = idSpawn + 1 >= 2 ? 0 : idSpawn + 1;
  if (S::isTutorial()) idSpawn = idListOrder = 0;
  const int goal = S::isFinish;
  const bool timed = LevelRules::IsTimedGoal(goal);
  auto wrap = [this] {
    if (idPlayer >= int(Player.size())) idPlayer = 0;
  };
  const bool endless = IsEndlessRun();
  // Where the chain ends for a level counted in customers. With CUS_NUM at 3 the third customer
  // still books a call, and that call stops here. Timed goals have no such limit, and an endless
  // run passes although its goal is 0.
  if (!endless && (goal < 1 || goal > 15 || (!timed && CountCus >= S::CUS_NUM))) return wrap();

  // Any free slot raises the flag, and a spawn drops it again below, so each new customer needs a
  // slot found free at that moment.
  for (auto& slot : ListOrders)
    if (ListOrder* lo = slot ? slot->GetComponent<ListOrder>() : nullptr; lo && !lo->checkCus) _checkInitCus = true;
  // A pause or a full counter only delays the spawn. Trying again in a second keeps the chain
  // alive; a plain return would leave the level without customers.
  if (IsSpawnPaused() || !_checkInitCus || Shown(_CusBuyTime) || ListOrders.empty() || Player.empty() ||
      Spawnpoints.empty()) {
    ScheduleSpawn(1);
    return wrap();
  }
  const int n = int(ListOrders.size());
  // Looks round the ring from idListOrder, at most once per slot. With four slots, a start at 2
  // and slots 2 and 3 taken, it tries 2, 3 and then stops at 0.
  for (int tries = 0; tries < n; ++tries) {
    ListOrder* lo = ListOrders[size_t(idListOrder)] ? ListOrders[size_t(idListOrder)]->GetComponent<ListOrder>() : nullptr;
    if (lo && !lo->checkCus) break;
    idListOrder = (idListOrder + 1) % n;
  }
  if (idPlayer >= int(Player.size())) idPlayer = 0;
  // idSpawn is at most 1 here; the min lets a list with a single point serve both values.
  Transform* spawn = Spawnpoints[size_t(std::min(idSpawn, int(Spawnpoints.size()) - 1))].get();
  Transform* parent = Background ? Background->transform() : transform();
  GameObject* cus = GameObject::Instantiate(Player[size_t(idPlayer)], parent);
  PlayerController* pc = cus ? cus->GetComponent<PlayerController>() : nullptr;
  // The copy is already made, so shortening the list does not touch it. If it came from entry 8,
  // that entry is now gone and the character does not return this level: idPlayer goes to 9 and
  // wrap brings it back to 0.
  if (pc && pc->isNoel) {
    idSpawn = 0;
    if (Player.size() > 8) Player.resize(8);
    spawn = Spawnpoints[0].get();
  }
  if (cus) {
    cus->transform()->set_localPosition(spawn ? spawn->localPosition() : Vector3{});
    cus->transform()->SetAsFirstSibling();
  }
  GameObject* slotObj = ListOrders[size_t(idListOrder)].get();
  if (pc) {
    pc->_targetSlot = slotObj ? slotObj->transform() : nullptr;
    // Counted from one, and taken before idPlayer moves on: entry 0 gives 1.
    pc->_indexChar = idPlayer + 1;
  }
  ++idPlayer;
  ++idSpawn;
  // The combo clock, the back key's pause and the app's own pause work only in this state.
  S::_gameState = S::GameState::isPlaying;
  ScheduleSpawn(Random::Range(S::ListTimeCusRandom.size() > 0 ? S::ListTimeCusRandom[0] : 3.f,
                              S::ListTimeCusRandom.size() > 1 ? S::ListTimeCusRandom[1] : 5.f));
  ++CountCus;
  // Takes the slot. InitChar passes over it and AddCustomer refuses to hurry anyone in until it is
  // free again.
  if (ListOrder* lo = slotObj ? slotObj->GetComponent<ListOrder>() : nullptr) lo->checkCus = true;
  if (!timed && !endless) {
    // An exact match, so the sign and its sound come once, with the last customer.
    if (CountCus == S::CUS_NUM && closed) {
      closed->SetActive(true);
      if (auto* a = closed->GetComponent<AudioSource>()) a->set_volume(SettingSoundMusic::volumSound);
    }
    if (TopBar* bar = topBar.get()) bar->SetCustomersLeft(S::CUS_NUM - CountCus);
  }
  _checkInitCus = false;
  wrap();
}

// Brings the next customer at once when the counter is empty. Both refusals come before the
// cancel, so a refused call leaves the pending spawn as it was.
void GameManage::AddCustomer() {
  for (auto& slot : ListOrders)
    if (ListOrder* lo = slot ? slot->GetComponent<ListOrder>() : nullptr; lo && lo->checkCus) return;
  if (IsSpawnPaused()) return;
  // The early customer takes the place of the scheduled one: InitChar reschedules.
  CancelInvoke("InitChar");
  InitChar();
}

// While any of these holds, InitChar tries again every second and AddCustomer does nothing.
bool GameManage::IsSpawnPaused() const {
  if (NeedBuyCus::Open()) return true;
  if (LevelRules::TutorialHoldsSpawn(CountCus)) return true;
  if (TutorialEndless::isTutorial) return true;
  if (Shown(goldPopup)) return true;
  return false;
}

// Ticks for every kind of goal, since customer goals are also checked from here. The clock stops
// at 0 and stands still under the shop popup, the lose screen and tutorials, but the check still
// runs. A timer at 1 drops to 0 and is judged in the same tick.
void GameManage::CountDownTime() {
  if (S::TIME_LEVEL >= 1 && !Shown(goldPopup) && !Shown(_gameLose) && !S::isTutorial()) --S::TIME_LEVEL;
  if (TopBar* bar = topBar.get())
    if (Text* t = bar->txtTimer.get()) t->text = std::to_string(S::TIME_LEVEL);
  CheckEndLevel();
}

void GameManage::CheckEndLevel() {
  // Goal 0, the endless run's, falls outside 1 to 15, so neither the clock nor the customer count
  // ends it here.
  if (!_checkGameOver || lostForGood_ || S::isFinish < 1 || S::isFinish > 15) return;
  if (LevelRules::IsTimedGoal(S::isFinish)) {
    if (S::TIME_LEVEL == 0) {
      RemoveAllCoin();
      CheckResult();
    }
  } else if (num_customer >= S::CUS_NUM) {
    CheckResult();
  }
}

// Decides from its arguments alone. With star1 at 100 and star3 at 300, a finished level worth 99
// is Lost, 100 to 299 is Partial and 300 is Won. None means not decided yet, and the caller may
// ask again.
GameManage::Verdict GameManage::Judge(int goal, int value, int star1, int star3, bool allGone, bool countReached,
                                      bool timeUp) {
  if (goal < 1 || goal > 15) return Verdict::None;
  const bool timed = LevelRules::IsTimedGoal(goal);
  if (timed ? !timeUp : !allGone) return Verdict::None;
  if (value < star1) return Verdict::Lost;
  const bool extra = timed || !LevelRules::NeedsFullCount(goal) || countReached;
  // A goal that needs the full count can be lost without it, but neither Partial nor Won is given
  // until it is reached.
  if (!extra) return Verdict::None;
  return value < star3 ? Verdict::Partial : Verdict::Won;
}

void GameManage::CheckResult() {
  // The _StateGame test keeps the one-second tick from opening a second result over the first.
  if (TutorialBurn::intance || _StateGame || lostForGood_) return;
  const int goal = S::isFinish;
  const bool timed = LevelRules::IsTimedGoal(goal);
  // Goals without a clock wait until no active customer stands inside the play area and no coin is
  // showing; the next tick tries again. When time is up there is no such wait.
  if (!timed) {
    if (Background)
      for (Transform* ch : Background->transform()->children())
        if (ch->gameObject()->activeInHierarchy() && ch->gameObject()->GetComponent<PlayerController>()) {
          // Both bounds are strict: a customer exactly on the edge already counts as gone.
          float x = ch->localPosition().x;
          if (x > -PlayUnits::kInsideHalfWidth && x < PlayUnits::kInsideHalfWidth) return;
        }
    for (auto& c : coins)
      if (Shown(c)) return;
  }
  Verdict v = Judge(goal, LevelRules::GoalValue(goal), S::STAR1, S::STAR3, num_customer >= S::CUS_NUM,
                    CountCus == S::CUS_NUM, S::TIME_LEVEL == 0);
  switch (v) {
    case Verdict::None:
      return;
    // A loss opens a panel the manager already holds, while a partial result builds its offer from
    // a prefab. isLost tells the two apart.
    case Verdict::Lost:
      NeedBuyCus::isLost = true;
      SetShown(timed ? _CusBuyTime : _CusBuy, true);
      break;
    case Verdict::Partial:
      NeedBuyCus::isLost = false;
      timed ? ShowNeedBuyTime() : ShowNeedBuyCus();
      break;
    case Verdict::Won:
      if (timed) RemoveAllCoin();
      SetShown(_gameWin, true);
      break;
  }
  // Latched only once there is a verdict; the None case has returned above, so judging can go on.
  // NeedCusbuy and NeedTimeBuy release it.
  _StateGame = true;
  // Other goals need no removal, as the wait above has already seen the customers out of the play
  // area.
  if (timed) RemoveCustomer();
}

// The shown customers, into the kept list, so that the level's end makes no list.
std::vector<PlayerController*>& GameManage::ShownCustomers() {
  // Emptied even without a Background, so callers get no customers left from an earlier call. The
  // returned list is the member itself: the next call rewrites it, so do not keep it or ask again
  // while walking it.
  customers_.clear();
  if (Background) Background->GetComponentsInChildren<PlayerController>(customers_);
  return customers_;
}

void GameManage::RemoveCustomer() {
  for (PlayerController* p : ShownCustomers()) p->RemoveCharacter();
}

void GameManage::RemoveAllCoin() {
  for (auto& c : coins)
    if (Shown(c))
      if (auto* e = c->GetComponent<CoinsEffect>()) e->DestroyCoins();
}

void GameManage::GameOver() { SetShown(_gameLose, true); }

// The flag alone is not enough: level and goal must both be 0, so a flag still set does not turn a
// numbered level into an endless one.
bool GameManage::IsEndlessRun() { return LevelEndLess::isLevelEndLess && S::Num_Levels == 0 && S::isFinish == 0; }

void GameManage::EndEndlessRun() {
  // Checked first, so that repeated calls while a result is up raise numBuyEl just once.
  if (Shown(_gameLoseEndless) || Shown(_gameWin)) return;
  ++S::numBuyEl;
  CancelInvoke("InitChar");
  SetShown(_gameLoseEndless, true);
}

void GameManage::ResumeEndlessRun() {
  if (!IsEndlessRun()) return;
  // What the continue buys is a fresh start: the customers still waiting wait anew.
  for (PlayerController* p : ShownCustomers())
    if (!p->_isLeave) p->RestartPatience();
  // InitChar returns without booking again while the endless lose screen is shown, so the screen
  // must be hidden before this second is over.
  ScheduleSpawn(1);
}

// A purchase sets _checkGameOver again but leaves lostForGood_ alone, so spawning and judging stay
// off until OnEnable sets up a level.
void GameManage::StopForLoss() {
  lostForGood_ = true;
  _checkGameOver = false;
  CancelInvoke("InitChar");
}

namespace {
void OfferUnder(GameManage& gm, const char* path, const char* name) {
  const Template* tpl = Resources::LoadTemplate(path);
  if (!tpl) return;
  GameObject* g = GameObject::Instantiate(tpl, gm.transform());
  if (!g) return;
  // CloseNeedBuyCus and CloseNeedBuyTime look the offer up by this name; changed here alone, it
  // would no longer be found and closed.
  g->set_name(name);
  g->transform()->set_localPosition({0, 0, 0});
  g->transform()->set_localScale({1, 1, 1});
}
}  // namespace

void GameManage::ShowNeedBuyCus() { OfferUnder(*this, "Prefab/gamePlay/NeedBuyCus1", "NeedBuyCus1"); }
void GameManage::ShowNeedBuyTime() { OfferUnder(*this, "Prefab/gamePlay/NeedBuyTime1", "NeedBuyTime1"); }

void GameManage::OnApplicationPause(bool paused) {
  // Acts only when the app goes to the background. On return the level stays paused under its
  // popup until the player continues.
  if (!paused || S::isTutorial() || S::_gameState != S::GameState::isPlaying) return;
  S::_gameState = S::GameState::isPause;
  Time::timeScale = 0;
  SetShown(popupPause, true);
}

// ---- Kitchen pictures ----

void GameManage::SetItemSprites() {
  const int level = S::Num_Levels;
  using std::to_string;
  auto set = [](const Ref<Image>& img, std::string path) {
    if (img) img->sprite = {std::move(path)};
  };
  // These levels get no item pictures here, only the drink machine. The ranges below rely on it:
  // after this test, the branch up to 220 means 161 to 220 and the last one 221 to 280.
  if ((level >= 111 && level <= 160) || level > 280) return SetDrinkMachine();
  if (level <= 30) {
    // The upgrade number picks the folder: MeatUp at 2 gives "restaurant0/up2/burgers".
    const std::string p = "restaurant0/up";
    set(Item1, p + to_string(S::MeatUp) + "/burgers");
    set(Item2, p + to_string(S::SausageUp) + "/hotdogs");
    set(Item3, p + to_string(S::BurgerUp) + "/burgerbun");
    set(Item4, p + to_string(S::HotdogUp) + "/hotdogbun");
    set(Item6, p + to_string(S::LettuceUp) + "/lettuce");
    set(Item7, p + to_string(S::CheeseUp) + "/cheese");
    set(Item8, p + to_string(S::ChetkupUp) + "/ketchup");
    set(Item9, p + to_string(S::MachineUp) + "/Machine0");
    set(Item10, p + to_string(S::CokeUp) + "/coke");
  } else if (level <= 70) {
    const std::string p = "Restaurant2/Up";
    set(Item1, p + to_string(S::Cheese2Up) + "/cheese");
    set(Item2, p + to_string(S::Meat2Up) + "/meat");
    set(Item3, p + to_string(S::SaladUp) + "/salad");
    set(Item4, p + to_string(S::GuacaoleUp) + "/guacamole");
    set(Item5, p + to_string(S::BurritoUp) + "/burrito");
    set(Item6, p + to_string(S::TacoUp) + "/taco");
    set(Item7, p + to_string(S::ChilliUp) + "/chilli");
    set(Item9, p + to_string(S::MachineNachoUp) + "/nacho_machine");
    set(Item10, p + to_string(S::Soda2Up) + "/freezer");
    // Levels 31 to 70 leave before the drink machine is set, so its glasses stay as they are.
    return;
  } else if (level <= 110) {
    set(Item1, "Restaurant3/Up" + to_string(S::Square_Pan_Num) + "/waffle-cooker" + to_string(S::CreamUp));
  } else if (level <= 220) {
    const std::string p = "restaurant5/Up";
    set(Item1, p + to_string(S::FishUp) + "/fishs");
    set(Item2, p + to_string(S::ShrimpUp) + "/shrimps");
    set(Item3, p + to_string(S::MazineUp) + "/mazine-bottle");
    set(Item4, p + to_string(S::Lettuce2Up) + "/lettuce-food");
    set(Item5, p + to_string(S::SaladsUp) + "/bowl-salad");
    set(Item6, p + to_string(S::LemondUp) + "/bowl-lemond");
    set(Item8, p + to_string(S::CokeMachineUp) + "/machine-cocal");
    // The two numbers stand side by side: machine 2 with soup 1 gives "Machine21". Both soup items
    // share the picture.
    std::string soup = "restaurant5/SoupOrder/Machine" + to_string(S::SoupMachineUp) + to_string(S::SoupUp2);
    set(Item7, soup);
    set(Item9, soup);
  } else {
    const std::string p = "Restaurant6/Up";
    set(Item1, p + to_string(S::ChickenUp) + "/ChickenTray");
    set(Item2, p + to_string(S::MozarellaUp) + "/Mozarella");
    set(Item3, p + to_string(S::MushroomsUp) + "/Mushrooms");
    set(Item4, p + to_string(S::PepperoniUp) + "/Pepperoni");
    set(Item5, p + to_string(S::PeppersUp) + "/Peppers");
    set(Item6, p + to_string(S::SauceUp) + "/Sauce");
    set(Item8, p + to_string(S::ChickenMachineUp) + "/Machine0");
    set(Item9, p + to_string(S::BunPizzaUp) + "/crust");
  }
  SetDrinkMachine();
}

void GameManage::SetDrinkMachine() {
  const int level = S::Num_Levels;
  // Tested from the highest range down, so each test needs only its lower bound: level 250 fails
  // the first and takes MSodaPizzaUp.
  int m = level > 280   ? S::MachineSoda7Up
          : level > 220 ? S::MSodaPizzaUp
          : level > 160 ? S::CokeMachineUp
          : level > 110 ? S::TeaMachineUp
          : level > 70  ? S::CoffeMachineUp
                        : S::CokeUp;
  // The kitchens' glass rule: one, two, else three glasses.
  m = kitchen::DrinkGlasses(m);
  SetShown(Coke1, m == 1);
  SetShown(Coke2, m == 2);
  SetShown(Coke3, m == 3);
  if (FoodManager7* k = FoodManager7::intance.get()) {
    const Ref<GameObject>& shown = m == 1 ? Coke1 : m == 2 ? Coke2 : Coke3;
    if (shown)
      if (auto* img = shown->GetComponent<Image>()) img->sprite = k->sodaMachine;
  }
}

// ---- Boosters ----

namespace {
// Scores the first task that is active and stops, so one action never counts for two tasks. keys
// and kinds are matched by position and must keep the same order.
void AddFirstRunningTask(const char* const keys[3], const int kinds[3]) {
  for (int i = 0; i < 3; ++i)
    if (PlayerPrefs::GetString(keys[i]) == "Active") {
      DailyTaskControl::AddScoreDaily(DailyTaskType(kinds[i]), 1);
      return;
    }
}
void BoosterUseTask() {
  static const char* const keys[3] = {"TaskEasyType1", "TaskNormalType7", "TaskHardType13"};
  static const int kinds[3] = {1, 7, 13};
  AddFirstRunningTask(keys, kinds);
}
// Pays one booster chosen for this level (free during its introduction), once. The stock
// is read again here: with none left the booster is not applied (false).
bool PayBooster(const BoostSlotSpec& spec, bool& intro) {
  // The charge request is the guard against paying twice: the first call clears it, and later
  // calls report success without touching the stock.
  if (!*spec.chargeRequest) return true;
  *spec.chargeRequest = false;
  // intro refers to the caller's own flag, so clearing it here ends the free use. The stock is not
  // read on this path.
  if (intro) {
    intro = false;
    BoosterUseTask();
    return true;
  }
  if (spec.count() < 1) {
    *spec.onFlag = false;
    return false;
  }
  spec.add(-1);
  return true;
}
// Works only on places in use: a pan or plate that is itself inactive is passed over.
void ShowFirstChild(const Ref<GameObject>& g, bool on) {
  if (g && g->activeSelf())
    if (GameObject* c = g->GetChild(0)) c->SetActive(on);
}
}  // namespace

void GameManage::ShowCoatings(bool roundPans, bool levels71to110) {
  if (roundPans)
    for (auto& p : Round_Pan) ShowFirstChild(p, true);
  for (auto& p : Square_Pan) ShowFirstChild(p, true);
  if (levels71to110 && !Square_Pan.empty()) {
    // On levels 71 to 110 the first square pan loses its coating again if its state is not 0. find
    // is used because indexing would add the key when it is missing.
    auto it = SetState_Square_Pan.find("Sausage0");
    if (it != SetState_Square_Pan.end() && it->second != 0) ShowFirstChild(Square_Pan[0], false);
  }
}

void GameManage::ShowBadges() {
  for (auto& p : ListDish_Bugger) ShowFirstChild(p, true);
  for (auto& p : ListDish_Hotdog) ShowFirstChild(p, true);
}

void GameManage::UseBoost() {
  // No state test is asked for here, since OnEnable has just set every pan to 0.
  if (GameData::notFireActive && PayBooster(NotFireBoost::kSpec, NotFireBoost::isTutorial)) ShowCoatings(true, false);
  if (GameData::doubleCoinActive && PayBooster(BoostDoubleCoin::kSpec, BoostDoubleCoin::isTutorial)) ShowBadges();
  if (GameData::fastCookActive) PayBooster(BoostFastCook::kSpec, BoostFastCook::isTutorial);
}

void GameManage::UseBoostNotFire() {
  // During play there is no free introduction, so a local false goes in and the booster's own flag
  // stays untouched.
  bool noIntro = false;
  if (!GameData::notFireActive || !PayBooster(NotFireBoost::kSpec, noIntro)) return;
  const int level = S::Num_Levels;
  ShowCoatings(!(level >= 221 && level <= 280), level >= 71 && level <= 110);
}

void GameManage::UseBoostDoubleCoin() {
  bool noIntro = false;
  if (!GameData::doubleCoinActive || !PayBooster(BoostDoubleCoin::kSpec, noIntro)) return;
  ShowBadges();
  if (FoodManager6* f = FoodManager6::instance.get()) f->ActiveDoubleCoin();
}

void GameManage::UseBoostFastCook() {
  // Charged only when chosen for this level and not charged yet.
  bool noIntro = false;
  if (!GameData::fastCookActive || !PayBooster(BoostFastCook::kSpec, noIntro)) return;
  const int r = S::RestaurantOfLevel(S::Num_Levels);
  for (auto& clock : AllClockCook) {
    // Only clocks active at this moment are sped up. Each restaurant has its own clock class, so
    // its number decides which component to ask for.
    if (!clock || !clock->activeInHierarchy()) continue;
    CookingClock* c = nullptr;
    switch (r) {
      case 1: c = clock->GetComponent<TimeCooking>(); break;
      case 2: c = clock->GetComponent<TimeCooking1>(); break;
      case 3: c = clock->GetComponent<TimeCooking2>(); break;
      case 4: c = clock->GetComponent<TimeCooking4>(); break;
      case 5: c = clock->GetComponent<TimeCooking5>(); break;
      case 6: c = clock->GetComponent<TimeCooking6>(); break;
      default: c = clock->GetComponent<TimeCooking7>(); break;
    }
    if (c && c->isActiveAndEnabled()) c->UsedBoostFastCook();
  }
}

// ---- Purchases during play ----

namespace {
void ClickSound() {
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClick();
}
void PlayMusic() {
  if (BackgroudMusic* m = BackgroudMusic::Intance.get()) m->PlayMusic();
}
}  // namespace

// Continues a customer goal for 2 gems; with fewer it opens the shop and changes nothing. The
// limit becomes 3 and both counts return to 0, so three more customers come and the level is
// judged again after them. The goal's own value is not reset here.
void GameManage::NeedCusbuy() {
  ClickSound();
  if (GameData::GetGems() < 2) return gemPopupShow();
  _StateGame = false;
  _checkGameOver = true;
  S::CUS_NUM = 3;
  num_customer = 0;
  isAddCustomer = false;
  idSpawn = 0;
  CountCus = 0;
  if (TopBar* bar = topBar.get()) bar->SetCustomersLeft(3);
  // The chain ended when the last customer was reached, so it has to be started again.
  ScheduleSpawn(1);
  GameData::AddGems(-2);
  S::LogEvent("Gem_spending", 2);
  // Either the panel of a loss or the offer of a partial result may have led here, so both are
  // closed.
  SetShown(_CusBuy, false);
  CloseNeedBuyCus();
  PlayMusic();
  S::_gameState = S::GameState::isPlaying;
}

void GameManage::NeedTimeBuy() {
  ClickSound();
  if (GameData::GetGems() < 2) return gemPopupShow();
  _StateGame = false;
  _checkGameOver = true;
  if (TopBar* bar = topBar.get()) bar->updateProcessTimer();
  else S::TIME_LEVEL = 30;
  isAddCustomer = false;
  CountCus = 0;
  GameData::AddGems(-2);
  S::LogEvent("Gem_spending", 2);
  SetShown(_CusBuyTime, false);
  CloseNeedBuyTime();
  PlayMusic();
  S::_gameState = S::GameState::isPlaying;
  // InitChar keeps booking itself while the time panel is up, so a spawn is usually pending; a new
  // one is booked only if the chain has ended.
  if (!IsInvoking("InitChar")) ScheduleSpawn(1);
}

void GameManage::CloseNeedBuyCus() {
  // The event is logged only if the offer was really open, not when the purchase came from the
  // other panel.
  if (GameObject* g = GameObject::Find("Canvas/NeedBuyCus1")) {
    GameObject::Destroy(g);
    S::LogEvent("Click_to_use_NMC_star", 1);
  }
}

void GameManage::CloseNeedBuyTime() {
  if (GameObject* g = GameObject::Find("Canvas/NeedBuyTime1")) {
    GameObject::Destroy(g);
    S::LogEvent("Click_to_use_NMT_star", 1);
  }
}

// ---- Pause ----

void GameManage::PauseGame() {
  ClickSound();
  // Refused while the shop popup is up: nothing changes.
  if (Shown(goldPopup)) return;
  S::_gameState = S::GameState::isPause;
  countPause = countPause == 0 ? 1 : 0;
  Time::timeScale = 0;
  SetShown(popupPause, true);
}

// A switch driven by countPause. PauseGame takes it from 0 to 1, so the next call here lands in
// the second branch, runs time again and returns it to 0.
void GameManage::ResumeGame() {
  if (countPause == 0) {
    countPause = 1;
    Time::timeScale = 0;
  } else {
    Time::timeScale = 1;
    countPause = 0;
  }
}

// ---- After the level ----

void GameManage::LeaveLevel() {
  StartCoroutine(LoadSceneWithProgress(0, FlowScenes::MapOrUpgrade(S::Num_Levels)));
  if (S::Num_Levels < LoadData::TOTAL_LEVEL) LoadData::fromUgrade = true;
  // The time scale is global: a level left while paused would carry its 0 into the next scene.
  if (Time::timeScale == 0) Time::timeScale = 1;
}

// Shows at most one extra screen per press: congratulation, then rating, then starter pack. The
// last two clear their flag first, so a later press moves on and finally leaves the level.
void GameManage::Great() {
  if (GameWin::countWin % 3 == 0) AdsController::ShowInterTransferScene();
  // The position in this list gives the key: level 70 is second and reads "is_show_congrastRes2".
  // The key is only read here.
  static const int lastLevels[6] = {30, 70, 110, 160, 220, 280};
  for (int i = 0; i < 6; ++i)
    if (S::Num_Levels == lastLevels[i] &&
        PlayerPrefs::GetInt("is_show_congrastRes" + std::to_string(i + 1)) == 0) {
      ShowCongratulation();
      return ClickSound();
    }
  if (hasRate) {
    hasRate = false;
    showRateStand();
    RatingPopup::fromRate = true;
    return ClickSound();
  }
  if (hasStaterPack) {
    hasStaterPack = false;
    SPPopupShow();
    return ClickSound();
  }
  _StateGame = false;
  LeaveLevel();
}

void GameManage::backToMap() { LeaveLevel(); }

void GameManage::loadingDay(Transform*, int seconds, int scene) { StartCoroutine(LoadSceneWithProgress(seconds, scene)); }

// Undoes the request made in Start; without it the screen would stay awake after the level.
void GameManage::OnDestroy() { Application::KeepScreenAwake(false); }

Routine GameManage::LoadSceneWithProgress(int seconds, int scene) { return LoadSceneWithOverlay(seconds, scene); }

// Due at every r1-th count up to twice r1, then at every r2-th after that. With 3 and 5 that is 3,
// 6, 11, 16. A zero r1 leaves plain multiples of r2, and a zero r2 ends the requests after the
// first two.
bool GameManage::RateDue(int n, int r1, int r2) {
  if (r1 > 0 && n >= 1 && n <= 2 * r1) return n % r1 == 0;
  if (r2 > 0 && r1 >= 0 && n > 2 * r1) return (n - 2 * r1) % r2 == 0;
  return false;
}

// Counts that are multiples of adsCounter are left out: with adsCounter 3 and spCounter 2 the pack
// is due at 2, 4 and 8, but not at 6.
bool GameManage::StarterPackDue(int n, int adsCounter, int spCounter) {
  if (n < 1 || spCounter <= 0) return false;
  if (adsCounter > 0 && n % adsCounter == 0) return false;
  return n % spCounter == 0;
}

// Offline neither offer comes. The routes are read only once an offer is due: most
// levels end with none, and their result screen reads no file.
void GameManage::showRateCouter(int n, int, int) {
  if (!PlayerPrefs::HasKey("isAlreadyRateGame") && PlayerPrefs::GetString("CanRate_") == "YES" &&
      RateDue(n, MenuController::RateCounter1, MenuController::RateCounter2)) {
    // A rating that is due offline returns here and does not fall through to the starter pack.
    if (!Reachability::IsReachable()) return;
    std::string sys = PlayerPrefs::GetString("RateSystem");
    if (sys == "ON") RatingManager::showRateStand = false;
    if (sys == "OFF") RatingManager::showRateStand = true;
    hasRate = true;
    return;
  }
  // The pack goes by its own stored count, not by the n given to this call.
  showSbrOrAds(PlayerPrefs::GetInt("indexGameEnd"));
}

void GameManage::showSbrOrAds(int n) {
  if (PlayerPrefs::HasKey("is_buy_starter_pack")) return;
  if (StarterPackDue(n, MenuController::AdsCounter, MenuController::SPCounter) && Reachability::IsReachable())
    hasStaterPack = true;
}

void GameManage::showRateStand() { S::RatingShow(); }

void GameManage::SPPopupShow() { S::SPPopupShow(); }

void GameManage::ShowCongratulation() {
  const Template* tpl = Resources::LoadTemplate("Prefab/Congratualation");
  if (!tpl) return;
  if (GameObject* g = GameObject::Instantiate(tpl, transform())) {
    g->transform()->set_localPosition({0, 0, 0});
    g->transform()->set_localScale({1, 1, 1});
    g->SetActive(true);
  }
}

void GameManage::coinsPopupShow() {
  GameData::shopOpensOnGems = false;
  GameData::shopOpensOnTab3 = false;
  S::ShopShow();
}

void GameManage::gemPopupShow() {
  GameData::shopOpensOnGems = true;
  GameData::shopOpensOnTab3 = false;
  S::ShopShow();
}

// Exactly one of the two bars is active when both exist.
void GameManage::OnSetActiveTopbarMap(bool on) {
  if (topBar) topBar->gameObject()->SetActive(!on);
  if (TopBarMap* m = topBarMap.get()) {
    m->gameObject()->SetActive(on);
    if (on) m->transform()->set_localScale({1, 1, 1});
  }
}

void GameManage::toggleMusic() {
  GameObject* button = popupPause ? popupPause->FindChild("ButtonSound") : nullptr;
  Image* img = button ? button->GetComponent<Image>() : nullptr;
  if (!backgroundMusic) return;
  bool on = backgroundMusic->activeSelf();
  if (img) img->sprite = {on ? "UI/sound-btn-on" : "UI/sound-btn-off"};
  backgroundMusic->SetActive(!on);
}

void GameManage::RecycleBinAnim() {
  if (RecycleBin)
    if (auto* a = RecycleBin->GetComponent<Animator>()) a->SetTrigger("Open");
  if (SoundManager* s = SoundManager::instance()) s->SoundRecycleBin();
}

// Works as BoosterUseTask does, with its own three tasks: the first active one gets the point.
void GameManage::CheckTaskDisk() {
  static const char* const keys[3] = {"TaskEasyType2", "TaskNormalType8", "TaskHardType14"};
  static const int kinds[3] = {2, 8, 14};
  AddFirstRunningTask(keys, kinds);
}

}  // namespace ze
