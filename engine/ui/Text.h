#pragma once
// A text on the canvas. `font` names a font role ("Default", "Title", ...); the text
// system maps roles to font files with a fallback chain for every script.
#include <string>

#include "engine/ui/Graphic.h"

namespace ze {

// Nine-way anchor; 0 upper left .. 8 lower right, row by row.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  Text() {
    raycastTarget = false;
    roles_ |= kRoleText;
  }
  std::string text;
  std::string font = "Default";
  int fontSize = 36;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1;
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 2;
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vector2 shadowOffset{2, -2};
};

}  // namespace ze
