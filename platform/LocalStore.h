#pragma once
// The store of this build: a local test store that charges nothing. It sells the products
// of a catalogue (JSON text the game hands over), keeps one account per machine in its own
// folder beside the data folder (so a one-time product outlives a wiped save), hands out
// transaction ids and redelivers every transaction the game has not answered as complete.
//
// A purchase waits for the game's own dialog: the store asks the listener to show it and
// the game answers with AnswerDialog. Every callback arrives through the main-thread
// dispatcher, never inside the call that caused it. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

class LocalStore {
 public:
  enum class Kind { Consumable, OneTime };
  struct Product {
    std::string id;
    Kind kind = Kind::Consumable;
    std::string currency;  // ISO 4217 code
    double price = 0;
    std::string title;
    bool available = true;
  };
  struct Delivery {
    std::string productId;
    std::string transactionId;
    bool restored = false;  // sent again by Restore()
  };
  // What the game says to a delivery: complete once its credit is saved; pending keeps the
  // transaction open (it comes again at the next start, or ConfirmPendingPurchase closes it).
  enum class Answer { Complete, Pending };
  enum class Choice { Buy, Cancel, Decline };

  struct Listener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    std::function<Answer(const Delivery&)> processPurchase;
    // Reasons: "UserCancelled", "PaymentDeclined", "ProductUnavailable",
    // "PurchasingUnavailable", "ExistingPurchasePending", "DuplicateTransaction".
    std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    // The payment waits for approval; the purchase is delivered at a later start.
    std::function<void(const std::string& productId)> purchaseDeferred;
    std::function<void(bool ok, int delivered)> restoreFinished;
    // The game shows its purchase dialog for this product and answers with AnswerDialog.
    std::function<void(const Product&)> showDialog;
  };

  // Reads the catalogue and the account; answers through the listener. A repeated call
  // replaces the listener and starts again.
  static void Initialize(Listener listener, const std::string& catalogueJson);
  static bool IsInitialized();
  static const std::vector<Product>& Products();
  static const Product* FindProduct(std::string_view id);

  static void Purchase(std::string_view productId);
  static bool DialogOpen();
  static void AnswerDialog(Choice choice);
  // Delivers every one-time product of the account again, then restoreFinished.
  static void Restore();
  static void ConfirmPendingPurchase(std::string_view transactionId);
  static bool Owns(std::string_view productId);

  // The account folder: by default "<data folder>-store" beside the data folder.
  static void SetAccountDir(const std::string& dir);
  static std::string AccountDir();

  // Test controls.
  static void SetInitializationFailure(const std::string& reason);  // "" succeeds
  static void SetPaymentsDeferred(bool deferred);
  // A purchase made outside the game (a redeemed code): delivered without a buy.
  static void DeliverUnsolicited(std::string_view productId);
  // The same transaction delivered once more, as a store may do.
  static void DeliverAgain(std::string_view transactionId);
  // The game's next answer is lost, as when the process dies after crediting.
  static void DropNextAnswer();
  // Transactions of the account not yet answered as complete.
  static std::vector<Delivery> OpenTransactions();
  // Forgets the session (not the account file, its folder or the test controls).
  static void Reset();
};

}  // namespace ze
