/*
 * Checks that a clip's length is worked out from its bytes for WAV, Ogg and MP3 data, and that
 * unusable data yields no value. One table of generated clips drives the test. Each entry is
 * measured in memory, then written to a temporary file and measured again, and both answers must
 * agree with the same expected length.
 */
#include "engine/audio/AudioFileInfo.h"

#include "TestClips.h"

namespace ze {
namespace {

using namespace testclips;

TEST(AudioFileInfo, LengthFromEachKindOfHeader) {
  Bytes truncated = Wav(1.0);
  // The header still announces 44100 data bytes, but 22050 remain: 11025 mono samples of two
  // bytes, or 0.5 s at 22050 Hz. The length has to follow the bytes present.
  truncated.resize(44 + 22050);  // half the samples survived
  // Longer than the head ReadLength looks at first, whole and cut short.
  Bytes longTruncated = Wav(3.0, 44100, 2);
  // One second of 16-bit stereo takes 44100 * 4 bytes, so 1.0 s is left of the announced 3.0.
  longTruncated.resize(44 + 44100 * 4);
  Bytes garbage(2000, 0x5A);
  garbage[100] = 0xFF;  // a lone sync with nothing valid after it
  garbage[101] = 0xFB;
  // An empty `want` means no length may be reported. The Opus entry counts at 48 kHz whatever rate
  // its header carries, so 48312 less the 312 pre-skip is 1.0 s. The Xing entry holds five plain
  // frames but must report the 1000 its header declares.
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<double> want;
  } cases[] = {
      {"wav mono", Wav(0.5), 0.5},
      {"wav stereo 44.1k", Wav(0.25, 44100, 2), 0.25},
      {"wav truncated", truncated, 0.5},
      {"wav long", Wav(3.0, 44100, 2), 3.0},
      {"wav long truncated", longTruncated, 1.0},
      {"vorbis", OggSkeleton(false, 44100 * 3), 3.0},
      {"opus minus pre-skip", OggSkeleton(true, 48000 + 312), 1.0},
      {"mp3 frames", Mp3Frames(100), 100 * 1152 / 44100.0},
      {"mp3 after id3", Mp3Frames(10, true), 10 * 1152 / 44100.0},
      {"mp3 xing count", Mp3Frames(5, false, 1000), 1000 * 1152 / 44100.0},
      {"garbage", garbage, std::nullopt},
      {"empty", {}, std::nullopt},
      {"riff but not wave", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, std::nullopt},
  };
  // The process id keeps test processes running at the same time from overwriting each other's
  // file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zestrel-clip-" + std::to_string(::getpid()) + ".bin");
  for (const auto& c : cases) {
    const auto got = AudioFileInfo::LengthOf(c.bytes);
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.name;
    if (got) {
      EXPECT_NEAR(*got, *c.want, 1e-6) << c.name;
    }
    // From a file the same answer, however much of it is read.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
    // The temporary stream above is destroyed at the end of its statement, so the data is flushed
    // and the file closed before this read.
    const auto read = AudioFileInfo::ReadLength(file.string());
    ASSERT_EQ(read.has_value(), c.want.has_value()) << c.name << " from a file";
    if (read) {
      EXPECT_NEAR(*read, *c.want, 1e-6) << c.name << " from a file";
    }
  }
  std::filesystem::remove(file);
  EXPECT_FALSE(AudioFileInfo::ReadLength("/no/such/file.wav"));
}

}  // namespace
}  // namespace ze
