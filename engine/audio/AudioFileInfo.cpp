/*
 * Works out a clip's duration by walking the structures of its container instead of decoding
 * samples. LengthOf picks the parser from the first bytes: RIFF, then OggS, and whatever is left
 * is tried as MPEG. ReadLength feeds it from disk, taking one 64 KiB block first and the rest only
 * if that block does not settle the answer. The parsers must check bounds before they use the
 * integer readers, which check nothing themselves.
 */
#include "engine/audio/AudioFileInfo.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace ze {
namespace {

using Bytes = std::span<const uint8_t>;

// Little-endian readers, built from single bytes so alignment and the machine's byte order do not
// matter: bytes 34 12 (hex) read as 0x1234.
uint32_t U16(Bytes b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t U32(Bytes b, size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
uint64_t U64(Bytes b, size_t at) { return uint64_t(U32(b, at)) | uint64_t(U32(b, at + 4)) << 32; }
// Big-endian, for MPEG headers and the Xing fields.
uint32_t U32BE(Bytes b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
// A tag that would run past the end is a mismatch, not a read. The length comes from strlen, so a
// tag cannot contain a zero byte.
bool Tag(Bytes b, size_t at, const char* tag) {
  const size_t n = std::strlen(tag);
  return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// `total` is the whole file's size when `b` holds only its head.
std::optional<double> WavLength(Bytes b, size_t total) {
  if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
  uint32_t format = 0, rate = 0, byteRate = 0;
  std::optional<uint32_t> factSamples;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = U32(b, at + 4);
    const size_t body = at + 8;
    if (Tag(b, at, "fmt ") && size >= 16 && body + 16 <= b.size()) {
      format = U16(b, body);
      rate = U32(b, body + 4);
      byteRate = U32(b, body + 8);
    } else if (Tag(b, at, "fact") && size >= 4 && body + 4 <= b.size()) {
      factSamples = U32(b, body);
    } else if (Tag(b, at, "data")) {
      // The rates come from "fmt ", so that chunk has to precede the data.
      if (!rate || !byteRate) return std::nullopt;
      const bool pcm = format == 1 || format == 3 || format == 0xFFFE;
      // For a compressed format the byte rate is only an average, so a sample count, if there is
      // one, is preferred.
      if (!pcm && factSamples) return double(*factSamples) / rate;
      // A truncated file plays what it holds.
      const size_t held = std::min<size_t>(size, std::max(total, b.size()) - body);
      // For example, 176400 bytes at 88200 bytes per second last 2 seconds.
      return double(held) / byteRate;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<double> OggLength(Bytes b) {
  if (!Tag(b, 0, "OggS") || b.size() < 27) return std::nullopt;
  const size_t segments = b[26];
  // The first packet follows the 27-byte page header and its segment table; with one segment it
  // starts at byte 28.
  const size_t packet = 27 + segments;
  // Remembered so that pages of other streams in the same file are passed over below.
  const uint32_t serial = U32(b, 14);
  double rate = 0;
  uint64_t skip = 0;
  if (Tag(b, packet, "\x01vorbis") && packet + 16 <= b.size()) {
    rate = U32(b, packet + 12);
  } else if (Tag(b, packet, "OpusHead") && packet + 12 <= b.size()) {
    rate = 48000;  // Opus granules always count 48 kHz samples
    // Opus counts these lead-in samples in its granules but does not play them, so they are
    // subtracted at the end.
    skip = U16(b, packet + 10);
  }
  if (rate <= 0) return std::nullopt;
  // The last page of the stream carries the total sample count.
  for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (b[at] == 'O' && Tag(b, at, "OggS") && U32(b, at + 14) == serial) {
      const uint64_t granule = U64(b, at + 6);
      // All ones marks a page on which no packet ends; it has no position, so the search goes on
      // backwards.
      if (granule != ~uint64_t(0))
        return granule > skip ? double(granule - skip) / rate : 0.0;
    }
    // The index is unsigned: leave before the decrement wraps it round.
    if (at == 0) break;
  }
  return std::nullopt;
}

struct MpegFrame {
  size_t length = 0;
  uint32_t samples = 0, rate = 0;
  bool mpeg1 = false, mono = false;
};

// Decodes one 4-byte frame header into the frame's size and sample count, or nullopt when the bits
// cannot be a usable header.
std::optional<MpegFrame> ParseMpegHeader(Bytes b, size_t at) {
  if (at + 4 > b.size()) return std::nullopt;
  const uint32_t h = U32BE(b, at);
  if ((h & 0xFFE00000u) != 0xFFE00000u) return std::nullopt;
  const uint32_t version = (h >> 19) & 3, layer = (h >> 17) & 3;
  const uint32_t bitrateIndex = (h >> 12) & 15, rateIndex = (h >> 10) & 3, pad = (h >> 9) & 1;
  // Reserved values are refused, and so is bitrate index 0 (free format), which gives no rate to
  // work out the frame length from.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;
  static constexpr uint16_t kBitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // v1 L1
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // v1 L2
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // v1 L3
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // v2 L1
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // v2 L2, L3
  };
  static constexpr uint32_t kRates[3] = {44100, 48000, 32000};
  MpegFrame f;
  f.mpeg1 = version == 3;
  const int layerNo = 4 - int(layer);  // 1..3
  const int row = f.mpeg1 ? layerNo - 1 : (layerNo == 1 ? 3 : 4);
  const uint32_t bitrate = kBitrates[row][bitrateIndex] * 1000u;
  // The table holds MPEG-1 rates; 44100 becomes 22050 for MPEG-2 and 11025 for MPEG-2.5.
  f.rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  f.mono = ((h >> 6) & 3) == 3;
  if (layerNo == 1) {
    f.samples = 384;
    f.length = (12 * bitrate / f.rate + pad) * 4;
  } else {
    f.samples = layerNo == 3 && !f.mpeg1 ? 576 : 1152;
    // MPEG-1 layer 3 at 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with
    // padding.
    f.length = f.samples / 8 * bitrate / f.rate + pad;
  }
  if (f.length < 4) return std::nullopt;
  return f;
}

std::optional<double> MpegLength(Bytes b) {
  size_t at = 0;
  if (Tag(b, 0, "ID3") && b.size() >= 10) {
    // ID3 sizes use 7 bits per byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
    const size_t size = size_t(b[6] & 0x7F) << 21 | size_t(b[7] & 0x7F) << 14 |
                        size_t(b[8] & 0x7F) << 7 | size_t(b[9] & 0x7F);
    // The size leaves out the 10-byte header and, when the flag is set, the 10-byte footer.
    at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
  }
  // Find the first frame that another frame follows, so stray sync bytes are not taken.
  std::optional<MpegFrame> first;
  for (; at + 4 <= b.size(); ++at) {
    first = ParseMpegHeader(b, at);
    if (!first) continue;
    const size_t next = at + first->length;
    // A frame that reaches the end of the data needs no follower, so a file with a single frame
    // still has a length.
    if (next >= b.size() || ParseMpegHeader(b, next)) break;
    first.reset();
  }
  if (!first) return std::nullopt;
  // Encoders put the frame count in a Xing/Info frame, which holds no audio itself.
  const size_t side = first->mpeg1 ? (first->mono ? 17 : 32) : (first->mono ? 9 : 17);
  // The tag sits behind the 4-byte header and the side information, whose size depends on version
  // and channel mode: 36 bytes into an MPEG-1 stereo frame.
  const size_t xing = at + 4 + side;
  // The lowest flag bit says that the frame count is present. A count of 1000 at 1152 samples and
  // 44100 Hz gives about 26.1 seconds.
  if ((Tag(b, xing, "Xing") || Tag(b, xing, "Info")) && xing + 12 <= b.size() &&
      (U32BE(b, xing + 4) & 1))
    return double(U32BE(b, xing + 8)) * first->samples / first->rate;
  // Without that count each frame is added up, which also holds for variable bitrates.
  uint64_t samples = 0;
  while (at + 4 <= b.size()) {
    const auto f = ParseMpegHeader(b, at);
    if (!f || f->rate != first->rate) break;  // trailing tag or garbage
    samples += f->samples;
    at += f->length;
  }
  return double(samples) / first->rate;
}

}  // namespace

std::optional<double> AudioFileInfo::LengthOf(std::span<const uint8_t> bytes) {
  if (Tag(bytes, 0, "RIFF")) return WavLength(bytes, bytes.size());
  if (Tag(bytes, 0, "OggS")) return OggLength(bytes);
  return MpegLength(bytes);
}

std::optional<double> AudioFileInfo::ReadLength(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t buf[1 << 16];
  size_t n = std::fread(buf, 1, sizeof buf, f.get());
  bytes.insert(bytes.end(), buf, buf + n);
  // A WAV's length is in its chunk headers: the head and the file's size are enough, so a
  // long music clip is not read whole at start-up.
  struct stat st {};
  // A short read means the whole file is already in hand, so the shortcut is only for longer ones.
  if (n == sizeof buf && Tag(bytes, 0, "RIFF") && fstat(fileno(f.get()), &st) == 0) {
    if (auto seconds = WavLength(bytes, size_t(st.st_size))) return seconds;
  }
  // Carries on after the first block, also for a WAV whose data chunk starts beyond it.
  for (; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) bytes.insert(bytes.end(), buf, buf + n);
  return LengthOf(bytes);
}

}  // namespace ze
