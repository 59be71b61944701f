#pragma once
// Holds the fonts (font roles of the text system) the header labels switch between
// by language. The first instance that wakes keeps the role and survives scene
// changes. Latin, Cyrillic and CJK glyphs come from the system faces behind every
// role, so one role serves all ten languages.
#include <string>

#include "engine/object/Component.h"

namespace ze {

// Kind of a header text.
enum class FontUse { NICE = 0, WHITE = 1, HEADER = 2, CONTENT = 3, BUTTON = 4, WIN = 5 };

class DataManager : public Component {
 public:
  std::string niceFont1 = "bold";
  std::string niceFont = "bold";
  std::string whiteFont = "bold";
  std::string segoeFont = "default";
  std::string headerFont = "bold";
  std::string contentFont = "default";
  std::string One = "default";

  static inline Ref<DataManager> Instance;

  void Awake() override;
};

}  // namespace ze
