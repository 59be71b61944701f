/*
 * Converts between Bitmap and PNG files: Write drives libpng's row-by-row interface, Read its
 * simplified png_image one. Both report failure by returning false, but only Write logs it.
 */
#include "engine/gfx/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/sys/Log.h"

namespace ze {
namespace {

// libpng reports errors by longjmp; nothing with a destructor lives in this frame.
bool WriteRows(png_structp png, png_infop info, FILE* f, const Bitmap& image) {
  // Any libpng error in the calls below resumes here with a non-zero value, so the caller still
  // gets to free the structs and close the file.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, image.w, image.h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  for (int y = 0; y < image.h; ++y) {
    // Rows are w * 4 bytes, tightly packed, and passed without conversion.
    png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[static_cast<size_t>(y) * image.w]));
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

bool PngFile::Write(const std::string& path, const Bitmap& image) {
  // WriteRows indexes the pixels by w and h, so the buffer must match them exactly.
  if (image.w <= 0 || image.h <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.w) * image.h) {
    Log::Error("PNG write: bad image size for " + path);
    return false;
  }
  // Written beside the target and renamed, so a failed write never leaves a torn file under its name.
  const std::string temp = path + ".part";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    Log::Error("PNG write: cannot open " + temp);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = png && info && WriteRows(png, info, f, image);
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Closing flushes buffered bytes, so a full disk may only show up here; it also has to precede
  // the rename.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    Log::Error("PNG write failed: " + path);
    return false;
  }
  return true;
}

bool PngFile::Read(const std::string& path, Bitmap& out) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  // A failure here leaves `out` as it was, while one during decoding empties it.
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  // Makes libpng convert whatever the file holds, such as palette or grey, to 8-bit RGBA.
  img.format = PNG_FORMAT_RGBA;
  out.w = static_cast<int>(img.width);
  out.h = static_cast<int>(img.height);
  out.pixels.assign(static_cast<size_t>(out.w) * out.h, 0);
  if (!png_image_finish_read(&img, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&img);
    out = {};
    return false;
  }
  return true;
}

}  // namespace ze
