// Writes the game's sound clips from a readable recipe (see clips.txt for the format):
//   zestrel_sfx <recipe> <output folder>
// Each clip becomes <output folder>/<path>.wav, 22050 Hz mono 16-bit. Looping clips
// wrap every tail around to the start so they loop without a click; a "band" line sets
// the loudness every following clip is brought to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Each layer adds its samples into one fixed-length buffer as the recipe is read. Nothing is
// levelled or limited until WriteWav, so sums may pass 1.0 in the meantime.
struct Clip {
  std::string path;
  double seconds = 0;
  bool loop = false;
  double band = 0;       // target RMS in dBFS for the clip's kind; 0 leaves the level as written
  long offset = 0;       // samples added to every layer's start (the current section)
  double transpose = 0;  // semitones added to every note of the current section
  std::vector<float> samples;
};

// Phase counts cycles, not radians, so only its fraction matters: 2.25 reads the same point as
// 0.25. Any kind other than the three named ones gives a sine.
double Wave(const std::string& kind, double phase) {
  double p = phase - std::floor(phase);
  if (kind == "square") return p < 0.5 ? 1 : -1;
  if (kind == "triangle") return 4 * std::abs(p - 0.5) - 1;
  if (kind == "saw") return 2 * p - 1;
  return std::sin(2 * kPi * p);
}

// Attack/release envelope for sample i of n.
double Envelope(int i, int n, double attack, double release) {
  // Both ramps are multiplied, so a layer shorter than attack plus release still starts at zero
  // and fades out, only with a lower top. A time of 0 turns that ramp off.
  double t = double(i) / kRate, len = double(n) / kRate;
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double r = release > 0 ? std::min(1.0, (len - t) / release) : 1.0;
  return std::max(0.0, a) * std::max(0.0, r);
}

void Add(Clip& c, long at, double value) {
  long n = long(c.samples.size());
  at += c.offset;
  // The double modulo also folds negative positions: with n = 22050, -1 lands on 22049 and 22060
  // on 10. Without loop, samples outside the clip are dropped.
  if (c.loop) at = ((at % n) + n) % n;
  if (at >= 0 && at < n) c.samples[size_t(at)] += float(value);
}

void Tone(Clip& c, const std::string& wave, double f0, double f1, double start, double length, double gain,
          double attack, double release) {
  int n = int(length * kRate);
  long first = long(start * kRate);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double f = f0 + (f1 - f0) * double(i) / std::max(1, n - 1);
    // Phase is accumulated rather than computed as f times t, so a sweep from f0 to f1 bends
    // smoothly and the wave never jumps as the frequency changes.
    phase += f / kRate;
    Add(c, first + i, gain * Envelope(i, n, attack, release) * Wave(wave, phase));
  }
}

// One generator with a fixed seed serves every noise layer and drum hit, so a recipe renders the
// same on each run. Adding or lengthening a noise layer changes the random values of those after
// it. The state must not start at zero, since the xorshift would then stay there.
uint32_t noiseState = 0x1234567u;
double NextNoise() {
  noiseState ^= noiseState << 13;
  noiseState ^= noiseState >> 17;
  noiseState ^= noiseState << 5;
  return double(noiseState) / 4294967295.0 * 2 - 1;
}

// White noise through a one-pole low-pass: brightness 1 keeps everything.
void Noise(Clip& c, double start, double length, double gain, double brightness, double attack, double release) {
  int n = int(length * kRate);
  long first = long(start * kRate);
  double y = 0, k = std::clamp(brightness, 0.01, 1.0);
  for (int i = 0; i < n; ++i) {
    // y moves the fraction k of the way to each new random value: k = 1 passes the noise
    // unchanged, while smaller values dull and quieten it.
    y += k * (NextNoise() - y);
    Add(c, first + i, gain * Envelope(i, n, attack, release) * y);
  }
}

// "C4", "F#3", "Bb5" -> Hz; "-" is a rest (0).
double NoteHz(const std::string& name) {
  if (name.empty() || name == "-") return 0;
  static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  auto it = base.find(char(std::toupper(name[0])));
  if (it == base.end()) return 0;
  int semis = it->second;
  size_t i = 1;
  if (i < name.size() && name[i] == '#') ++semis, ++i;
  else if (i < name.size() && name[i] == 'b') --semis, ++i;
  int octave = i < name.size() ? std::stoi(name.substr(i)) : 4;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz; Bb5 gives 12 * 6 + 10 = 82, about 932 Hz. A name
  // without an octave uses octave 4.
  int midi = 12 * (octave + 1) + semis;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Notes(Clip& c, const std::string& wave, double bpm, double gain, const std::vector<std::string>& notes) {
  double beat = 60.0 / bpm, t = 0;
  for (const std::string& tok : notes) {
    size_t slash = tok.find('/');
    std::string name = tok.substr(0, slash);
    // The number after the slash is a length in beats: at 120 bpm "C4/2" lasts 1 second and a
    // plain "C4" half a second.
    double beats = slash == std::string::npos ? 1 : std::stod(tok.substr(slash + 1));
    double len = beats * beat;
    for (size_t start = 0; start < name.size();) {  // "C4+E4+G4" is a chord
      size_t plus = name.find('+', start);
      std::string one = name.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      // A rest stays at 0 Hz whatever the transpose, so it makes no sound but still uses up its
      // time. The 0.95 leaves a small gap between notes, so repeated ones stay distinct.
      if (double hz = NoteHz(one) * std::pow(2.0, c.transpose / 12); hz > 0) Tone(c, wave, hz, hz, t, len * 0.95, gain, 0.01, len * 0.5);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    // Time advances once per token, after the chord loop, so all notes of a chord start together.
    t += len;
  }
}

void Drum(Clip& c, const std::string& kind, double bpm, double gain, const std::string& pattern) {
  // At 120 bpm a step is 0.25 s, so "x..x" hits at 0 and 0.75 s. Characters other than x are
  // silent steps.
  double step = 60.0 / bpm / 2;  // eighth notes
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != 'x') continue;
    double t = double(i) * step;
    if (kind == "kick") Tone(c, "sine", 150, 45, t, 0.18, gain, 0.002, 0.15);
    else if (kind == "snare") Noise(c, t, 0.14, gain, 0.6, 0.002, 0.12);
    else Noise(c, t, 0.05, gain * 0.6, 1.0, 0.001, 0.04);
  }
}

bool WriteWav(const Clip& c, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  std::vector<float> samples = c.samples;
  if (c.band != 0 && !samples.empty()) {
    // Clips of one kind sit at one loudness: scaled to the band's RMS, with a soft knee
    // above 0.8 so loud peaks round off instead of clipping. Pointwise, so loops stay seamless.
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    const double rms = std::sqrt(sum / double(samples.size()));
    // A band of -20 dBFS means a target RMS of 0.1, so a clip measuring 0.05 is doubled. A silent
    // clip keeps gain 1, which avoids dividing by zero.
    const double gain = rms > 0 ? std::pow(10.0, c.band / 20) / rms : 1;
    for (float& s : samples) {
      double v = s * gain;
      const double a = std::abs(v);
      // The curve meets the straight part at 0.8 with the same slope and levels off at 0.99: 1.0
      // becomes about 0.95. Rounded peaks leave the final RMS slightly under the target.
      if (a > 0.8) v = std::copysign(0.8 + 0.19 * std::tanh((a - 0.8) / 0.19), v);
      s = float(v);
    }
  }
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // This only turns clips down, never up. It matters mainly for clips without a band, where summed
  // layers can exceed full scale: a peak of 1.98 is halved.
  float scale = peak > 0.99f ? 0.99f / peak : 1.0f;
  // Bytes go out in the machine's own order, which matches the WAV layout on little-endian hosts.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  // 36 is the header after this size field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
  // chunk's header.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (float s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767))));
  return bool(out);
}

// Reads an optional trailing number. Once one read fails the stream stays failed, so later
// optional fields take their defaults too.
double Opt(std::istringstream& in, double def) {
  double v;
  return in >> v ? v : def;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zestrel_sfx <recipe> <output folder>\n";
    return 2;
  }
  std::ifstream recipe(argv[1]);
  if (!recipe) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<Clip> clips;
  std::string line;
  int lineNo = 0;
  Clip* cur = nullptr;
  double band = 0;
  while (std::getline(recipe, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) continue;
    // Callers return its result, which ends the program. Clips are written only after the whole
    // recipe has parsed, so a bad line produces no files.
    auto fail = [&](const std::string& why) {
      std::cerr << argv[1] << ":" << lineNo << ": " << why << "\n";
      return 1;
    };
    if (word == "band") {
      std::string name;
      // Zero is refused because Clip uses it to mean no levelling.
      if (!(in >> name >> band) || band >= 0) return fail("band needs a name and an RMS level below 0 dBFS");
      continue;
    }
    if (word == "clip") {
      Clip c;
      c.band = band;
      std::string flag;
      if (!(in >> c.path >> c.seconds) || c.seconds <= 0) return fail("clip needs a path and a length");
      c.loop = (in >> flag) && flag == "loop";
      c.samples.assign(size_t(c.seconds * kRate), 0.f);
      clips.push_back(std::move(c));
      // The pointer stays valid because the vector grows only here, and cur is reset straight
      // after each push.
      cur = &clips.back();
      continue;
    }
    if (word == "end") {
      cur = nullptr;
      continue;
    }
    if (!cur) return fail("layer outside a clip");
    if (word == "section") {
      double start;
      if (!(in >> start) || start < 0) return fail("section needs a start in seconds");
      // The offset and transpose hold until the next section line; leaving out the transpose sets
      // it back to 0.
      cur->offset = long(start * kRate);
      cur->transpose = Opt(in, 0);
    } else if (word == "tone") {
      std::string wave;
      double f0, f1, start, len, gain;
      if (!(in >> wave >> f0 >> f1 >> start >> len >> gain)) return fail("tone needs wave, from, to, start, length, gain");
      double a = Opt(in, 0.005), r = Opt(in, len * 0.3);
      Tone(*cur, wave, f0, f1, start, len, gain, a, r);
    } else if (word == "noise") {
      double start, len, gain, bright;
      if (!(in >> start >> len >> gain >> bright)) return fail("noise needs start, length, gain, brightness");
      double a = Opt(in, 0.002), r = Opt(in, len * 0.5);
      Noise(*cur, start, len, gain, bright, a, r);
    } else if (word == "notes") {
      std::string wave, tok;
      double bpm, gain;
      if (!(in >> wave >> bpm >> gain)) return fail("notes needs wave, bpm, gain");
      std::vector<std::string> notes;
      while (in >> tok) notes.push_back(tok);
      Notes(*cur, wave, bpm, gain, notes);
    } else if (word == "drum") {
      std::string kind, pattern;
      double bpm, gain;
      if (!(in >> kind >> bpm >> gain >> pattern)) return fail("drum needs kind, bpm, gain, pattern");
      Drum(*cur, kind, bpm, gain, pattern);
    } else {
      return fail("unknown layer '" + word + "'");
    }
  }
  std::filesystem::path outDir(argv[2]);
  for (const Clip& c : clips) {
    // Checked clip by clip, so clips listed before a refused path have already been written. Two
    // dots anywhere in the path are enough to refuse it.
    if (c.path.find("..") != std::string::npos || (!c.path.empty() && c.path[0] == '/')) {
      std::cerr << "clip path leaves the output folder: " << c.path << "\n";
      return 1;
    }
    if (!WriteWav(c, outDir / (c.path + ".wav"))) {
      std::cerr << "cannot write " << c.path << "\n";
      return 1;
    }
  }
  std::cout << "wrote " << clips.size() << " clips to " << outDir.string() << "\n";
  return 0;
}
