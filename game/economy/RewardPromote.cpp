/*
 * Pays a promotion's coins and gems when its popup is confirmed, unless the key is already on
 * record, then removes the popup. Start builds the sentence from the amounts, so they must be set
 * before it runs. AddCoinGems relies on IsPaid for what was stored earlier and on paid_ for a
 * second press on the same popup.
 */
#include "game/economy/RewardPromote.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PrefKeys.h"
#include "game/flow/TopBarMap.h"
#include "game/ui/LanguageManager.h"

namespace ze {

namespace {
std::string PaidKey(const std::string& key) { return "PRC_PAID_" + key; }

// `mark` must be three characters long, as "{0}" is; a text without it comes back unchanged.
std::string Fill(std::string text, const char* mark, int value) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}
}  // namespace

bool RewardPromote::IsPaid(const std::string& key) {
  // PromotionKey holds just the last key paid, while the per-key entry stays when another
  // promotion follows.
  return PlayerPrefs::HasKey(PaidKey(key)) || (!key.empty() && PlayerPrefs::GetString(PrefKeys::PromotionKey) == key);
}

std::string RewardPromote::Sentence(int coins, int gems) {
  if (coins != 0 && gems != 0)
    return Fill(Fill(LanguageManager::GetText("PromoCoinsGems"), "{0}", coins), "{1}", gems);
  if (coins != 0) return Fill(LanguageManager::GetText("PromoCoins"), "{0}", coins);
  return Fill(LanguageManager::GetText("PromoGems"), "{0}", gems);
}

void RewardPromote::Start() {
  if (Text* t = txtCoinGem.get()) t->text = Sentence(numberCoins, numberGems);
}

void RewardPromote::AddCoinGems() {
  if (!paid_ && !IsPaid(keySave)) {
    paid_ = true;
    PlayerPrefs::SetString(PrefKeys::PromotionKey, keySave);
    PlayerPrefs::SetInt(PaidKey(keySave), 1);
    if (numberCoins > 0) GameData::AddCoins(numberCoins);
    if (numberGems > 0) GameData::AddGems(numberGems);
    PlayerPrefs::Save();
  }
  if (TopBarMap* bar = TopBarMap::instance.get()) bar->updateCoinGem();
  GameObject::Destroy(gameObject());
}

}  // namespace ze
