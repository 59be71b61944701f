#pragma once
// Notices language changes (caches the code each frame) and offers the helper that
// puts a key's text on a label.
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace ze {

class Text;

class Translate : public Component {
 public:
  // Sets label's text to the key's text; nothing when there is no label.
  static void SetTextItem(Text* label, std::string_view key);

  void OnEnable() override;
  void Update() override;
  const std::string& cachedLanguage() const { return code_; }

 protected:
  std::string code_;
};

}  // namespace ze
