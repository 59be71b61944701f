/*
 * Runs the test store as one in-memory session backed by an account file. A purchase goes from
 * Purchase through the game's dialog and AnswerDialog into a saved transaction, which Deliver then
 * hands to the listener. What the listener hears goes through Post, which queues it and drops it
 * if Initialize or Reset has begun a newer session in between. Initialize has to succeed first:
 * until then purchases fail, restores report failure and unsolicited deliveries are ignored.
 */
#include "platform/LocalStore.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sys/Log.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/sys/Paths.h"

namespace ze {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Open waits for the game to answer Complete or confirm. Deferred waits for payment and becomes
// Open at the next Initialize. Done is closed, but Restore can still send it again.
enum class TxState { Open, Deferred, Done };

struct Transaction {
  std::string id, product;
  TxState state = TxState::Open;
};

struct Session {
  LocalStore::Listener listener;
  std::vector<LocalStore::Product> products;
  std::vector<Transaction> transactions;
  // Saved with the account, so numbering goes on after a restart: "LT-7" is followed by "LT-8".
  long long nextId = 1;
  bool initialized = false;
  std::string dialogProduct;  // the purchase waiting for the dialog's answer
  std::string accountDir;
  std::string initFailure;
  bool deferred = false;
  bool dropNextAnswer = false;
  unsigned generation = 0;  // callbacks of an earlier session are dropped
};

Session& S() {
  static Session s;
  return s;
}

const char* StateName(TxState s) { return s == TxState::Open ? "open" : s == TxState::Deferred ? "deferred" : "done"; }

std::string AccountFile() { return Paths::Join(LocalStore::AccountDir(), "account.json"); }

// The list and the counter are reset first, so a missing or unparsable file gives an empty account
// whose ids start at "LT-1".
void LoadAccount() {
  Session& s = S();
  s.transactions.clear();
  s.nextId = 1;
  std::ifstream in(AccountFile());
  if (!in) return;
  // The last argument turns parse exceptions off; a syntax error comes back as a discarded value,
  // tested below.
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("local store: unreadable account file " + AccountFile());
    return;
  }
  s.nextId = j.value("next", 1LL);
  if (j.contains("transactions") && j["transactions"].is_array())
    for (const json& t : j["transactions"]) {
      if (!t.is_object()) continue;
      Transaction tx{t.value("id", ""), t.value("product", ""), TxState::Open};
      const std::string st = t.value("state", "open");
      // An unknown state text counts as Open, so the purchase is delivered again rather than
      // dropped.
      tx.state = st == "done" ? TxState::Done : st == "deferred" ? TxState::Deferred : TxState::Open;
      if (!tx.id.empty() && !tx.product.empty()) s.transactions.push_back(std::move(tx));
    }
}

// Written beside and renamed over the old file, so a crash leaves one whole account.
void SaveAccount() {
  Session& s = S();
  json j;
  j["next"] = s.nextId;
  j["transactions"] = json::array();
  for (const Transaction& t : s.transactions)
    j["transactions"].push_back({{"id", t.id}, {"product", t.product}, {"state", StateName(t.state)}});
  std::error_code ec;
  fs::create_directories(LocalStore::AccountDir(), ec);
  const std::string file = AccountFile(), tmp = file + ".tmp";
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream out(tmp, std::ios::trunc);
    out << j.dump(1);
    if (!out) {
      Log::Error("local store: cannot write " + tmp);
      return;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) Log::Error("local store: cannot replace " + file + ": " + ec.message());
}

// The pointer leads into the transactions vector, so it does not outlive a new transaction,
// LoadAccount or Reset.
Transaction* FindTx(std::string_view id) {
  for (Transaction& t : S().transactions)
    if (t.id == id) return &t;
  return nullptr;
}

// Work for the listener, run at the next dispatch unless the session was reset meanwhile.
void Post(std::function<void(LocalStore::Listener&)> fn) {
  const unsigned gen = S().generation;
  MainThreadDispatcher::Post([gen, fn = std::move(fn)] {
    if (S().generation == gen) fn(S().listener);
  });
}

// Captures the id and not a pointer, because the list may change before the dispatch. The state is
// not checked, which lets Restore and DeliverAgain send a Done transaction.
void Deliver(const std::string& txId, bool restored) {
  Post([txId, restored](LocalStore::Listener& l) {
    Transaction* t = FindTx(txId);
    if (!t || !l.processPurchase) return;
    LocalStore::Delivery d{t->product, t->id, restored};
    const LocalStore::Answer a = l.processPurchase(d);
    // The game has already handled the delivery here. Skipping the state change leaves an Open
    // transaction open, so the next Initialize sends it again. The flag covers one answer.
    if (S().dropNextAnswer) {
      S().dropNextAnswer = false;
      return;
    }
    if (a == LocalStore::Answer::Complete) {
      // Looked up again because processPurchase may have called back into the store and grown the
      // list, which can move its elements. The state test avoids a second save if the game has
      // already confirmed it.
      if ((t = FindTx(txId)) && t->state != TxState::Done) {
        t->state = TxState::Done;
        SaveAccount();
      }
    }
  });
}

void Fail(const std::string& productId, const std::string& reason) {
  Post([productId, reason](LocalStore::Listener& l) {
    if (l.purchaseFailed) l.purchaseFailed(productId, reason);
  });
}

// Saves before the caller queues a delivery, so a purchase interrupted before its credit is found
// as Open at the next start. With nextId at 5 it returns "LT-5" and stores 6.
std::string NewTransaction(const std::string& productId, TxState state) {
  Session& s = S();
  std::string id = "LT-" + std::to_string(s.nextId++);
  s.transactions.push_back({id, productId, state});
  SaveAccount();
  return id;
}

// One entry without a text id rejects the whole catalogue, and out may then be partly filled, so
// the caller clears it. Other absent fields get defaults: {"id": "gems"} becomes an available
// consumable in USD at price 0, titled "gems".
bool ParseCatalogue(const std::string& text, std::vector<LocalStore::Product>& out) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("products") || !j["products"].is_array()) return false;
  out.clear();
  for (const json& p : j["products"]) {
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) return false;
    LocalStore::Product prod;
    prod.id = p["id"].get<std::string>();
    prod.kind = p.value("type", "consumable") == "onetime" ? LocalStore::Kind::OneTime : LocalStore::Kind::Consumable;
    prod.currency = p.value("currency", "USD");
    prod.price = p.contains("price") && p["price"].is_number() ? p["price"].get<double>() : 0;
    prod.title = p.value("title", prod.id);
    prod.available = p.value("available", true);
    out.push_back(std::move(prod));
  }
  return true;
}

}  // namespace

void LocalStore::Initialize(Listener listener, const std::string& catalogueJson) {
  Session& s = S();
  // Raised before anything is posted, so callbacks queued for the previous listener are dropped
  // while those posted below match.
  ++s.generation;
  s.listener = std::move(listener);
  s.initialized = false;
  s.dialogProduct.clear();
  if (!s.initFailure.empty()) {
    const std::string reason = s.initFailure;
    Post([reason](Listener& l) {
      if (l.initializeFailed) l.initializeFailed(reason);
    });
    return;
  }
  if (!ParseCatalogue(catalogueJson, s.products)) {
    s.products.clear();
    Post([](Listener& l) {
      if (l.initializeFailed) l.initializeFailed("NoProductsAvailable");
    });
    return;
  }
  LoadAccount();
  // Payments that waited for approval have cleared by the next start.
  bool changed = false;
  for (Transaction& t : s.transactions)
    if (t.state == TxState::Deferred) t.state = TxState::Open, changed = true;
  if (changed) SaveAccount();
  s.initialized = true;
  Post([](Listener& l) {
    if (l.initialized) l.initialized();
  });
  // Posted after the initialized callback, in account order. Done transactions are not sent here;
  // Restore covers the one-time ones.
  for (const Transaction& t : s.transactions)
    if (t.state == TxState::Open) Deliver(t.id, false);
}

bool LocalStore::IsInitialized() { return S().initialized; }
const std::vector<LocalStore::Product>& LocalStore::Products() { return S().products; }

const LocalStore::Product* LocalStore::FindProduct(std::string_view id) {
  for (const Product& p : S().products)
    if (p.id == id) return &p;
  return nullptr;
}

// An Open one-time purchase already counts as owned, which keeps it from being bought twice before
// the game closes it. Deferred ones, consumables and products outside the current catalogue do not
// count.
bool LocalStore::Owns(std::string_view productId) {
  const Product* p = FindProduct(productId);
  if (!p || p->kind != Kind::OneTime) return false;
  for (const Transaction& t : S().transactions)
    if (t.product == productId && t.state != TxState::Deferred) return true;
  return false;
}

// The order of the checks picks the reason: an owned product requested while another dialog is
// pending fails with "ExistingPurchasePending", not "DuplicateTransaction".
void LocalStore::Purchase(std::string_view productId) {
  Session& s = S();
  const std::string id(productId);
  if (!s.initialized) return Fail(id, "PurchasingUnavailable");
  const Product* p = FindProduct(id);
  if (!p || !p->available) return Fail(id, "ProductUnavailable");
  if (!s.dialogProduct.empty()) return Fail(id, "ExistingPurchasePending");
  if (Owns(id)) return Fail(id, "DuplicateTransaction");
  // Set now and not when the dialog appears, so a second Purchase before the next dispatch is
  // refused.
  s.dialogProduct = id;
  const Product copy = *p;
  Post([copy](Listener& l) {
    if (l.showDialog) l.showDialog(copy);
  });
}

bool LocalStore::DialogOpen() { return !S().dialogProduct.empty(); }

void LocalStore::AnswerDialog(Choice choice) {
  Session& s = S();
  if (s.dialogProduct.empty()) return;
  const std::string id = s.dialogProduct;
  // Cleared ahead of the switch, so the early returns for Cancel and Decline also free the store
  // for another purchase.
  s.dialogProduct.clear();
  switch (choice) {
    case Choice::Cancel:
      return Fail(id, "UserCancelled");
    case Choice::Decline:
      return Fail(id, "PaymentDeclined");
    case Choice::Buy:
      break;
  }
  if (s.deferred) {
    NewTransaction(id, TxState::Deferred);
    Post([id](Listener& l) {
      if (l.purchaseDeferred) l.purchaseDeferred(id);
    });
    return;
  }
  Deliver(NewTransaction(id, TxState::Open), false);
}

void LocalStore::Restore() {
  Session& s = S();
  if (!s.initialized) {
    Post([](Listener& l) {
      if (l.restoreFinished) l.restoreFinished(false, 0);
    });
    return;
  }
  int n = 0;
  // n counts queued deliveries, not accepted ones. An account with one Done and one Open one-time
  // product plus a consumable reports 2.
  for (const Transaction& t : s.transactions) {
    const Product* p = FindProduct(t.product);
    if (p && p->kind == Kind::OneTime && t.state != TxState::Deferred) Deliver(t.id, true), ++n;
  }
  Post([n](Listener& l) {
    if (l.restoreFinished) l.restoreFinished(true, n);
  });
}

// Closes a transaction that the game answered with Pending. Unknown, Deferred and Done ids are
// ignored, so a repeated call changes nothing.
void LocalStore::ConfirmPendingPurchase(std::string_view transactionId) {
  if (Transaction* t = FindTx(transactionId); t && t->state == TxState::Open) {
    t->state = TxState::Done;
    SaveAccount();
  }
}

void LocalStore::SetAccountDir(const std::string& dir) { S().accountDir = dir; }

std::string LocalStore::AccountDir() {
  if (!S().accountDir.empty()) return S().accountDir;
  // Trailing slashes have to go before the suffix is added: "/data/game/" gives
  // "/data/game-store", whereas "/data/game/-store" would lie inside the data folder.
  std::string data = Paths::DataDir();
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return data + "-store";
}

void LocalStore::SetInitializationFailure(const std::string& reason) { S().initFailure = reason; }
void LocalStore::SetPaymentsDeferred(bool deferred) { S().deferred = deferred; }

// Skips the dialog as well as the availability and ownership checks; the product only has to be in
// the catalogue.
void LocalStore::DeliverUnsolicited(std::string_view productId) {
  if (!S().initialized || !FindProduct(productId)) return;
  Deliver(NewTransaction(std::string(productId), TxState::Open), false);
}

void LocalStore::DeliverAgain(std::string_view transactionId) {
  if (FindTx(transactionId)) Deliver(std::string(transactionId), false);
}

void LocalStore::DropNextAnswer() { S().dropNextAnswer = true; }

std::vector<LocalStore::Delivery> LocalStore::OpenTransactions() {
  std::vector<Delivery> out;
  for (const Transaction& t : S().transactions)
    if (t.state == TxState::Open) out.push_back({t.product, t.id, false});
  return out;
}

void LocalStore::Reset() {
  Session& s = S();
  // Counted on from the old session. If it restarted at 0, a first session numbered 1 and the next
  // Initialize, again 1, would match, and stale callbacks would reach the new listener.
  const unsigned gen = s.generation + 1;
  Session fresh;
  fresh.generation = gen;
  fresh.accountDir = s.accountDir;
  fresh.initFailure = s.initFailure;
  fresh.deferred = s.deferred;
  s = std::move(fresh);
}

}  // namespace ze
