#pragma once
// The one component that talks to the store: registers the fourteen products, builds the
// price list, starts purchases and credits the wallet when the store delivers one. Created
// in scene 0 and kept across scene loads.
//
// A delivery is credited at most once: the ids of credited transactions are saved in the
// same preference write as the credit, and only then is the store told it is complete, so a
// redelivered transaction (also after a crash between credit and answer) credits nothing.
// Deliveries that arrive without a buy of this run wait in a saved queue until the map.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class IAPInfo;
class Text;

class IAPControler : public Component {
 public:
  static constexpr int kProducts = 14;
  static constexpr int kStarterPack = 12, kSaleStarterPack = 13;
  static const std::array<std::string, kProducts>& ProductIds();
  // Index 0..13 of a product id; -1 for any other id.
  static int ProductIndex(std::string_view id);

  // Coins and gems product `index` credits (amounts as loaded); false for another index.
  static bool Amounts(int index, int& coins, int& gems);

  static inline Ref<IAPControler> instance;
  static inline bool isIAPClicked = false;
  // ISO 4217 code to the shown symbol ("_" stands for "$").
  static const std::map<std::string, std::string>& Currencies();

  std::vector<Ref<Text>> arrayPriceText;

  void InitializePurchasing();
  // `panel` is the shop panel that started the purchase: its in-progress bar and error
  // popup tell the player how it ended.
  void BuyProductID(const std::string& productId, IAPInfo* panel = nullptr);
  void OnInitializedAgain();
  // Credits a product; false when the transaction was credited before (nothing happens).
  bool addCoinGem(const std::string& productId, const std::string& transactionId = "");
  // A delivery that arrived without a buy: saved, credited on the map.
  void AddPromoCoinsGems(const std::string& productId, const std::string& transactionId = "");
  // Credits the waiting deliveries when the map and its top bar are up.
  static void GrantPendingOnMap();
  void SetMoney(float money);
  void GetTypeCustomer();
  static std::string GetCurrencySymbol(const std::string& isoCode);
  // Asks the store for the one-time products of the account again.
  void RestorePurchases();

  // Store amounts: defaults, then the database's rows. Run before any credit.
  static void LoadStoreAmounts();
  // "1,234.50" for a fractional price, "5" or "20,000" for a whole one.
  static std::string FormatPrice(double price);
  // The symbol as shown: "_" is the dollar sign.
  static std::string ShownSymbol(std::string symbol);
  // Transaction ids credited by this install, and deliveries waiting for the map.
  static bool WasCredited(std::string_view transactionId);
  static std::vector<std::pair<std::string, std::string>> WaitingDeliveries();  // (transaction, product)
  static inline bool amountsLoaded = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void BuildPriceList();
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);
  void FailToPanel(const std::string& textId, bool quiet);
  Ref<IAPInfo> buyPanel_;
  std::string buyingProduct_;
  bool connecting_ = false;
};

}  // namespace ze
