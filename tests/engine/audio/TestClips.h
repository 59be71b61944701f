#pragma once
// Tiny clips generated at test time in a temporary folder, so no binary fixture is checked in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ze::testclips {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(tag[i]));
}

// 16-bit PCM; a 440 Hz tone unless silent.
inline Bytes Wav(double seconds, int rate = 22050, int channels = 1, bool silent = false) {
  const uint32_t frames = uint32_t(std::lround(seconds * rate));
  const uint32_t dataBytes = frames * uint32_t(channels) * 2;
  Bytes b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, uint32_t(channels));
  Put32(b, uint32_t(rate));
  Put32(b, uint32_t(rate * channels * 2));
  Put16(b, uint32_t(channels * 2));
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    const int16_t s = silent ? 0 : int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate));
    for (int c = 0; c < channels; ++c) Put16(b, uint16_t(s));
  }
  return b;
}

// An Ogg stream's skeleton: the first page with an identification header and a last page
// carrying the sample count. Enough for a length reader, not for a decoder.
inline Bytes OggSkeleton(bool opus, uint64_t lastGranule, uint32_t rate = 44100) {
  auto page = [](Bytes& b, uint64_t granule, const Bytes& packet) {
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    Put32(b, uint32_t(granule));
    Put32(b, uint32_t(granule >> 32));
    Put32(b, 0x1234);  // serial
    Put32(b, 0);
    Put32(b, 0);  // crc, not checked by the reader
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  Bytes head;
  if (opus) {
    const char magic[] = "OpusHead";
    head.assign(magic, magic + 8);
    head.push_back(1);
    head.push_back(2);
    Put16(head, 312);  // pre-skip
    Put32(head, rate);
    Put16(head, 0);
    head.push_back(0);
  } else {
    const char magic[] = "\x01vorbis";
    head.assign(magic, magic + 7);
    Put32(head, 0);
    head.push_back(2);
    Put32(head, rate);
    for (int i = 0; i < 13; ++i) head.push_back(0);
  }
  Bytes b;
  page(b, 0, head);
  page(b, ~uint64_t(0), Bytes(40, 0));  // a page with no finished packet
  page(b, lastGranule, Bytes(30, 0));
  return b;
}

// MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz stereo, with silent payloads: 1152 samples
// (417 bytes) each. Optionally behind an ID3v2 tag, or led by a Xing frame giving the count.
inline Bytes Mp3Frames(int frames, bool id3 = false, int xingFrames = -1) {
  Bytes b;
  if (id3) {
    for (uint8_t c : {'I', 'D', '3', '\x03', '\0', '\0'}) b.push_back(c);
    const uint32_t size = 300;
    for (int shift : {21, 14, 7, 0}) b.push_back(uint8_t((size >> shift) & 0x7F));
    b.resize(b.size() + size, 0xFF);  // sync-like bytes inside the tag must be skipped
  }
  auto frame = [&b](bool xing, int count) {
    const size_t start = b.size();
    b.resize(start + 417, 0);
    b[start] = 0xFF;
    b[start + 1] = 0xFB;
    b[start + 2] = 0x90;
    if (xing) {
      const char magic[] = "Xing";
      std::copy(magic, magic + 4, b.begin() + long(start + 4 + 32));
      b[start + 4 + 32 + 7] = 1;  // frame count present
      for (int i = 0; i < 4; ++i) b[start + 4 + 32 + 8 + i] = uint8_t(count >> (24 - 8 * i));
    }
  };
  if (xingFrames >= 0) frame(true, xingFrames);
  for (int i = 0; i < frames; ++i) frame(false, 0);
  return b;
}

// A per-test temporary folder to write clips into.
class ClipFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ze_audio_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::filesystem::path dir_;
};

}  // namespace ze::testclips
