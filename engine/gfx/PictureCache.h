#pragma once
// Pictures rasterised ahead: the build draws the SVGs the first screen shows, at the sizes it
// shows them, into a folder of raw RGBA files, so a start reads pixels instead of
// rasterising. An entry names its source file's size and modification time; one that no
// longer matches (or is missing, or damaged) is not used and the picture is rasterised as
// always, to the same pixels.
#include <optional>
#include <string>

#include "engine/gfx/Bitmap.h"

namespace ze {

class PictureCache {
 public:
  // The folder every drawing device reads baked pictures from; "" (the default) reads none.
  static void SetFolder(std::string folder);
  static const std::string& Folder();
  // Reads every entry of the folder into memory ahead of the first frame (any thread, while
  // no drawing runs); Find hands each out once from there.
  static void Preload();
  // The baked pixels of `source` at width x height, when the folder holds them for the
  // file as it is now.
  static std::optional<Bitmap> Find(const std::string& source, int width, int height);
  // Writes the pixels of `source` at width x height into `folder` (made when missing);
  // false when the source is missing or the file cannot be written.
  static bool Write(const std::string& folder, const std::string& source, int width, int height,
                    const Bitmap& image);
  // The entry's file for a source at a size.
  static std::string EntryFile(const std::string& folder, const std::string& source, int width, int height);
};

}  // namespace ze
