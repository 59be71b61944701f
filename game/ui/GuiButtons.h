#pragma once
// The localisation demonstration panel of debug builds: a box titled "lblLanguage" with
// buttons that switch to English and German, and a toggled panel of sample character
// statistics whose labels come from the language file. Made on the fly, so nothing of it
// ships in content.
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/sys/Math.h"

namespace ze {

class GameObject;
class Text;

class GuiButtons : public Component {
 public:
  // Debug builds show it; release builds make nothing (tests may switch it on).
#ifdef NDEBUG
  static inline bool shown = false;
#else
  static inline bool shown = true;
#endif
  void Start() override;
  void SetLanguage(const std::string& code);
  void ToggleStats();
  bool statsShown() const;

 private:
  GameObject* Label(GameObject* parent, const std::string& key, Vector2 pos, Vector2 size);
  GameObject* ButtonFor(GameObject* parent, const std::string& key, Vector2 pos, void (GuiButtons::*onClick)());
  void English() { SetLanguage("EN"); }
  void German() { SetLanguage("DE"); }
  void Refresh();

  Ref<GameObject> stats_;
  std::vector<std::pair<Ref<Text>, std::string>> labels_;
};

}  // namespace ze
