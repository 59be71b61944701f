/*
 * Builds the level tables of a SQLite database from two hand-written text files. Run reads and
 * checks both files into plan_ and bonus_, then WriteBand goes through the bands, working out star
 * thresholds from simulated earnings and inserting the rows of each level. WriteBonus comes last
 * because it reuses the order pools that WriteBand leaves in pools_. A failing step returns false
 * with its reason in error, and Run stops there. Rows inserted before a failure stay in the
 * database unless the caller has a transaction open around Run.
 */
#include "LevelGen.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ze {

namespace {

// Includes "\r" so that files with Windows line ends parse the same. Text made up only of blanks
// gives an empty string.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Lines without comments and blanks, with their line numbers.
std::vector<std::pair<int, std::string>> DataLines(const std::filesystem::path& file) {
  std::vector<std::pair<int, std::string>> out;
  std::ifstream in(file);
  std::string line;
  // n counts raw lines, skipped ones too, so the number in an error message matches what an editor
  // shows.
  for (int n = 1; std::getline(in, line); ++n) {
    // Cutting at '#' before trimming turns an indented comment into an empty line, which is then
    // dropped. Without a '#', find gives npos and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) out.emplace_back(n, line);
  }
  return out;
}

// "1*2,3,5*4" -> {1:2, 3:1, 5:4}
bool ParseBag(const std::string& text, std::map<int, int>& bag) {
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) {
    const auto star = item.find('*');
    try {
      const int order = std::stoi(item.substr(0, star));
      // With no star, the substr above has taken the whole item as the order and the count is 1.
      const int count = star == std::string::npos ? 1 : std::stoi(item.substr(star + 1));
      if (order < 1 || count < 1) return false;
      // Adds instead of assigning, so a repeated order accumulates: "1*2,1" gives {1:3}.
      bag[order] += count;
    } catch (...) {
      // std::stoi throws on text that is not a number or does not fit an int; both reject the
      // whole bag.
      return false;
    }
  }
  return !bag.empty();
}

std::string Where(const std::filesystem::path& file, int line) {
  return file.filename().string() + ":" + std::to_string(line) + ": ";
}

}  // namespace

bool LevelGen::ReadPlan(const std::filesystem::path& file, std::string& error) {
  for (auto& [n, text] : DataLines(file)) {
    std::istringstream in(text);
    PlanLine p;
    std::string bag;
    in >> p.level >> p.goal >> p.time >> p.customers >> p.patience >> p.menu.f1 >> p.menu.f2 >> p.menu.f3 >>
        p.delayMin >> p.delayMax >> bag;
    // The bag is read last with >>, so it must contain no spaces, and a line with too few fields
    // leaves the stream failed.
    if (!in || !ParseBag(bag, p.bag)) {
      error = Where(file, n) + "expected: level goal time customers patience f1 f2 f3 dmin dmax bag";
      return false;
    }
    if (p.goal < 1 || p.goal > 15 || p.customers < 1 || p.patience <= 0 || p.delayMin <= 0 ||
        p.delayMax < p.delayMin || plan_.count(p.level)) {
      error = Where(file, n) + "goal 1-15, customers and times positive, each level once";
      return false;
    }
    plan_[p.level] = p;
  }
  // Levels from 1 to the end of the last band must have no gap, since WriteBand fetches them with
  // plan_.at, which throws on a missing key.
  for (int level = 1; level <= balance::Bands().back().last; ++level)
    if (!plan_.count(level)) {
      error = file.filename().string() + ": level " + std::to_string(level) + " missing";
      return false;
    }
  return true;
}

// Needs ReadPlan to have run: a bonus line is accepted only for a level already in plan_, whose
// menu WriteBonus takes over.
bool LevelGen::ReadBonus(const std::filesystem::path& file, std::string& error) {
  for (auto& [n, text] : DataLines(file)) {
    std::istringstream in(text);
    BonusLine b;
    in >> b.level >> b.time >> b.customers >> b.patience >> b.goal >> b.rewardGem >> b.rewardCoin;
    if (!in || !plan_.count(b.level) || b.goal < 1 || b.goal > 15) {
      error = Where(file, n) + "expected: level time customers patience goal rewardGem rewardCoin";
      return false;
    }
    bonus_.push_back(b);
  }
  return true;
}

bool LevelGen::LoadUpgrades(const balance::Band& band, std::vector<balance::UpgradeRow>& rows,
                            std::string& error) {
  // A table name cannot be a bound parameter, so it is joined into the text. The column order here
  // must match the indexes read below.
  const std::string sql = std::string("SELECT IdProduct, Rank, Value, PriceCoin, UnlockLevel, PriceGem, Recommend FROM ") +
                          band.upgradeTable;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    balance::UpgradeRow r;
    r.product = sqlite3_column_int(st, 0);
    r.rank = sqlite3_column_int(st, 1);
    r.value = sqlite3_column_int(st, 2);
    r.priceCoin = sqlite3_column_int(st, 3);
    r.unlock = sqlite3_column_int(st, 4);
    r.priceGem = sqlite3_column_int(st, 5);
    r.recommend = sqlite3_column_int(st, 6);
    rows.push_back(r);
  }
  sqlite3_finalize(st);
  return true;
}

// Preparing the statement is enough to learn its column count, so it is never stepped. Returns 0
// if it cannot be prepared, for example when the table does not exist.
int LevelGen::ColumnCount(const std::string& table) {
  sqlite3_stmt* st = nullptr;
  const std::string sql = "SELECT * FROM " + table + " LIMIT 0";
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return 0;
  const int n = sqlite3_column_count(st);
  sqlite3_finalize(st);
  return n;
}

// The statement names no columns, so values must follow the table's column order and match its
// column count; otherwise SQLite refuses to prepare it.
bool LevelGen::Insert(const std::string& table, const std::vector<double>& values, std::string& error) {
  std::string sql = "INSERT INTO " + table + " VALUES (";
  for (size_t i = 0; i < values.size(); ++i) sql += i ? ",?" : "?";
  sql += ")";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    error = table + ": " + sqlite3_errmsg(db_);
    return false;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    // Whole numbers are bound as integers and the rest as reals: 12.0 goes in as 12, 2.5 stays
    // 2.5. Parameter indexes start at 1, hence the + 1.
    if (v == std::floor(v))
      sqlite3_bind_int64(st, static_cast<int>(i) + 1, static_cast<sqlite3_int64>(v));
    else
      sqlite3_bind_double(st, static_cast<int>(i) + 1, v);
  }
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  // The message is copied before the statement is finalized, while it still belongs to the failed
  // step.
  if (!ok) error = table + ": " + sqlite3_errmsg(db_);
  sqlite3_finalize(st);
  return ok;
}

bool LevelGen::WriteBand(const balance::Band& band, std::string& error) {
  std::vector<balance::UpgradeRow> rows;
  if (!LoadUpgrades(band, rows, error)) return false;
  // The plan is local to this call, so purchases and coins start afresh with each band.
  balance::UpgradePlan plan(rows);
  const int menuColumns = ColumnCount(band.menuTable);
  const balance::PriceOf rank1 = balance::PricesAt(rows, band.index, [](int) { return 1; });
  const balance::PriceOf planned = balance::PricesAt(rows, band.index, [&plan](int p) { return plan.Rank(p); });

  for (int level = band.first; level <= band.last; ++level) {
    const PlanLine& p = plan_.at(level);
    const std::string at = "level " + std::to_string(level) + ": ";
    // The cap keeps the prefix within the band's order list. The result also becomes numFood.
    const int prefix = std::min(balance::MakeablePrefix(band, p.menu), static_cast<int>(band.orders.size()));
    if (prefix < 2) {
      error = at + "orders 1 and 2 must be makeable with this menu";
      return false;
    }
    if (band.quotas)
      for (auto [order, count] : p.bag)
        if (order > band.quotaCount || !balance::OrderMakeable(band, order, p.menu)) {
          error = at + "order " + std::to_string(order) + " cannot be made or has no quota column";
          return false;
        }
    const int numFood = prefix;
    const std::vector<int> pool = balance::OrderPool(band, p.bag, numFood);
    // Kept for WriteBonus, which prices a bonus level with the same pool.
    pools_[level] = pool;

    // Purchases come before the estimates for this level, and its own coins are credited by Earn
    // only after them, so a level cannot pay for its own upgrades.
    plan.BuyBefore(level, band.index);
    const int64_t coins1 = balance::MinCoins(band, pool, p.customers, p.menu, rank1);
    // Runs from 0 at the first level of the band to 1 at the last: in a band from 11 to 20, level
    // 13 gives 2/9. A band of one level gives 0 and avoids dividing by zero.
    const double progress = band.last > band.first ? double(level - band.first) / (band.last - band.first) : 0;
    const bool dishes = balance::IsDishGoal(p.goal);
    const int64_t count = dishes ? balance::MinDishes(band, pool, p.customers) : p.customers;
    const double typical = dishes ? balance::MeanDishes(band, pool, p.customers)
                                  : balance::MeanPay(band, pool, p.customers, p.menu, planned, level, rules_);
    const double cheap = balance::MeanCheapCoins(band, pool, p.customers, p.menu, rank1);
    // Adds the least tip for every customer but one: with 10 customers, nine tips on top of
    // coins1.
    const int64_t least = coins1 + int64_t(p.customers - 1) * balance::kLeastTip;
    const balance::Stars s = balance::ThresholdsFor(p.goal, progress, count, cheap, least, typical, p.customers,
                                                    !band.quotas);
    if (!(s.s1 >= 1 && s.s1 < s.s2 && s.s2 <= s.s3)) {
      error = at + "too few customers or coins for three distinct thresholds";
      return false;
    }
    plan.Earn(coins1);

    if (!Insert("GamePlay1",
                {double(level), double(p.time), double(p.customers), double(s.s1), double(s.s2), double(s.s3),
                 p.patience, double(numFood), double(p.goal)},
                error) ||
        !Insert("Food1", {double(level), double(p.menu.f1), double(p.menu.f2), double(p.menu.f3)}, error) ||
        !Insert("TimeInitCus1", {double(level), double(band.index), p.delayMin, p.delayMax}, error))
      return false;
    std::vector<int> menu = balance::MenuRow(band, pool, p.menu, menuColumns);
    // The first column of the menu row holds the level, so it is overwritten before the insert.
    menu[0] = level;
    if (!Insert(band.menuTable, std::vector<double>(menu.begin(), menu.end()), error)) return false;
    if (!Insert("GamePlay", {double(level), 0, double(level == 1 ? 1 : 0)}, error)) return false;
  }
  return true;
}

bool LevelGen::WriteBonus(std::string& error) {
  for (const BonusLine& b : bonus_) {
    const balance::Band& band = balance::BandOfLevel(b.level);
    std::vector<balance::UpgradeRow> rows;
    if (!LoadUpgrades(band, rows, error)) return false;
    const PlanLine& p = plan_.at(b.level);
    // pools_.at throws if WriteBand has not handled this level, so all bands must be written
    // first.
    const int64_t coins1 = balance::MinCoins(band, pools_.at(b.level), b.customers, p.menu,
                                             balance::PricesAt(rows, band.index, [](int) { return 1; }));
    // A bonus level only sets STAR1; it asks for under half of what it pays.
    const int star = std::max(1, static_cast<int>(coins1 * 0.4));
    const int numFood = std::min(balance::MakeablePrefix(band, p.menu), static_cast<int>(band.orders.size()));
    if (!Insert("BonusPlay",
                {double(b.level), double(b.time), double(b.customers), b.patience, double(numFood), double(b.goal),
                 double(star), double(star), double(b.rewardGem), double(b.rewardCoin)},
                error))
      return false;
  }
  return true;
}

bool LevelGen::Run(const std::filesystem::path& dir, std::string& error) {
  if (!ReadPlan(dir / "levels.txt", error) || !ReadBonus(dir / "bonus.txt", error)) return false;
  // The level the Christmas guest comes from, as the game reads it at start-up.
  sqlite3_stmt* st = nullptr;
  // The step runs only if the prepare succeeded. If either fails, christmasFrom keeps its earlier
  // value. It must be set before WriteBand, which passes rules_ to MeanPay.
  if (sqlite3_prepare_v2(db_, "SELECT * FROM SingleParams WHERE Level = 1", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    rules_.christmasFrom = sqlite3_column_int(st, 14);
  // Finalizing a null statement does nothing, so this also holds after a failed prepare.
  sqlite3_finalize(st);
  for (const balance::Band& band : balance::Bands())
    if (!WriteBand(band, error)) return false;
  return WriteBonus(error);
}

}  // namespace ze
