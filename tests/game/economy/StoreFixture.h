#pragma once
// A store controller against the local test store in a bare scene: a canvas, an optional
// map top bar, the account in its own temporary folder, and small readers.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/IAPControler.h"
#include "game/economy/IAPInfo.h"
#include "game/economy/IAPItem.h"
#include "game/economy/IAPStoreDialog.h"
#include "game/flow/TopBarMap.h"
#include "game/online/LogEventController.h"
#include "platform/LocalStore.h"
#include "support/Harness.h"

namespace ze::test {

// Store statics as at program start (the account file stays).
inline void ResetStoreState() {
  LocalStore::Reset();
  MainThreadDispatcher::Clear();
  IAPControler::isIAPClicked = false;
  IAPControler::amountsLoaded = false;
  IAPInfo::isBuyIAP = false;
  IAPItem::typeIapCurrent = IapProductKind::IAP_25_GEMS;
  GameSetting::localPriceArray.clear();
  GameSetting::IAP_Currency.clear();
  GameSetting::priceStaterPack.clear();
  GameSetting::priceOfferStaterPack.clear();
  GameSetting::isIap = GameSetting::isShowAdsOrSpOnMap = GameSetting::is_IAP_Screen = false;
  GameData::shopOpensOnGems = GameData::shopOpensOnTab3 = false;
  LogEventController::ClearSent();
  Time::timeScale = 1;
}

// The store account in a temporary folder of its own for the life of a test; it outlives
// the harnesses (and data folders) the test boots.
struct TempStoreAccount {
  TempStoreAccount() {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "zestrel-store-XXXXXX").string();
    dir = mkdtemp(tmpl.data()) ? tmpl : tmpl;
    LocalStore::SetAccountDir(dir);
    ResetStoreState();
  }
  ~TempStoreAccount() {
    ResetStoreState();
    LocalStore::SetInitializationFailure("");
    LocalStore::SetPaymentsDeferred(false);
    LocalStore::SetAccountDir("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

class StoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    h.reset();
    std::error_code ec;
    if (!catalogueRoot.empty()) std::filesystem::remove_all(catalogueRoot, ec);
  }
  // A fresh harness with a canvas and the store controller, connected.
  void Boot(bool topBar = false) {
    h.reset();
    ResetStoreState();
    Harness::Options o;
    if (!catalogueRoot.empty()) o.extraAssetRoots.push_back(catalogueRoot);
    h = std::make_unique<Harness>(o);
    canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    if (topBar) MakeTopBar();
    StartController();
  }
  // The app killed and started again over the same data folder: only saved state survives.
  void Restart() {
    if (IAPControler* c = IAPControler::instance.get()) GameObject::Destroy(c->gameObject());
    h->Step();
    PlayerPrefs::Save();
    ResetStoreState();
    StartController();
  }
  void StartController() {
    GameObject* g = GameObject::Create("Store");
    iap = g->AddComponent<IAPControler>();
    h->Step(3);
  }
  // Writes a catalogue of its own, read by the next Boot().
  void UseCatalogue(const std::string& json) {
    namespace fs = std::filesystem;
    if (catalogueRoot.empty()) {
      std::string tmpl = (fs::temp_directory_path() / "zestrel-catalogue-XXXXXX").string();
      catalogueRoot = mkdtemp(tmpl.data()) ? tmpl : tmpl;
    }
    fs::create_directories(catalogueRoot + "/Raw");
    std::ofstream(catalogueRoot + "/Raw/LocalStore.json") << json;
  }
  TopBarMap* MakeTopBar() {
    GameObject* bar = GameObject::Create("TopBarMap", canvas->transform(), true);
    GameObject* coin = GameObject::Create("imgCoin", bar->transform(), true);
    GameObject* gem = GameObject::Create("imgGem", bar->transform(), true);
    auto* t = bar->AddComponent<TopBarMap>();
    t->imgCoin = coin;
    t->imgGem = gem;
    return t;
  }
  // Names of the events sent since the last clear, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const auto& [name, value] : LogEventController::Sent()) out.push_back(name + "=" + value);
    return out;
  }
  static bool Sent(const std::string& nameAndValue) {
    for (const std::string& e : Events())
      if (e == nameAndValue) return true;
    return false;
  }
  // A purchase by the controller, answered in the dialog.
  void Buy(const std::string& product, LocalStore::Choice choice, IAPInfo* panel = nullptr) {
    iap->BuyProductID(product, panel);
    h->Step(2);
    IAPStoreDialog* d = GameObject::FindObjectOfType<IAPStoreDialog>();
    ASSERT_TRUE(d) << "no store dialog for " << product;
    choice == LocalStore::Choice::Buy ? d->ClickBuy() : choice == LocalStore::Choice::Cancel ? d->ClickCancel() : d->ClickDecline();
    h->Step(2);
  }

  std::unique_ptr<Harness> h;
  GameObject* canvas = nullptr;
  IAPControler* iap = nullptr;
  TempStoreAccount account;
  std::string catalogueRoot;
};

}  // namespace ze::test
