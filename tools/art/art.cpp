// Zestrel's pictures, drawn as SVG from the readable recipe pictures.txt.
//
//   zestrel_art <recipe> <out folder>      writes <out folder>/<path>.svg for every recipe line
//
// A recipe line is "<path pattern> <part> [key=value ...]". A pattern expands braces,
// "{a,b,c}" or "{1..3}", and $1, $2 ... in the values name what each brace chose, so a
// whole family (every upgrade level of a station, every mood of a customer) is one line.
// Parts are drawn from shared pieces (outlined shapes, buns, plates, faces) in the style
// assets/sprites/STYLE.md describes.

#include "Art.h"

namespace art {

// ---------------------------------------------------------------- one picture

// The lucky wheel: its disc of nine 40-degree slices (the prize labels sit at 10 + 40k degrees,
// counted anticlockwise from the right), the rim of lamps around it, the hub and the pointer.
void WheelPart(Svg& s, const std::string& what, const std::string& colour) {
  const double c = 50;
  if (what == "disc") {
    static const char* kSlices[9] = {"#e67e22", "#27ae60", "#ffc93c", "#3498db", "#d35400",
                                     "#16a085", "#9aa6a8", "#8e44ad", "#e8432e"};
    const double r = 47;
    s.Circle(c, c, r, "#fff2d8");
    for (int i = 0; i < 9; ++i) {
      const double a0 = (-10 + 40 * i) * M_PI / 180, a1 = (30 + 40 * i) * M_PI / 180;
      s.Path("M" + F(c) + " " + F(c) + "L" + F(c + r * std::cos(a0)) + " " + F(c - r * std::sin(a0)) + "A" + F(r) +
                 " " + F(r) + " 0 0 0 " + F(c + r * std::cos(a1)) + " " + F(c - r * std::sin(a1)) + "Z",
             kSlices[i], false);
    }
    // Thin cream spokes between the slices, one path.
    std::string spokes;
    for (int i = 0; i < 9; ++i) {
      const double a = (-10 + 40 * i) * M_PI / 180;
      spokes += "M" + F(c) + " " + F(c) + "L" + F(c + r * std::cos(a)) + " " + F(c - r * std::sin(a));
    }
    s.Stroke(spokes, "#fff2d8", 1.6);
    s.Circle(c, c, r, "none");
    s.Sheen(c - 18, c - 22, 16, 9);
  } else if (what == "lights") {
    s.Circle(c, c, 47, "#7a2e1a");
    s.Circle(c, c, 41, "#5a1e10", false);
    for (int i = 0; i < 18; ++i) {
      const double a = i * M_PI / 9;
      s.Circle(c + 44 * std::cos(a), c + 44 * std::sin(a), 2.4, i % 2 ? colour : "#fffaf0", false);
    }
  } else if (what == "hub") {
    s.Circle(c, c, 44, "#ffc93c");
    s.Circle(c, c, 28, "#f5a623", false);
    s.Star(c, c, 22, "#fff3a0");
    s.Sheen(c - 16, c - 18, 12, 7);
  } else if (what == "pointer") {
    // A red drop pointing down at the slice that wins.
    s.Path("M" + F(s.w / 2) + " " + F(s.h - 4) + "L" + F(s.w - 6) + " " + F(s.h * 0.42) + "A" + F(s.w / 2 - 6) + " " +
               F(s.w / 2 - 6) + " 0 1 0 6 " + F(s.h * 0.42) + "Z",
           colour);
    s.Circle(s.w / 2, s.h * 0.36, s.w * 0.16, "#fff2d8");
    s.Sheen(s.w * 0.34, s.h * 0.22, s.w * 0.12, s.h * 0.06);
  }
}

// The lucky box: a ribboned gift box, shut, or open with its lid tipped off and light inside.
void GiftBox(Svg& s, const std::string& body, const std::string& ribbon, bool open) {
  const double W = s.w, cx = W / 2;
  const std::string lid = Shade(body);
  if (open) {
    s.Ellipse(cx, 40, W * 0.42, 16, "#fff3a0", false, 0.8);
    s.Path("M" + F(cx - 14) + " 40L" + F(cx - 30) + " 4L" + F(cx - 6) + " 40ZM" + F(cx + 6) + " 40L" + F(cx + 30) +
               " 4L" + F(cx + 14) + " 40ZM" + F(cx - 4) + " 40L" + F(cx) + " 0L" + F(cx + 4) + " 40Z",
           "#fff3a0", false, 0.7);
  }
  s.Rect(12, 40, W - 24, 56, 8, body);
  s.Rect(cx - 8, 40, 16, 56, 0, ribbon, false);
  s.Rect(12, 40, W - 24, 56, 8, "none");
  s.Sheen(28, 54, 10, 6);
  if (open) {
    // The lid lies tipped to the upper left.
    s.body += "<g transform=\"rotate(-28 " + F(W * 0.22) + " 24)\">";
    s.Rect(4, 20, W * 0.5, 16, 6, lid);
    s.Rect(W * 0.25 - 8, 20, 16, 16, 0, ribbon, false);
    s.body += "</g>";
  } else {
    s.Ellipse(cx - 14, 16, 15, 9, ribbon);
    s.Ellipse(cx + 14, 16, 15, 9, ribbon);
    s.Circle(cx, 18, 6, ribbon);
    s.Rect(4, 24, W - 8, 20, 6, lid);
    s.Rect(cx - 8, 24, 16, 20, 0, ribbon, false);
    s.Rect(4, 24, W - 8, 20, 6, "none");
    s.Sheen(20, 30, 10, 4);
  }
}

bool Draw(Svg& s, const std::string& part, const Params& p, std::string& err) {
  const int level = GetInt(p, "level", 1);
  const int restaurant = GetInt(p, "restaurant", 1);
  const Palette& pal = kPalettes[std::clamp(restaurant, 0, 7)];
  std::string fill = Get(p, "color", "#ff8a3d");
  if (part == "clock") fill = fill == "2" ? "#e8432e" : fill == "3" ? "#3cb4f0" : "#6cbf3c";
  if (part == "button") {
    Slab(s, fill, Shade(fill), 16);
    if (p.count("glyph")) Glyph(s, Get(p, "glyph"), s.w / 2, s.h / 2 - 4, 28);
  } else if (part == "round-button") {
    s.Circle(50, 54, 44, Shade(fill)), s.Circle(50, 48, 44, fill), s.Sheen(34, 30, 14, 8);
    Glyph(s, Get(p, "glyph"), 50, 48, 28);
  } else if (part == "panel") {
    s.Rect(4, 4, s.w - 8, s.h - 8, 24, Get(p, "color", "#fff2d8"));
    s.Rect(14, 14, s.w - 28, s.h - 28, 16, Get(p, "inner", "#ffe4b8"), false);
  } else if (part == "bar") {
    s.Rect(3, 3, s.w - 6, s.h - 6, (s.h - 6) / 2, fill);
    s.Rect(12, 8, s.w - 24, (s.h - 6) * 0.25, (s.h - 6) * 0.12, "#ffffff", false, 0.3);
  } else if (part == "glow") {
    s.body += "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"" + fill +
              "\" stop-opacity=\"1\"/><stop offset=\"1\" stop-color=\"" + fill + "\" stop-opacity=\"0\"/></radialGradient></defs>";
    s.body += "<ellipse cx=\"" + F(s.w / 2) + "\" cy=\"" + F(s.h / 2) + "\" rx=\"" + F(s.w / 2) + "\" ry=\"" + F(s.h / 2) + "\" fill=\"url(#g)\"/>";
  } else if (part == "clock") {
    // Cooking gauges: the face, the empty dial behind the fill, the full dial.
    const std::string state = Get(p, "state");
    Clock(s, 50, 50, 38, state == "full" ? 1 : state == "empty" ? 0 : 0.6, fill);
  } else if (part == "icon") {
    Icon(s, Get(p, "what"), GetInt(p, "on"));
  } else if (part == "flag") {
    Flag(s, Get(p, "code"), GetInt(p, "off") != 0);
  } else if (part == "customer") {
    const std::string who = Get(p, "who");
    const Look& look = who == "noel" ? kNoel : kPeople[(std::max(1, std::atoi(who.c_str())) - 1) % 9];
    Person(s, look, Get(p, "mood", "idle"), false);
  } else if (part == "chef") {
    Person(s, kChef, Get(p, "mood", "happy"), GetInt(p, "bust") != 0);
  } else if (part == "face") {
    s.Circle(50, 50, 40, "#ffcf33"), Face(s, 50, 50, 34, Get(p, "mood"));
  } else if (part == "smoke") {
    Smoke(s, 50, 55, 40, Get(p, "color", "#e8e8e8"));
  } else if (part == "room") {
    Backdrop(s, pal, Get(p, "what"), restaurant);
  } else if (part == "kitchen") {
    if (restaurant >= 4 ? !SeaItem(s, restaurant, Get(p, "item"), p, level) : !KitchenItem(s, Get(p, "item"), level)) {
      err = "no kitchen item \"" + Get(p, "item") + "\"";
      return false;
    }
  } else if (part == "map") {
    MapPart(s, Get(p, "what"), GetInt(p, "n"), p);
  } else if (part == "bubble") {
    Bubble(s, Get(p, "kind", "order"));
  } else if (part == "hand") {
    Hand(s);
  } else if (part == "arrow") {
    s.Path("M50 6L90 50H66V94H34V50H10Z", Get(p, "color", "#ffcf33"));
  } else if (part == "food") {
    static const std::map<std::string, std::string> flavours = {
        {"strawberry", "#ff8ab8"}, {"straw", "#ff8ab8"}, {"vanilla", "#fff2c8"}, {"vani", "#fff2c8"},
        {"choco", "#6a3a1a"}, {"chocolate", "#6a3a1a"}};
    std::string b = Get(p, "b", "#6cbf3c");
    if (auto f = flavours.find(Get(p, "flavour")); f != flavours.end()) b = f->second;
    if (!Food(s, Get(p, "shape"), Get(p, "a", "#e8a44a"), b, Get(p, "c", "#e8432e"), level,
              GetInt(p, "fill", 100) / 100.0, GetInt(p, "bits", 3))) {
      err = "no food shape \"" + Get(p, "shape") + "\"";
      return false;
    }
  } else if (part == "friend") {
    s.Circle(50, 50, 46, "#8fd3ff");
    s.Circle(50, 40, 18, "#f6c99a"), s.Path("M20 90Q20 62 50 62Q80 62 80 90Z", "#3a8ab0");
    Face(s, 50, 42, 14, "happy");
  } else if (part == "dish") {
    // A restaurant's item not yet drawn on its own: its palette's covered dish, trimmed by level.
    s.Rect(6, 10, 88, 80, 18, pal.wall);
    s.Ellipse(50, 70, 38, 12, "#f4f1ea");
    s.Path("M18 68Q18 30 50 30Q82 30 82 68Z", pal.accent);
    s.Circle(50, 27, 5, pal.wallTrim);
    s.Sheen(36, 44, 8, 5);
    if (*Trim(level)) s.Rect(14, 80, 72, 5, 2.5, Trim(level), false);
    for (int i = 0; i < level; ++i) s.Star(50 + (i - (level - 1) / 2.0) * 16, 90, 6, "#ffcf33");
  } else if (part == "wheel") {
    WheelPart(s, Get(p, "what"), Get(p, "color", "#e8432e"));
  } else if (part == "gift-box") {
    GiftBox(s, Get(p, "color", "#e8432e"), Get(p, "ribbon", "#ffc93c"), GetInt(p, "open") != 0);
  } else if (part == "combo") {
    s.Star(50, 50, 46, "#ff8a3d", 8, 0.7);
    if (p.count("n")) Digit(s, GetInt(p, "n"), 40, 30, 20, "#ffffff");
    else s.Star(50, 50, 30, "#ffcf33", 5);
  } else {
    err = "unknown part \"" + part + "\"";
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- recipe
// "a{1..3}/b{x,y}" -> every expansion with the choices made, in brace order.
void Expand(const std::string& pattern, std::vector<std::pair<std::string, std::vector<std::string>>>& out,
            std::string prefix = {}, std::vector<std::string> chosen = {}) {
  const size_t open = pattern.find('{');
  if (open == std::string::npos) {
    out.emplace_back(prefix + pattern, chosen);
    return;
  }
  const size_t close = pattern.find('}', open);
  const std::string inner = pattern.substr(open + 1, close - open - 1);
  std::vector<std::string> options;
  if (const size_t dots = inner.find(".."); dots != std::string::npos) {
    for (int i = std::stoi(inner.substr(0, dots)); i <= std::stoi(inner.substr(dots + 2)); ++i)
      options.push_back(std::to_string(i));
  } else {
    std::stringstream ss(inner);
    for (std::string o; std::getline(ss, o, ',');) options.push_back(o);
  }
  for (const std::string& o : options) {
    auto next = chosen;
    next.push_back(o);
    Expand(pattern.substr(close + 1), out, prefix + pattern.substr(0, open) + o, next);
  }
}

std::string Substitute(std::string v, const std::vector<std::string>& chosen) {
  for (size_t i = chosen.size(); i-- > 0;) {
    const std::string key = "$" + std::to_string(i + 1);
    for (size_t at; (at = v.find(key)) != std::string::npos;) v.replace(at, key.size(), chosen[i]);
  }
  return v;
}

}  // namespace art

using namespace art;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zestrel_art <recipe> <out folder>\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "zestrel_art: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::filesystem::path out = argv[2];
  std::map<std::string, std::string> defaults;  // "set key=value" lines apply to the lines below
  int lineNo = 0, written = 0;
  std::set<std::filesystem::path> drawn;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (const size_t hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
      line.resize(hash);
    std::stringstream ss(line);
    std::string pattern, part;
    if (!(ss >> pattern)) continue;
    std::vector<std::string> words;
    for (std::string w; ss >> w;) words.push_back(w);
    if (pattern == "set") {
      for (const std::string& w : words)
        if (const size_t eq = w.find('='); eq != std::string::npos) defaults[w.substr(0, eq)] = w.substr(eq + 1);
      continue;
    }
    if (words.empty()) {
      std::cerr << argv[1] << ":" << lineNo << ": a path needs a part\n";
      return 1;
    }
    part = words[0];
    std::vector<std::pair<std::string, std::vector<std::string>>> paths;
    Expand(pattern, paths);
    for (auto& [path, chosen] : paths) {
      Params p(defaults.begin(), defaults.end());
      for (size_t i = 1; i < words.size(); ++i)
        if (const size_t eq = words[i].find('='); eq != std::string::npos)
          p[words[i].substr(0, eq)] = Substitute(words[i].substr(eq + 1), chosen);
      Svg s;
      int pw = 128, ph = 128;
      if (const std::string size = Get(p, "size"); !size.empty()) std::sscanf(size.c_str(), "%dx%d", &pw, &ph);
      Canvas(s, pw, ph);
      std::string err;
      if (!Draw(s, part, p, err)) {
        std::cerr << argv[1] << ":" << lineNo << ": " << path << ": " << err << "\n";
        return 1;
      }
      const std::filesystem::path file = out / (path + ".svg");
      drawn.insert(file);
      std::filesystem::create_directories(file.parent_path());
      const std::string text = s.Text();
      // Unchanged pictures keep their time stamp, so caches and the build see no change.
      std::ifstream old(file, std::ios::binary);
      std::stringstream had;
      had << old.rdbuf();
      if (had.str() != text) std::ofstream(file, std::ios::binary) << text;
      ++written;
    }
  }
  // The folder is the recipe's alone: a picture whose line went away must not linger and
  // shadow another spelling of its path.
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (auto& e : std::filesystem::recursive_directory_iterator(out, ec))
    if (e.is_regular_file() && e.path().extension() == ".svg" && !drawn.count(e.path())) stale.push_back(e.path());
  for (const auto& f : stale) std::filesystem::remove(f, ec);
  std::cout << "zestrel_art: " << written << " pictures\n";
  return 0;
}
