/*
 * Sells the store products and credits each identified transaction at most once.
 * InitializePurchasing registers the store callbacks; BuyProductID marks what the player is
 * buying, and the delivery callback uses that mark to choose between paying at once through
 * addCoinGem and queueing through AddPromoCoinsGems. GrantPendingOnMap later empties the queue
 * into addCoinGem when the map's top bar exists. A saved ledger of transaction ids is what stops
 * double payment. Amounts, ids, prices and titles share one product index, so their orders must
 * agree. Each credit also raises the total spent, from which the customer class is derived.
 */
#include "game/economy/IAPControler.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameDatabase.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/IAPInfo.h"
#include "game/economy/IAPItem.h"
#include "game/economy/IAPPackAfter.h"
#include "game/economy/IAPStoreDialog.h"
#include "game/economy/UIStarterPack.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SettingControler.h"
#include "game/ui/SoundManager.h"
#include "platform/LocalStore.h"

namespace ze {

namespace {

using S = GameSetting;

// Transaction ids joined by commas, so an id must not contain a comma itself.
constexpr const char* kLedgerKey = "IAPCreditedTransactions";
// Entries of the form id|product joined by semicolons, with "-" as the id when the store gave
// none.
constexpr const char* kQueueKey = "IAPWaitingDeliveries";

// The pointers lead to the GameSetting fields instead of holding copies, so amounts loaded from
// the database later are picked up. A null coins or gems pointer means the product gives none of
// that currency.
struct ProductRow {
  int* coins;
  int* gems;
  float* money;  // nullptr: the sale starter pack's fixed 3
  const char* completedEvent;  // "" for none
};

// Index = product index; the amounts are read when the credit happens.
const std::array<ProductRow, IAPControler::kProducts>& Rows() {
  // The order is a contract with ProductIds: 0 to 2 are gems, 3 to 5 coins, 6 to 11 mixed packs,
  // 12 and 13 the starter packs. ProductTitle and addCoinGem branch on these ranges, so moving a
  // row changes names and credit paths too.
  static const std::array<ProductRow, IAPControler::kProducts> rows{{
      {nullptr, &S::iapGem1, &S::moneyPack1, "Click_to_buy_gem_pack1"},
      {nullptr, &S::iapGem2, &S::moneyPack2, "Click_to_buy_gem_pack2"},
      {nullptr, &S::iapGem3, &S::moneyPack3, "Click_to_buy_gem_pack3"},
      {&S::iapCoin1, nullptr, &S::moneyPack1, "Click_to_buy_coin_pack1"},
      {&S::iapCoin2, nullptr, &S::moneyPack2, "Click_to_buy_coin_pack2"},
      {&S::iapCoin3, nullptr, &S::moneyPack3, "Click_to_buy_coin_pack3"},
      {&S::iapCoinPack1, &S::iapGemPack1, &S::moneyPack4, "Click_to_buy_coin_pack4"},
      {&S::iapCoinPack2, &S::iapGemPack2, &S::moneyPack5, "Click_to_buy_coin_pack5"},
      {&S::iapCoinPack3, &S::iapGemPack3, &S::moneyPack6, "Click_to_buy_coin_pack6"},
      {&S::iapCoinPackGem1, &S::iapGemPackGem1, &S::moneyPack4, "Click_to_buy_gem_pack4"},
      {&S::iapCoinPackGem2, &S::iapGemPackGem2, &S::moneyPack5, "Click_to_buy_gem_pack5"},
      {&S::iapCoinPackGem3, &S::iapGemPackGem3, &S::moneyPack6, "Click_to_buy_gem_pack6"},
      {&S::iapCoinStarterPack, &S::iapGemStarterPack, &S::moneyStarterPack, ""},
      {&S::iapCoinStarterPack, &S::iapGemStarterPack, nullptr, ""},
  }};
  return rows;
}

// Empty pieces are dropped, so "a,,b," gives a and b, and an empty string gives an empty list.
std::vector<std::string> SplitList(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find(sep, start);
    if (end == std::string::npos) end = s.size();
    if (end > start) out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A delivery without an id leaves no trace here and cannot be recognised if it comes again. The
// change is not flushed here; addCoinGem calls Save right after.
void AddToLedger(const std::string& tx) {
  if (tx.empty()) return;
  std::string ledger = PlayerPrefs::GetString(kLedgerKey);
  PlayerPrefs::SetString(kLedgerKey, ledger.empty() ? tx : ledger + "," + tx);
}

// A comma goes in wherever the number of digits still to come is a multiple of three: for 12500
// that is before index 2, giving "12,500". The input must not be negative, since a minus sign
// would be counted as a digit; FormatPrice rules that out.
std::string Grouped(long long whole) {
  std::string digits = std::to_string(whole);
  std::string out;
  const int n = int(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[size_t(i)];
  }
  return out;
}

// The product's name in the player's language; the store's own title for others.
std::string ProductTitle(int index, const std::string& storeTitle) {
  static const char* const packKeys[] = {"StoreJuniorChef", "StoreMasterChef", "StoreSousChef",
                                         "StoreGemPack",    "StoreGemPack",    "StoreGemPack"};
  int coins = 0, gems = 0;
  // This also guards the array below: an unknown id arrives as index -1 and leaves with the
  // store's title.
  if (!IAPControler::Amounts(index, coins, gems)) return storeTitle;
  if (index < 3) return std::to_string(gems) + " " + LanguageManager::GetText("StoreGems");
  if (index < 6) return std::to_string(coins) + " " + LanguageManager::GetText("StoreCoins");
  // The first six indices have no pack name, so index 6 reads entry 0, and 9 to 11 share one gem
  // pack name.
  if (index < IAPControler::kStarterPack) return LanguageManager::GetText(packKeys[index - 6]);
  return LanguageManager::GetText("592");
}

// to_chars writes the shortest text that reads back as the same float, without trailing zeros and
// independent of the locale: 5.0 becomes "5".
std::string ShortestNumber(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

// The position in this array is the product index used everywhere else. The number in an id is not
// the amount paid: the "5gems" product credits iapGem1, which is 15 unless the database says
// otherwise.
const std::array<std::string, IAPControler::kProducts>& IAPControler::ProductIds() {
  static const std::array<std::string, kProducts> ids{
      "com.zestrel.game.5gems",          "com.zestrel.game.45gems",         "com.zestrel.game.100gems",
      "com.zestrel.game.2500coins",      "com.zestrel.game.4500coins",      "com.zestrel.game.10000coins",
      "com.zestrel.game.juniorchefpack", "com.zestrel.game.masterchefpack", "com.zestrel.game.souschefpack",
      "com.zestrel.game.gempack1",       "com.zestrel.game.gempack2",       "com.zestrel.game.gempack3",
      "com.zestrel.game.starterpack",    "com.zestrel.game.salestarterpack"};
  return ids;
}

int IAPControler::ProductIndex(std::string_view id) {
  for (int i = 0; i < kProducts; ++i)
    if (ProductIds()[size_t(i)] == id) return i;
  return -1;
}

// Loads the amounts on first use, so a caller need not wait for Start. On a bad index it returns
// false and leaves both outputs untouched.
bool IAPControler::Amounts(int index, int& coins, int& gems) {
  if (index < 0 || index >= kProducts) return false;
  if (!amountsLoaded) LoadStoreAmounts();
  const ProductRow& row = Rows()[size_t(index)];
  coins = row.coins ? *row.coins : 0;
  gems = row.gems ? *row.gems : 0;
  return true;
}

// An underscore stands for the dollar sign until ShownSymbol replaces it, so a symbol taken from
// here must pass through that before it is displayed. The right-to-left mark follows the Arabic
// symbols.
const std::map<std::string, std::string>& IAPControler::Currencies() {
  static const std::string rlm = "\u200F";
  static const std::map<std::string, std::string> table{
      {"AED", "د.إ." + rlm}, {"AFN", "؋ "}, {"ALL", "Lek"}, {"AMD", "դր."}, {"ARS", "_"},
      {"AUD", "_"}, {"AZN", "man."}, {"BAM", "KM"}, {"BDT", "৳"}, {"BGN", "лв."},
      {"BHD", "د.ب." + rlm + " "}, {"BND", "_"}, {"BOB", "_b"}, {"BRL", "R_"}, {"BYR", "р."},
      {"BZD", "BZ_"}, {"CAD", "_"}, {"CHF", "fr."}, {"CLP", "_"}, {"CNY", "¥"},
      {"COP", "_"}, {"CRC", "₡"}, {"CSD", "Din."}, {"CZK", "Kč"}, {"DKK", "kr."},
      {"DOP", "RD_"}, {"DZD", "DZD"}, {"EEK", "kr"}, {"EGP", "ج.م." + rlm + " "}, {"ETB", "ETB"},
      {"EUR", "€"}, {"GBP", "£"}, {"GEL", "Lari"}, {"GTQ", "Q"}, {"HKD", "HK_"},
      {"HNL", "L."}, {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"},
      {"INR", "रु"}, {"IQD", "د.ع." + rlm + " "}, {"IRR", "ريال "}, {"ISK", "kr."}, {"JMD", "J_"},
      {"JOD", "د.ا." + rlm + " "}, {"JPY", "¥"}, {"KES", "S"}, {"KGS", "сом"}, {"KHR", "៛"},
      {"KRW", "₩"}, {"KWD", "د.ك." + rlm + " "}, {"KZT", "Т"}, {"LAK", "₭"}, {"LBP", "ل.ل." + rlm + " "},
      {"LKR", "රු."}, {"LTL", "Lt"}, {"LVL", "Ls"}, {"LYD", "د.ل." + rlm + " "}, {"MAD", "د.م." + rlm + " "},
      {"MKD", "ден."}, {"MNT", "₮"}, {"MOP", "MOP"}, {"MVR", "ރ."}, {"MXN", "_"},
      {"MYR", "RM"}, {"NIO", "N"}, {"NOK", "kr"}, {"NPR", "रु"}, {"NZD", "_"},
      {"OMR", "ر.ع." + rlm + " "}, {"PAB", "B/."}, {"PEN", "S/."}, {"PHP", "PhP"}, {"PKR", "Rs"},
      {"PLN", "zł"}, {"PYG", "Gs"}, {"QAR", "ر.ق." + rlm + " "}, {"RON", "lei"}, {"RSD", "Din."},
      {"RUB", "р."}, {"RWF", "RWF"}, {"SAR", "ر.س." + rlm + " "}, {"SEK", "kr"}, {"SGD", "_"},
      {"SYP", "ل.س." + rlm + " "}, {"THB", "฿"}, {"TJS", "т.р."}, {"TMT", "m."}, {"TND", "د.ت." + rlm + " "},
      {"TRY", "TL"}, {"TTD", "TT_"}, {"TWD", "NT_"}, {"UAH", "₴"}, {"USD", "_"},
      {"UYU", "_U"}, {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"VND", "₫"}, {"XOF", "XOF"},
      {"YER", "ر.ي." + rlm + " "}, {"ZAR", "R"}, {"ZWL", "Z_"}};
  return table;
}

// A code that is not in the table is returned as its own symbol.
std::string IAPControler::GetCurrencySymbol(const std::string& isoCode) {
  auto it = Currencies().find(isoCode);
  return it == Currencies().end() ? isoCode : it->second;
}

// Every underscore is replaced, wherever it stands: "HK_" becomes "HK$" and "_U" becomes "$U".
std::string IAPControler::ShownSymbol(std::string symbol) {
  for (char& c : symbol)
    if (c == '_') c = '$';
  return symbol;
}

std::string IAPControler::FormatPrice(double price) {
  if (!std::isfinite(price) || price < 0) return "";
  // Rounding to whole cents comes before the split, so a carry reaches the units: 4.999 becomes
  // 500 cents and prints "5", while 1234.5 becomes 123450 cents and prints "1,234.50".
  const long long cents = std::llround(price * 100);
  if (cents % 100 == 0) return Grouped(cents / 100);
  char frac[4];
  std::snprintf(frac, sizeof frac, "%02lld", cents % 100);
  return Grouped(cents / 100) + "." + frac;
}

// The defaults are written first, so a database that cannot be opened or has no Level 1 row still
// leaves usable amounts. The money values have no defaults here; they are set only from the Level
// 2 row.
void IAPControler::LoadStoreAmounts() {
  S::iapCoin1 = 1500, S::iapCoin2 = 4000, S::iapCoin3 = 8000;
  S::iapGem1 = 15, S::iapGem2 = 45, S::iapGem3 = 100;
  S::iapCoinPack1 = 20000, S::iapGemPack1 = 100, S::iapCoinPack2 = 30000, S::iapGemPack2 = 150;
  S::iapCoinPack3 = 50000, S::iapGemPack3 = 250;
  S::iapCoinPackGem1 = 10000, S::iapGemPackGem1 = 200, S::iapCoinPackGem2 = 15000, S::iapGemPackGem2 = 300;
  S::iapCoinPackGem3 = 25000, S::iapGemPackGem3 = 500;
  S::iapCoinStarterPack = 10000, S::iapGemStarterPack = 25;
  // Set before the connection is tried, so a failed connection does not make Amounts try again on
  // each call.
  amountsLoaded = true;
  DbConnection c;
  if (!GameDatabase::Connect(c)) return;
  c.Query("select * from IAP where Level=1", {}, [](const DbRow& r) {
    // The array follows the column order, with entry i read from column i + 1. The starter pack
    // sits in columns 13 and 14, ahead of the gem packs in 15 to 20, so the order must not be
    // tidied.
    int* fields[] = {&S::iapCoin1,           &S::iapCoin2,          &S::iapCoin3,          &S::iapGem1,
                     &S::iapGem2,            &S::iapGem3,           &S::iapCoinPack1,      &S::iapGemPack1,
                     &S::iapCoinPack2,       &S::iapGemPack2,       &S::iapCoinPack3,      &S::iapGemPack3,
                     &S::iapCoinStarterPack, &S::iapGemStarterPack, &S::iapCoinPackGem1,   &S::iapGemPackGem1,
                     &S::iapCoinPackGem2,    &S::iapGemPackGem2,    &S::iapCoinPackGem3,   &S::iapGemPackGem3};
    for (int i = 0; i < 20; ++i) *fields[i] = r.Int(i + 1);
  });
  c.Query("select * from IAP where Level=2", {}, [](const DbRow& r) {
    // The Level 2 row holds prices in the columns where Level 1 holds coin amounts: 7, 9, 11 and
    // 13 belong to the three coin packs and the starter pack. They are read as whole numbers.
    S::moneyPack1 = float(r.Int(1)), S::moneyPack2 = float(r.Int(2)), S::moneyPack3 = float(r.Int(3));
    S::moneyPack4 = float(r.Int(7)), S::moneyPack5 = float(r.Int(9)), S::moneyPack6 = float(r.Int(11));
    S::moneyStarterPack = float(r.Int(13));
  });
}

// Whole entries are compared, not substrings, so "12" is not found in a ledger holding "123". An
// empty id counts as not credited.
bool IAPControler::WasCredited(std::string_view transactionId) {
  if (transactionId.empty()) return false;
  for (const std::string& t : SplitList(PlayerPrefs::GetString(kLedgerKey), ','))
    if (t == transactionId) return true;
  return false;
}

// "T1|x;-|y" gives the pairs (T1, x) and (-, y); the dash is passed on as it is, and
// GrantPendingOnMap turns it back into an empty id. Entries without a bar are skipped.
std::vector<std::pair<std::string, std::string>> IAPControler::WaitingDeliveries() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& e : SplitList(PlayerPrefs::GetString(kQueueKey), ';')) {
    size_t bar = e.find('|');
    if (bar != std::string::npos) out.emplace_back(e.substr(0, bar), e.substr(bar + 1));
  }
  return out;
}

// ---- Lifecycle ----

void IAPControler::Awake() {
  // The first controller survives scene changes, so a scene that brings its own copy has that copy
  // destroy itself.
  if (IAPControler* other = instance.get(); other && other != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  GameObject::DontDestroyOnLoad(gameObject());
}

void IAPControler::Start() {
  // A duplicate that Awake has marked for destruction must not reload amounts or open the store.
  if (instance.get() != this) return;
  LoadStoreAmounts();
  InitializePurchasing();
}

void IAPControler::OnDestroy() {
  // Only the registered controller resets the store; a dying duplicate would otherwise cut the
  // connection of the one in use.
  if (instance.get() == this) LocalStore::Reset();
}

void IAPControler::OnApplicationPause(bool paused) {
  if (paused) InitializePurchasing();
}

// ---- Store connection ----

void IAPControler::InitializePurchasing() {
  // Makes repeated calls harmless, so BuyProductID and RestorePurchases can simply call this
  // again. Both outcomes below clear connecting_, which lets a failed attempt be retried.
  if (LocalStore::IsInitialized() || connecting_) return;
  connecting_ = true;
  Ref<IAPControler> self(this);
  LocalStore::Listener l;
  l.initialized = [self] {
    if (IAPControler* me = self.get()) {
      me->connecting_ = false;
      isIAPClicked = false;
      me->BuildPriceList();
    }
  };
  l.initializeFailed = [self](const std::string& reason) {
    Log::Warning("store initialisation failed: " + reason);
    if (IAPControler* me = self.get()) me->connecting_ = false;
  };
  l.processPurchase = [self](const LocalStore::Delivery& d) {
    IAPControler* me = self.get();
    // With the controller gone nothing can be credited, so the delivery must not be answered as
    // complete.
    if (!me) return LocalStore::Answer::Pending;
    Log::Info("Purchase OK: " + d.productId);
    // A product outside the table has no amounts to pay, so it is only acknowledged.
    if (ProductIndex(d.productId) < 0) return LocalStore::Answer::Complete;
    if (WasCredited(d.transactionId)) {
      // Already paid out; the store only needs its answer.
      if (d.productId == me->buyingProduct_ && isIAPClicked) {
        isIAPClicked = false;
        if (IAPInfo* p = me->buyPanel_.get()) p->HideLoading();
      }
      return LocalStore::Answer::Complete;
    }
    // Three ways to pay: a restored product is credited directly, the product the player is
    // waiting for is credited and its loading sign removed, and a delivery nobody asked for just
    // now goes to the queue.
    if (d.restored) {
      me->addCoinGem(d.productId, d.transactionId);
    } else if (isIAPClicked && d.productId == me->buyingProduct_) {
      isIAPClicked = false;
      me->buyingProduct_.clear();
      if (IAPInfo* p = me->buyPanel_.get()) p->HideLoading();
      Log::Info("IAP VALID PURCHASE");
      me->addCoinGem(d.productId, d.transactionId);
    } else {
      Log::Info("IAP PROMOCODE UNPROTECTED");
      me->AddPromoCoinsGems(d.productId, d.transactionId);
    }
    return LocalStore::Answer::Complete;
  };
  l.purchaseFailed = [self](const std::string& productId, const std::string& reason) {
    if (IAPControler* me = self.get()) me->OnPurchaseFailed(productId, reason);
  };
  // Clearing the mark decides what happens later: when the deferred purchase is finally delivered
  // it no longer matches a click, so it goes through the queue, unless the player is buying that
  // product again by then.
  l.purchaseDeferred = [self](const std::string&) {
    if (IAPControler* me = self.get()) {
      isIAPClicked = false;
      me->buyingProduct_.clear();
      me->FailToPanel("StorePending", true);
    }
  };
  l.restoreFinished = [](bool ok, int delivered) {
    // A failed restore is reported before the count is looked at; a successful one with nothing
    // delivered gets its own text.
    IAPStoreDialog::ShowNotice(!ok ? "StoreNotConnected" : delivered > 0 ? "StoreRestored" : "StoreNothingToRestore");
  };
  l.showDialog = [](const LocalStore::Product& p) {
    IAPStoreDialog::Show({ProductTitle(ProductIndex(p.id), p.title), IAPStoreDialog::PriceText(p.currency, p.price)});
  };
  std::string catalogue = Resources::LoadText("Raw/LocalStore").value_or("");
  LocalStore::Initialize(std::move(l), catalogue);
}

// Fourteen fixed slots: an unavailable product leaves its slot empty.
void IAPControler::BuildPriceList() {
  if (!LocalStore::IsInitialized()) return;
  S::localPriceArray.assign(kProducts, "");
  for (int i = 0; i < kProducts; ++i) {
    const LocalStore::Product* p = LocalStore::FindProduct(ProductIds()[size_t(i)]);
    if (!p || !p->available) continue;
    // Overwritten for each available product, so the field ends up with the symbol of the last
    // one, its underscore still in place.
    S::IAP_Currency = GetCurrencySymbol(p->currency);
    char plain[32];
    std::snprintf(plain, sizeof plain, "%.2f", p->price);
    // The starter pack prices are kept as plain numbers such as "4.99", without symbol or
    // grouping, beside the formatted text in the array.
    if (i == kStarterPack) S::priceStaterPack = plain;
    if (i == kSaleStarterPack) S::priceOfferStaterPack = plain;
    S::localPriceArray[size_t(i)] = ShownSymbol(S::IAP_Currency) + FormatPrice(p->price);
  }
  // Stops at the shorter of the two lists, and a label whose product has no price keeps the text
  // it had.
  for (size_t i = 0; i < arrayPriceText.size() && i < S::localPriceArray.size(); ++i)
    if (Text* t = arrayPriceText[i].get(); t && !S::localPriceArray[i].empty()) t->text = S::localPriceArray[i];
}

void IAPControler::OnInitializedAgain() {
  isIAPClicked = false;
  BuildPriceList();
}

// ---- Buying ----

void IAPControler::BuyProductID(const std::string& productId, IAPInfo* panel) {
  // Remembered before the checks, because FailToPanel reports to this panel.
  buyPanel_ = panel;
  const int index = ProductIndex(productId);
  // Both starter packs share one ownership key, so owning either blocks the other. This return
  // shows the player nothing.
  if ((index == kStarterPack || index == kSaleStarterPack) && PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) {
    Log::Info("BuyProductID: the starter pack is owned");
    return;
  }
  if (!LocalStore::IsInitialized()) {
    Log::Info("BuyProductID FAIL. Not initialized.");
    FailToPanel("StoreNotConnected", false);
    // Only the connection is started; the purchase is not resumed afterwards, so the player has to
    // press again.
    InitializePurchasing();
    return;
  }
  const LocalStore::Product* p = LocalStore::FindProduct(productId);
  if (index < 0 || !p || !p->available) {
    Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    FailToPanel("StoreUnavailable", false);
    return;
  }
  // Both marks are set before the store is asked, because the delivery is matched against them.
  // Set afterwards, a delivery arriving inside the call would be taken for an unrequested one and
  // queued.
  isIAPClicked = true;
  buyingProduct_ = productId;
  if (panel) panel->ShowLoading();
  LocalStore::Purchase(productId);
}

void IAPControler::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  Log::Info("purchase of " + productId + " failed: " + reason);
  isIAPClicked = false;
  buyingProduct_.clear();
  // Cancelling is matched as a part of the reason, the others below as the whole text. Cancelled
  // and pending purchases are shown as quiet notices, the rest as errors.
  if (reason.find("UserCancelled") != std::string::npos) {
    const int i = ProductIndex(productId);
    const LocalStore::Product* p = LocalStore::FindProduct(productId);
    GameSetting::LogEvent("Purchase Canceled", p ? float(p->price) : 0.0f);
    (void)i;
    return FailToPanel("StoreCancelled", true);
  }
  if (reason == "PaymentDeclined") return FailToPanel("StoreDeclined", false);
  if (reason == "ExistingPurchasePending") return FailToPanel("StorePending", true);
  if (reason == "PurchasingUnavailable") return FailToPanel("StoreNotConnected", false);
  FailToPanel("StoreUnavailable", false);
}

// The quiet flag matters only while the buying panel exists; without it both kinds end in the same
// dialog notice.
void IAPControler::FailToPanel(const std::string& textId, bool quiet) {
  IAPInfo* panel = buyPanel_.get();
  if (panel) panel->HideLoading();
  if (quiet) {
    if (panel) panel->ShowNotice(textId);
    else IAPStoreDialog::ShowNotice(textId);
  } else {
    if (panel) panel->ShowError(textId);
    else IAPStoreDialog::ShowNotice(textId);
  }
}

// ---- Credit ----

bool IAPControler::addCoinGem(const std::string& productId, const std::string& transactionId) {
  // Tested here as well as in the delivery callback, because GrantPendingOnMap calls in directly
  // and an id may have been credited since it was queued.
  if (WasCredited(transactionId)) return false;
  if (!amountsLoaded) LoadStoreAmounts();
  SoundManager* sound = SoundManager::instance();
  if (sound) sound->Sound_CollectGem();
  const int index = ProductIndex(productId);
  if (index < 0) return false;
  const ProductRow& row = Rows()[size_t(index)];
  int coins = 0, gems = 0;
  Amounts(index, coins, gems);
  // The sale starter pack has no money field and counts as 3 towards the total spent.
  const float money = row.money ? *row.money : 3.0f;
  if (index < kStarterPack) {
    if (coins > 0) GameData::AddCoins(coins, true);
    if (gems > 0) GameData::AddGems(gems, true);
    // The id is recorded and saved straight after the credit, before effects and logging, so a
    // repeated delivery is turned away even after a restart.
    AddToLedger(transactionId);
    PlayerPrefs::Save();
    if (sound) sound->Sound_BuyIAP();
    IAPItem::FlyIconReward(coins, gems);
    SetMoney(money);
    if (coins > 0) S::LogEvent("Coin_Purchases", float(coins));
    if (gems > 0) S::LogEvent("Gem_Purchases", float(gems));
    const bool basic = IAPPackAfter::intance.get() != nullptr;
    // Joins the row's event with a suffix, for example "Click_to_buy_gem_pack1_completed", or
    // "_basic_completed" while an IAPPackAfter exists.
    S::LogEvent(std::string(row.completedEvent) + (basic ? "_basic_completed" : "_completed"), 1);
  } else {
    if (SettingControler* settings = SettingControler::intance.get())
      if (GameObject* restore = settings->btnRestore.get()) restore->SetActive(false);
    // Paid for, so credited even when the save already says owned.
    GameData::GrantStarterPack(coins, gems);
    AddToLedger(transactionId);
    PlayerPrefs::Save();
    if (UIStarterPack* sp = UIStarterPack::Instance.get())
      sp->OnPlayEffect(coins, gems);
    else
      IAPItem::FlyIconReward(coins, gems);
    SetMoney(money);
    if (sound) sound->Sound_BuyIAP();
    S::isShowAdsOrSpOnMap = false;
    S::LogEvent("Coin_Purchases", float(coins));
    S::LogEvent("Gem_Purchases", float(gems));
  }
  IAPInfo::isBuyIAP = true;
  PlayerPrefs::SetInt("keyBuyedIAP", 1);
  PlayerPrefs::SetInt("buyAnyThing", 1);
  // A second save is needed because the spending total and the two purchase flags were written
  // after the first.
  PlayerPrefs::Save();
  S::isIap = false;
  return true;
}

void IAPControler::AddPromoCoinsGems(const std::string& productId, const std::string& transactionId) {
  bool queued = false;
  // The store may repeat a delivery before the queue is paid out, so an id already waiting is not
  // added twice. Deliveries without an id cannot be told apart and are each queued.
  for (const auto& [tx, product] : WaitingDeliveries())
    if (!transactionId.empty() && tx == transactionId) queued = true;
  if (!queued) {
    std::string q = PlayerPrefs::GetString(kQueueKey);
    const std::string entry = (transactionId.empty() ? "-" : transactionId) + "|" + productId;
    PlayerPrefs::SetString(kQueueKey, q.empty() ? entry : q + ";" + entry);
    // Saved at once, since the delivery callback answers Complete after this returns and the queue
    // is then this code's record of the debt.
    PlayerPrefs::Save();
  }
  // In this scene the queue can be paid out immediately; elsewhere the entry stays saved until
  // GrantPendingOnMap is called.
  if (SceneManager::GetActiveScene().buildIndex == 2) GrantPendingOnMap();
}

void IAPControler::GrantPendingOnMap() {
  IAPControler* me = instance.get();
  TopBarMap* bar = TopBarMap::instance.get();
  // Without the top bar the queue is left untouched for a later call.
  if (!me || !bar) return;
  // The entries are copied out before the key is deleted below; reading them afterwards would find
  // nothing to pay.
  auto waiting = WaitingDeliveries();
  if (waiting.empty()) return;
  bar->ShowGemPopup();
  TopBarMap::isUpdateTopBar = false;
  PlayerPrefs::DeleteKey(kQueueKey);
  for (const auto& [tx, product] : waiting) me->addCoinGem(product, tx == "-" ? "" : tx);
  PlayerPrefs::Save();
}

// ---- Money and customer class ----

void IAPControler::SetMoney(float money) {
  PlayerPrefs::SetFloat("Money", PlayerPrefs::GetFloat("Money", 0) + money);
  // The class is worked out from the total just stored, so it must come after the write.
  GetTypeCustomer();
}

// The class depends on the total spent: below 1, from 1 to below 32, and 32 or more. A first
// purchase of 3 stores "Resahcrup 3"; another 30 brings the total to 33 and stores "Nrocinu 33".
void IAPControler::GetTypeCustomer() {
  const float m = PlayerPrefs::GetFloat("Money", 0);
  if (m < 1) {
    PlayerPrefs::SetString("TypeCustomer", "Eerf");
  } else if (m < 32) {
    PlayerPrefs::SetString("TypeCustomer", "Resahcrup " + ShortestNumber(m));
    // The event is logged once per save, and only in the middle class; a total that jumps straight
    // to 32 or more does not log it.
    if (!PlayerPrefs::HasKey("LogTypeUser")) {
      PlayerPrefs::SetInt("LogTypeUser", 1);
      S::LogEvent("Resahcrup", 1);
    }
  } else {
    PlayerPrefs::SetString("TypeCustomer", "Nrocinu " + ShortestNumber(m));
  }
}

void IAPControler::RestorePurchases() {
  if (!LocalStore::IsInitialized()) {
    IAPStoreDialog::ShowNotice("StoreNotConnected");
    InitializePurchasing();
    return;
  }
  // Results come back through the callbacks: each product as a delivery marked restored, which the
  // ledger check can still turn away, then restoreFinished with the count.
  LocalStore::Restore();
}

}  // namespace ze
