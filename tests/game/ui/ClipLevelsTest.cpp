// Every clip the content and the code name has a file, clips of one kind sit within one
// loudness band, and music loops run long and join without a click.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/res/Resources.h"
#include "support/Harness.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Clip paths written as literals in content and code ("Sound/cash", "Music/meat_burn").
std::set<std::string> NamedClips() {
  static const std::regex literal("\"((Sound|Music|Download|Audio)/[A-Za-z0-9_\\-]+)\"");
  std::set<std::string> out;
  for (const char* dir : {"assets", "game"}) {
    for (auto& e : fs::recursive_directory_iterator(fs::path(ZESTREL_SOURCE_DIR) / dir)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".json" && ext != ".cpp" && ext != ".h")) continue;
      const std::string text = Slurp(e.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        out.insert((*it)[1]);
    }
  }
  return out;
}

// Mono 16-bit PCM samples of a WAV file as -1..1; empty when it is not that format.
std::vector<float> ReadPcm(const std::string& file) {
  const std::string b = Slurp(file);
  std::vector<float> out;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0) return out;
  auto u32 = [&](size_t at) { return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                                     uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24; };
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = u32(at + 4);
    if (b.compare(at, 4, "data") == 0) {
      for (size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < b.size(); i += 2)
        out.push_back(float(int16_t(uint16_t(uint8_t(b[i])) | uint16_t(uint8_t(b[i + 1])) << 8)) / 32767.f);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

constexpr int kRate = 22050;

TEST(ClipLevels, EveryNamedClipExistsAndEachKindSitsInItsBand) {
  Harness h;
  const std::set<std::string> named = NamedClips();
  ASSERT_TRUE(named.count("Sound/cooking"));
  for (const std::string& clip : named) EXPECT_NE(Resources::ClipFile(clip), "") << clip << " has no clip";

  // Kinds: effects (Sound/), music (loops of ten seconds or more), jingles (the rest of Music/).
  std::map<std::string, std::vector<std::pair<std::string, double>>> kinds;
  for (auto& [rel, file] : Resources::ListFiles(".wav")) {
    const std::string path = rel.substr(rel.find('/') + 1);  // under audio/
    const std::vector<float> pcm = ReadPcm(file);
    ASSERT_FALSE(pcm.empty()) << file;
    const bool music = pcm.size() >= size_t(10 * kRate);
    const std::string kind = path.rfind("Sound/", 0) == 0 ? "effects" : music ? "music" : "jingles";
    kinds[kind].emplace_back(path, Rms(pcm));
    if (music) {
      EXPECT_GE(pcm.size(), size_t(30 * kRate)) << path << " repeats too soon for a three-minute level";
      EXPECT_LT(std::abs(pcm.back() - pcm.front()), 0.05f) << path << " clicks where it loops";
    }
  }
  for (auto& [kind, clips] : kinds) {
    auto [lo, hi] = std::minmax_element(clips.begin(), clips.end(),
                                        [](auto& a, auto& b) { return a.second < b.second; });
    // Within 6 dB: the quietest of a kind is at least half as loud as the loudest.
    EXPECT_GE(lo->second * 2, hi->second) << kind << ": " << lo->first << " (RMS " << lo->second << ") against "
                                          << hi->first << " (RMS " << hi->second << ")";
  }
  EXPECT_EQ(kinds.count("effects") + kinds.count("music") + kinds.count("jingles"), 3u);
}

}  // namespace
}  // namespace ze
