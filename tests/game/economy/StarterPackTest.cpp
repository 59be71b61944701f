// The starter-pack offer on a moving clock: first-time sale, last chance, over; the weekday
// sale to 23:59:00; countdown and discount texts; buying refused once owned.
#include "engine/res/Resources.h"
#include "engine/sys/WallClock.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/economy/StarterPackControler.h"
#include "game/flow/FlowDates.h"
#include "tests/game/economy/StoreFixture.h"

namespace ze::test {
namespace {

using S = GameSetting;

TEST(StarterPackTexts, CountdownAndDiscount) {
  struct Count {
    double seconds;
    const char* text;
  };
  // Hours are not padded unless they are zero, and they run past 24 instead of turning into days:
  // 26 h 3 min gives "26h 03m 00". A negative rest shows as zero.
  for (const Count& c : {Count{2 * 3600 + 5 * 60 + 9, "2h 05m 09"}, Count{45 * 60 + 3, "00h 45m 03"},
                         Count{26 * 3600 + 3 * 60, "26h 03m 00"}, Count{-5, "00h 00m 00"}})
    EXPECT_EQ(StarterPackControler::CountdownText(c.seconds), c.text) << c.seconds;
  struct Off {
    const char *price, *sale, *text;
  };
  // (4.99 - 2.99) / 4.99 is 0.4008, shown as 40%. Equal prices leave the number out but keep the
  // sign, while a missing price on either side, or a normal price of zero or less, gives an empty
  // text.
  for (const Off& o : {Off{"4.99", "2.99", "40%\nOff"}, Off{"3.00", "3.00", "%\nOff"}, Off{"", "2.99", ""},
                       Off{"4.99", "", ""}, Off{"0", "2.99", ""}, Off{"-1", "2.99", ""}})
    EXPECT_EQ(StarterPackControler::DiscountText(o.price, o.sale), o.text) << o.price << " " << o.sale;
}

class StarterPack : public StoreTest {
 protected:
  // The offer's saved keys must be written before this call, since the tests expect the sale state
  // to be settled when it returns. It also lets two frames pass, which the countdown checks have
  // to allow for.
  StarterPackControler* Open() {
    const Template* tpl = Resources::LoadTemplate("Prefab/StarterPack");
    GameObject* g = GameObject::Instantiate(tpl, canvas->transform());
    h->Step(2);
    return g->GetComponent<StarterPackControler>();
  }
  void Close(StarterPackControler* sp) {
    sp->closeStarterPack();
    h->RunSeconds(1);
  }
  // Jumps the wall clock without running a frame. An open panel notices only in the frames that
  // follow, so the tests run 1.1 s afterwards, enough for a label written once a second.
  static void Move(double seconds) {
    WallClock::Advance(std::chrono::duration_cast<WallClock::Clock::duration>(std::chrono::duration<double>(seconds)));
  }
};

TEST_F(StarterPack, FirstTimeSaleThenOneLastChanceThenTheNormalPrice) {
  Boot();
  // The length is in hours, so the Move(3600) below uses up the whole offer. "HasOffer1" belongs
  // to the first-time sale and "HasOffer" to the weekday one, which is kept out here.
  S::FirstTimeOffer = 1;
  PlayerPrefs::SetString("HasOffer1", "true");
  PlayerPrefs::SetString("HasOffer", "false");
  StarterPackControler* sp = Open();
  EXPECT_TRUE(sp->isSale);
  EXPECT_EQ(sp->startPackPrice->text, "$2.99");
  EXPECT_EQ(sp->txtPercent->text, "40%\nOff");
  // Two frames have gone by since the offer began, so a little under 3600 s is left and the
  // fraction is cut off.
  EXPECT_EQ(sp->txtTimeOffer->text, "00h 59m 59");
  Move(3600);
  h->RunSeconds(1.1f);
  EXPECT_EQ(sp->txtTimeOffer->text, "Last chance!");
  EXPECT_TRUE(sp->isSale) << "the sale price holds until the panel closes";
  // The end of the offer is saved while the panel is still open at the sale price; "TimePack1"
  // goes only with the close.
  EXPECT_EQ(PlayerPrefs::GetString("HasOffer1"), "No");
  EXPECT_EQ(PlayerPrefs::GetInt("LastShowOffer"), 1);
  Close(sp);
  EXPECT_FALSE(PlayerPrefs::HasKey("TimePack1"));

  sp = Open();
  EXPECT_FALSE(sp->isSale);
  EXPECT_EQ(sp->startPackPrice->text, "$4.99");
  EXPECT_FALSE(sp->objSale->activeSelf());
  EXPECT_EQ(sp->objInfor->transform()->localPosition(), (Vector3{320, 56, 10}));
}

TEST_F(StarterPack, TheWeekdaySaleEndsAt235900OfItsDay) {
  Boot();
  PlayerPrefs::SetString("HasOffer1", "No");
  PlayerPrefs::SetString("HasOffer", "true");
  // Read once, so the stored start of the sale and the end computed from it belong to the same
  // day.
  DateTime today = DateTime::Now();
  FlowDates::SetMoment("TimePack", today);
  StarterPackControler* sp = Open();
  ASSERT_TRUE(sp->isSale);
  const double toEnd = today.SecondsUntil(DateTime{today.year, today.month, today.day, 23, 59, 0, 0});
  // Open() ran two frames of 1/60 s, and the wall clock moved with them.
  EXPECT_EQ(sp->txtTimeOffer->text, StarterPackControler::CountdownText(toEnd - 2.0 / 60));
  // About 10 s remain after the jump and 8.9 after the run, so the sale holds; the next 10 s jump
  // passes the end. Unlike the first-time offer, this one gives way to the normal price in the
  // open panel.
  Move(toEnd - 10);
  h->RunSeconds(1.1f);
  EXPECT_TRUE(sp->isSale);
  Move(10);
  h->RunSeconds(1.1f);
  EXPECT_FALSE(sp->isSale);
  EXPECT_FALSE(PlayerPrefs::HasKey("HasOffer"));
  EXPECT_FALSE(PlayerPrefs::HasKey("TimePack"));
  EXPECT_EQ(sp->startPackPrice->text, "$4.99");
}

TEST_F(StarterPack, BuyingIsRefusedOnceOwnedAndTheOfferIsNotShown) {
  Boot(true);
  PlayerPrefs::SetString("HasOffer1", "No");
  StarterPackControler* sp = Open();
  sp->ClickBuy();
  h->Step(2);
  ASSERT_TRUE(LocalStore::DialogOpen());
  IAPStoreDialog* d = GameObject::FindObjectOfType<IAPStoreDialog>();
  ASSERT_TRUE(d);
  d->ClickBuy();
  h->Step(2);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::IsBuyStarterPack), 1);
  // Taken after the first purchase, so an equal amount at the end shows that the second click
  // credited nothing.
  const int coins = GameData::GetCoins();
  sp->ClickBuy();
  h->Step(2);
  EXPECT_FALSE(LocalStore::DialogOpen());
  EXPECT_EQ(GameData::GetCoins(), coins);
  EXPECT_EQ(S::SPPopupShow(), nullptr);
}

}  // namespace
}  // namespace ze::test
