/*
 * Shows the starter pack at its normal or sale price and runs the sale's countdown. updateState
 * reads the stored offer flags on enabling and on return from a pause, picks first-time sale,
 * weekday sale or no sale, and starts the matching one-second tick. An expired first-time sale
 * goes through CheckFirstTimeFinish, which grants a last showing, hands over to a weekday sale or
 * ends the sale. closeStarterPack settles the stored state, updates the TimeOffer button and moves
 * the panel out. isSale decides which product ClickBuy orders.
 */
#include "game/economy/StarterPackControler.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefKeys.h"
#include "game/economy/IAPControler.h"
#include "game/economy/IAPInfo.h"
#include "game/economy/IAPItem.h"
#include "game/economy/UIStarterPack.h"
#include "game/flow/FlowDates.h"
#include "game/flow/GameLost.h"
#include "game/flow/TimeOffer.h"
#include "game/play/GameManage.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"

namespace ze {

namespace {

using S = GameSetting;

void SetText(const Ref<Text>& t, const std::string& s) {
  if (t) t->text = s;
}

void ShowObj(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// Reads the leading number, so "4.99 USD" gives 4.99 while "$4.99" gives 0. Zero stands for no
// usable price, which DiscountText rejects before it divides.
double ParsePrice(const std::string& s) {
  if (s.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() || !std::isfinite(v) ? 0 : v;
}

}  // namespace

std::string StarterPackControler::CountdownText(double secondsLeft) {
  // Negative time counts as 0 and fractions are dropped: 7509.8 seconds become 2h 05m 09.
  long total = secondsLeft > 0 ? long(secondsLeft) : 0;
  const long h = total / 3600, m = (total / 60) % 60, sec = total % 60;
  char buf[48];
  if (h >= 1)
    std::snprintf(buf, sizeof buf, "%ldh %02ldm %02ld", h, m, sec);
  else
    std::snprintf(buf, sizeof buf, "00h %02ldm %02ld", m, sec);
  return buf;
}

std::string StarterPackControler::DiscountText(const std::string& price, const std::string& salePrice) {
  const double a = ParsePrice(price), b = ParsePrice(salePrice);
  if (a <= 0 || b <= 0) return "";
  // For 4.99 and 2.99, 2 / 4.99 * 100 is 40.08, which rounds to 40.
  const long d = std::lround((a - b) / a * 100);
  return (d == 0 ? std::string() : std::to_string(d)) + "%\nOff";
}

void StarterPackControler::OnEnable() {
  intance = this;
  updateState();
}

void StarterPackControler::Start() {
  intance = this;
  if (!S::inGamePlay && (S::isShowAdsOrSpOnMap || S::isIap)) {
    Transform* t = transform();
    Ref<StarterPackControler> self(this);
    // The slide goes to -20, back up to 20 and settles at 0. Each step checks the Ref, because the
    // panel can be gone by the time the one before ends.
    Tweens::LocalMoveY(t, -20, 0.5f).SetEase(Ease::InOutSine).OnComplete([self] {
      if (!self) return;
      Tweens::LocalMoveY(self->transform(), 20, 0.25f).SetEase(Ease::InOutSine).OnComplete([self] {
        if (self) Tweens::LocalMoveY(self->transform(), 0, 0.2f).SetEase(Ease::InOutSine);
      });
    });
  } else {
    // Opened from a button: straight into view.
    transform()->set_localPosition({0, 0, 0});
  }
  if (!IAPControler::amountsLoaded) IAPControler::LoadStoreAmounts();
  SetText(rewardCoin, "x" + std::to_string(S::iapCoinStarterPack));
  SetText(rewardGem, "x " + std::to_string(S::iapGemStarterPack));
}

void StarterPackControler::OnApplicationPause(bool paused) {
  if (!paused) updateState();
}

void StarterPackControler::OnBack() {
  if (UIStarterPack* reward = GetComponentInChildren<UIStarterPack>(); reward && reward->Busy()) return;
  closeStarterPack();
}

void StarterPackControler::ShowPrice(int entry) {
  const auto& prices = S::localPriceArray;
  // A price that is missing or empty leaves the label's text as it is.
  if (size_t(entry) < prices.size() && !prices[size_t(entry)].empty()) SetText(startPackPrice, prices[size_t(entry)]);
}

void StarterPackControler::updateState() {
  if (S::isShowLastChange) SetText(txtTimeOffer, LanguageManager::GetText("941"));
  // The first-time sale is tested first, so it takes precedence over a weekday sale stored at the
  // same time.
  if (PlayerPrefs::GetString("HasOffer1") == "true") {
    // Stamped only when missing, so reopening the panel does not extend the sale; a FirstTimeOffer
    // of 2 gives 7200 seconds.
    if (!PlayerPrefs::HasKey("TimePack1"))
      FlowDates::SetMoment("TimePack1", DateTime::Now().AddSeconds(double(S::FirstTimeOffer) * 3600));
    isSale = true;
    S::HasOffer1 = true;
    StartCountdown(true);
    ShowSalePrice();
  } else if (PlayerPrefs::GetString("HasOffer") != "true") {
    if (GameObject* o = objInfor.get()) o->transform()->set_localPosition({320, 56, 10});
    ShowPrice(IAPControler::kStarterPack);
    ShowObj(objSale.get(), false);
    if (txtTimeOffer) ShowObj(txtTimeOffer->gameObject(), false);
  } else {
    isSale = true;
    StartCountdown(false);
    ShowSalePrice();
  }
}

void StarterPackControler::StartCountdown(bool firstSale) {
  // updateState runs on each enable and resume; without this cancel the old tick would still be
  // scheduled beside the new one.
  CancelInvoke("Tick");
  if (firstSale)
    InvokeRepeating("Tick", 0, 1, [this] { TickFirstSale(); }, true);
  else
    InvokeRepeating("Tick", 0, 1, [this] { TickWeekdaySale(); }, true);
}

void StarterPackControler::StopCountdown() { CancelInvoke("Tick"); }

void StarterPackControler::ShowSalePrice() {
  ShowPrice(IAPControler::kSaleStarterPack);
  const std::string d = DiscountText(S::priceStaterPack, S::priceOfferStaterPack);
  if (txtPercent) {
    txtPercent->text = d;
    txtPercent->gameObject()->SetActive(!d.empty());
  }
}

void StarterPackControler::SetImageNotOffer() {
  // Callers that end a sale must clear isSale first, or nothing changes here.
  if (isSale) return;
  ShowPrice(IAPControler::kStarterPack);
  if (GameObject* o = objInfor.get()) o->transform()->set_localPosition({320, 56, 10});
  ShowObj(objSale.get(), false);
  if (txtTimeOffer) ShowObj(txtTimeOffer->gameObject(), false);
  S::HasOffer = false;
}

void StarterPackControler::CheckFirstTimeFinish() {
  const bool weekday = PlayerPrefs::GetString("HasOffer") == "true";
  // Without a LastShowOffer entry this is the first expiry, and the sale price stays up for one
  // more showing. A weekday sale keeps the panel on sale whatever that entry says.
  if (!PlayerPrefs::HasKey("LastShowOffer") || weekday) {
    PlayerPrefs::SetInt("LastShowOffer", 1);
    isSale = true;
    if (weekday) {
      StopCountdown();
      // TickFirstSale has already set HasOffer1 to "No", so updateState now takes the weekday
      // branch and starts that countdown.
      updateState();
      ShowSalePrice();
      return;
    }
    SetText(txtTimeOffer, LanguageManager::GetText("941"));
    if (TimeOffer* button = TimeOffer::intance.get()) button->SetTextLastChange();
    S::isShowLastChange = true;
    ShowSalePrice();
    StopCountdown();
    return;
  }
  isSale = false;
  SetImageNotOffer();
  PlayerPrefs::DeleteKey("TimePack1");
  PlayerPrefs::SetString("HasOffer1", "No");
  StopCountdown();
}

void StarterPackControler::TickFirstSale() {
  if (!PlayerPrefs::HasKey("TimePack1")) return;
  const double left = DateTime::Now().SecondsUntil(FlowDates::GetMoment("TimePack1"));
  SetText(txtTimeOffer, CountdownText(left));
  if (left <= 0) {
    PlayerPrefs::SetString("HasOffer1", "No");
    CheckFirstTimeFinish();
  }
}

void StarterPackControler::TickWeekdaySale() {
  auto day = DateTime::ParseRoundTripText(PlayerPrefs::GetString("TimePack"));
  if (!day) return;
  DateTime end = *day;
  // The stored time of day is overwritten: a sale stored at 10:15 still ends at 23:59:00, and at
  // 23:58:30 the label reads 00h 00m 30.
  end.hour = 23, end.minute = 59, end.second = 0, end.millisecond = 0;
  const double left = DateTime::Now().SecondsUntil(end);
  SetText(txtTimeOffer, CountdownText(left));
  if (left <= 0) {
    PlayerPrefs::DeleteKey("TimePack");
    PlayerPrefs::DeleteKey("HasOffer");
    isSale = false;
    SetImageNotOffer();
    StopCountdown();
  }
}

void StarterPackControler::ClickBuy() {
  if (PlayerPrefs::HasKey(PrefKeys::IsBuyStarterPack)) return;
  IAPItem::typeIapCurrent = IapProductKind::STARTER_PACK;
  // The product follows isSale, as the price on show does, so the flag and the price label must
  // change together.
  if (IAPControler* c = IAPControler::instance.get())
    c->BuyProductID(IAPControler::ProductIds()[size_t(isSale ? IAPControler::kSaleStarterPack : IAPControler::kStarterPack)],
                    GetComponentInChildren<IAPInfo>(true));
}

void StarterPackControler::closeStarterPack() {
  if (closing_) return;
  closing_ = true;
  if (SoundManager* s = SoundManager::instance()) s->SoundButtonClosed();
  // CheckFirstTimeFinish adds LastShowOffer at expiry and keeps TimePack1, so closing the panel
  // after the last showing ends the sale here.
  if (isSale && PlayerPrefs::HasKey("LastShowOffer") && PlayerPrefs::HasKey("TimePack1")) {
    isSale = false;
    S::isShowLastChange = false;
    PlayerPrefs::DeleteKey("TimePack1");
    PlayerPrefs::SetString("HasOffer1", "No");
  }
  // A sale that still runs leaves the button alone.
  if (TimeOffer* button = TimeOffer::intance.get(); button && !isSale) {
    if (PlayerPrefs::GetString("HasOffer") == "true")
      button->updateStateOffer();
    else
      button->SetImageLastChange();
  }
  // Counting here stops once CouterAds reaches 3.
  if ((S::isIap || S::isTapStarterPack) && S::CouterAds <= 2) ++S::CouterAds;
  if (GameManage* gm = GameManage::instance.get()) {
    if (gm->_gameWin && gm->_gameWin->activeInHierarchy())
      gm->Great();
    else if (gm->_gameLose && gm->_gameLose->activeInHierarchy())
      if (GameLost* lost = gm->_gameLose->GetComponent<GameLost>()) lost->BackMap();
  }
  Ref<GameObject> self(gameObject());
  auto destroy = [self] {
    if (self) GameObject::Destroy(self.get());
  };
  if (S::isShowAdsOrSpOnMap || (S::isIap && !S::inGamePlay))
    Tweens::LocalMoveY(transform(), 781, 0.5f).SetEase(Ease::InOutSine).SetUnscaled().OnComplete(destroy);
  else
    Tweens::Scale(transform(), {0, 0, 0}, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete(destroy);
  // Cleared last, since the ad counter and the choice of closing motion above still read these
  // flags.
  S::isShowAdsOrSpOnMap = false;
  S::isTapStarterPack = false;
}

}  // namespace ze
