#pragma once
// The remote feature switch: when it starts it fetches a property list from the
// build's address (kept as Base64 in `linkInfo`) and sets GameSetting::liveGame and
// GameSetting::gameControll from its "Version" entry ("0" turns both off, anything else
// on). Any failure (no address, not https, no answer, a body over 64 KB, a text the
// reader refuses, no "Version") leaves both as they were. The web-payment table and
// BuyCoins are kept for the store pages that never came; nothing uses them.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace ze {

class PaymentFB : public Component {
 public:
  enum class CoinAmount { Hundred = 100, TwoFifty = 250, EightHundred = 800 };

  static constexpr size_t kMaxListBytes = 64 * 1024;
  static inline const std::string paymentUrlFormat = "https://pay.zestrel.example/coins/{0}";
  static inline const std::map<CoinAmount, std::string> coinProducts{
      {CoinAmount::Hundred, "100coins"}, {CoinAmount::TwoFifty, "250coins"}, {CoinAmount::EightHundred, "800coins"}};

  // Base64 of the remote list's address; a setting of the build (empty: nothing fetched).
  std::string linkInfo;

  void BuyCoins(CoinAmount amount) {}
  // The switch value a list's text gives: true/false from "Version", nullopt to keep.
  static std::optional<bool> SwitchFromList(std::string_view text);

  // The fetch started at start-up is still under way.
  bool fetching() const { return fetching_; }

  void Start() override;
  void Awake() override;

 private:
  Routine FetchRemoteList();
  static inline Ref<PaymentFB> current_;
  bool fetching_ = false;
};

}  // namespace ze
