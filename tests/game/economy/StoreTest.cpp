// Purchases against the local test store: every way a purchase can end, deliveries that
// come without a buy, redeliveries and a crash between credit and answer, prices and the
// customer class.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/IAPPackAfter.h"
#include "game/economy/ShopManager.h"
#include "game/ui/LanguageManager.h"
#include "game/core/PrefKeys.h"
#include "tests/game/economy/StoreFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;
using Choice = LocalStore::Choice;

// A shop panel of its own: in-progress bar, error popup and its message.
IAPInfo* MakePanel(GameObject* canvas) {
  GameObject* g = GameObject::Create("Panel", canvas->transform(), true);
  GameObject* loading = GameObject::Create("Loading", g->transform(), true);
  GameObject* error = GameObject::Create("Error", g->transform(), true);
  // Popup and bar both start hidden, so a popup seen active later was opened by the buy under
  // test.
  error->SetActive(false);
  auto* info = g->AddComponent<IAPInfo>();
  info->loadingObject = loading;
  info->popupErorrIAP = error;
  info->txtError = error->AddComponent<Text>();
  loading->SetActive(false);
  return info;
}

TEST_F(StoreTest, EveryOutcomeOfABuyLeavesTheWalletTheFlagsAndThePanelRight) {
  struct Case {
    const char* name;
    const char* product;
    Choice choice;
    int coins, gems;
    float money;
    std::vector<std::string> events;  // in order, among all sent
    bool errorShown;
    const char* errorText;
  };
  // Product ids do not give the amounts: 5gems credits 15 gems. Money grows by whole units, 10 for
  // the $9.99 pack and 1 for the $0.99 gems. A cancel sends an event with the price, while only a
  // decline opens the error popup.
  const Case cases[] = {
      {"complete pack", "com.zestrel.game.juniorchefpack", Choice::Buy, 20000, 100, 10,
       {"Click_to_buy_coin_pack4_completed=1"}, false, ""},
      {"complete gems", "com.zestrel.game.5gems", Choice::Buy, 0, 15, 1, {"Gem_Purchases=15", "Click_to_buy_gem_pack1_completed=1"},
       false, ""},
      {"cancel", "com.zestrel.game.5gems", Choice::Cancel, 0, 0, 0, {"Purchase Canceled=0.99"}, false, ""},
      {"decline", "com.zestrel.game.2500coins", Choice::Decline, 0, 0, 0, {}, true,
       "The payment was declined. Nothing was charged."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot();
    IAPInfo* panel = MakePanel(canvas);
    h->Step();
    // A new wallet is not empty, it holds 3 gems, so the cases compare differences.
    const int coins0 = GameData::GetCoins(), gems0 = GameData::GetGems();
    Buy(c.product, c.choice, panel);
    EXPECT_EQ(GameData::GetCoins() - coins0, c.coins);
    EXPECT_EQ(GameData::GetGems() - gems0, c.gems);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Money", 0), c.money);
    const bool credited = c.coins + c.gems > 0;
    EXPECT_EQ(PlayerPrefs::GetInt("buyAnyThing", 0), credited ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("keyBuyedIAP", 0), credited ? 1 : 0);
    EXPECT_EQ(IAPInfo::isBuyIAP, credited);
    // The click flag must drop on every outcome, and the bar must be hidden too, not just after a
    // successful purchase.
    EXPECT_FALSE(IAPControler::isIAPClicked);
    EXPECT_FALSE(panel->loadingObject->activeSelf());
    EXPECT_EQ(panel->popupErorrIAP->activeSelf(), c.errorShown);
    if (c.errorShown) {
      EXPECT_EQ(panel->txtError->text, c.errorText);
    }
    // Only the presence of each event is checked here; the order is left to the next test.
    for (const std::string& e : c.events) EXPECT_TRUE(Sent(e)) << e;
    // Cancelled and declined purchases, like completed ones, must leave no open transaction for
    // the store to deliver again.
    EXPECT_EQ(LocalStore::OpenTransactions().size(), 0u);
  }
}

TEST_F(StoreTest, APacksEventsComeInOrderAfterTheCredit) {
  Boot();
  Buy("com.zestrel.game.juniorchefpack", Choice::Buy);
  std::vector<std::string> ev = Events();
  // Gives the event's position, or the size of the list when it was not sent. The last check
  // against the size therefore proves that the completed event was sent, and the two before it
  // then prove the same for the others.
  auto at = [&](const std::string& e) { return std::find(ev.begin(), ev.end(), e) - ev.begin(); };
  EXPECT_LT(at("Coin_Purchases=20000"), at("Gem_Purchases=100"));
  EXPECT_LT(at("Gem_Purchases=100"), at("Click_to_buy_coin_pack4_completed=1"));
  EXPECT_LT(at("Click_to_buy_coin_pack4_completed=1"), long(ev.size()));
}

TEST_F(StoreTest, WithoutAStoreConnectionABuyTellsThePanelAndChargesNothing) {
  // Set before Boot(), which starts the controller and with it the connection. The setting
  // outlasts the reset inside Boot() and is cleared by the account's destructor.
  LocalStore::SetInitializationFailure("NoNetwork");
  Boot();
  IAPInfo* panel = MakePanel(canvas);
  h->Step();
  iap->BuyProductID("com.zestrel.game.5gems", panel);
  h->Step(2);
  EXPECT_FALSE(LocalStore::DialogOpen());
  EXPECT_TRUE(panel->popupErorrIAP->activeSelf());
  EXPECT_EQ(panel->txtError->text, "The store is not available. Please try again later.");
  // The 3 gems every new wallet starts with, untouched.
  EXPECT_EQ(GameData::GetGems(), 3);
  EXPECT_FALSE(IAPControler::isIAPClicked);
}

TEST_F(StoreTest, APendingPaymentArrivesAfterARestartAndIsCreditedOnceOnTheMap) {
  Boot();
  // With payments deferred, pressing Buy credits nothing yet: the player gets a notice and the
  // click flag is released, so the shop is not left waiting.
  LocalStore::SetPaymentsDeferred(true);
  Buy("com.zestrel.game.45gems", Choice::Buy);
  EXPECT_EQ(GameData::GetGems(), 3);
  EXPECT_FALSE(IAPControler::isIAPClicked);
  ASSERT_TRUE(GameObject::Find("Canvas/StoreNotice(Clone)"));

  LocalStore::SetPaymentsDeferred(false);
  Restart();  // the payment cleared meanwhile
  // After the restart no buy is waiting for this payment, so it goes into the saved queue instead
  // of the wallet. The store gets its answer at that point, because from then on the queue keeps
  // the purchase.
  ASSERT_EQ(IAPControler::WaitingDeliveries().size(), 1u);
  EXPECT_EQ(GameData::GetGems(), 3) << "waits for the map";
  EXPECT_EQ(LocalStore::OpenTransactions().size(), 0u) << "answered once the queue was saved";
  // Boot() made no top bar, so this stands in for reaching the map, where waiting deliveries are
  // paid out.
  MakeTopBar();
  IAPControler::GrantPendingOnMap();
  EXPECT_EQ(GameData::GetGems(), 3 + 45);
  EXPECT_TRUE(IAPControler::WaitingDeliveries().empty());
  EXPECT_TRUE(GameObject::Find("Canvas/IAPScreen(Clone)")) << "the shop opens on its gem page";
  // Starting again over the same data folder shows that the credit and the emptied queue were both
  // saved: the gems stay at 48.
  Restart();
  IAPControler::GrantPendingOnMap();
  EXPECT_EQ(GameData::GetGems(), 3 + 45);
}

TEST_F(StoreTest, UnsolicitedAndRedeliveredTransactionsCreditOnce) {
  Boot(true);
  LocalStore::DeliverUnsolicited("com.zestrel.game.100gems");
  h->Step(2);
  ASSERT_EQ(IAPControler::WaitingDeliveries().size(), 1u);
  // Copied out, because the grant below empties the list it comes from.
  const std::string tx = IAPControler::WaitingDeliveries()[0].first;
  // The same transaction is sent again twice, at two stages. Here it is still waiting and must
  // match the queued entry; after the grant it must match the record of credited transactions.
  LocalStore::DeliverAgain(tx);
  h->Step(2);
  EXPECT_EQ(IAPControler::WaitingDeliveries().size(), 1u) << "a duplicate does not queue twice";
  IAPControler::GrantPendingOnMap();
  EXPECT_EQ(GameData::GetGems(), 3 + 100);
  EXPECT_TRUE(IAPControler::WasCredited(tx));
  LocalStore::DeliverAgain(tx);
  h->Step(2);
  IAPControler::GrantPendingOnMap();
  EXPECT_EQ(GameData::GetGems(), 3 + 100);
  EXPECT_TRUE(IAPControler::WaitingDeliveries().empty());
}

TEST_F(StoreTest, AKillBetweenCreditAndAnswerCreditsNothingOnRedelivery) {
  Boot();
  // The controller credits the coins but its answer gets lost, as if the app had been killed
  // between the two steps. The transaction stays open and the store will send it again.
  LocalStore::DropNextAnswer();
  Buy("com.zestrel.game.2500coins", Choice::Buy);
  EXPECT_EQ(GameData::GetCoins(), 1500);
  ASSERT_EQ(LocalStore::OpenTransactions().size(), 1u) << "the store never heard complete";
  LogEventController::ClearSent();
  // The restarted controller gets the transaction again and finds it already credited. It answers
  // the store, which closes the transaction, but adds no coins, queues nothing and sends no
  // purchase event.
  Restart();
  EXPECT_EQ(GameData::GetCoins(), 1500);
  EXPECT_TRUE(IAPControler::WaitingDeliveries().empty());
  EXPECT_EQ(LocalStore::OpenTransactions().size(), 0u);
  EXPECT_FALSE(Sent("Coin_Purchases=1500"));
}

TEST_F(StoreTest, TheStarterPackIsOneTimeButADeliveryOfAnOwnedOneIsStillCredited) {
  Boot(true);
  // Adds gems by another way than the starter pack, to show that an ordinary credit does not mark
  // the pack as owned.
  GameData::AddGems(5);
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) << "only the starter grant writes it";
  Buy("com.zestrel.game.starterpack", Choice::Buy);
  EXPECT_EQ(GameData::GetCoins(), 10000);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsBuyStarterPack), 1);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Money"), 3);
  // Owned: the buttons refuse and the store is not asked.
  iap->BuyProductID("com.zestrel.game.salestarterpack");
  // The pack bought was the normal one and the one asked for here is the sale one: owning either
  // blocks both.
  h->Step(2);
  EXPECT_FALSE(LocalStore::DialogOpen());
  EXPECT_FALSE(IAPItem::Buyable(IapProductKind::STARTER_PACK));
  // A delivery that comes anyway was paid for.
  LocalStore::DeliverUnsolicited("com.zestrel.game.salestarterpack");
  // The refusal lies in the buy call and the buttons, not in the crediting, so this delivery
  // queues and is granted like any other: 10000 + 10000 coins.
  h->Step(2);
  IAPControler::GrantPendingOnMap();
  EXPECT_EQ(GameData::GetCoins(), 20000);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Money"), 6) << "the sale pack adds 3";
}

TEST_F(StoreTest, PricesFillFourteenFixedSlots) {
  // Written before Boot(), because the harness takes its asset roots when it is made. The entries
  // cover a whole price, thousands, a right-to-left symbol, an unknown currency and an unavailable
  // product, and leave some products out.
  UseCatalogue(R"({"products": [
    {"id": "com.zestrel.game.5gems", "currency": "USD", "price": 0.99},
    {"id": "com.zestrel.game.45gems", "currency": "USD", "price": 5},
    {"id": "com.zestrel.game.100gems", "currency": "EUR", "price": 1234.5},
    {"id": "com.zestrel.game.2500coins", "currency": "AED", "price": 0.99},
    {"id": "com.zestrel.game.4500coins", "currency": "XYZ", "price": 20000},
    {"id": "com.zestrel.game.10000coins", "currency": "USD", "price": 2.99, "available": false},
    {"id": "com.zestrel.game.starterpack", "type": "onetime", "currency": "USD", "price": 4.99},
    {"id": "com.zestrel.game.salestarterpack", "type": "onetime", "currency": "USD", "price": 2.99}]})");
  Boot();
  const auto& p = S::localPriceArray;
  // A slot belongs to a product, not to a place in the catalogue: the starter packs are seventh
  // and eighth in the list above but fill slots 12 and 13. Products without a price keep an empty
  // slot, so the later ones do not shift.
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(p[0], "$0.99");
  EXPECT_EQ(p[1], "$5");
  EXPECT_EQ(p[2], "€1,234.50");
  EXPECT_EQ(p[3], "د.إ.\u200F0.99");
  EXPECT_EQ(p[4], "XYZ20,000") << "an unknown code shows as itself";
  EXPECT_EQ(p[5], "") << "unavailable";
  EXPECT_EQ(p[6], "") << "not in the catalogue";
  EXPECT_EQ(p[12], "$4.99");
  EXPECT_EQ(p[13], "$2.99");
  // Kept without the currency symbol, in the plain form that the discount text is worked out from.
  EXPECT_EQ(S::priceStaterPack, "4.99");
  EXPECT_EQ(S::priceOfferStaterPack, "2.99");
  EXPECT_TRUE(IAPItem::Buyable(IapProductKind::IAP_25_GEMS));
  EXPECT_FALSE(IAPItem::Buyable(IapProductKind::IAP_10000_COINS));
  EXPECT_FALSE(IAPItem::Buyable(IapProductKind::IAP_5_HEARTS));
  EXPECT_FALSE(IAPItem::Buyable(IapProductKind::IAP_GEM_PACK1_X3));

  IAPInfo* panel = MakePanel(canvas);
  h->Step();
  iap->BuyProductID("com.zestrel.game.10000coins", panel);
  h->Step(2);
  EXPECT_FALSE(LocalStore::DialogOpen());
  EXPECT_TRUE(panel->popupErorrIAP->activeSelf());
  // The store is connected here, so the message differs from the one for a missing connection, and
  // no dialog opens.
  EXPECT_EQ(panel->txtError->text, "This product is not available right now.");
}

TEST(StorePrices, WholeAndFractionalFormsAndTheDollarSign) {
  // Whole amounts drop the decimals, others get exactly two: 1234.5 becomes "1,234.50" and
  // 1234567.891 becomes "1,234,567.89".
  EXPECT_EQ(IAPControler::FormatPrice(5), "5");
  EXPECT_EQ(IAPControler::FormatPrice(20000), "20,000");
  EXPECT_EQ(IAPControler::FormatPrice(0.99), "0.99");
  EXPECT_EQ(IAPControler::FormatPrice(1234.5), "1,234.50");
  EXPECT_EQ(IAPControler::FormatPrice(1234567.891), "1,234,567.89");
  // The table holds "_" where a dollar sign belongs, and ShownSymbol() puts the sign in. Code that
  // displays a symbol has to go through it, or players would see the underscore.
  EXPECT_EQ(IAPControler::GetCurrencySymbol("USD"), "_");
  EXPECT_EQ(IAPControler::ShownSymbol(IAPControler::GetCurrencySymbol("BRL")), "R$");
  EXPECT_EQ(IAPControler::GetCurrencySymbol("BHD"), "د.ب.\u200F ");
  EXPECT_EQ(IAPControler::GetCurrencySymbol("QQQ"), "QQQ");
  // Pins the size of the table, so adding or removing a currency means changing this number too.
  EXPECT_EQ(IAPControler::Currencies().size(), 103u);
}

TEST_F(StoreTest, CustomerClassFollowsTheMoneyPaid) {
  Boot();
  struct Case {
    float add;
    const char* type;
  };
  // The amounts add up: 0.5, 1, 31, 32. The class changes on reaching 1, still holds at 31 and has
  // changed again at 32; from 1 on, the total is part of the text.
  for (const Case& c : {Case{0.5f, "Eerf"}, Case{0.5f, "Resahcrup 1"}, Case{30, "Resahcrup 31"}, Case{1, "Nrocinu 32"}}) {
    iap->SetMoney(c.add);
    EXPECT_EQ(PlayerPrefs::GetString("TypeCustomer"), c.type);
  }
  const std::vector<std::string> ev = Events();
  // Two of the totals fall in this class, but the event goes out only on entering it.
  EXPECT_EQ(std::count(ev.begin(), ev.end(), std::string("Resahcrup=1")), 1);
}

TEST_F(StoreTest, AmountsAreLoadedBeforeACreditWhereverItHappens) {
  Boot();
  // As in a level or upgrade scene reached without the map: nothing loaded the amounts.
  IAPControler::amountsLoaded = false;
  // Zeroed so that a credit made without loading the amounts would add 0 gems and 0 money; the 15
  // and the 1 below can only come from a fresh load.
  S::iapGem1 = 0;
  S::moneyPack1 = 0;
  Buy("com.zestrel.game.5gems", Choice::Buy);
  EXPECT_EQ(GameData::GetGems(), 3 + 15);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Money"), 1);
}

TEST_F(StoreTest, ASecondShopReplacesTheFirstAndTheDialogNamesTheProduct) {
  Boot(true);
  GameObject* first = GameSetting::ShopShow();
  h->Step(2);
  Ref<GameObject> firstAlive(first);
  GameObject* second = GameSetting::ShopShow();
  h->Step(2);
  EXPECT_FALSE(firstAlive);
  ASSERT_TRUE(ShopManager::intance);
  // The removal of the first shop must not clear the shared pointer that the second one has taken
  // over.
  EXPECT_EQ(ShopManager::intance->gameObject(), second);
  iap->BuyProductID("com.zestrel.game.juniorchefpack");
  h->Step(2);
  IAPStoreDialog* d = GameObject::FindObjectOfType<IAPStoreDialog>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->txtProduct->text, "Junior Chef Pack");
  EXPECT_EQ(d->txtPrice->text, "$9.99");
  d->ClickCancel();
  h->Step(2);
  EXPECT_FALSE(LocalStore::DialogOpen());
}

}  // namespace
}  // namespace ze::test

namespace ze::test {
namespace {

using Choice = LocalStore::Choice;

TEST_F(StoreTest, ThePackAfterPopupOffersTheLastPressedProductThreeWays) {
  Boot(true);
  ASSERT_TRUE(GameSetting::ShopShow());
  h->RunSeconds(0.5f);
  ShopManager* shop = ShopManager::intance.get();
  ASSERT_TRUE(shop);
  shop->Tap_btn_click(1);
  auto* gem2 = GameObject::Find("Canvas/IAPScreen(Clone)/Panel/Pages/Gems/Gem2/Buy")->GetComponent<IAPItem>();
  // The press alone makes this the last product. The dialog is then cancelled, so the popup is
  // shown to follow what was pressed, not what was bought.
  gem2->ButtonClick();
  h->Step(2);
  EXPECT_TRUE(Sent("Click_to_buy_gem_pack_2=1"));
  LocalStore::AnswerDialog(Choice::Cancel);
  h->Step(2);

  shop->ShowPackAfter();
  h->RunSeconds(0.5f);
  IAPPackAfter* popup = IAPPackAfter::intance.get();
  ASSERT_TRUE(popup);
  // The three offers are the pressed product once, three times and five times: 45, 135 and 225
  // gems.
  EXPECT_EQ(popup->iapItem[0]->iapType, IapProductKind::IAP_45_GEMS);
  EXPECT_EQ(popup->iapItem[1]->iapType, IapProductKind::IAP_GEM_PACK2_X3);
  EXPECT_EQ(popup->iapItem[2]->iapType, IapProductKind::IAP_GEM_PACK2_X5);
  EXPECT_EQ(popup->arrayPriceText[0]->text, "$2.99");
  EXPECT_EQ(popup->arrayPriceText[1]->text, "—") << "no product behind the triple offer";
  EXPECT_EQ(popup->rewardGem[0]->text, "45");
  EXPECT_EQ(popup->rewardGem[1]->text, "135");
  EXPECT_EQ(popup->rewardGem[2]->text, "225");
  // An offer without a product shows a dash for its price and cannot be pressed, though its amount
  // is still written.
  EXPECT_FALSE(popup->iapItem[1]->GetComponent<Button>()->interactable);
  EXPECT_TRUE(popup->imagePack[0]->gameObject()->activeSelf()) << "English keeps the pictures";
  // While it is open the "_basic" events go out.
  LogEventController::ClearSent();
  // The same product reports other event names from here than from the shop page, for the click
  // and for the completed purchase alike.
  popup->iapItem[0]->ButtonClick();
  h->Step(2);
  EXPECT_TRUE(Sent("Click_gem_pack2_basic=1"));
  IAPStoreDialog* d = GameObject::FindObjectOfType<IAPStoreDialog>();
  ASSERT_TRUE(d);
  d->ClickBuy();
  h->Step(2);
  EXPECT_TRUE(Sent("Click_to_buy_gem_pack2_basic_completed=1"));

  // A second one goes before it registers.
  shop->ShowPackAfter();
  h->Step(2);
  // The popup already open keeps its place and the newcomer is dropped, the reverse of the shop,
  // where the second replaces the first.
  EXPECT_EQ(IAPPackAfter::intance.get(), popup);
  EXPECT_EQ(GameObject::FindObjectsOfType<IAPPackAfter>().size(), 1u);
  popup->ClosedPopup();
  // The closing takes some time, and the pointer must be empty before the popup is opened again in
  // another language.
  h->RunSeconds(0.6f);
  EXPECT_FALSE(IAPPackAfter::intance);

  // In another language the English lettering of the pictures gives way to titles.
  ASSERT_TRUE(LanguageManager::SetLanguage("DE"));
  shop->ShowPackAfter();
  h->RunSeconds(0.5f);
  popup = IAPPackAfter::intance.get();
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->imagePack[1]->gameObject()->activeSelf());
  EXPECT_TRUE(popup->txtPack[1]->activeSelf());
  // The language is global, so without this later tests in the same run would get German texts.
  LanguageManager::Reset();
}

}  // namespace
}  // namespace ze::test
