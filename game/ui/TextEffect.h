#pragma once
// Hides the icon beside a text when the text's object is created; the text stays.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Text;

class TextEffect : public Component {
 public:
  Ref<GameObject> icon, btnOK;

  void Awake() override;

 private:
  Ref<Text> label_;
  std::string text_;
};

}  // namespace ze
