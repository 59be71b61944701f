#pragma once
// Profile pictures of this build: no network picture is fetched; each social id gets a
// picture made from it (a coloured tile with a head and shoulders), the same every time.
#include <string>

#include "engine/gfx/Bitmap.h"

namespace ze {

class PictureLoader {
 public:
  static Bitmap Picture(const std::string& userId, int size = 128);
  // The picture as PNG file bytes; empty when it cannot be encoded.
  static std::string PngBytes(const Bitmap& picture);
  static bool FromPngBytes(const std::string& bytes, Bitmap& out);
};

}  // namespace ze
