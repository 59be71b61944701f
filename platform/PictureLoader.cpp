/*
 * Draws a picture from a hash of the user id and converts pictures to and from PNG bytes. Both
 * conversions use the same scratch file, so they must not overlap.
 */
#include "platform/PictureLoader.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/gfx/PngFile.h"
#include "engine/sys/Paths.h"

namespace ze {

namespace {

// 32-bit FNV-1a; the unsigned multiplication is meant to wrap.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// The PNG writer works on files: a scratch file in the data folder carries the bytes.
std::string Scratch() { return Paths::Join(Paths::DataDir(), "picture-scratch.png"); }

}  // namespace

Bitmap PictureLoader::Picture(const std::string& userId, int size) {
  const uint32_t h = Hash(userId);
  // Seven hash bits per channel keep each between 80 and 207: a low byte of 0xFF gives 80 + 127 =
  // 207.
  const uint8_t r = 80 + (h & 0x7F), g = 80 + ((h >> 8) & 0x7F), b = 80 + ((h >> 16) & 0x7F);
  Bitmap pic(size, size, PixRGBA(r, g, b, 255));
  const uint32_t skin = PixRGBA(250, 226, 196, 255);
  const float cx = size * 0.5f, headY = size * 0.38f, headR = size * 0.2f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The shoulders are a circle centred below the picture: at size 100 its centre is at 105 and
      // its radius 42, so it shows from about row 63 down.
      float dx = x - cx, dy = y - headY, by = y - size * 1.05f;
      if (dx * dx + dy * dy <= headR * headR || dx * dx + by * by <= (size * 0.42f) * (size * 0.42f))
        pic.At(x, y) = skin;
    }
  return pic;
}

std::string PictureLoader::PngBytes(const Bitmap& picture) {
  const std::string file = Scratch();
  if (!PngFile::Write(file, picture)) return {};
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  in.close();
  std::remove(file.c_str());
  return ss.str();
}

bool PictureLoader::FromPngBytes(const std::string& bytes, Bitmap& out) {
  const std::string file = Scratch();
  {
    // The block closes the stream before PngFile reads the file.
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    o << bytes;
    if (!o) return false;
  }
  bool ok = PngFile::Read(file, out);
  std::remove(file.c_str());
  return ok;
}

}  // namespace ze
