#pragma once
// PNG files of 8-bit RGBA pixels (see Bitmap) through libpng.
#include <string>

#include "engine/gfx/Bitmap.h"

namespace ze {

class PngFile {
 public:
  // Writes through a temporary file and a rename: a failed write leaves the target untouched.
  static bool Write(const std::string& path, const Bitmap& image);
  static bool Read(const std::string& path, Bitmap& out);
};

}  // namespace ze
