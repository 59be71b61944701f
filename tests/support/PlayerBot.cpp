#include "support/PlayerBot.h"

#include "support/BotKitchens.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameSetting.h"
#include "game/flow/GameWin.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameData.h"
#include "game/core/SetData.h"
#include "game/flow/DragSelectLevel.h"
#include "game/core/LoadData.h"
#include "game/flow/GameLost.h"
#include "game/flow/LevelScreen.h"
#include "game/flow/TimerHeart.h"
#include "game/flow/TutorialStep.h"
#include "game/kitchen/CupCake.h"
#include "game/kitchen/KitchenSlots.h"
#include "game/kitchen/KitchenStation.h"
#include "game/economy/NeedBuyCus.h"
#include "game/play/GameManage.h"
#include "game/play/MenuOrder.h"
#include "game/play/OrderCatalog.h"
#include "game/play/PlayerController.h"
#include "game/play/ServingSlot.h"

namespace ze {

namespace {
using S = GameSetting;
namespace k = kitchen;
using botkit::Named;
using botkit::StationAt;
using botkit::TakeAway;
using botkit::Visible;
using Know = PlayerBot::Knowledge;

constexpr float kGlance = 0.1f;
constexpr float kServeShown = 1.2f;

std::string NameOf(GameObject* g, GameObject* root) {
  std::string out;
  for (GameObject* p = g; p && p != root; p = p->parentObject()) out = p->name() + (out.empty() ? "" : "/" + out);
  return out;
}
}  // namespace

// One plate change the bot can cause, on one plate line.
struct Edge {
  enum Kind { Assemble, Take, Named } kind = Assemble;
  int from = 0, to = 0, fromDish = 0, dish = 0;
  KitchenStation* station = nullptr;       // Assemble: the ingredient; Named: what to tap
  const AssemblyRule* rule = nullptr;
  const PanTapRule* take = nullptr;
  // Named: the plate the tap would change (-1: none now).
  std::function<int(GameManage&)> target;
};

bool PlayerBot::HasKitchen(int restaurant) {
  for (const Know& kn : botkit::Library())
    if (kn.restaurant == restaurant) return true;
  return false;
}

std::unique_ptr<Harness> PlayerBot::Boot(const BotLevel& l) {
  const int r = S::RestaurantOfLevel(l.level);
  const Know* kn = nullptr;
  for (const Know& k2 : botkit::Library())
    if (k2.restaurant == r) kn = &k2;
  if (!kn) return nullptr;
  ResetAllTutorials();
  GameData::notFireActive = GameData::fastCookActive = GameData::doubleCoinActive = false;
  GameLost::errorPlay = false;
  S::isBonusLevel = false;
  // What the previous level left behind: the last drawn order, the combo chain, the counts.
  OrderCatalog::lastRandom = 0;
  GameManage::num_customer = GameManage::coutCombo = 0;
  GameManage::coutTimeCombo = 0;
  GameManage::_isClaim = false;
  GameManage::comboChain.clear();
  S::Current_Coins = S::Current_Gems = S::Current_Heart = 0;
  S::numCombo = S::numTip = S::numCoinFood = S::numDoubleCoin = S::numCoinBin = 0;
  S::_gameState = S::GameState::isPlaying;
  Time::timeScale = 1;
  Time::fixedStep = l.step;
  Harness::Options o;
  o.seed = l.seed;
  auto h = std::make_unique<Harness>(o);
  // What the loading screen reads before any level: the combo window and bonuses, the
  // level the Christmas guest comes from.
  TimerHeart::LoadStartupParameters();
  PlayerPrefs::SetInt("Levels", l.level);
  for (const char* key : {"TutorialDay1", "TutorialCheese", "TutorialBurn", "TutorialMap1", "TutorialMap2",
                          "TutorialUpgrade", "TutorialRes2Day1", "TutorialRes2Day2", "TutorialNacho",
                          "TutorialGuacaole", "TutorialSaladTaco", "TutorialChilli", "TutorialDay1Res3",
                          "TutorialDay2Res3", "DonutTopping1", "DonutTopping2", "Topping1", "DonutTopping3",
                          "Strawberry", "Topping2", "Topping3", "TutorialBonus", "TutorialDay1Res4", "TutorialDay2Res4",
                          "TutorialSalmon", "TutorialGinger", "TutorialAvocado", "TutorialSeaweed", "TutorialSoup",
                          "TutorialOnion", "TutorialSeafoodDay1", "TutorialShrimp", "TutorialMazine",
                          "TutorialLettuce", "TutorialSalad", "TutorialLemon", "TutorialPizzaDay1", "TutorialChicken",
                          "TutorialMozarella", "TutorialPeppers", "TutorialMushroom", "TutorialPepperoni",
                          "TutorialSubwayDay1", "TutorialSalad7", "TutorialDonut7", "TutorialCheese7",
                          "TutorialTomato7", "TutorialSoup7", "TutorialNoel"})
    PlayerPrefs::SetInt(key, 1);
  SetData::InitValue();
  // Owned ranks, through the kitchen's own price rows (product id -> rank field).
  for (const PriceRow& p : kn->table().prices)
    if (p.rank)
      if (auto it = l.ranks.find(p.idProduct); it != l.ranks.end()) *p.rank = it->second;
  // A bonus level keeps the second and third thresholds of the level played before it.
  if (l.bonus) LoadData::LoadInfoGameplay(l.level - 1);
  S::currentBonusLv = 0;
  DragSelectLevel::StartLevel(l.level, l.bonus);
  LevelScreen::LoadStationCounts(l.level);
  SceneManager::LoadImmediately("Restaurant" + std::to_string(r));
  h->Step();
  return h;
}

PlayerBot::PlayerBot(Harness& h, BotSkill skill, uint64_t seed) : h_(h), skill_(skill), rng_(seed) {
  const int r = S::RestaurantOfLevel(S::Num_Levels);
  for (const Know& kn : botkit::Library())
    if (kn.restaurant == r) know_ = &kn;
}

bool PlayerBot::TapObject(GameObject* g) {
  TapRecord rec{NameOf(g, root_), Visible(g), false};
  const Vector2 c = Input::CenterOf(g);
  GameObject* hit = Input::HitCanvas(c);
  if (!hit) hit = Input::HitWorld(c);
  for (GameObject* p = hit; p; p = p->parentObject())
    if (p == g) rec.landed = true;
  taps_.push_back(rec);
  ++result_.taps;
  if (!rec.landed) ++result_.missedTaps;
  h_.TapAt(c);
  return rec.landed;
}

std::vector<PlayerBot::Order> PlayerBot::ReadOrders() {
  std::vector<Order> out;
  GameManage* gm = GameManage::instance.get();
  if (!gm || !gm->Background) return out;
  for (auto* c : gm->Background->GetComponentsInChildren<PlayerController>()) {
    if (!c->_isSeated || c->_isLeave || !Visible(c->_orderBubble.get())) continue;
    // The bubble's icons that still show are the open items.
    auto* bubble = c->_orderBubble->GetComponent<MenuOrder>();
    Order o{c, {}, c->_timePatience};
    for (size_t i = 0; i < c->_orderFood.size(); ++i) {
      const bool shown = !bubble || i >= bubble->listFood.size() || !bubble->listFood[i] ||
                         Visible(bubble->listFood[i]->gameObject());
      if (c->_orderFood[i] && shown) o.items.push_back(c->_orderFood[i]);
    }
    if (!o.items.empty()) out.push_back(std::move(o));
  }
  std::sort(out.begin(), out.end(), [](const Order& a, const Order& b) { return a.waited > b.waited; });
  return out;
}

void PlayerBot::Track() {
  GameManage* gm = GameManage::instance.get();
  if (!gm || !gm->Background) return;
  std::set<PlayerController*> present;
  for (auto* c : gm->Background->GetComponentsInChildren<PlayerController>()) {
    present.insert(c);
    if (!c->_isSeated && !c->_isLeave) continue;
    auto it = std::find_if(seen_.begin(), seen_.end(), [c](auto& p) { return p.first == c; });
    if (it == seen_.end()) {
      seen_.push_back({c, false});
      ++result_.customers;
      it = seen_.end() - 1;
    }
    // Served once the order is complete (paid); lost when it walks off with items open.
    if (!it->second && c->_isSeated && !c->HasOpenItems()) {
      it->second = true;
      ++result_.served;
    } else if (!it->second && (c->_isLeave || c->_timePatience >= float(S::TIME_CUS))) {
      it->second = true;
      ++result_.lostCustomers;
    }
  }
  // A customer gone from the room is forgotten: a new one may come to take its place in memory.
  std::erase_if(seen_, [&](const auto& p) { return !present.count(p.first); });
}

std::string PlayerBot::Decide(const std::vector<Order>& orders) {
  GameManage& gm = *GameManage::instance.get();
  if (!root_) root_ = h_.Find(know_->root);
  if (!root_) return "";

  // Whatever is ready and asked for by anyone is served first.
  std::map<int, int> asked;
  for (const Order& o : orders)
    for (int item : o.items) ++asked[item];
  // A dish handed over a moment ago still shows in its bubble until the customer takes it.
  std::erase_if(recentServes_, [&](const auto& r) { return clock_ - r.second > kServeShown; });
  for (const auto& r : recentServes_) --asked[r.first];
  for (ServingSlot* s : root_->GetComponentsInChildren<ServingSlot>()) {
    if (!Visible(s->gameObject()) || !s->idFood || asked[s->idFood] <= 0) continue;
    auto asks = [&](int dish) {
      return !orders.empty() && std::find(orders[0].items.begin(), orders[0].items.end(), dish) != orders[0].items.end();
    };
    if (std::any_of(know_->toppedFrom.begin(), know_->toppedFrom.end(),
                    [&](auto t) { return t.first == s->idFood && asks(t.second) && !asks(t.first); }))
      continue;
    // A plate still being built is served only when its dish is what someone asked for.
    const int dish = s->idFood;
    if (TapObject(s->gameObject())) {
      recentServes_.push_back({dish, clock_});
      return NameOf(s->gameObject(), root_);
    }
  }

  // A burnt item blocks its pan: into the bin, unless the goal forbids throwing away.
  for (SlotLine pan : {SlotLine::RoundPan, SlotLine::SquarePan})
    for (int i = 0; i < k::SlotCount(gm, pan); ++i)
      if (KitchenStation* st = StationAt(gm, pan, i); st && st->burn && !k::BinLoses(S::isFinish))
        if (TapObject(st->gameObject())) return NameOf(st->gameObject(), root_);

  // The edges of each plate line, from the stations on screen and their tables.
  std::map<SlotLine, std::vector<Edge>> edges;
  std::map<SlotLine, std::vector<KitchenStation*>> starters;  // pan line -> tray
  std::map<std::string, KitchenStation*> byName;
  for (KitchenStation* st : root_->GetComponentsInChildren<KitchenStation>()) {
    if (!Visible(st->gameObject())) continue;
    byName[st->gameObject()->name()] = st;
    const StationTable& t = st->table();
    for (const AssemblyRule& r : t.assembly)
      if (r.kind == st->FoodID)
        for (const Transition& tr : r.steps) {
          edges[r.line].push_back({Edge::Assemble, tr.from, tr.to, tr.fromDish, tr.dishId, st, &r, nullptr, nullptr});
        }
    for (const PanStartRule& r : t.panStarts)
      if (r.kind == st->FoodID) starters[r.pan].push_back(st);
  }
  // Pan takes: one edge per rule whose pans are on screen.
  std::set<const PanTapRule*> takes;
  for (KitchenStation* st : root_->GetComponentsInChildren<KitchenStation>())
    for (const PanTapRule& r : st->table().panTaps)
      if (r.kind == st->FoodID && Visible(st->gameObject()) && takes.insert(&r).second)
        edges[r.dish].push_back({Edge::Take, r.take.from, r.take.to, 0, r.take.dishId, nullptr, nullptr, &r, nullptr});
  for (const Know::NamedEdge& n : know_->named)
    if (auto it = byName.find(n.station); it != byName.end())
      edges[n.line].push_back({Edge::Named, n.from, n.to, 0, n.dish, it->second, nullptr, nullptr, n.target});

  // Which plate an edge would change if tapped now (-1: none).
  auto targetOf = [&](const Edge& e) -> int {
    switch (e.kind) {
      case Edge::Named: return e.target(gm);
      case Edge::Take: return k::FirstSlot(gm, e.take->dish, {e.take->take.from});
      case Edge::Assemble: {
        if (e.rule->open && !e.rule->open()) return -1;
        for (int i = 0; i < k::SlotCount(gm, e.rule->line); ++i) {
          std::optional<int> st = k::Read(gm, e.rule->line, i);
          if (!st || !Visible(k::SlotObject(gm, e.rule->line, i))) continue;
          ServingSlot* slot = k::SlotServing(gm, e.rule->line, i);
          for (const Transition& t : e.rule->steps)
            if (t.from == *st && (!t.fromDish || (slot && slot->idFood == t.fromDish))) return i;
        }
        return -1;
      }
    }
    return -1;
  };

  // First edge of the shortest way from a plate to `dish` on its line; of equally short ways
  // the one passing through the fewest dishes someone else asked for, since a plate showing
  // such a dish on the way would be handed over to them.
  auto firstStep = [&](SlotLine line, int state, int dishNow, int want) -> const Edge* {
    struct Node {
      int clashes;
      const Edge* first;
    };
    using Key = std::pair<int, int>;  // state, dish
    std::map<Key, Node> layer{{{state, dishNow}, {0, nullptr}}};
    std::set<Key> seen{{state, dishNow}};
    const bool startable = know_->startLine && line == know_->startLineOf;
    static const Edge kStartLine{Edge::Named, 0, 1, 0, 0, nullptr, nullptr, nullptr, nullptr};
    while (!layer.empty()) {
      const Edge* best = nullptr;
      int fewest = 1 << 20;
      for (auto& [key, n] : layer)
        if (key.second == want && n.first && n.clashes < fewest) best = n.first, fewest = n.clashes;
      if (best) return best;
      std::map<Key, Node> next;
      auto reach = [&](Key to, const Node& from, const Edge* e) {
        if (seen.count(to)) return;
        const int clashes = from.clashes + (to.second > 0 && to.second != want && asked[to.second] > 0);
        auto [it, fresh] = next.insert({to, {clashes, from.first ? from.first : e}});
        if (!fresh && clashes < it->second.clashes) it->second = {clashes, from.first ? from.first : e};
      };
      for (auto& [key, n] : layer) {
        if (startable && key.first == 0) reach({1, key.second}, n, &kStartLine);
        for (const Edge& e : edges[line]) {
          if (e.from != key.first || (e.fromDish && e.fromDish != key.second)) continue;
          reach({e.to, e.dish ? e.dish : key.second}, n, &e);
        }
      }
      for (auto& [key, n] : next) seen.insert(key);
      layer = std::move(next);
    }
    return nullptr;
  };

  // A side nobody has on the counter yet: the idle machine starts a batch for the trays.
  for (const Know::Side& side : know_->sides) {
    if (asked[side.dish] <= 0 || k::Read(gm, SlotLine::Machine, 0).value_or(1) != 0) continue;
    if (k::FirstSlot(gm, SlotLine::Tray, {0}) < 0) continue;
    for (auto& [name, st] : byName)
      if (st->FoodID == side.kind && TapObject(st->gameObject())) return name;
  }

  // The dishes to make, most impatient customer first; a careful player looks one order ahead.
  std::vector<int> wanted;
  for (size_t i = 0; i < orders.size() && (skill_.planAll || i < 2); ++i)
    for (int item : orders[i].items) wanted.push_back(item);

  if (know_->plan) {
    std::vector<int> missing = wanted, onPlates;
    for (ServingSlot* s : root_->GetComponentsInChildren<ServingSlot>())
      if (Visible(s->gameObject()) && s->idFood > 0) onPlates.push_back(s->idFood);
    TakeAway(missing, onPlates);
    std::vector<int> missingAll;
    for (const Order& o : orders) missingAll.insert(missingAll.end(), o.items.begin(), o.items.end());
    TakeAway(missingAll, onPlates);
    bool twice = false;
    const Know::Plan plan{gm, root_, missing, missingAll, byName,
                          [&](const std::string& name) {
                            auto it = lastTap_.find(name);
                            return it == lastTap_.end() ? 1e9f : clock_ - it->second;
                          },
                          &twice};
    if (GameObject* g = know_->plan(plan)) {
      const std::string name = NameOf(g, root_);
      if (TapObject(g)) {
        lastTap_[g->name()] = clock_;
        if (twice) TapObject(g);
        return name;
      }
    }
  }

  std::set<std::pair<SlotLine, int>> claimed;  // plates already meant for a dish
  std::map<SlotLine, int> panDemand;
  for (int want : wanted) {
    // A plate that already holds it is claimed (it was served above when possible).
    bool have = false;
    for (SlotLine line : {SlotLine::DishA, SlotLine::DishB})
      for (int i = 0; i < k::SlotCount(gm, line) && !have; ++i)
        if (ServingSlot* s = k::SlotServing(gm, line, i); s && s->idFood == want && !claimed.count({line, i}))
          claimed.insert({line, i}), have = true;
    if (have) continue;
    // Else the plate closest to it whose next step a tap reaches now.
    for (SlotLine line : {SlotLine::DishA, SlotLine::DishB}) {
      for (int i = 0; i < k::SlotCount(gm, line); ++i) {
        if (claimed.count({line, i}) || !Visible(k::SlotObject(gm, line, i))) continue;
        std::optional<int> st = k::Read(gm, line, i);
        ServingSlot* slot = k::SlotServing(gm, line, i);
        if (!st || !slot) continue;
        const Edge* e = firstStep(line, *st, slot->idFood, want);
        if (!e) continue;
        claimed.insert({line, i});
        if (e->kind == Edge::Named && !e->station) {
          // The line's own start (cones).
          if (GameObject* g = know_->startLine(gm, root_)) {
            if (TapObject(g)) return NameOf(g, root_);
          }
          goto nextDish;
        }
        if (e->kind == Edge::Take) {
          const SlotLine pan = e->take->pan;
          ++panDemand[pan];
          if (targetOf(*e) != i) goto nextDish;
          for (int p = 0; p < k::SlotCount(gm, pan); ++p)
            if (KitchenStation* ps = StationAt(gm, pan, p); ps && ps->*(e->take->cooked))
              if (TapObject(ps->gameObject())) return NameOf(ps->gameObject(), root_);
          if (know_->panStage)
            if (std::string stage = know_->panStage(gm, root_); !stage.empty())
              if (KitchenStation* s2 = byName.count(stage) ? byName[stage] : nullptr)
                if (TapObject(s2->gameObject())) return stage;
          int busy = 0;
          for (int p = 0; p < k::SlotCount(gm, pan); ++p) busy += k::Read(gm, pan, p).value_or(0) != 0;
          if (busy < panDemand[pan] && k::FirstSlot(gm, pan, {0}) >= 0)
            for (KitchenStation* tray : starters[pan])
              if (TapObject(tray->gameObject())) return NameOf(tray->gameObject(), root_);
          goto nextDish;
        }
        if (targetOf(*e) == i && TapObject(e->station->gameObject())) return NameOf(e->station->gameObject(), root_);
        goto nextDish;
      }
    }
  nextDish:;
  }

  // A cooked item waiting on a pan goes onto a plate before it burns.
  for (auto& [line, list] : edges)
    for (const Edge& e : list)
      if (e.kind == Edge::Take && targetOf(e) >= 0)
        for (int p = 0; p < k::SlotCount(gm, e.take->pan); ++p)
          if (KitchenStation* ps = StationAt(gm, e.take->pan, p); ps && ps->*(e.take->cooked))
            if (TapObject(ps->gameObject())) return NameOf(ps->gameObject(), root_);
  return "";
}

std::string PlayerBot::Act() {
  if (!know_ || !GameManage::instance) return "";
  clock_ = float(Time::time);
  if (clock_ < nextLook_) return "";
  Track();
  std::string tapped = Decide(ReadOrders());
  if (!tapped.empty()) {
    std::uniform_real_distribution<float> d(1 - skill_.jitter, 1 + skill_.jitter);
    nextLook_ = clock_ + skill_.reaction * d(rng_);
  } else {
    // Nothing to do: the next look a moment later, as a player glances over the counter.
    nextLook_ = clock_ + kGlance;
  }
  return tapped;
}

namespace {
// The level's boosters in the order the bot uses them: the freeze, the fast serve, a cupcake.
GameObject* Booster(int n) {
  if (n == 0) return GameObject::Find("Canvas/LevelBoosters/StopTime");
  if (n == 1) return GameObject::Find("Canvas/LevelBoosters/ServeFast");
  CupCake* cake = GameObject::FindObjectOfType<CupCake>();
  return cake ? cake->gameObject() : nullptr;
}
}  // namespace

BotResult PlayerBot::Play(float maxSeconds) {
  GameManage* gm = GameManage::instance.get();
  if (!gm || !know_) return result_;
  // The continue offers (more customers, more time) are declined as a player without gems
  // would: the quit button leads on to the won or the lost screen.
  auto offerQuit = [&]() -> GameObject* {
    NeedBuyCus* o = NeedBuyCus::Open();
    for (GameObject* popup : {o ? o->gameObject() : nullptr, gm->_CusBuy.get(), gm->_CusBuyTime.get()})
      if (Visible(popup))
        if (GameObject* quit = Named(popup, "btnQuit")) return quit;
    return nullptr;
  };
  auto ended = [&] { return gm->_gameWin->activeSelf() || gm->_gameLose->activeSelf(); };
  const double start = Time::time;
  const long frames = long(maxSeconds / h_.stepSeconds());
  float offerSince = -1;
  int boosterTaps = 0;
  for (long f = 0; f < frames && !ended(); ++f) {
    if (GameObject* quit = offerQuit()) {
      if (offerSince < 0) offerSince = float(Time::unscaledTime);
      if (Time::unscaledTime - offerSince >= skill_.reaction) TapObject(quit), offerSince = -1;
      else h_.Step();
      continue;
    }
    // With boosters: the freeze, the fast serve and a cupcake, each once, from 15 s on.
    if (skill_.boosters && boosterTaps < 3 && Time::time - start >= 15.0 * (boosterTaps + 1)) {
      GameObject* booster = Booster(boosterTaps++);
      if (booster && Visible(booster) && TapObject(booster)) {
        ++result_.boostersUsed;
        h_.Step();
        continue;
      }
    }
    Act();
    h_.Step();
    if (result_.servedAtThreeStars < 0 && S::STAR3 > 0 && GameWin::GoalValue(S::isFinish) >= S::STAR3) {
      Track();
      result_.servedAtThreeStars = result_.served;
    }
  }
  Track();
  result_.seconds = float(Time::time - start);
  result_.coins = S::Current_Coins;
  result_.tips = S::numTip;
  result_.combos = S::numCombo;
  result_.goalValue = GameWin::GoalValue(S::isFinish);
  result_.won = gm->_gameWin->activeSelf();
  result_.lost = gm->_gameLose->activeSelf();
  result_.timedOut = !result_.won && !result_.lost;
  if (result_.won)
    if (auto* win = gm->_gameWin->GetComponent<GameWin>()) {
      h_.RunUntil([&] { return win->starsEarned > 0; }, 3);
      result_.stars = win->starsEarned;
    }
  return result_;
}

}  // namespace ze
