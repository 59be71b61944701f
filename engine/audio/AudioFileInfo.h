#pragma once
// Reads how long a clip is from its file's headers, without decoding it, so the silent
// device knows when a voice ends and every device agrees on clip lengths.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ze {

class AudioFileInfo {
 public:
  // Seconds of audio in a WAV (any format with a byte rate; "fact" sample count when
  // compressed), Ogg Vorbis / Opus (last page's granule position) or MPEG audio (MP3: the
  // Xing/Info frame count, else every frame counted). nullopt when the file is missing,
  // of another kind, or damaged before its first frame.
  static std::optional<double> ReadLength(const std::string& path);
  static std::optional<double> LengthOf(std::span<const uint8_t> bytes);
};

}  // namespace ze
