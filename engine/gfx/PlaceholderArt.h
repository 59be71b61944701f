#pragma once
// The picture drawn for a path without a file: a rounded tile coloured from
// the name, with the last part of the path written on it, so a screen made of
// placeholders still shows what belongs where.
#include <string_view>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Bitmap.h"

namespace ze {

class TextSystem;

class PlaceholderArt {
 public:
  // A w x h tile for `name`. The same name (any letter case) always gets the same colour.
  static Bitmap Make(std::string_view name, int w, int h, TextSystem& text);
  static Color TileColor(std::string_view name);
  // "Sprites/UI/btn_play" -> "btn_play"; the whole name when it has no separator.
  static std::string_view Label(std::string_view name);
};

}  // namespace ze
