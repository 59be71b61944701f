/*
 * Runs one customer of a level from walking in to being destroyed. Update moves it to its slot,
 * where CreateOrder picks an order number and BuildOrder makes the bubble and fills _orderFood;
 * while it sits, patience runs and MoodStep picks the animation. OrderSussuce shows the reaction
 * to one served item, and OrderDone sets _isDone after a delay, which Update answers with
 * LeaveSequence. The flags _isSeated, _isLeave and _isDone carry this sequence. The slot,
 * GameManage's customer count and the quota book are shared with other customers.
 */
#include "game/play/PlayerController.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/DailyTaskControl.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"
#include "game/flow/TutorialBurn.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRes2.h"
#include "game/flow/TutorialRes3.h"
#include "game/flow/TutorialRes4.h"
#include "game/flow/TutorialRes6.h"
#include "game/flow/TutorialRes7.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/kitchen/FoodManager7.h"
#include "game/kitchen/PizzaOrder.h"
#include "game/play/CoinsEffect.h"
#include "game/play/CountTimeOrder.h"
#include "game/play/DishChooser.h"
#include "game/play/ImageSW.h"
#include "game/play/SubwayOrder.h"
#include "game/play/SushiOrder.h"
#include "game/play/TablePizza.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/ListOrder.h"
#include "game/play/MenuOrder.h"
#include "game/play/OrderCatalog.h"
#include "game/play/PlayNeighbours.h"
#include "game/play/PlayUnits.h"
#include "game/play/PriceController.h"
#include "game/play/QuotaBook.h"
#include "game/play/TopBar.h"
#include "game/ui/PlusCoin.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {
using S = GameSetting;

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The last step lands exactly on the target, and the zero test guards the division below.
  if (len <= maxStep || len == 0) return to;
  float k = maxStep / len;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}
float Distance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
bool IsPaused() { return S::_gameState != S::GameState::isPlaying; }
}  // namespace

void PlayerController::OnEnable() {
  _timePatience = 0;
  _isHeart = LevelRules::CountsHearts(S::isFinish);
}

void PlayerController::Start() {
  gameObject()->set_tag("Player");
  if (_indexChar != 9) Play(sound_move);
}

// The volume is read on each call, so a changed setting applies from the next sound.
void PlayerController::Play(const AudioClip& clip) {
  AudioSource* a = characterSound.get();
  if (!a || !clip) return;
  a->loop = false;
  a->set_volume(SettingSoundMusic::volumSound);
  a->Play(clip);
}

CountTimeOrder* PlayerController::PatienceBar() {
  return bar_.Get(_OrderBanner.get(), [](GameObject* g) { return g->GetComponentInChildren<CountTimeOrder>(true); });
}

ze::MenuOrder* PlayerController::Bubble() {
  return bubble_.Get(_orderBubble.get(), [](GameObject* g) { return g->GetComponent<ze::MenuOrder>(); });
}

// A name that is already current is ignored, so MoodStep can ask for the same animation every
// frame without restarting it.
void PlayerController::PlayAnim(std::string_view name, bool loop) {
  if (name == _currentAnim) return;
  if (SkeletonAnimation* s = animationSkeleton.get()) s->SetAnimation(0, name, loop);
  _currentAnim.assign(name);
}

GameManage* PlayerController::GetGameManage() {
  return GameManage::Find(_gameManage);
}

// Goes through three phases by the flags: walking in, seated, walking out. Seating and the first
// seated step share a frame, while the walk out begins in the frame after LeaveSequence sets
// _isLeave.
void PlayerController::Update() {
  // Only on a change: the audio device is not asked every frame.
  if (AudioSource* a = characterSound.get(); a && IsPaused() != soundPaused_) {
    soundPaused_ = IsPaused();
    soundPaused_ ? a->Pause() : a->UnPause();
  }
  Transform* target = _targetSlot.get();
  Transform* t = transform();
  // Without a target the customer skips the walk and is seated where it stands.
  const float dist = target ? Distance(t->position(), target->position()) : 0.f;
  if (target && dist > PlayUnits::kArriveDistance && !_isLeave) {
    if (!_isWalk) {
      _isWalk = true;
      PlayAnim("walk", true);
    }
    // 0.7 * 108 = 75.6 pixels per second, so a frame of 0.02 s moves about 1.5 pixels; the walk
    // ends within 5.4 pixels of the slot.
    t->set_position(MoveTowards(t->position(), target->position(), PlayUnits::kWalkSpeed * Time::deltaTime));
  } else if (!_isSeated) {
    // Seated customers sort at 1 and leaving ones at 0, so somebody walking out passes behind
    // those still waiting.
    if (SkeletonAnimation* s = animationSkeleton.get()) s->sortingOrder = 1;
    // From here the slot counts as taken until LeaveSequence or RemoveCharacter frees it, or
    // longer if tip coins are left in it.
    if (ListOrder* lo = target ? target->gameObject()->GetComponent<ListOrder>() : nullptr) lo->checkCus = true;
    CreateOrder();
    _isSeated = true;
    if (GameObject* banner = _OrderBanner.get()) {
      banner->SetActive(true);
      if (auto* bar = PatienceBar()) bar->_TimeWait = float(S::TIME_CUS);
    }
    if (isNoel) ShowTutorialNoel();
  }
  if (_isSeated && !_isLeave) {
    if (!_playedHello) {
      _playedHello = true;
      Play(sound_hello1);
    }
    if (!_playedShowOrder) {
      _playedShowOrder = true;
      Play(sound_showOrder3);
    }
    // In a tutorial or while isStopTime is set patience stands still, and the mood and the timeout
    // below with it.
    if (!S::isTutorial() && !isStopTime) _timePatience += Time::deltaTime;
    MoodStep();
    const float T = float(S::TIME_CUS);
    if (_timePatience >= T && !_isDone) {
      // In these tutorials and after game over the customer keeps the seat. _timePatience stays at
      // the limit, so the test comes up again next frame.
      if (TutorialController::isTutorial || TutorialRestaurant1::isTutorial || TutorialRes6::isTutorial ||
          TutorialRes7::isTutorial || S::_gameState == S::GameState::isGameover)
        return;
      PlayAnim("angry", true);
      // In an endless run a customer out of patience loses the game whatever the goal; in a normal
      // level only goals 5, 8, 13 and 14 do that.
      if (GameManage::IsEndlessRun()) {
        GameLost::erroEndless = 0;
        if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
      } else if (LevelRules::ForbidsAngry(S::isFinish)) {
        if (TopBar* bar = TopBar::instance.get()) bar->CallGameLost();
      }
      AchievementControl::isLosing_Cus = true;
      AchievementControl::SetScoreAchiment(AchievementType(12), 0);
      PlayAnim("walk", true);
      LeaveSequence();
    } else if (_isDone) {
      LeaveSequence();
    }
  } else if (_isSeated && _isLeave) {
    // A served customer stands still until EndHappy sets _stateHappy to 2. Without a skeleton
    // ServeRoutine does not schedule EndHappy, so there is no wait.
    const bool waitHappy = _served && _stateHappy != 2 && animationSkeleton;
    if (!waitHappy) {
      if (SkeletonAnimation* s = animationSkeleton.get()) {
        PlayAnim("walk", true);
        s->sortingOrder = 0;
      }
      Vector3 p = t->localPosition();
      p.x += PlayUnits::kWalkSpeed * Time::deltaTime;
      t->set_localPosition(p);
    }
  }
  // Once the lost panel is active the customer goes at once, without the 6 s delay of a normal
  // departure.
  GameManage* gm = GetGameManage();
  if (gm && gm->_gameLose && gm->_gameLose->activeInHierarchy()) DestroyCharacter();
}

// The first two thresholds come from whole-number division: with TIME_CUS 40 they are 13 and 20.
// Idle runs below 13, sad starts between 13 and 14, angry between 19 and 20 and again from 30 on.
// Between those windows nothing is set, so the last animation goes on.
void PlayerController::MoodStep() {
  const int T = S::TIME_CUS;
  const float t = _timePatience, third = float(T / 3), half = float(T / 2);
  if (t < third) {
    // _stateHappy is 1 while the happy animation plays. Skipping idle then keeps it from being cut
    // off right after a serve, when patience is back at 0.
    if (_stateHappy == 0 || _stateHappy == 2) PlayAnim("idle", true);
  } else if (t > third && t - 1 < third) {
    PlayAnim("sad", true);
  } else if (t + 1 > half && t < half) {
    PlayAnim("angry", true);
  } else if (t >= 0.75f * float(T) && !_isDone) {
    PlayAnim("angry", true);
    // A serve does not clear this flag, so the angry sound is not repeated when patience runs down
    // a second time.
    if (!_playedAngry) {
      _playedAngry = true;
      Play(Random::RangeExclusive(1, 3) == 1 ? sound_angry1 : sound_angry2);
    }
  }
}

void PlayerController::LeaveSequence() {
  // Kept for the happy wait in Update and for the daily tasks in DestroyCharacter.
  _served = _isDone;
  // Tested before _isLeave is set below, so a customer adds to numCusDone once.
  if (_isDone && !_isLeave && GameManage::IsEndlessRun()) {
    ++S::numCusDone;
    if (TopBar* bar = TopBar::instance.get())
      if (Text* t = bar->txtCUS_NUM.get()) t->text = std::to_string(S::numCusDone);
  }
  // With the items zeroed, nothing is left to serve or pay for on the way out.
  _orderFood = {0, 0, 0};
  _timePatience = 0;
  if (_OrderBanner) _OrderBanner->SetActive(false);
  _isLeave = true;
  Invoke("DestroyCharacter", 6, [this] { DestroyCharacter(); });
  ListOrder* slot = _targetSlot ? _targetSlot->gameObject()->GetComponent<ListOrder>() : nullptr;
  if (_isDone) {
    // checkCus stays true here, so the tip pile goes on holding the slot. The bonus is written
    // first and is in place when the pile is switched on.
    if (slot && slot->Coins) {
      if (auto* c = slot->Coins->GetComponent<CoinsEffect>()) c->bonus = _tipBonus;
      slot->Coins->SetActive(true);
      // The first day's step 5 points the player at the tip coins.
      if (TutorialController::isTutorial && TutorialController::CurrentStep == 5)
        if (TutorialController* t = TutorialController::instance.get(); t && t->handB5) t->handB5->SetActive(true);
    } else if (slot) {
      slot->checkCus = false;  // no pile to hold the slot
    }
  } else if (slot) {
    slot->checkCus = false;
  }
  // Counts departures, served or not. RemoveCharacter adds its own, and its test of _isLeave keeps
  // one customer from counting twice.
  ++GameManage::num_customer;
  transform()->SetAsFirstSibling();
}

void PlayerController::ShowTutorialNoel() {
  // Any value stored under the key suppresses the hint, and so does a running burn tutorial.
  if (PlayerPrefs::HasKey("TutorialNoel") || TutorialBurn::isTutorial) return;
  if (const Template* hand = Resources::LoadTemplate("Prefab/Tutorial/handNoel"))
    if (GameObject* g = GameObject::Instantiate(hand, transform())) {
      g->set_name("handNoel");
      g->transform()->set_localPosition({0, 20, 0});
      g->transform()->set_localScale({1, 1, 1});
    }
  GameManage* gm = GetGameManage();
  if (const Template* tut = Resources::LoadTemplate("Prefab/Tutorial/TutorialNoel"); tut && gm)
    if (GameObject* g = GameObject::Instantiate(tut, gm->transform())) {
      if (RectTransform* rt = g->rectTransform()) rt->StretchOverParent();
      g->transform()->set_localScale({1, 1, 1});
    }
}

void PlayerController::OrderSussuce(int slot, int item) { StartCoroutine(ServeRoutine(slot, item)); }

// Patience still runs during the first half second and then starts again from 0, so a served item
// buys the full TIME_CUS again.
Routine PlayerController::ServeRoutine(int slot, int item) {
  co_await WaitForSeconds{0.5f};
  if (SkeletonAnimation* s = animationSkeleton.get()) {
    PlayAnim("happy", true);
    TrackEntry* e = s->GetCurrent(0);
    _timeHappy = e ? e->duration : s->AnimationDuration("happy");
    _stateHappy = 1;
    // EndHappy lets MoodStep return to idle and a served customer start walking out.
    Invoke("EndHappy", _timeHappy, [this] { _stateHappy = 2; });
  }
  if (auto* bubble = Bubble()) bubble->SetDone(slot);
  if (auto* bar = PatienceBar()) bar->ResetTime = true;
  _timePatience = 0;
  // The drink's id depends on the restaurant, for example 8 in the first and 12 in the second.
  Play(item == LevelRules::DrinkId(S::RestaurantOfLevel(S::Num_Levels)) ? sound_drink : sound_eatFood);
}

void PlayerController::OrderDone() {
  // This is longer than the 0.5 s of ServeRoutine, so when both start together the last item's
  // tick and sound come before the customer is done.
  Invoke("FinishOrder", 0.7f, [this] { FinishOrder(); });
}

// The flag and the tip are set in the same call, so _tipBonus is ready when Update sees _isDone
// and LeaveSequence hands it to the coins.
void PlayerController::FinishOrder() {
  _isDone = true;
  if (const Template* tpl = Resources::LoadTemplate("Prefab/Expressions")) {
    Transform* parent = transform()->parent();
    if (GameObject* face = GameObject::Instantiate(tpl, parent)) {
      face->transform()->set_localPosition({transform()->localPosition().x, _posiExpress, 0});
      face->transform()->set_localScale({1, 1, 1});
      face->SetActive(true);
    }
  }
  GameManage* gm = GetGameManage();
  bool offer = gm && gm->_CusBuyTime && gm->_CusBuyTime->activeSelf();
  if (!GameLost::intance && !GameWin::intance && !offer) {
    // With TIME_CUS 40, a last wait under 20 s gives 3, under 30 s gives 2, otherwise 1, doubled
    // when isNoel is set. While a win, lost or buy-time screen is up, _tipBonus keeps its old
    // value.
    const float w = _timeLastServe, T = float(S::TIME_CUS);
    int tip = w < 0.5f * T ? 3 : w < 0.75f * T ? 2 : 1;
    _tipBonus = isNoel ? tip * 2 : tip;
  }
}

// Finishes the whole order in one call: ticks, payment and goal counters come at once, while
// _isDone follows through OrderDone.
void PlayerController::CompleteOder() {
  if (!HasOpenItems()) return;
  // Saved before the reset because FinishOrder needs this wait later to set the tip.
  _timeLastServe = _timePatience;
  _timePatience = 0;
  if (auto* bubble = Bubble())
    for (int i = 0; i < int(bubble->listFood.size()) && i < 3; ++i) bubble->SetDone(i);
  OrderDone();
  const int price = PriceController::PriceOder(_orderFood[0], _orderFood[1], _orderFood[2], isNoel);
  S::Current_Coins += price;
  // Splits the price for the two tallies: 31 with doubling on adds 15 to numCoinFood and 16 to
  // numDoubleCoin; without doubling numCoinFood gets it all.
  const int m = GameData::doubleCoinActive ? 2 : 1;
  S::numCoinFood += price / m;
  S::numDoubleCoin += price - price / m;
  if (LevelRules::CountsOrders(S::isFinish)) ++S::Current_Gems;
  if (_isHeart) ++S::Current_Heart;
  Play(sound_eatFood);
  // Cleared at once so that neither a second call nor a serving slot pays it again.
  _orderFood = {0, 0, 0};
  // Replaces the tag given in Start, so a search for "Player" no longer finds this customer.
  gameObject()->set_tag("PlayerDone");
}

// The bar and _timePatience are separate, so both are reset; otherwise the wait on show would
// differ from the real one.
void PlayerController::RestartPatience() {
  if (auto* bar = PatienceBar()) bar->ResetTime = true;
  _timePatience = 0;
}

void PlayerController::cupcakeEat() {
  RestartPatience();
  Play(sound_eatFood);
}

// Sends the customer away without payment or tip, and frees the slot at once.
void PlayerController::RemoveCharacter() {
  if (_isLeave) return;  // already on its way out and counted
  _timePatience = 0;
  if (_OrderBanner) _OrderBanner->SetActive(false);
  _isLeave = true;
  Invoke("DestroyCharacter", 6, [this] { DestroyCharacter(); });
  ++GameManage::num_customer;
  if (ListOrder* slot = _targetSlot ? _targetSlot->gameObject()->GetComponent<ListOrder>() : nullptr)
    slot->checkCus = false;
  _orderFood = {0, 0, 0};
  // Without this, a customer removed while still walking in would reach the seating branch of
  // Update and be given an order.
  _isSeated = true;
}

// Only shows the floating "+amount" text; no coins are booked here, and the second argument is
// ignored.
void PlayerController::AddCoin(int amount, int) {
  // The Ref and the amount are parameters, not captures: a coroutine copies its parameters into
  // its frame, while this lambda object is gone after the statement. The customer may be gone
  // after the wait, hence the check.
  StartCoroutine([](Ref<PlayerController> self, int amount) -> Routine {
    co_await WaitForSeconds{0.65f};
    PlayerController* p = self.get();
    const Template* tpl = Resources::LoadTemplate("Prefab/gamePlay/TextCoin");
    if (!p || !tpl) co_return;
    GameObject* g = GameObject::Instantiate(tpl, p->transform()->parent());
    if (!g) co_return;
    if (auto* plus = g->GetComponent<PlusCoin>())
      if (Text* t = plus->txtNUmber.get()) t->text = "+" + std::to_string(amount);
    g->transform()->set_localScale({1, 1, 1});
    Vector3 lp = p->transform()->localPosition();
    g->transform()->set_localPosition({lp.x - 90, lp.y, lp.z});
  }(Ref<PlayerController>(this), amount));
}

void PlayerController::DestroyCharacter() {
  if (_served) {
    static const char* const keys[3] = {"TaskEasyType4", "TaskNormalType10", "TaskHardType16"};
    static const int kinds[3] = {4, 10, 16};
    // Only the first active task of the three gets the point.
    for (int i = 0; i < 3; ++i)
      if (PlayerPrefs::GetString(keys[i]) == "Active") {
        DailyTaskControl::AddScoreDaily(DailyTaskType(kinds[i]), 1);
        break;
      }
    // Both the delayed call and the lost panel lead here; clearing the flag keeps a second call
    // from counting the customer again.
    _served = false;
  }
  GameObject::Destroy(gameObject());
}

#ifndef NDEBUG
void PlayerController::DebugRefillPatience() {
  if (auto* bar = PatienceBar()) bar->ResetTime = true;
}
#endif

// ---- Order choice ----

int PlayerController::ChooseOrderNumber() {
  const int r = S::RestaurantOfLevel(S::Num_Levels);
  const bool quotas = QuotaBook::On(r);
  auto draw = [&] { return quotas ? QuotaBook::DrawOrder(r) : OrderCatalog::generateRandomNumber(1, S::NUM_FOOD + 1); };
  int n = draw();
  // An order nobody could serve is drawn again (and leaves the bag, so the cycle ends).
  for (int tries = 0; tries < 16 && !OrderCatalog::Servable(r, n, S::FoodID1, S::FoodID2); ++tries) {
    if (quotas) QuotaBook::Consume(r, n);
    n = draw();
  }
  // If the redraws did not help, the first servable number from 1 up is taken; when there is none,
  // the loop ends on the last entry.
  for (int k = 1; !OrderCatalog::Servable(r, n, S::FoodID1, S::FoodID2) && k <= OrderCatalog::Size(r); ++k) n = k;
  return n;
}

void PlayerController::CreateOrder() {
  // A number is drawn even when a tutorial replaces it below. The first matching branch wins, and
  // the two that call Finish leave the drawn number in place.
  int n = ChooseOrderNumber();
  GameManage* gm = GetGameManage();
  const int cus = gm ? gm->CountCus : 0;
  const int level = S::Num_Levels;
  if (TutorialController::isTutorial && cus == 1) n = 1;
  else if (TutorialRestaurant1::isTutorial && cus == 1) n = 1;
  else if (TutorialRes7::isTutorial && cus == 1) n = 1;
  else if (TutorialController::isTutorial && cus == 2) {
    n = 2;
    PlayNeighbours::SetStep("TutorialController", 7);
  } else if (TutorialRes2::isTutorial && level == 31) n = 1;
  else if (TutorialRestaurant1::isTutorial && cus == 2) {
    n = 2;
    PlayNeighbours::SetStep("TutorialRestaurant1", 7);
  } else if (TutorialRes2::isTutorial && level == 32) n = 6;
  else if (TutorialRestaurant1::isTutorial && TutorialRestaurant1::CurrentStep == 9)
    PlayNeighbours::Finish("TutorialRestaurant1", "");
  else if (TutorialController::isTutorial && TutorialController::CurrentStep == 9)
    PlayNeighbours::Finish("TutorialController", "");
  else if (TutorialRes3::isTutorial) n = TutorialRes3::CurrentStep <= 4 ? 1 : 6;
  else if (TutorialRes4::isTutorial) n = 1;
  else if (TutorialRes6::isTutorial && cus == 1) n = 2;
  _idOrder = n;
  BuildOrder(n);
}

namespace {
// Maps a fixed item to its counter in the quota book. Restaurants 3 and 4 have a single fixed id
// in their lists, so the id is not looked at.
QuotaBook::Side SideOf(int r, int id) {
  switch (r) {
    case 1: return id == 8 ? QuotaBook::Coca : QuotaBook::Fried;
    case 2: return id == 12 ? QuotaBook::Coca : QuotaBook::Fried;
    case 3:
    case 4: return QuotaBook::Tea;
    case 5: return id == 9 ? QuotaBook::Coca : QuotaBook::Soup;
    case 6: return id == 13 ? QuotaBook::Coca : QuotaBook::Chicken;
  }
  return id == 8 ? QuotaBook::Donut : id == 9 ? QuotaBook::Coca : QuotaBook::Soup;
}

// An empty path leaves the template's picture alone, as for restaurants 1 to 4 or when
// FoodManager7 has no instance.
PathText FixedSprite(int r, int id) {
  if (r == 5)
    return id == 9 ? PathText::Of("restaurant5/Up", S::Soda3Up, "/soda") : PathText::Of("restaurant5/Up", S::SoupUp2, "/soup");
  if (r == 6)
    return id == 13 ? PathText::Of("Restaurant6/Up", S::SodaPizzaUp, "/soda")
                    : PathText::Of("Restaurant6/Up", S::ChickenUp, "/orderChicken");
  if (r == 7)
    if (FoodManager7* k = FoodManager7::intance.get())
      return PathText::Of((id == 9 ? k->soda1 : id == 8 ? k->donutDone : k->soup).path);
  return PathText();
}
}  // namespace

void PlayerController::BuildOrder(int n) {
  const int r = S::RestaurantOfLevel(S::Num_Levels);
  int shown = n;
  if (n < 1 || n > OrderCatalog::Size(r)) {
    // Only restaurant 1 falls back to entry 1; elsewhere a bad number adds no bubble and no items.
    if (r != 1) return;
    Log::Error("Not found ID food " + std::to_string(n) + ". So use food 1 for default");
    shown = 1;
  }
  const bool quotas = QuotaBook::On(r);
  // The ze:: is needed because a member of this class is also called MenuOrder; it serves below as
  // the bubble's parent.
  ze::MenuOrder* bubble = nullptr;
  if (const Template* tpl = Resources::LoadTemplate(OrderCatalog::TemplatePath(r, shown))) {
    if (GameObject* g = GameObject::Instantiate(tpl, MenuOrder ? MenuOrder.get() : transform())) {
      _orderBubble = g;
      OrderCatalog::Placement p = OrderCatalog::PlacementOf(r, shown);
      g->transform()->set_localPosition({p.x, p.y, 0});
      g->transform()->set_localScale({p.scale, p.scale, 1});
      bubble = g->GetComponent<ze::MenuOrder>();
    }
  }
  // Gives null when the template did not load or has fewer icons, so the items are still recorded
  // without a picture.
  auto icon = [bubble](int i) -> Image* {
    return bubble && i < int(bubble->listFood.size()) ? bubble->listFood[size_t(i)].get() : nullptr;
  };
  const OrderCatalog::Entry entry = OrderCatalog::EntryOf(r, shown);
  for (int i = 0; i < 3; ++i) {
    const OrderCatalog::Item& it = entry[size_t(i)];
    if (it.kind == OrderCatalog::Item::Fixed) {
      _orderFood[size_t(i)] = it.id;
      // Restaurant 1 counts its side items even with quotas off. The others need quotas on, and
      // entry 7 of restaurant 2, "12 B", leaves its 12 uncounted.
      const bool counts = r == 1 || (quotas && !(r == 2 && shown == 7));
      if (counts) ++QuotaBook::SideCount(r, SideOf(r, it.id));
      if (r >= 5)
        if (Image* img = icon(i)) {
          const PathText path = FixedSprite(r, it.id);
          if (!path.view().empty()) img->sprite.Set(path);
        }
    } else if (it.kind != OrderCatalog::Item::None) {
      const int family = it.kind == OrderCatalog::Item::Dish1 ? 0 : 1;
      auto pick = DishChooser::Choose(r, family, family == 0 ? S::FoodID1 : S::FoodID2);
      // When no dish is found this item is skipped, and the remaining ones are still built.
      if (!pick) continue;
      _orderFood[size_t(i)] = pick->id;
      Image* img = icon(i);
      GameObject* holder = img ? img->gameObject() : nullptr;
      // A plain picture is set here; for the other kinds the icon's own component is handed the
      // dish id.
      switch (pick->picture) {
        case DishPick::Picture::Sprite:
          if (img && !pick->sprite.empty()) img->sprite.path = pick->sprite;  // keeps the path's room
          break;
        case DishPick::Picture::Sushi:
          if (auto* c = holder ? holder->GetComponent<SushiOrder>() : nullptr) c->numSushi = pick->id;
          break;
        case DishPick::Picture::Pizza:
          if (auto* c = holder ? holder->GetComponent<PizzaOrder>() : nullptr) c->numPizza = pick->id;
          break;
        case DishPick::Picture::Subway:
          if (auto* c = holder ? holder->GetComponent<SubwayOrder>() : nullptr) c->numSubway = pick->id;
          break;
      }
    }
  }
  if (r == 1) {
    QuotaBook::Restaurant& q = QuotaBook::Of(1);
    if (shown == 21) ++q.family[1].total;
    // Must follow the item loop, which has just raised the side counters: order 16, "8 9", keeps
    // those and zeroes both family totals.
    if (S::Num_Levels == 0) {
      switch (shown) {
        case 1: q.side[QuotaBook::Coca] = 0, q.family[1].total = 0; break;
        case 7: q.side[QuotaBook::Coca] = 0, q.family[0].total = 0, q.side[QuotaBook::Fried] = 0; break;
        case 9: q.side[QuotaBook::Coca] = 0, q.side[QuotaBook::Fried] = 0; break;
        case 10: q.side[QuotaBook::Fried] = 0; break;
        case 16: q.family[1].total = 0, q.family[0].total = 0; break;
      }
    }
  }
  // Books the number finally given, so a tutorial's replacement counts instead of the one first
  // drawn.
  if (quotas) QuotaBook::Consume(r, _idOrder);
}

}  // namespace ze
