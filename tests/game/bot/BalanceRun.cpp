/*
 * Plays levels with the bot and measures how fair they are. Level numbers come from the database;
 * a level is played four times, by two skills with and without the upgrades a modelled buyer could
 * own by then, and the results travel together as one LevelPlay. The fault checks only read such
 * records, one judging a single level, the other the run of levels within and between restaurants.
 * The report puts both checks beside a table and a plot.
 */
#include "tests/game/bot/BalanceRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "data/TestDb.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/PngFile.h"
#include "engine/time/Time.h"
#include "game/core/GameSetting.h"
#include "support/Harness.h"

namespace ze::test {

namespace {
using S = GameSetting;

// Read once, on first use, and kept for the life of the process. AffordableRanks takes level l
// from index l - 1, so the rows must come in level order without gaps.
const std::vector<LevelRow>& Levels() {
  static const std::vector<LevelRow> rows = [] {
    TestDb db(Harness::PackagedDatabase());
    return LoadLevels(db);
  }();
  return rows;
}

// What serving every customer once pays at rank 1, as the balance model counts it.
int64_t Earned(const balance::Band& b, const LevelRow& r, const std::vector<balance::UpgradeRow>& up) {
  return balance::MinCoins(b, balance::OrderPool(b, BagOf(b, r), r.numFood), r.customers, r.menu,
                           balance::PricesAt(up, b.index, [](int) { return 1; }));
}
}  // namespace

std::map<int, int> AffordableRanks(int level) {
  static std::map<int, std::map<int, int>> byLevel = [] {
    std::map<int, std::map<int, int>> out;
    TestDb db(Harness::PackagedDatabase());
    for (const balance::Band& b : balance::Bands()) {
      const auto rows = db.UpgradeRows(b.upgradeTable);
      // One plan per band: what it has bought and earned carries from level to level and starts
      // afresh with the next band's upgrade table.
      balance::UpgradePlan plan(rows);
      for (int l = b.first; l <= b.last && l <= int(Levels().size()); ++l) {
        // Buy, record, then earn: the ranks noted for level l rest on the income of the band's
        // levels before it. Earning first would let a level pay for its own upgrades.
        plan.BuyBefore(l, b.index);
        for (const auto& r : rows) out[l][r.product] = plan.Rank(r.product);
        plan.Earn(Earned(b, Levels()[size_t(l - 1)], rows));
      }
    }
    return out;
  }();
  // A level outside the bands gets an empty map here, so PlayLevel runs it with no ranks set.
  return byLevel[level];
}

std::vector<int> KitchenLevels() {
  std::vector<int> out;
  for (const LevelRow& r : Levels())
    if (PlayerBot::HasKitchen(S::RestaurantOfLevel(r.level))) out.push_back(r.level);
  return out;
}

std::vector<int> BonusLevels() {
  std::vector<int> out;
  for (const auto& row : Harness::DbRows("SELECT LEVELS FROM BonusPlay ORDER BY LEVELS"))
    if (int l = std::stoi(row[0]); PlayerBot::HasKitchen(S::RestaurantOfLevel(l))) out.push_back(l);
  return out;
}

// Each of the four runs boots its own harness. A failed boot leaves a default BotResult in its
// slot and the goal fields as they were.
LevelPlay PlayLevel(int level, bool bonus, uint64_t seed) {
  LevelPlay p;
  p.level = level;
  p.bonus = bonus;
  p.restaurant = S::RestaurantOfLevel(level);
  auto run = [&](BotSkill skill, bool upgrades) {
    BotLevel l(level);
    l.bonus = bonus;
    l.seed = seed;
    l.step = kBalanceStep;
    if (upgrades) l.ranks = AffordableRanks(level);
    // Taken before Boot and put back once the harness is gone, so that this run's step does not
    // reach whatever the process runs next.
    const float step = Time::fixedStep;
    auto h = PlayerBot::Boot(l);
    BotResult r;
    if (h) {
      p.goal = S::isFinish, p.customers = S::CUS_NUM, p.star1 = S::STAR1, p.star3 = S::STAR3;
      PlayerBot bot(*h, skill, seed);
      // A timed level gets its own length plus 120 seconds, so 180 becomes 300; a level without a
      // time stops at 600.
      r = bot.Play(S::TIME_LEVEL > 0 ? float(S::TIME_LEVEL) + 120 : 600);
    }
    h.reset();
    Time::fixedStep = step;
    return r;
  };
  p.careful = run(BotSkill::Careful(), false);
  p.carefulUp = run(BotSkill::Careful(), true);
  p.strong = run(BotSkill::Strong(), false);
  p.strongUp = run(BotSkill::Strong(), true);
  return p;
}

std::vector<std::string> LevelFaults(const LevelPlay& p) {
  std::vector<std::string> out;
  const std::string at = (p.bonus ? "bonus level " : "level ") + std::to_string(p.level) + ": ";
  if (!p.careful.won) out.push_back(at + "the careful player without upgrades does not win");
  // A bonus level sets one threshold only; three stars there are the older level's.
  if (!p.bonus && p.strongUp.stars < 3) out.push_back(at + "the strong player with the affordable upgrades misses three stars");
  // Three stars must take at least a third of the customers. With 20 customers, 6 served gives 18
  // < 20 and breaks the rule, while 7 gives 21 and keeps it. A negative count skips the run, and
  // the break leaves at most one such fault per level, from the first run in this order.
  for (const BotResult* r : {&p.careful, &p.carefulUp, &p.strong, &p.strongUp})
    if (!p.bonus && r->servedAtThreeStars >= 0 && r->servedAtThreeStars * 3 < p.customers) {
      out.push_back(at + "three stars after " + std::to_string(r->servedAtThreeStars) + " of " +
                    std::to_string(p.customers) + " customers");
      break;
    }
  return out;
}

std::vector<std::string> CurveFaults(const std::vector<LevelPlay>& plays) {
  std::vector<std::string> out;
  // The pointers refer into plays and keep its order, so the thirds mean start and end only if the
  // caller passes levels in ascending order.
  std::map<int, std::vector<const LevelPlay*>> byRestaurant;
  for (const LevelPlay& p : plays)
    if (!p.bonus) byRestaurant[p.restaurant].push_back(&p);
  // The margin of the band's first and last thirds: harder at the end, easier at the next start.
  auto third = [](const std::vector<const LevelPlay*>& v, bool first) {
    // Seven levels give thirds of two; fewer than three still give one, so the division below
    // never meets zero.
    const size_t n = std::max<size_t>(1, v.size() / 3);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += (first ? v[i] : v[v.size() - 1 - i])->Margin();
    return sum / double(n);
  };
  const std::vector<const LevelPlay*>* before = nullptr;
  for (auto& [r, v] : byRestaurant) {
    if (v.size() >= 6 && third(v, true) <= third(v, false))
      out.push_back("restaurant " + std::to_string(r) + ": the margin does not shrink over the band");
    if (before && before->size() >= 6 && v.size() >= 6 && third(v, true) <= third(*before, false))
      out.push_back("restaurant " + std::to_string(r) + ": the band does not start easier than the last one ended");
    before = &v;
  }
  return out;
}

namespace {
// Both corners are included and y may run either way, so a bar of height zero still draws one row.
// x0 must not exceed x1. Clipping to the bitmap lets callers pass shapes that reach over an edge.
void Rect(Bitmap& b, int x0, int y0, int x1, int y1, uint32_t c) {
  for (int y = std::max(0, std::min(y0, y1)); y <= std::min(b.h - 1, std::max(y0, y1)); ++y)
    for (int x = std::max(0, x0); x <= std::min(b.w - 1, x1); ++x) b.At(x, y) = c;
}
}  // namespace

bool WriteReport(const std::vector<LevelPlay>& plays, const std::string& folder, const std::string& name) {
  std::ostringstream md;
  md << "# Balance run\n\nEach level played by the careful and the strong player, without upgrades (0) and with "
        "the upgrades the balance model's steady buyer owns by then (U). Stars 0 = lost.\n\n"
        "| level | goal | customers | careful 0 | careful U | strong 0 | strong U | coins (careful 0) | lost "
        "customers | seconds | margin | three stars at | strong U reached | tips, combos (careful 0) | tips, combos "
        "(strong U) |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  std::vector<std::string> faults;
  char buf[64];
  for (const LevelPlay& p : plays) {
    std::snprintf(buf, sizeof buf, "%.2f", p.Margin());
    md << "| " << p.level << (p.bonus ? " (bonus)" : "") << " | " << p.goal << " | " << p.customers << " | "
       << p.careful.stars << " | " << p.carefulUp.stars << " | " << p.strong.stars << " | " << p.strongUp.stars
       << " | " << p.careful.coins << " | " << p.careful.lostCustomers << " | " << int(p.careful.seconds) << " | "
       << buf << " | " << p.star3 << " | " << p.strongUp.goalValue << " | " << p.careful.tips << ", " << p.careful.combos
       << " | " << p.strongUp.tips << ", " << p.strongUp.combos << " |\n";
    for (auto& f : LevelFaults(p)) faults.push_back(f);
  }
  for (auto& f : CurveFaults(plays)) faults.push_back(f);
  // Per restaurant: the hardest and easiest level by the careful player's margin.
  std::map<int, std::pair<const LevelPlay*, const LevelPlay*>> ends;
  for (const LevelPlay& p : plays) {
    // Skipping before the map access matters: a restaurant with bonus levels alone gets no entry,
    // so the loop that prints the pairs never meets a null pointer.
    if (p.bonus) continue;
    auto& [hard, easy] = ends[p.restaurant];
    if (!hard || p.Margin() < hard->Margin()) hard = &p;
    if (!easy || p.Margin() > easy->Margin()) easy = &p;
  }
  md << "\n## Hardest and easiest levels\n\n";
  for (auto& [r, e] : ends)
    md << "- restaurant " << r << ": hardest " << e.first->level << ", easiest " << e.second->level << "\n";
  md << "\n## Rules broken (" << faults.size() << ")\n\n";
  for (auto& f : faults) md << "- " << f << "\n";
  std::ofstream(folder + "/" + name + ".md") << md.str();

  // The plot: one band per restaurant; per level a bar of the careful player's stars (blue,
  // without upgrades) beside the strong player's (green, with), and the margin as an orange dot
  // (the grey line is no margin, the top of the band a margin of 2).
  std::map<int, std::vector<const LevelPlay*>> byR;
  for (const LevelPlay& p : plays) byR[p.restaurant].push_back(&p);
  const int bandH = 220, w = 1600;
  Bitmap img(w, bandH * std::max<int>(1, int(byR.size())), PixRGBA(255, 255, 255, 255));
  int row = 0;
  for (auto& [r, v] : byR) {
    const int top = row * bandH, base = top + bandH - 20;
    Rect(img, 0, top, w - 1, top + 1, PixRGBA(0, 0, 0, 255));
    const int zero = base - (bandH - 40) / 3;
    Rect(img, 0, zero, w - 1, zero, PixRGBA(160, 160, 160, 255));
    const int slot = std::max(4, (w - 20) / std::max<int>(1, int(v.size())));
    for (size_t i = 0; i < v.size(); ++i) {
      const int x = 10 + int(i) * slot;
      const int unit = (bandH - 40) / 3;
      Rect(img, x, base, x + slot / 3, base - v[i]->careful.stars * unit / 1, PixRGBA(60, 90, 200, 255));
      Rect(img, x + slot / 3 + 1, base, x + 2 * slot / 3, base - v[i]->strongUp.stars * unit, PixRGBA(40, 160, 60, 255));
      if (v[i]->bonus) Rect(img, x, base + 4, x + 2 * slot / 3, base + 10, PixRGBA(200, 40, 160, 255));
      const double m = std::clamp(v[i]->Margin(), -1.0, 2.0);
      // For top 0 and zero 140, a margin of 0.5 lifts the dot 32 pixels to y 108, 2 puts it at 10
      // and -1 at 205, just under the base of the bars. The clamp keeps it inside its band.
      const int y = zero - int(m * (zero - top - 10) / 2);
      Rect(img, x + slot / 3 - 3, y - 3, x + slot / 3 + 3, y + 3, PixRGBA(240, 140, 20, 255));
    }
    ++row;
  }
  return PngFile::Write(folder + "/" + name + ".png", img);
}

}  // namespace ze::test
