#pragma once
// Pictures rasterised ahead: the build draws the SVGs and texts the first screen shows, at
// the sizes it shows them, into a folder of raw RGBA files, so a start reads pixels instead
// of rasterising. A picture's entry names its source file's size and modification time, a
// text's the text cache key and the font files it was set in; one that no longer matches (or
// is missing, or damaged) is not used and the picture or text is rasterised as always, to
// the same pixels.
#include <optional>
#include <string>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GfxTypes.h"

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
  struct Text {
    Bitmap image;
    Vector2 offset;  // the image's top-left relative to the text box's
  };
  // Whether texts read ahead by Preload are still waiting to be taken; texts are only taken
  // from there, so a label that changes every frame never looks on disk.
  static bool HoldsTexts();
  // A text as the build set it: `key` names the text, style and box, `fonts` the font files.
  static std::optional<Text> FindText(const std::string& key, const std::string& fonts);
  static bool WriteText(const std::string& folder, const std::string& key, const std::string& fonts,
                        const Bitmap& image, Vector2 offset);
  // The entry's file for a source at a size.
  static std::string EntryFile(const std::string& folder, const std::string& source, int width, int height);
};

}  // namespace ze
