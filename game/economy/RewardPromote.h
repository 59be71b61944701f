#pragma once
// The promotion reward popup ("Prefab/Map/PopPromote"); its creator sets the amounts and the
// promotion's key. Confirming pays them and records the key, so a key is paid once however
// often the promotion list names it.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Text;

class RewardPromote : public Component {
 public:
  int numberCoins = 0;
  int numberGems = 0;
  std::string keySave;
  Ref<Text> txtCoinGem;

  // Whether a promotion key was paid before.
  static bool IsPaid(const std::string& key);
  // The popup's sentence for the amounts, in the current language.
  static std::string Sentence(int coins, int gems);

  void Start() override;
  void AddCoinGems();

 private:
  bool paid_ = false;
};

}  // namespace ze
