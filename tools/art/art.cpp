// Zestrel's pictures, drawn as SVG from the readable recipe pictures.txt.
//
//   zestrel_art <recipe> <out folder>      writes <out folder>/<path>.svg for every recipe line
//
// A recipe line is "<path pattern> <part> [key=value ...]". A pattern expands braces,
// "{a,b,c}" or "{1..3}", and $1, $2 ... in the values name what each brace chose, so a
// whole family (every upgrade level of a station, every mood of a customer) is one line.
// Parts are drawn from shared pieces (outlined shapes, buns, plates, faces) in the style
// assets/sprites/STYLE.md describes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- palette
constexpr const char* kInk = "#3a2416";  // the one outline colour
constexpr const char* kWhite = "#fffaf0";

struct Palette {
  const char* wall;
  const char* wallTrim;
  const char* floor;
  const char* counter;
  const char* counterTop;
  const char* accent;
};
// Warm palettes, one per restaurant; 0 is the shared interface.
const Palette kPalettes[8] = {
    {"#ffe3b0", "#f0b060", "#d08a4a", "#b0703c", "#e8b070", "#ff8a3d"},
    {"#ffd9a0", "#e0683a", "#c9864a", "#a85a32", "#e6a26a", "#e8432e"},
    {"#ffe1b8", "#3f9a5a", "#c0703c", "#9a5230", "#d9975a", "#2e9e5a"},
    {"#ffe0ea", "#e87aa8", "#d7a07a", "#b07a9a", "#f2c4d6", "#e05a96"},
    {"#f4ead8", "#b8403a", "#a8825a", "#6a4a3a", "#c8a27a", "#c83c32"},
    {"#dff2f4", "#3a8ab0", "#a88a6a", "#4a7a8a", "#9ec8d0", "#2a7aa8"},
    {"#fff0c8", "#d04a2a", "#b8703a", "#8a4a2a", "#e2aa5a", "#e05a2a"},
    {"#eef4d8", "#5a9a3a", "#b88a5a", "#6a8a3a", "#c4d89a", "#4a9a2a"},
};

// Upgrade level trim: plain, silver, gold.
const char* Trim(int level) { return level >= 3 ? "#ffd24a" : level == 2 ? "#c8d2dc" : ""; }

std::string F(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  std::string s = b;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// ---------------------------------------------------------------- drawing pieces
struct Svg {
  double w = 100, h = 100;  // user units; the shorter side is 100
  int pw = 128, ph = 128;   // native pixel size
  std::string body;
  double line = 4;          // outline width

  std::string Style(const std::string& fill, bool outline, double opacity) const {
    std::string s = " fill=\"" + fill + "\"";
    if (outline) s += " stroke=\"" + std::string(kInk) + "\" stroke-width=\"" + F(line) + "\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " opacity=\"" + F(opacity * 100 / 100) + "\"";
    return s;
  }
  void Rect(double x, double y, double rw, double rh, double r, const std::string& fill, bool outline = true,
            double opacity = 1) {
    body += "<rect x=\"" + F(x) + "\" y=\"" + F(y) + "\" width=\"" + F(rw) + "\" height=\"" + F(rh) + "\" rx=\"" +
            F(r) + "\"" + Style(fill, outline, opacity) + "/>";
  }
  void Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, bool outline = true,
               double opacity = 1) {
    body += "<ellipse cx=\"" + F(cx) + "\" cy=\"" + F(cy) + "\" rx=\"" + F(rx) + "\" ry=\"" + F(ry) + "\"" +
            Style(fill, outline, opacity) + "/>";
  }
  void Circle(double cx, double cy, double r, const std::string& fill, bool outline = true, double opacity = 1) {
    Ellipse(cx, cy, r, r, fill, outline, opacity);
  }
  void Path(const std::string& d, const std::string& fill, bool outline = true, double opacity = 1) {
    body += "<path d=\"" + d + "\"" + Style(fill, outline, opacity) + "/>";
  }
  void Line(double x1, double y1, double x2, double y2, const std::string& colour, double width) {
    body += "<path d=\"M" + F(x1) + " " + F(y1) + "L" + F(x2) + " " + F(y2) + "\" fill=\"none\" stroke=\"" + colour +
            "\" stroke-width=\"" + F(width) + "\" stroke-linecap=\"round\"/>";
  }
  void Stroke(const std::string& d, const std::string& colour, double width) {
    body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + F(width) +
            "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  // The light comes from the upper left: a soft white sheen on that side of a shape.
  void Sheen(double cx, double cy, double rx, double ry) { Ellipse(cx, cy, rx, ry, "#ffffff", false, 0.35); }
  // Regular star of n points.
  void Star(double cx, double cy, double r, const std::string& fill, int points = 5, double inner = 0.45) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
      const double a = -M_PI / 2 + i * M_PI / points;
      const double rr = i % 2 ? r * inner : r;
      d += (i ? "L" : "M") + F(cx + rr * std::cos(a)) + " " + F(cy + rr * std::sin(a));
    }
    Path(d + "Z", fill);
  }
  std::string Text() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pw) + "\" height=\"" +
           std::to_string(ph) + "\" viewBox=\"0 0 " + F(w) + " " + F(h) + "\">" + body + "</svg>\n";
  }
};

using Params = std::map<std::string, std::string>;

std::string Get(const Params& p, const std::string& k, const std::string& d = "") {
  auto it = p.find(k);
  return it == p.end() ? d : it->second;
}
int GetInt(const Params& p, const std::string& k, int d = 0) {
  auto it = p.find(k);
  return it == p.end() || it->second.empty() ? d : std::atoi(it->second.c_str());
}

// ---------------------------------------------------------------- shared items
void Heart(Svg& s, double cx, double cy, double r, const std::string& fill) {
  const std::string d = "M" + F(cx) + " " + F(cy + r * 0.9) + "C" + F(cx - r * 1.6) + " " + F(cy - r * 0.1) + " " +
                        F(cx - r * 0.8) + " " + F(cy - r * 1.2) + " " + F(cx) + " " + F(cy - r * 0.45) + "C" +
                        F(cx + r * 0.8) + " " + F(cy - r * 1.2) + " " + F(cx + r * 1.6) + " " + F(cy - r * 0.1) + " " +
                        F(cx) + " " + F(cy + r * 0.9) + "Z";
  s.Path(d, fill);
  s.Sheen(cx - r * 0.5, cy - r * 0.4, r * 0.25, r * 0.18);
}
void Coin(Svg& s, double cx, double cy, double r) {
  s.Circle(cx, cy, r, "#ffc93c");
  s.Circle(cx, cy, r * 0.68, "#f5a623", false);
  s.Rect(cx - r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84, r * 0.1, "#ffe27a", false);
  s.Sheen(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.16);
}
void Gem(Svg& s, double cx, double cy, double r) {
  const std::string d = "M" + F(cx - r) + " " + F(cy - r * 0.3) + "L" + F(cx - r * 0.55) + " " + F(cy - r * 0.8) +
                        "L" + F(cx + r * 0.55) + " " + F(cy - r * 0.8) + "L" + F(cx + r) + " " + F(cy - r * 0.3) +
                        "L" + F(cx) + " " + F(cy + r) + "Z";
  s.Path(d, "#3cc8f0");
  s.Path("M" + F(cx - r) + " " + F(cy - r * 0.3) + "L" + F(cx + r) + " " + F(cy - r * 0.3) + "L" + F(cx) + " " +
             F(cy + r) + "Z",
         "#1f9ad6", false);
  s.Sheen(cx - r * 0.4, cy - r * 0.5, r * 0.25, r * 0.12);
}
void Lock(Svg& s, double cx, double cy, double r) {
  s.Stroke("M" + F(cx - r * 0.45) + " " + F(cy) + "V" + F(cy - r * 0.4) + "A" + F(r * 0.45) + " " + F(r * 0.45) +
               " 0 0 1 " + F(cx + r * 0.45) + " " + F(cy - r * 0.4) + "V" + F(cy),
           kInk, r * 0.3);
  s.Rect(cx - r * 0.7, cy - r * 0.1, r * 1.4, r * 1.05, r * 0.18, "#ffb830");
  s.Circle(cx, cy + r * 0.35, r * 0.14, kInk, false);
}
void Clock(Svg& s, double cx, double cy, double r, double fill01, const std::string& colour) {
  s.Circle(cx, cy, r, kWhite);
  if (fill01 >= 0.999) {
    s.Circle(cx, cy, r * 0.8, colour, false);
  } else if (fill01 > 0) {
    const double a = -M_PI / 2 + fill01 * 2 * M_PI;
    s.Path("M" + F(cx) + " " + F(cy) + "L" + F(cx) + " " + F(cy - r * 0.8) + "A" + F(r * 0.8) + " " + F(r * 0.8) +
               " 0 " + (fill01 > 0.5 ? "1" : "0") + " 1 " + F(cx + r * 0.8 * std::cos(a)) + " " +
               F(cy + r * 0.8 * std::sin(a)) + "Z",
           colour, false);
  }
  s.Line(cx, cy, cx, cy - r * 0.6, kInk, r * 0.12);
  s.Line(cx, cy, cx + r * 0.4, cy, kInk, r * 0.12);
}
void Smoke(Svg& s, double cx, double cy, double r, const std::string& fill) {
  s.Circle(cx - r * 0.4, cy + r * 0.2, r * 0.45, fill, true, 0.85);
  s.Circle(cx + r * 0.35, cy + r * 0.1, r * 0.5, fill, true, 0.85);
  s.Circle(cx, cy - r * 0.35, r * 0.5, fill, true, 0.85);
}
void Plate(Svg& s, double cx, double cy, double rx, int level) {
  s.Ellipse(cx, cy, rx, rx * 0.32, "#f4f1ea");
  s.Ellipse(cx, cy - rx * 0.03, rx * 0.72, rx * 0.2, "#e2ddd0", false);
  if (*Trim(level))
    s.Stroke("M" + F(cx - rx * 0.88) + " " + F(cy) + "A" + F(rx * 0.88) + " " + F(rx * 0.27) +
                                 " 0 0 0 " + F(cx + rx * 0.88) + " " + F(cy),
                             Trim(level), rx * 0.06);
}

// Cooking states of pan food: raw, cooked, burnt.
const char* PattyColour(int state) { return state >= 3 ? "#2b1d17" : state == 2 ? "#8b4a2b" : "#e0848a"; }
const char* SausageColour(int state) { return state >= 3 ? "#33211a" : state == 2 ? "#b5562e" : "#ee9a94"; }

void Patty(Svg& s, double cx, double cy, double rx, int state) {
  s.Ellipse(cx, cy, rx, rx * 0.32, PattyColour(state));
  if (state == 2) {
    for (int i = -2; i <= 2; ++i) s.Line(cx + i * rx * 0.3 - rx * 0.1, cy - rx * 0.06, cx + i * rx * 0.3 + rx * 0.1, cy + rx * 0.06, "#5a2c18", rx * 0.06);
  }
  if (state >= 3) s.Ellipse(cx - rx * 0.3, cy - rx * 0.05, rx * 0.2, rx * 0.07, "#5a4036", false);
  if (state <= 2) s.Sheen(cx - rx * 0.45, cy - rx * 0.12, rx * 0.25, rx * 0.07);
}
void Sausage(Svg& s, double cx, double cy, double len, int state) {
  s.Rect(cx - len / 2, cy - len * 0.13, len, len * 0.26, len * 0.13, SausageColour(state));
  if (state == 2)
    for (int i = -1; i <= 1; ++i) s.Line(cx + i * len * 0.22 - len * 0.05, cy - len * 0.07, cx + i * len * 0.22 + len * 0.05, cy + len * 0.07, "#6a2e16", len * 0.03);
  if (state <= 2) s.Sheen(cx - len * 0.2, cy - len * 0.06, len * 0.18, len * 0.03);
}
void BunBottom(Svg& s, double cx, double cy, double rx) {
  s.Path("M" + F(cx - rx) + " " + F(cy - rx * 0.1) + "L" + F(cx + rx) + " " + F(cy - rx * 0.1) + "Q" + F(cx + rx) +
             " " + F(cy + rx * 0.28) + " " + F(cx + rx * 0.7) + " " + F(cy + rx * 0.28) + "L" + F(cx - rx * 0.7) +
             " " + F(cy + rx * 0.28) + "Q" + F(cx - rx) + " " + F(cy + rx * 0.28) + " " + F(cx - rx) + " " +
             F(cy - rx * 0.1) + "Z",
         "#e8a44a");
}
void BunTop(Svg& s, double cx, double cy, double rx, int level) {
  s.Path("M" + F(cx - rx) + " " + F(cy) + "Q" + F(cx - rx) + " " + F(cy - rx * 0.75) + " " + F(cx) + " " +
             F(cy - rx * 0.75) + "Q" + F(cx + rx) + " " + F(cy - rx * 0.75) + " " + F(cx + rx) + " " + F(cy) + "Z",
         "#e39a3e");
  const int seeds = 3 + level * 2;
  for (int i = 0; i < seeds; ++i) {
    const double t = (i + 0.5) / seeds;
    s.Ellipse(cx - rx * 0.65 + t * rx * 1.3, cy - rx * (0.3 + 0.2 * std::sin(t * M_PI)), rx * 0.05, rx * 0.03,
              "#fff3d0", false);
  }
  s.Sheen(cx - rx * 0.45, cy - rx * 0.45, rx * 0.25, rx * 0.1);
}
void Lettuce(Svg& s, double cx, double cy, double rx) {
  std::string d = "M" + F(cx - rx * 1.05) + " " + F(cy);
  for (int i = 0; i < 6; ++i) d += "Q" + F(cx - rx * 1.05 + (i + 0.5) * rx * 0.35) + " " + F(cy + rx * 0.22) + " " + F(cx - rx * 1.05 + (i + 1) * rx * 0.35) + " " + F(cy);
  d += "L" + F(cx + rx) + " " + F(cy - rx * 0.08) + "L" + F(cx - rx) + " " + F(cy - rx * 0.08) + "Z";
  s.Path(d, "#6cbf3c");
}
void CheeseSlice(Svg& s, double cx, double cy, double rx) {
  s.Path("M" + F(cx - rx) + " " + F(cy - rx * 0.06) + "L" + F(cx + rx) + " " + F(cy - rx * 0.06) + "L" + F(cx + rx * 0.6) +
             " " + F(cy + rx * 0.28) + "L" + F(cx + rx * 0.3) + " " + F(cy + rx * 0.06) + "L" + F(cx - rx * 0.2) + " " +
             F(cy + rx * 0.22) + "L" + F(cx - rx * 0.5) + " " + F(cy + rx * 0.06) + "Z",
         "#ffcc33");
}
void TomatoSlice(Svg& s, double cx, double cy, double rx) {
  s.Rect(cx - rx * 0.9, cy - rx * 0.1, rx * 1.8, rx * 0.18, rx * 0.08, "#e8432e");
}
void Glass(Svg& s, double cx, double cy, double hgt, double fill01, const std::string& drink, int level) {
  const double top = cy - hgt / 2, bot = cy + hgt / 2, wt = hgt * 0.36, wb = hgt * 0.28;
  const std::string outline = "M" + F(cx - wt) + " " + F(top) + "L" + F(cx + wt) + " " + F(top) + "L" + F(cx + wb) +
                              " " + F(bot) + "L" + F(cx - wb) + " " + F(bot) + "Z";
  s.Path(outline, "#d8f0ff", false, 0.8);
  if (fill01 > 0) {
    const double y = bot - (bot - top) * fill01 * 0.9;
    const double k = (y - top) / (bot - top);
    const double wy = wt + (wb - wt) * k;
    s.Path("M" + F(cx - wy) + " " + F(y) + "L" + F(cx + wy) + " " + F(y) + "L" + F(cx + wb) + " " + F(bot) + "L" +
               F(cx - wb) + " " + F(bot) + "Z",
           drink, false);
    for (int i = 0; i < 3 && fill01 >= 0.99; ++i)
      s.Circle(cx - wb * 0.4 + i * wb * 0.4, y + (bot - y) * (0.3 + 0.2 * i), hgt * 0.03, "#ffffff", false, 0.6);
  }
  if (*Trim(level)) s.Rect(cx - wt * 0.97, top + hgt * 0.12, wt * 1.94, hgt * 0.06, 0, Trim(level), false);
  s.Path(outline, "none");
  s.Rect(cx - wt * 0.6, top + hgt * 0.1, wt * 0.18, hgt * 0.6, wt * 0.09, "#ffffff", false, 0.5);
  if (fill01 >= 0.99) s.Line(cx + wt * 0.3, top - hgt * 0.18, cx + wt * 0.05, bot - hgt * 0.2, "#e8432e", hgt * 0.06);
}
void Fries(Svg& s, double cx, double cy, double hgt, int level) {
  for (int i = 0; i < 7; ++i) {
    const double x = cx - hgt * 0.27 + i * hgt * 0.09;
    s.Rect(x, cy - hgt * 0.5 + (i % 3) * hgt * 0.05, hgt * 0.08, hgt * 0.5, hgt * 0.02, "#ffd34a");
  }
  s.Path("M" + F(cx - hgt * 0.34) + " " + F(cy - hgt * 0.1) + "L" + F(cx + hgt * 0.34) + " " + F(cy - hgt * 0.1) + "L" +
             F(cx + hgt * 0.26) + " " + F(cy + hgt * 0.45) + "L" + F(cx - hgt * 0.26) + " " + F(cy + hgt * 0.45) + "Z",
         "#e8432e");
  if (*Trim(level)) s.Rect(cx - hgt * 0.3, cy + hgt * 0.05, hgt * 0.6, hgt * 0.08, 0, Trim(level), false);
  s.Circle(cx, cy + hgt * 0.2, hgt * 0.08, "#ffd34a", false);
}
void HotdogBun(Svg& s, double cx, double cy, double len) {
  s.Rect(cx - len / 2, cy - len * 0.08, len, len * 0.3, len * 0.15, "#e8a44a");
  s.Sheen(cx - len * 0.25, cy, len * 0.15, len * 0.04);
}

// A burger built up to `layers`: 0 bun, 1 + patty, 2 + lettuce, 3 + cheese, 4 + top.
void Burger(Svg& s, double cx, double cy, double rx, int layers, int level) {
  BunBottom(s, cx, cy + rx * 0.25, rx);
  double y = cy + rx * 0.1;
  if (layers >= 1) Patty(s, cx, y, rx * 0.98, 2), y -= rx * 0.16;
  if (layers >= 2) Lettuce(s, cx, y + rx * 0.05, rx), y -= rx * 0.08;
  if (layers == 2 || layers >= 4) TomatoSlice(s, cx, y, rx * 0.9), y -= rx * 0.1;
  if (layers >= 3) CheeseSlice(s, cx, y + rx * 0.05, rx), y -= rx * 0.06;
  if (layers >= 4) BunTop(s, cx, y, rx, level);
}

// ---------------------------------------------------------------- people
struct Look {
  const char* skin;
  const char* hair;
  const char* shirt;
  const char* pants;
  int hat;  // 0 none, 1 cap, 2 bun hair, 3 Santa hat, 4 chef toque
};
const Look kPeople[] = {
    {"#f6c99a", "#5a3a22", "#e8432e", "#3a4a8a", 1}, {"#e0a878", "#2a1a12", "#2e9e5a", "#5a4a3a", 0},
    {"#f8d5b0", "#d8a040", "#e05a96", "#3a3a5a", 2}, {"#c88a5a", "#1a120c", "#3a8ab0", "#2a2a3a", 0},
    {"#f6c99a", "#8a4a22", "#ffb830", "#4a6a3a", 1}, {"#a86a42", "#1a120c", "#8a5ad0", "#3a3a3a", 2},
    {"#f8d5b0", "#b0b0b0", "#6a8a9a", "#4a3a2a", 0}, {"#e8b890", "#3a2416", "#d04a2a", "#2a4a6a", 1},
    {"#f0c090", "#6a3a1a", "#4aa8a0", "#5a2a3a", 2},
};
const Look kNoel = {"#f8d5b0", "#ffffff", "#d42a2a", "#d42a2a", 3};
const Look kChef = {"#f6c99a", "#5a3a22", "#ffffff", "#3a3a4a", 4};

// Mood: idle/calm, walk, wait, sad (impatient), angry, happy.
void Face(Svg& s, double cx, double cy, double r, const std::string& mood) {
  const double ex = r * 0.36, ey = cy - r * 0.08;
  if (mood == "happy") {
    s.Stroke("M" + F(cx - ex - r * 0.12) + " " + F(ey + r * 0.04) + "Q" + F(cx - ex) + " " + F(ey - r * 0.14) + " " + F(cx - ex + r * 0.12) + " " + F(ey + r * 0.04), kInk, r * 0.08);
    s.Stroke("M" + F(cx + ex - r * 0.12) + " " + F(ey + r * 0.04) + "Q" + F(cx + ex) + " " + F(ey - r * 0.14) + " " + F(cx + ex + r * 0.12) + " " + F(ey + r * 0.04), kInk, r * 0.08);
  } else {
    s.Circle(cx - ex, ey, r * 0.1, kInk, false);
    s.Circle(cx + ex, ey, r * 0.1, kInk, false);
  }
  const double my = cy + r * 0.35;
  if (mood == "happy") {
    s.Path("M" + F(cx - r * 0.35) + " " + F(my - r * 0.08) + "Q" + F(cx) + " " + F(my + r * 0.35) + " " + F(cx + r * 0.35) + " " + F(my - r * 0.08) + "Z", "#b0303a");
  } else if (mood == "angry") {
    s.Line(cx - ex - r * 0.18, ey - r * 0.28, cx - ex + r * 0.14, ey - r * 0.14, kInk, r * 0.09);
    s.Line(cx + ex + r * 0.18, ey - r * 0.28, cx + ex - r * 0.14, ey - r * 0.14, kInk, r * 0.09);
    s.Stroke("M" + F(cx - r * 0.3) + " " + F(my + r * 0.1) + "Q" + F(cx) + " " + F(my - r * 0.15) + " " + F(cx + r * 0.3) + " " + F(my + r * 0.1), kInk, r * 0.08);
    s.Ellipse(cx - r * 0.6, cy + r * 0.2, r * 0.16, r * 0.1, "#e8432e", false, 0.6);
    s.Ellipse(cx + r * 0.6, cy + r * 0.2, r * 0.16, r * 0.1, "#e8432e", false, 0.6);
  } else if (mood == "sad" || mood == "wait") {
    s.Line(cx - ex - r * 0.16, ey - r * 0.16, cx - ex + r * 0.14, ey - r * 0.26, kInk, r * 0.07);
    s.Line(cx + ex + r * 0.16, ey - r * 0.16, cx + ex - r * 0.14, ey - r * 0.26, kInk, r * 0.07);
    s.Line(cx - r * 0.22, my, cx + r * 0.22, my, kInk, r * 0.08);
    if (mood == "sad") s.Path("M" + F(cx + r * 0.75) + " " + F(cy - r * 0.5) + "q" + F(r * 0.1) + " " + F(r * 0.2) + " 0 " + F(r * 0.25) + "q" + F(-r * 0.1) + " " + F(-r * 0.05) + " 0 " + F(-r * 0.25) + "Z", "#7ac8f0");
  } else {
    s.Stroke("M" + F(cx - r * 0.25) + " " + F(my) + "Q" + F(cx) + " " + F(my + r * 0.15) + " " + F(cx + r * 0.25) + " " + F(my), kInk, r * 0.08);
  }
}

void Person(Svg& s, const Look& look, const std::string& mood, bool bust) {
  const double W = s.w, H = s.h;
  const double cx = W / 2;
  const double headR = W * 0.26;
  const double headY = bust ? H * 0.36 : H * 0.26;
  double lean = 0;
  if (mood == "angry") lean = W * 0.02;
  if (!bust) {
    // Legs: apart while walking.
    const double legTop = H * 0.7, legBot = H * 0.97;
    const double spread = mood == "walk" ? W * 0.12 : W * 0.06;
    s.Rect(cx - spread - W * 0.09, legTop, W * 0.14, legBot - legTop, W * 0.05, look.pants);
    s.Rect(cx + spread - W * 0.05, legTop, W * 0.14, legBot - legTop, W * 0.05, look.pants);
  }
  // Body with the light on its upper left.
  const double bodyTop = headY + headR * 0.7, bodyBot = bust ? H : H * 0.74;
  s.Path("M" + F(cx - W * 0.3 + lean) + " " + F(bodyBot) + "L" + F(cx - W * 0.26 + lean) + " " + F(bodyTop + W * 0.08) +
             "Q" + F(cx + lean) + " " + F(bodyTop - W * 0.04) + " " + F(cx + W * 0.26 + lean) + " " + F(bodyTop + W * 0.08) +
             "L" + F(cx + W * 0.3 + lean) + " " + F(bodyBot) + "Z",
         look.shirt);
  s.Sheen(cx - W * 0.14 + lean, bodyTop + W * 0.14, W * 0.06, W * 0.1);
  // Arms: raised when happy or angry.
  const bool up = mood == "happy" || mood == "angry";
  for (int side : {-1, 1}) {
    const double sx = cx + side * W * 0.27 + lean, sy = bodyTop + W * 0.1;
    const double hx = sx + side * W * 0.12, hy = up ? sy - W * 0.18 : sy + W * 0.3;
    s.Stroke("M" + F(sx) + " " + F(sy) + "L" + F(hx) + " " + F(hy), kInk, W * 0.13);
    s.Stroke("M" + F(sx) + " " + F(sy) + "L" + F(hx) + " " + F(hy), look.shirt, W * 0.09);
    s.Circle(hx, hy, W * 0.06, look.skin);
  }
  if (look.hat == 4) s.Path("M" + F(cx - W * 0.1) + " " + F(bodyTop + W * 0.02) + "L" + F(cx + W * 0.1) + " " + F(bodyTop + W * 0.02) + "L" + F(cx) + " " + F(bodyTop + W * 0.14) + "Z", "#e8432e");
  // Head.
  const double hx = cx + lean * 1.5;
  s.Circle(hx, headY, headR, look.skin);
  if (look.hat == 2) s.Circle(hx, headY - headR * 1.05, headR * 0.35, look.hair);
  if (look.hat != 3 && look.hat != 4)
    s.Path("M" + F(hx - headR) + " " + F(headY - headR * 0.05) + "Q" + F(hx - headR) + " " + F(headY - headR * 1.1) + " " + F(hx) + " " + F(headY - headR * 1.05) +
               "Q" + F(hx + headR) + " " + F(headY - headR * 1.1) + " " + F(hx + headR) + " " + F(headY - headR * 0.05) +
               "Q" + F(hx) + " " + F(headY - headR * 0.6) + " " + F(hx - headR) + " " + F(headY - headR * 0.05) + "Z",
           look.hair);
  if (look.hat == 1) {
    s.Path("M" + F(hx - headR * 0.95) + " " + F(headY - headR * 0.35) + "Q" + F(hx) + " " + F(headY - headR * 1.5) + " " + F(hx + headR * 0.95) + " " + F(headY - headR * 0.35) + "Z", look.shirt);
    s.Rect(hx, headY - headR * 0.5, headR * 1.2, headR * 0.22, headR * 0.1, look.shirt);
  }
  if (look.hat == 3) {
    s.Ellipse(hx, headY + headR * 0.55, headR * 0.75, headR * 0.45, "#ffffff");  // beard
    s.Path("M" + F(hx - headR) + " " + F(headY - headR * 0.4) + "Q" + F(hx) + " " + F(headY - headR * 2) + " " + F(hx + headR * 1.2) + " " + F(headY - headR * 1.1) + "L" + F(hx + headR) + " " + F(headY - headR * 0.4) + "Z", "#d42a2a");
    s.Rect(hx - headR * 1.05, headY - headR * 0.6, headR * 2.1, headR * 0.3, headR * 0.15, "#ffffff");
    s.Circle(hx + headR * 1.2, headY - headR * 1.1, headR * 0.2, "#ffffff");
  }
  if (look.hat == 4) {
    s.Path("M" + F(hx - headR * 0.8) + " " + F(headY - headR * 0.6) + "L" + F(hx - headR * 0.9) + " " + F(headY - headR * 1.5) +
               "Q" + F(hx - headR * 0.5) + " " + F(headY - headR * 2.1) + " " + F(hx) + " " + F(headY - headR * 1.7) +
               "Q" + F(hx + headR * 0.5) + " " + F(headY - headR * 2.1) + " " + F(hx + headR * 0.9) + " " + F(headY - headR * 1.5) +
               "L" + F(hx + headR * 0.8) + " " + F(headY - headR * 0.6) + "Z",
           "#ffffff");
  }
  s.Sheen(hx - headR * 0.45, headY - headR * 0.35, headR * 0.2, headR * 0.14);
  Face(s, hx, headY + headR * 0.1, headR * (look.hat == 3 ? 0.85 : 1), mood);
}

// ---------------------------------------------------------------- parts
// Canvas shape of a part: width/height in user units and native pixels.
void Canvas(Svg& s, int pw, int ph) {
  s.pw = pw;
  s.ph = ph;
  const double k = 100.0 / std::min(pw, ph);
  s.w = pw * k;
  s.h = ph * k;
  s.line = 4;
}

// Buttons and panels: a rounded, outlined slab, lighter top band, darker lip below.
void Slab(Svg& s, const std::string& fill, const std::string& lip, double r) {
  const double m = s.line;
  s.Rect(m, m + 6, s.w - 2 * m, s.h - 2 * m - 6, r, lip);
  s.Rect(m, m, s.w - 2 * m, s.h - 2 * m - 8, r, fill);
  s.Rect(m + 8, m + 5, s.w - 2 * m - 16, (s.h - 2 * m) * 0.3, r * 0.6, "#ffffff", false, 0.25);
}

std::string Shade(const std::string& colour) {
  // Darker version of a #rrggbb colour for lips and shadows.
  auto hex = [&](int i) { return std::stoi(colour.substr(i, 2), nullptr, 16); };
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", hex(1) * 7 / 10, hex(3) * 7 / 10, hex(5) * 7 / 10);
  return b;
}

void Glyph(Svg& s, const std::string& g, double cx, double cy, double r) {
  if (g == "play") s.Path("M" + F(cx - r * 0.5) + " " + F(cy - r * 0.7) + "L" + F(cx + r * 0.7) + " " + F(cy) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.7) + "Z", kWhite);
  else if (g == "pause") s.Rect(cx - r * 0.55, cy - r * 0.65, r * 0.4, r * 1.3, r * 0.1, kWhite), s.Rect(cx + r * 0.15, cy - r * 0.65, r * 0.4, r * 1.3, r * 0.1, kWhite);
  else if (g == "close") s.Stroke("M" + F(cx - r * 0.5) + " " + F(cy - r * 0.5) + "L" + F(cx + r * 0.5) + " " + F(cy + r * 0.5) + "M" + F(cx + r * 0.5) + " " + F(cy - r * 0.5) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.5), kWhite, r * 0.3);
  else if (g == "sign") s.Rect(cx - r * 1.2, cy - r * 0.5, r * 2.4, r, r * 0.2, "#ffffff", false, 0.25);
  else if (g == "check") s.Stroke("M" + F(cx - r * 0.6) + " " + F(cy) + "L" + F(cx - r * 0.15) + " " + F(cy + r * 0.45) + "L" + F(cx + r * 0.65) + " " + F(cy - r * 0.5), kWhite, r * 0.3);
  else if (g == "sound") {
    s.Path("M" + F(cx - r * 0.7) + " " + F(cy - r * 0.25) + "h" + F(r * 0.35) + "l" + F(r * 0.45) + " " + F(-r * 0.45) + "v" + F(r * 1.4) + "l" + F(-r * 0.45) + " " + F(-r * 0.45) + "h" + F(-r * 0.35) + "Z", kWhite);
    s.Stroke("M" + F(cx + r * 0.35) + " " + F(cy - r * 0.35) + "Q" + F(cx + r * 0.65) + " " + F(cy) + " " + F(cx + r * 0.35) + " " + F(cy + r * 0.35), kWhite, r * 0.15);
  } else if (g == "mute") {
    Glyph(s, "sound", cx, cy, r);
    s.Line(cx - r * 0.8, cy + r * 0.8, cx + r * 0.8, cy - r * 0.8, "#e8432e", r * 0.2);
  }
}

// A digit drawn as strokes on a 0..1 grid scaled by r, so counts need no font.
void Digit(Svg& s, int d, double x, double y, double r, const std::string& colour) {
  static const char* kStrokes[10] = {"M0 0H1V2H0Z", "M0.5 0V2", "M0 0H1V1H0V2H1", "M0 0H1V2H0M0 1H1", "M0 0V1H1M1 0V2",
                                     "M1 0H0V1H1V2H0", "M1 0H0V2H1V1H0", "M0 0H1L0.4 2", "M0 0H1V2H0ZM0 1H1", "M1 1H0V0H1V2H0"};
  std::string d2;
  for (const char* c = kStrokes[d % 10]; *c;) {
    if (std::isalpha(static_cast<unsigned char>(*c))) {
      const char cmd = *c++;
      d2 += cmd;
      if (cmd == 'Z') continue;
      char* end = nullptr;
      const double a = std::strtod(c, &end);
      c = end;
      if (cmd == 'H') { d2 += F(x + a * r); continue; }
      if (cmd == 'V') { d2 += F(y + a * r); continue; }
      const double b = std::strtod(c, &end);
      c = end;
      d2 += F(x + a * r) + " " + F(y + b * r);
    } else {
      ++c;
    }
  }
  s.Stroke(d2, kInk, r * 0.75);
  s.Stroke(d2, colour, r * 0.4);
}

void Icon(Svg& s, const std::string& what, int on) {
  const double c = 50, r = 38;
  if (what == "coin") Coin(s, c, c, r);
  else if (what == "coin-pile") Coin(s, 38, 60, 26), Coin(s, 62, 60, 26), Coin(s, 50, 38, 28);
  else if (what == "coin-gem") Coin(s, 38, 58, 28), Gem(s, 64, 44, 26);
  else if (what == "double-coin") Coin(s, 40, 56, 28), Coin(s, 60, 44, 28);
  else if (what == "gem") Gem(s, c, c, r);
  else if (what == "heart") Heart(s, c, c + 4, r, "#ef4058");
  else if (what == "heart-off") Heart(s, c, c + 4, r, "#b8a8a8");
  else if (what == "heart-ice") Heart(s, c, c + 4, r, "#a8e0f8"), s.Line(30, 40, 45, 55, "#ffffff", 4), s.Line(60, 35, 66, 50, "#ffffff", 4);
  else if (what == "broken") Heart(s, c, c + 4, r, "#ef4058"), s.Stroke("M50 22L42 40L56 50L46 72", kInk, 5);
  else if (what == "star") s.Star(c, c + 3, r + 6, "#ffcf33"), s.Sheen(38, 36, 8, 5);
  else if (what == "star-empty") s.Star(c, c + 3, r + 6, "#c8b89a");
  else if (what == "star-spark") s.Star(c, c, r + 8, "#fff3a0", 4, 0.25);
  else if (what == "lock") Lock(s, c, c + 6, r);
  else if (what == "timer") Clock(s, c, c, r, 0.3, "#7ac8f0");
  else if (what == "clock-empty") Clock(s, c, c, r, 0, "#6cbf3c");
  else if (what == "clock-half") Clock(s, c, c, r, 0.6, "#6cbf3c");
  else if (what == "clock-full") Clock(s, c, c, r, 1, "#ffb830");
  else if (what == "customer") s.Circle(c, 36, 18, "#f6c99a"), s.Path("M22 88Q22 58 50 58Q78 58 78 88Z", "#3a8ab0");
  else if (what == "no-angry") { s.Circle(c, c, r, "#ffcf33"); Face(s, c, c, r * 0.8, "angry"); s.Circle(c, c, r + 6, "none"); s.Line(22, 78, 78, 22, "#e8432e", 8); }
  else if (what == "no-fire" || what == "notfire") { s.Path("M50 14Q74 40 70 62Q66 86 50 86Q34 86 30 62Q28 44 42 30Q44 46 50 48Q56 34 50 14Z", "#ff8a3d"); s.Path("M50 50Q62 64 58 74Q54 82 50 82Q44 82 42 74Q40 64 50 50Z", "#ffd34a", false); if (what != "notfire") s.Line(22, 80, 78, 20, "#e8432e", 8); }
  else if (what == "dish-spoon") s.Ellipse(c, 62, 40, 14, "#f4f1ea"), s.Ellipse(35, 30, 9, 13, "#c8d2dc"), s.Line(35, 42, 35, 58, "#c8d2dc", 6), s.Line(68, 18, 68, 56, "#c8d2dc", 6);
  else if (what == "trophy") { s.Path("M28 18H72V40Q72 62 50 62Q28 62 28 40Z", "#ffcf33"); s.Rect(44, 60, 12, 14, 2, "#f5a623"); s.Rect(30, 74, 40, 12, 4, "#b0703c"); s.Sheen(38, 30, 5, 8); }
  else if (what == "missed") s.Circle(c, c, r, "#e8432e"), Glyph(s, "close", c, c, r * 0.8);
  else if (what == "check") s.Circle(c, c, r, "#4cb84c"), Glyph(s, "check", c, c, r * 0.8);
  else if (what == "fastcook") { s.Rect(18, 50, 64, 30, 10, "#5a5a66"); s.Path("M26 40Q30 26 26 14M50 40Q54 26 50 14M74 40Q78 26 74 14", "none"); s.Stroke("M30 42Q36 30 30 18M50 42Q56 30 50 18M70 42Q76 30 70 18", "#ff8a3d", 6); }
  else if (what == "servefast") { s.Ellipse(56, 60, 32, 12, "#f4f1ea"); s.Stroke("M8 40H30M12 52H28M8 64H24", "#7ac8f0", 5); s.Path("M34 56Q56 22 80 56Z", "#c8d2dc"); }
  else if (what == "stoptime") Clock(s, c, c, r, 0.5, "#7ac8f0"), s.Rect(38, 4, 24, 10, 3, "#c8d2dc");
  else if (what == "slot") s.Rect(8, 8, 84, 84, 16, "#fff2d8"), s.Rect(16, 16, 68, 68, 10, "#f0dcb8", false);
  else if (what == "used") s.Circle(c, c, r, "#8a8a8a", true, 0.85), Glyph(s, "check", c, c, r * 0.8);
  if (on) s.body = "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#fff3a0\" opacity=\"0.7\"/>" + s.body;
}

// Flags of the ten languages, drawn as simple bands and shapes.
void Flag(Svg& s, const std::string& code, bool off) {
  const double W = s.w, H = s.h, m = s.line;
  auto band = [&](int i, int n, const char* c, bool vertical) {
    if (vertical) s.Rect(m + (W - 2 * m) * i / n, m, (W - 2 * m) / n, H - 2 * m, 0, c, false);
    else s.Rect(m, m + (H - 2 * m) * i / n, W - 2 * m, (H - 2 * m) / n, 0, c, false);
  };
  if (code == "EN") {
    s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#2a3a8a", false);
    s.Line(m, m, W - m, H - m, "#ffffff", 14), s.Line(W - m, m, m, H - m, "#ffffff", 14);
    s.Line(m, m, W - m, H - m, "#d42a2a", 5), s.Line(W - m, m, m, H - m, "#d42a2a", 5);
    s.Rect(W / 2 - 11, m, 22, H - 2 * m, 0, "#ffffff", false), s.Rect(m, H / 2 - 11, W - 2 * m, 22, 0, "#ffffff", false);
    s.Rect(W / 2 - 6, m, 12, H - 2 * m, 0, "#d42a2a", false), s.Rect(m, H / 2 - 6, W - 2 * m, 12, 0, "#d42a2a", false);
  } else if (code == "DE") band(0, 3, "#222222", false), band(1, 3, "#d42a2a", false), band(2, 3, "#ffcc33", false);
  else if (code == "RU") band(0, 3, "#ffffff", false), band(1, 3, "#2a4aa8", false), band(2, 3, "#d42a2a", false);
  else if (code == "FR") band(0, 3, "#2a4aa8", true), band(1, 3, "#ffffff", true), band(2, 3, "#d42a2a", true);
  else if (code == "IT") band(0, 3, "#2e9e5a", true), band(1, 3, "#ffffff", true), band(2, 3, "#d42a2a", true);
  else if (code == "ES") band(0, 4, "#d42a2a", false), s.Rect(m, m + (H - 2 * m) / 4, W - 2 * m, (H - 2 * m) / 2, 0, "#ffcc33", false), band(3, 4, "#d42a2a", false);
  else if (code == "CN") s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#d42a2a", false), s.Star(W * 0.25, H * 0.32, 14, "#ffcc33");
  else if (code == "JA") s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#ffffff", false), s.Circle(W / 2, H / 2, H * 0.28, "#d42a2a", false);
  else if (code == "KO") {
    s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#ffffff", false);
    s.Path("M" + F(W / 2 - 22) + " " + F(H / 2) + "A22 22 0 0 1 " + F(W / 2 + 22) + " " + F(H / 2) + "Z", "#d42a2a", false);
    s.Path("M" + F(W / 2 - 22) + " " + F(H / 2) + "A22 22 0 0 0 " + F(W / 2 + 22) + " " + F(H / 2) + "Z", "#2a4aa8", false);
    for (auto [x, y] : {std::pair{0.16, 0.2}, {0.84, 0.2}, {0.16, 0.8}, {0.84, 0.8}}) s.Rect(W * x - 8, H * y - 6, 16, 12, 1, "#222222", false);
  } else if (code == "PT") {
    s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#2e9e5a", false);
    s.Path("M" + F(W / 2) + " " + F(m + 8) + "L" + F(W - m - 10) + " " + F(H / 2) + "L" + F(W / 2) + " " + F(H - m - 8) + "L" + F(m + 10) + " " + F(H / 2) + "Z", "#ffcc33", false);
    s.Circle(W / 2, H / 2, H * 0.2, "#2a3a8a", false);
  }
  s.Rect(m, m, W - 2 * m, H - 2 * m, 6, "none");
  if (off) s.Rect(0, 0, W, H, 6, "#6a6a6a", false, 0.55);
}

// An axis-aligned rectangle as a sub-path, to gather many into one shape.
std::string RectPath(double x, double y, double w, double h) {
  return "M" + F(x) + " " + F(y) + "h" + F(w) + "v" + F(h) + "h" + F(-w) + "Z";
}

// a blended toward b by t (0..1), both "#rrggbb".
std::string Mix(const std::string& a, const std::string& b, double t) {
  auto ch = [](const std::string& c, int i) { return std::stoi(c.substr(size_t(i), 2), nullptr, 16); };
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", int(std::lround(ch(a, 1) + (ch(b, 1) - ch(a, 1)) * t)),
                int(std::lround(ch(a, 3) + (ch(b, 3) - ch(a, 3)) * t)), int(std::lround(ch(a, 5) + (ch(b, 5) - ch(a, 5)) * t)));
  return out;
}

void Backdrop(Svg& s, const Palette& p, const std::string& what, int restaurant) {
  const double W = s.w, H = s.h;
  if (what == "wall") {
    // Laid over the background as a dimming layer whose rectangle is not the room's: it
    // draws nothing of its own, so no edge of it shows through the room.
    (void)p;
  } else if (what == "background") {
    // Few, solid shapes: the room is rasterised at full screen size, so stripes and boards
    // are one path each in a colour mixed beforehand rather than many translucent layers.
    s.Rect(0, 0, W, H * 0.61, 0, p.wall, false);
    std::string stripes, boards;
    for (int i = 0; i < 12; ++i) stripes += RectPath(i * W / 12, 0, W / 48, H * 0.6);
    s.Path(stripes, Mix(p.wall, p.wallTrim, 0.2), false);
    s.Rect(0, H * 0.6, W, H * 0.05, 0, p.wallTrim, false);
    s.Rect(0, H * 0.65, W, H * 0.35, 0, p.floor, false);
    for (int i = 1; i < 8; ++i) boards += RectPath(i * W / 8, H * 0.65, 6, H * 0.35);
    s.Path(boards, Mix(p.floor, "#000000", 0.12), false);
    // Two windows and a sign give the room its depth; the light falls from the upper left.
    for (double x : {W * 0.12, W * 0.72}) {
      s.Rect(x, H * 0.12, W * 0.16, H * 0.3, 6, "#bfe6ff");
      s.Rect(x + W * 0.01, H * 0.14, W * 0.05, H * 0.26, 4, "#e6f5ff", false);
      s.Line(x + W * 0.08, H * 0.12, x + W * 0.08, H * 0.42, kInk, 4);
    }
  } else if (what == "street") {
    // The menu's evening street of small restaurants, dark enough for the captions on top.
    s.Rect(0, 0, W, H * 0.8, 0, "#3a2a1e", false);
    s.Rect(0, H * 0.8, W, H * 0.2, 0, "#2a1d15", false);
    s.Rect(0, H * 0.8, W, H * 0.015, 0, "#5a4030", false);
    const char* fronts[] = {"#4a3426", "#553a2a", "#4a3020", "#5a3e2c", "#4e3624", "#573c28", "#4a3426"};
    std::string windows, awnings, stripes;
    for (int i = 0; i < 7; ++i) {
      const double x = i * W / 7, w = W / 7, top = H * (0.5 + 0.04 * (i % 3));
      s.Rect(x + 4, top, w - 8, H * 0.8 - top, 0, fronts[i], false);
      windows += RectPath(x + w * 0.16, top + H * 0.1, w * 0.28, H * 0.07);
      windows += RectPath(x + w * 0.56, top + H * 0.1, w * 0.28, H * 0.07);
      awnings += RectPath(x, top + H * 0.02, w, H * 0.04);
      for (int k = 0; k < 8; k += 2) stripes += RectPath(x + k * w / 8, top + H * 0.02, w / 8, H * 0.04);
    }
    s.Path(windows, "#c8925a", false);
    s.Path(awnings, "#8a6a50", false);
    s.Path(stripes, "#8a3a30", false);
    for (int i = 0; i < 24; ++i) {
      const double x = W * (i + 0.5) / 24, y = H * 0.08 + std::sin(i * 0.52) * H * 0.02 + (i % 6) * H * 0.004;
      s.Circle(x, y, H * 0.006, i % 3 ? "#ffe27a" : "#ff8a3d", false);
    }
  } else if (what == "counter") {
    s.Rect(2, H * 0.22, W - 4, H * 0.76, 8, p.counter);
    std::string panels;
    for (int i = 0; i < 10; ++i) panels += RectPath(W * (0.02 + i * 0.098), H * 0.34, W * 0.085, H * 0.56);
    s.Path(panels, Mix(p.counter, "#000000", 0.08), false);
    s.Rect(2, 2, W - 4, H * 0.24, 8, p.counterTop);
    s.Rect(12, 6, W * 0.5, H * 0.06, 4, Mix(p.counterTop, "#ffffff", 0.3), false);
  } else if (what == "kitchen") {
    s.Rect(2, 2, W - 4, H - 4, 10, "#d8d2c8");
    s.Rect(2, 2, W - 4, H * 0.12, 10, p.wallTrim);
    std::string tiles;
    for (int i = 0; i < 8; ++i) tiles += RectPath(W * (0.03 + i * 0.12), H * 0.2, W * 0.1, H * 0.7);
    s.Path(tiles, Mix("#d8d2c8", "#ffffff", 0.25), false);
  } else if (what == "bin") {
    s.Path("M18 26H82L74 94H26Z", "#6a8a9a");
    s.Rect(12, 14, 76, 14, 5, "#8aa8b8");
    for (double x : {36.0, 50.0, 64.0}) s.Line(x, 38, x, 84, kInk, 3);
  }
  (void)restaurant;
}

// Kitchen pieces of the burger restaurant, by item name; `level` is the upgrade level.
bool KitchenItem(Svg& s, const std::string& item, int level) {
  const char* trim = Trim(level);
  auto trimBand = [&](double x, double y, double w, double h) {
    if (*trim) s.Rect(x, y, w, h, h / 2, trim, false);
  };
  auto tray = [&](const char* colour) {
    s.Rect(6, 46, 88, 44, 10, colour);
    trimBand(10, 80, 80, 5);
  };
  if (item.rfind("burger", 0) == 0 && item.size() == 7 && isdigit(item[6])) {
    Burger(s, 50, 56, 40, item[6] - '0', level);
  } else if (item == "burgerbun") {
    tray("#c8874a"), BunTop(s, 30, 58, 22, level), BunTop(s, 70, 58, 22, level), BunTop(s, 50, 44, 22, level);
  } else if (item == "burgers") {
    tray("#c8d2dc"), Patty(s, 32, 60, 22, 1), Patty(s, 68, 60, 22, 1), Patty(s, 50, 48, 22, 1);
  } else if (item == "hotdogs") {
    tray("#c8d2dc"), Sausage(s, 50, 50, 60, 1), Sausage(s, 50, 62, 60, 1), Sausage(s, 50, 74, 60, 1);
  } else if (item == "hotdogbun") {
    tray("#c8874a"), HotdogBun(s, 50, 52, 64), HotdogBun(s, 50, 66, 64);
  } else if (item.rfind("hd", 0) == 0) {
    const int n = std::atoi(item.c_str() + 2);
    HotdogBun(s, 50, 58, 80);
    if (n >= 6) Sausage(s, 50, 54, 74, 2);
    if (n >= 7) s.Stroke("M18 52Q26 46 34 52T50 52T66 52T82 52", "#c8102e", 5);
  } else if (item.rfind("meat", 0) == 0) {
    Patty(s, 50, 52, 40, std::atoi(item.c_str() + 4));
  } else if (item.rfind("sausage", 0) == 0) {
    Sausage(s, 50, 52, 80, std::atoi(item.c_str() + 7));
  } else if (item == "lettuce") {
    s.Ellipse(50, 70, 42, 18, "#f4f1ea"), Lettuce(s, 50, 58, 34), Lettuce(s, 50, 50, 28), trimBand(16, 80, 68, 4);
  } else if (item == "cheese") {
    s.Ellipse(50, 70, 42, 18, "#f4f1ea"), CheeseSlice(s, 50, 56, 32), CheeseSlice(s, 50, 48, 28), trimBand(16, 80, 68, 4);
  } else if (item == "tomato") {
    s.Ellipse(50, 70, 42, 18, "#f4f1ea"), s.Circle(38, 54, 16, "#e8432e"), s.Circle(62, 54, 16, "#e8432e"), s.Path("M58 36l4 6l5-4z", "#6cbf3c"), trimBand(16, 80, 68, 4);
  } else if (item == "ketchup") {
    s.Path("M34 30H66L70 90H30Z", "#d42a2a"), s.Rect(42, 14, 16, 18, 4, "#ffffff"), s.Rect(36, 52, 28, 18, 4, kWhite, false), trimBand(32, 80, 36, 5), s.Sheen(40, 46, 4, 10);
  } else if (item == "coke") {
    s.Path("M40 12H60V30Q72 40 72 56V90H28V56Q28 40 40 30Z", "#7a3b1a"), s.Rect(28, 54, 44, 16, 0, "#e8432e"), trimBand(30, 78, 40, 5), s.Sheen(38, 50, 4, 12);
  } else if (item == "soda") {
    Glass(s, 50, 54, 78, 1, "#7a3b1a", level);
  } else if (item == "glass0") {
    Glass(s, 50, 54, 78, 0, "#7a3b1a", level);
  } else if (item == "fried") {
    Fries(s, 50, 52, 84, level);
  } else if (item == "potato") {
    s.Rect(10, 40, 80, 50, 12, "#c8874a"), s.Ellipse(32, 44, 16, 11, "#d9a45a"), s.Ellipse(60, 40, 17, 11, "#d9a45a"), s.Ellipse(48, 52, 16, 10, "#d9a45a"), trimBand(14, 80, 72, 5);
  } else if (item == "pan-round") {
    s.Rect(76, 44, 24, 10, 4, "#3a3a44"), s.Ellipse(44, 50, 40, 30, "#4a4a55"), s.Ellipse(44, 48, 32, 22, "#2e2e36", false), trimBand(82, 46, 14, 5);
  } else if (item == "pan-square") {
    s.Rect(80, 44, 20, 10, 4, "#3a3a44"), s.Rect(6, 22, 78, 56, 10, "#4a4a55"), s.Rect(14, 30, 62, 40, 6, "#2e2e36", false), trimBand(84, 46, 12, 5);
  } else if (item == "dish-burger" || item == "dish-hotdog") {
    Plate(s, 50, 60, 46, level);
  } else if (item == "machine0" || item == "machine1") {
    const bool fryer = item == "machine1";
    s.Rect(10, 8, 80, 84, 10, fryer ? "#9aa3ad" : "#e8432e");
    s.Rect(20, 18, 60, 22, 6, fryer ? "#ffd34a" : "#ffffff");
    s.Rect(30, 52, 40, 32, 6, "#2e2e36");
    s.Rect(44, 40, 12, 12, 2, "#c8d2dc");
    trimBand(14, 84, 72, 5);
    if (level >= 3) s.Star(50, 29, 8, "#ffcf33");
  } else {
    return false;
  }
  return true;
}

std::string Shade(const std::string& colour);

// The landscape of each restaurant's region on the map, two pieces per region: meadow trees
// and a burger stand; cacti and a mesa; lollipops and cone trees; blossom trees and a lantern;
// waves with a boat and a lighthouse; cypresses and a red-roofed house; hay bales and a mill.
void MapDeco(Svg& s, int region, bool second) {
  const double W = s.w, H = s.h, cx = W / 2, base = H * 0.94;
  s.Ellipse(cx, base, W * 0.42, H * 0.05, "#000000", false, 0.12);
  auto tree = [&](double x, double h, const char* leaf, const char* trunk) {
    s.Rect(x - W * 0.04, base - h * 0.4, W * 0.08, h * 0.4, 3, trunk);
    s.Circle(x, base - h * 0.62, h * 0.3, leaf);
    s.Sheen(x - h * 0.12, base - h * 0.74, h * 0.08, h * 0.05);
  };
  switch (region) {
    case 1:
      if (!second) { tree(W * 0.32, H * 0.7, "#5aa83a", "#8a5a3a"); tree(W * 0.66, H * 0.55, "#6cbf3c", "#8a5a3a"); }
      else {
        s.Rect(W * 0.2, base - H * 0.44, W * 0.6, H * 0.44, 6, "#fff2d8");
        s.Path("M" + F(W * 0.14) + " " + F(base - H * 0.4) + "L" + F(cx) + " " + F(base - H * 0.72) + "L" + F(W * 0.86) + " " + F(base - H * 0.4) + "Z", "#e8432e");
        Burger(s, cx, base - H * 0.2, W * 0.16, 4, 1);
      }
      break;
    case 2:
      if (!second) {
        s.Rect(W * 0.42, base - H * 0.72, W * 0.16, H * 0.72, W * 0.08, "#4a9a4a");
        s.Rect(W * 0.22, base - H * 0.5, W * 0.12, H * 0.26, W * 0.06, "#4a9a4a");
        s.Rect(W * 0.66, base - H * 0.6, W * 0.12, H * 0.3, W * 0.06, "#4a9a4a");
      } else {
        s.Path("M" + F(W * 0.06) + " " + F(base) + "L" + F(W * 0.2) + " " + F(base - H * 0.46) + "H" + F(W * 0.8) + "L" + F(W * 0.94) + " " + F(base) + "Z", "#c8703a");
        s.Rect(W * 0.2, base - H * 0.46, W * 0.6, H * 0.08, 0, "#e08a4a", false);
      }
      break;
    case 3:
      if (!second) {
        s.Rect(W * 0.47, base - H * 0.5, W * 0.06, H * 0.5, 2, "#fffaf0");
        s.Circle(cx, base - H * 0.62, H * 0.24, "#ff8ab8");
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.62) + "m-14 0a14 14 0 1 1 28 0", "#fffaf0", 5);
      } else {
        s.Path("M" + F(W * 0.38) + " " + F(base - H * 0.36) + "L" + F(cx) + " " + F(base) + "L" + F(W * 0.62) + " " + F(base - H * 0.36) + "Z", "#e8b070");
        s.Circle(cx, base - H * 0.48, H * 0.16, "#fff2c8");
        s.Circle(cx, base - H * 0.7, H * 0.13, "#ff8ab8");
      }
      break;
    case 4:
      if (!second) { tree(W * 0.36, H * 0.7, "#f7b3c2", "#6a4a3a"); tree(W * 0.68, H * 0.5, "#ffd0dc", "#6a4a3a"); }
      else {
        s.Rect(W * 0.47, base - H * 0.4, W * 0.06, H * 0.4, 2, "#3a3a44");
        s.Rect(W * 0.34, base - H * 0.74, W * 0.32, H * 0.36, 12, "#e8432e");
        s.Rect(W * 0.3, base - H * 0.78, W * 0.4, H * 0.06, 3, "#3a2416");
        s.Rect(W * 0.3, base - H * 0.4, W * 0.4, H * 0.06, 3, "#3a2416");
      }
      break;
    case 5:
      if (!second) {
        s.Stroke("M" + F(W * 0.06) + " " + F(base - H * 0.1) + "q" + F(W * 0.11) + " " + F(-H * 0.12) + " " + F(W * 0.22) + " 0t" + F(W * 0.22) + " 0t" + F(W * 0.22) + " 0t" + F(W * 0.22) + " 0", "#ffffff", 6);
        s.Path("M" + F(W * 0.28) + " " + F(base - H * 0.3) + "H" + F(W * 0.72) + "L" + F(W * 0.64) + " " + F(base - H * 0.16) + "H" + F(W * 0.36) + "Z", "#b0703c");
        s.Path("M" + F(cx) + " " + F(base - H * 0.32) + "V" + F(base - H * 0.76) + "L" + F(W * 0.7) + " " + F(base - H * 0.36) + "Z", "#fffaf0");
      } else {
        s.Path("M" + F(W * 0.38) + " " + F(base) + "L" + F(W * 0.44) + " " + F(base - H * 0.7) + "H" + F(W * 0.56) + "L" + F(W * 0.62) + " " + F(base) + "Z", "#fffaf0");
        s.Rect(W * 0.41, base - H * 0.5, W * 0.18, H * 0.1, 0, "#e8432e", false);
        s.Rect(W * 0.41, base - H * 0.26, W * 0.18, H * 0.1, 0, "#e8432e", false);
        s.Rect(W * 0.4, base - H * 0.86, W * 0.2, H * 0.16, 4, "#ffcf33");
      }
      break;
    case 6:
      if (!second) {
        for (double x : {0.34, 0.62}) s.Ellipse(W * x, base - H * 0.38, W * 0.09, H * 0.38, "#3a7a3a");
      } else {
        s.Rect(W * 0.22, base - H * 0.46, W * 0.56, H * 0.46, 4, "#f4d8a8");
        s.Path("M" + F(W * 0.16) + " " + F(base - H * 0.44) + "L" + F(cx) + " " + F(base - H * 0.68) + "L" + F(W * 0.84) + " " + F(base - H * 0.44) + "Z", "#d04a2a");
        s.Rect(W * 0.44, base - H * 0.24, W * 0.12, H * 0.24, 3, "#8a4a2a");
      }
      break;
    default:
      if (!second) {
        for (double x : {0.3, 0.62}) {
          s.Ellipse(W * x, base - H * 0.18, W * 0.16, H * 0.18, "#f2c24a");
          s.Stroke("M" + F(W * x - W * 0.1) + " " + F(base - H * 0.22) + "H" + F(W * x + W * 0.1), "#d8a030", 3);
        }
      } else {
        s.Path("M" + F(W * 0.4) + " " + F(base) + "L" + F(W * 0.44) + " " + F(base - H * 0.56) + "H" + F(W * 0.56) + "L" + F(W * 0.6) + " " + F(base) + "Z", "#fffaf0");
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.6) + "m-30 -30l60 60m0 -60l-60 60", kInk, 9);
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.6) + "m-30 -30l60 60m0 -60l-60 60", "#c8b89a", 5);
      }
      break;
  }
}

void MapPart(Svg& s, const std::string& what, int n, const Params& p) {
  if (what == "stars") {
    for (int i = 0; i < 3; ++i) {
      const double x = s.w * (0.2 + 0.3 * i), y = s.h * (i == 1 ? 0.42 : 0.58);
      s.Star(x, y, s.h * 0.34, i < n ? "#ffcf33" : "#c8b89a");
    }
  } else if (what == "path") {
    // A stepping stone of the path between two levels.
    s.Ellipse(50, 56, 40, 28, "#f2dcaa");
    s.Ellipse(40, 48, 14, 7, "#ffffff", false, 0.35);
  } else if (what == "deco") {
    MapDeco(s, n, Get(p, "k") == "2");
  } else if (what == "avatar") {
    s.Path("M50 96L26 56A28 28 0 1 1 74 56Z", "#e8432e"), s.Circle(50, 38, 20, "#f6c99a"), Face(s, 50, 40, 16, "happy");
  } else if (what == "node" || what == "locked") {
    // A level's tile: lit from the upper left, its number is the game's text on top.
    const char* fill = what == "locked" ? "#b8a890" : n ? "#ffb830" : "#e0703a";
    s.Rect(6, 12, 88, 84, 20, Shade(fill));
    s.Rect(6, 6, 88, 82, 20, fill);
    s.Rect(14, 11, 72, 24, 12, "#ffffff", false, 0.25);
    if (what == "locked") Lock(s, 76, 74, 16);
  }
}

void Bubble(Svg& s, const std::string& kind) {
  const double W = s.w, H = s.h;
  if (kind == "order") {
    s.Path("M8 " + F(H * 0.1) + "Q8 4 " + F(W * 0.12) + " 4H" + F(W - 14) + "Q" + F(W - 6) + " 4 " + F(W - 6) + " " + F(H * 0.1) + "V" + F(H * 0.72) + "Q" + F(W - 6) + " " + F(H * 0.8) + " " + F(W - 14) + " " + F(H * 0.8) + "H" + F(W * 0.6) + "L" + F(W * 0.5) + " " + F(H - 4) + "L" + F(W * 0.42) + " " + F(H * 0.8) + "H" + F(W * 0.12) + "Q8 " + F(H * 0.8) + " 8 " + F(H * 0.72) + "Z", kWhite);
  } else if (kind == "done") {
    s.Circle(50, 50, 40, "#4cb84c"), Glyph(s, "check", 50, 50, 32);
  } else {
    s.Rect(4, 4, W - 8, H - 8, 18, kWhite);
  }
}

void Hand(Svg& s) {
  s.Path("M40 8Q48 4 52 12V46L56 40Q64 36 66 44L70 40Q78 38 78 48L82 46Q90 46 88 58V74Q86 94 64 96H50Q36 94 30 78L18 56Q16 48 24 48Q30 48 36 58V14Q36 10 40 8Z", "#f6c99a");
  s.Rect(32, 84, 50, 14, 4, "#3a8ab0");
  s.Sheen(42, 22, 3, 8);
}

// Food of the other kitchens from a few shapes and three colours: a the body, b the filling
// or icing, c the bits on top. `fill` is 0..1 for cups and glasses.
bool Food(Svg& s, const std::string& shape, const std::string& a, const std::string& b, const std::string& c,
          int level, double fill, int bits) {
  const char* trim = Trim(level);
  auto trimBand = [&](double x, double y, double w, double h) {
    if (*trim) s.Rect(x, y, w, h, h / 2, trim, false);
  };
  if (shape == "wrap") {
    s.Rect(12, 34, 76, 36, 18, a);
    s.Ellipse(80, 52, 9, 17, b);
    for (int i = 0; i < bits; ++i) s.Circle(78 + (i % 2) * 4, 44 + i * 6, 2.5, c, false);
    s.Line(30, 38, 30, 66, Shade(a), 3), s.Line(50, 38, 50, 66, Shade(a), 3);
    s.Sheen(30, 42, 12, 3);
    trimBand(20, 64, 50, 4);
  } else if (shape == "shell") {
    s.Path("M14 66Q14 26 50 26Q86 26 86 66Z", a);
    s.Path("M22 60Q24 38 50 36Q76 38 78 60Z", b, false);
    for (int i = 0; i < bits; ++i) s.Circle(32 + i * 12, 42 + (i % 2) * 6, 5, c, false);
    s.Sheen(32, 38, 8, 4);
    trimBand(20, 62, 60, 4);
  } else if (shape == "chips") {
    s.Ellipse(50, 74, 42, 14, "#f4f1ea");
    for (int i = 0; i < 5; ++i) {
      const double x = 22 + i * 14, y = 48 + (i % 2) * 8;
      s.Path("M" + F(x - 12) + " " + F(y + 18) + "L" + F(x) + " " + F(y - 12) + "L" + F(x + 12) + " " + F(y + 18) + "Z", a);
    }
    if (bits) s.Path("M26 54Q50 44 74 54Q70 62 62 58Q54 66 46 58Q38 64 30 60Z", b, false);
    trimBand(18, 82, 64, 4);
  } else if (shape == "bowl") {
    s.Ellipse(50, 50, 40, 14, b);
    for (int i = 0; i < bits; ++i) s.Circle(30 + i * 10, 48 + (i % 2) * 4, 4, c, false);
    s.Path("M10 50Q14 88 50 88Q86 88 90 50Z", a);
    s.Sheen(28, 62, 8, 5);
    trimBand(18, 70, 64, 5);
  } else if (shape == "cup") {
    s.Path("M74 44Q92 44 90 58Q88 70 72 68", "none");
    s.Stroke("M74 44Q92 44 90 58Q88 70 72 68", kInk, 8);
    s.Stroke("M74 44Q92 44 90 58Q88 70 72 68", a, 4);
    s.Path("M18 30H78L72 84Q70 90 62 90H34Q26 90 24 84Z", a);
    if (fill > 0) s.Ellipse(48, 34, 28, 6, b, false);
    if (fill >= 1) s.Stroke("M40 22Q36 14 42 8M54 22Q50 14 56 8", "#d8d2c8", 4);
    if (fill <= 0) s.Ellipse(48, 34, 28, 6, "#3a3a3a", false, 0.25);
    s.Sheen(30, 52, 5, 14);
    trimBand(22, 70, 52, 5);
  } else if (shape == "machine") {
    s.Rect(10, 8, 80, 84, 10, a);
    s.Rect(20, 18, 60, 26, 6, b);
    s.Rect(30, 54, 40, 28, 6, "#2e2e36");
    for (int i = 0; i < bits; ++i) s.Circle(26 + i * 12, 50, 3, c, false);
    s.Sheen(24, 24, 6, 4);
    trimBand(14, 84, 72, 5);
    if (level >= 3) s.Star(50, 31, 8, "#ffcf33");
  } else if (shape == "pan") {
    s.Rect(76, 44, 24, 10, 4, "#3a3a44"), s.Ellipse(44, 50, 40, 30, a), s.Ellipse(44, 48, 32, 22, b, false);
    trimBand(82, 46, 14, 5);
  } else if (shape == "plate") {
    Plate(s, 50, 60, 46, level);
  } else if (shape == "donut") {
    s.Circle(50, 52, 38, a);
    if (b != "none") s.Path("M16 50Q14 18 50 16Q86 18 84 50Q80 58 72 52Q64 62 56 54Q48 62 40 54Q32 60 24 52Q20 58 16 50Z", b, false);
    const char* sprinkle[] = {"#ffffff", "#3cc8f0", "#ffcf33", "#6cbf3c"};
    for (int i = 0; i < bits * 3; ++i) {
      const double t = i * 2.39996, r = 20 + (i % 3) * 6;
      const double x = 50 + r * std::cos(t), y = 40 + r * 0.6 * std::sin(t);
      s.Line(x - 2, y - 1, x + 2, y + 1, c == "mix" ? sprinkle[i % 4] : c, 3);
    }
    s.Circle(50, 52, 11, "#fff2d8");
    s.Circle(50, 52, 11, "none");
    s.Sheen(30, 34, 8, 5);
    trimBand(30, 84, 40, 4);
  } else if (shape == "cone") {
    s.Path("M30 50L50 96L70 50Z", a);
    s.Line(36, 60, 60, 78, Shade(a), 2.5), s.Line(64, 60, 40, 78, Shade(a), 2.5);
    s.Circle(50, 40, 22, b);
    if (bits >= 2) s.Circle(50, 20, 16, b);
    for (int i = 0; i < bits - 1 && i < 3; ++i) s.Path("M" + F(30 + i * 6) + " " + F(36 - i * 8) + "Q50 " + F(46 - i * 8) + " " + F(70 - i * 6) + " " + F(36 - i * 8), c, false);
    if (bits >= 3) s.Circle(50, 6, 5, "#e8432e");
    s.Sheen(42, 32, 6, 4);
    trimBand(38, 54, 24, 4);
  } else if (shape == "glass") {
    Glass(s, 50, 54, 78, fill, b, level);
  } else if (shape == "pack") {
    s.Rect(14, 38, 72, 54, 8, a);
    s.Rect(8, 28, 84, 18, 6, a);
    s.Rect(44, 28, 12, 64, 0, b, false);
    s.Path("M50 28Q34 6 26 18Q24 28 50 28Q76 28 74 18Q66 6 50 28Z", b);
    for (int i = 0; i < bits; ++i) s.Star(26 + i * 16, 66, 6, "#ffcf33");
    s.Sheen(24, 50, 5, 8);
  } else if (shape == "cupcake") {
    s.Path("M26 56H74L66 92H34Z", a);
    s.Path("M22 58Q18 36 40 34Q44 18 58 24Q80 28 78 58Z", b);
    s.Circle(52, 18, 6, "#e8432e");
    s.Sheen(34, 42, 6, 4);
  } else {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- the sushi bar and the seafood grill
// Colours of the later kitchens' food; states follow the style: raw pale with a sheen,
// cooked golden brown with grill marks, burnt near-black with no sheen.
constexpr const char* kRice = "#fbf7ec";
constexpr const char* kNori = "#2f4a32";
constexpr const char* kTuna = "#d8434a";
constexpr const char* kSalmon = "#ff9466";
constexpr const char* kAvocado = "#a8cc48";
constexpr const char* kWood = "#e2b676";
constexpr const char* kLacquer = "#b8403a";
constexpr const char* kSteel = "#a8b4c0";

// A rounded tray with the level's trim along its front edge.
void TrayAt(Svg& s, double x, double y, double w, double h, const std::string& colour, int level) {
  s.Rect(x, y, w, h, std::min(w, h) * 0.22, colour);
  s.Rect(x + w * 0.06, y + h * 0.12, w * 0.4, h * 0.14, h * 0.07, "#ffffff", false, 0.3);
  if (*Trim(level)) s.Rect(x + w * 0.08, y + h * 0.7, w * 0.84, std::max(3.0, h * 0.1), 2, Trim(level), false);
}
void RiceGrains(Svg& s, double cx, double cy, double rx, double ry) {
  std::string d;
  for (int i = 0; i < 9; ++i) {
    const double t = i * 2.39996, k = 0.25 + 0.55 * ((i * 37) % 10) / 10.0;
    const double x = cx + rx * k * std::cos(t), y = cy + ry * k * std::sin(t);
    d += "M" + F(x - rx * 0.07) + " " + F(y) + "h" + F(rx * 0.14);
  }
  s.Stroke(d, "#e2dccb", std::max(1.5, ry * 0.12));
}
void RiceBall(Svg& s, double cx, double cy, double rx, double ry) {
  s.Ellipse(cx, cy, rx, ry, kRice);
  RiceGrains(s, cx, cy, rx, ry);
  s.Sheen(cx - rx * 0.4, cy - ry * 0.35, rx * 0.25, ry * 0.2);
}
// A slice of fish (or avocado) draped over rice: a rounded slab with light stripes.
void Slice(Svg& s, double cx, double cy, double w, double h, const std::string& colour, bool stripes) {
  s.Path("M" + F(cx - w / 2) + " " + F(cy + h * 0.2) + "Q" + F(cx - w / 2) + " " + F(cy - h / 2) + " " + F(cx) + " " +
             F(cy - h / 2) + "Q" + F(cx + w / 2) + " " + F(cy - h / 2) + " " + F(cx + w / 2) + " " + F(cy + h * 0.2) +
             "Q" + F(cx) + " " + F(cy + h * 0.5) + " " + F(cx - w / 2) + " " + F(cy + h * 0.2) + "Z",
         colour);
  if (stripes) {
    std::string d;
    for (int i = -1; i <= 1; ++i)
      d += "M" + F(cx + i * w * 0.22 - w * 0.06) + " " + F(cy - h * 0.3) + "L" + F(cx + i * w * 0.22 + w * 0.06) + " " +
           F(cy + h * 0.22);
    s.Stroke(d, "#ffffff", std::max(1.5, h * 0.09));
  }
  s.Sheen(cx - w * 0.22, cy - h * 0.22, w * 0.14, h * 0.1);
}
// One piece of sushi: nigiri (a slice on rice) or maki (a roll cut open).
void Nigiri(Svg& s, double cx, double cy, double w, const std::string& top, const std::string& under) {
  RiceBall(s, cx, cy + w * 0.12, w * 0.46, w * 0.22);
  if (!under.empty()) Slice(s, cx, cy - w * 0.02, w * 0.9, w * 0.3, under, false);
  Slice(s, cx, cy - w * 0.1, w * 1.0, w * 0.34, top, top != kAvocado);
}
void Maki(Svg& s, double cx, double cy, double r, const std::string& a, const std::string& b) {
  s.Ellipse(cx, cy + r * 0.55, r, r * 0.35, Mix(kNori, "#000000", 0.2));
  s.Rect(cx - r, cy - r * 0.05, r * 2, r * 0.6, 0, kNori, false);
  s.Circle(cx, cy, r, kNori, false);
  s.Path("M" + F(cx - r) + " " + F(cy) + "V" + F(cy + r * 0.55) + "A" + F(r) + " " + F(r * 0.35) + " 0 0 0 " +
             F(cx + r) + " " + F(cy + r * 0.55) + "V" + F(cy),
         "none");
  s.Ellipse(cx, cy, r, r * 0.62, kNori);
  s.Ellipse(cx, cy, r * 0.8, r * 0.48, kRice, false);
  RiceGrains(s, cx, cy, r * 0.8, r * 0.48);
  if (b.empty()) {
    s.Ellipse(cx, cy, r * 0.36, r * 0.24, a);
  } else {
    s.Ellipse(cx - r * 0.2, cy, r * 0.26, r * 0.22, a);
    s.Ellipse(cx + r * 0.22, cy, r * 0.24, r * 0.2, b);
  }
}
// The eight sushi of the bar, from the mat's ingredients: odd ones nigiri, even ones rolled
// in seaweed; 7 and 8 carry avocado with the fish.
void SushiPair(Svg& s, double cx, double cy, double w, int n) {
  const char* fish[] = {kTuna, kTuna, kSalmon, kSalmon, kAvocado, kAvocado, kTuna, kSalmon};
  const std::string top = fish[std::clamp(n, 1, 8) - 1];
  for (int side : {-1, 1}) {
    const double x = cx + side * w * 0.25;
    if (n % 2) Nigiri(s, x, cy, w * 0.46, top, n == 7 ? kAvocado : "");
    else Maki(s, x, cy, w * 0.2, top, n == 8 ? kAvocado : "");
  }
}
// What the sushi mat holds in each state (the kitchen's own numbering): seaweed 1, rice 2,
// tuna 4, salmon 8, avocado 16.
constexpr int kMatSets[22] = {0, 1, 2, 3, 6, 7, 10, 11, 18, 19, 22, 27, 4, 5, 8, 9, 16, 17, 20, 24, 25, 26};

void BambooMat(Svg& s, double x, double y, double w, double h) {
  s.Rect(x, y, w, h, 8, "#d9c27a");
  std::string slats;
  for (int i = 1; i < 12; ++i) slats += "M" + F(x + w * i / 12) + " " + F(y + 4) + "V" + F(y + h - 4);
  s.Stroke(slats, "#b89a52", 2.5);
  s.Stroke("M" + F(x + 4) + " " + F(y + h * 0.3) + "H" + F(x + w - 4) + "M" + F(x + 4) + " " + F(y + h * 0.7) + "H" +
               F(x + w - 4),
           "#8a6a3a", 1.5);
}
void MatContents(Svg& s, int set) {
  const double W = s.w, H = s.h;
  if (set & 1) s.Rect(W * 0.14, H * 0.16, W * 0.72, H * 0.68, 4, kNori);
  if (set & 2) {
    s.Rect(W * 0.18, H * 0.22, W * 0.64, H * 0.5, 10, kRice);
    RiceGrains(s, W * 0.5, H * 0.47, W * 0.3, H * 0.22);
  }
  double y = H * 0.46;
  auto strip = [&](const char* colour, bool stripes) {
    s.Rect(W * 0.2, y - H * 0.07, W * 0.6, H * 0.14, H * 0.07, colour);
    if (stripes) s.Stroke("M" + F(W * 0.3) + " " + F(y - H * 0.04) + "l6 8M" + F(W * 0.5) + " " + F(y - H * 0.04) + "l6 8M" + F(W * 0.7) + " " + F(y - H * 0.04) + "l6 8", "#ffffff", 2);
    y += H * 0.1;
  };
  if (set & 16) strip(kAvocado, false), y -= H * 0.16;
  if (set & 4) strip(kTuna, true);
  if (set & 8) strip(kSalmon, true);
}
void Steam(Svg& s, double cx, double top, double h, int n) {
  std::string d;
  for (int i = 0; i < n; ++i) {
    const double x = cx + (i - (n - 1) / 2.0) * h * 0.35;
    d += "M" + F(x) + " " + F(top + h) + "q" + F(-h * 0.15) + " " + F(-h * 0.25) + " 0 " + F(-h * 0.5) + "t0 " + F(-h * 0.5);
  }
  s.Stroke(d, "#ffffff", std::max(2.5, h * 0.12));
}
void Bowl(Svg& s, double cx, double cy, double rx, const std::string& body, const std::string& inside, int level) {
  s.Ellipse(cx, cy, rx, rx * 0.3, inside);
  s.Path("M" + F(cx - rx) + " " + F(cy) + "Q" + F(cx - rx * 0.9) + " " + F(cy + rx * 0.95) + " " + F(cx) + " " +
             F(cy + rx * 0.95) + "Q" + F(cx + rx * 0.9) + " " + F(cy + rx * 0.95) + " " + F(cx + rx) + " " + F(cy) +
             "Q" + F(cx) + " " + F(cy + rx * 0.3) + " " + F(cx - rx) + " " + F(cy) + "Z",
         body);
  s.Rect(cx - rx * 0.35, cy + rx * 0.88, rx * 0.7, rx * 0.16, rx * 0.06, Shade(body));
  if (*Trim(level)) s.Stroke("M" + F(cx - rx * 0.8) + " " + F(cy + rx * 0.42) + "Q" + F(cx) + " " + F(cy + rx * 0.7) + " " + F(cx + rx * 0.8) + " " + F(cy + rx * 0.42), Trim(level), rx * 0.1);
  s.Sheen(cx - rx * 0.5, cy + rx * 0.35, rx * 0.14, rx * 0.1);
}
void Onions(Svg& s, double cx, double cy, double r, int n) {
  for (int i = 0; i < n; ++i) {
    const double t = i * 2.39996, k = 0.3 + 0.6 * ((i * 53) % 10) / 10.0;
    s.Ellipse(cx + r * k * std::cos(t), cy + r * 0.35 * k * std::sin(t), r * 0.12, r * 0.07, "#6cbf3c", false);
    s.Ellipse(cx + r * k * std::cos(t), cy + r * 0.35 * k * std::sin(t), r * 0.05, r * 0.03, "#dff0b0", false);
  }
}
// A machine body of the later kitchens: rounded, a window, a button row; gold star at 3.
void MachineBody(Svg& s, const std::string& body, const std::string& window, int level) {
  const double W = s.w, H = s.h;
  s.Rect(W * 0.08, H * 0.06, W * 0.84, H * 0.86, 12, body);
  s.Rect(W * 0.14, H * 0.12, W * 0.3, H * 0.1, 5, "#ffffff", false, 0.3);
  s.Rect(W * 0.18, H * 0.22, W * 0.64, H * 0.36, 8, window);
  for (int i = 0; i < 3; ++i) s.Circle(W * (0.3 + 0.2 * i), H * 0.7, 4, i == 0 ? "#e8432e" : i == 1 ? "#ffcf33" : "#6cbf3c");
  if (*Trim(level)) s.Rect(W * 0.12, H * 0.8, W * 0.76, 5, 2.5, Trim(level), false);
  if (level >= 3) s.Star(W * 0.82, H * 0.16, 7, "#ffcf33");
}
void Fish(Svg& s, double cx, double cy, double len, int state) {
  const char* body = state >= 3 ? "#2b1d17" : state == 2 ? "#d99040" : "#a8c0d0";
  s.Path("M" + F(cx + len * 0.3) + " " + F(cy) + "L" + F(cx + len * 0.5) + " " + F(cy - len * 0.16) + "V" + F(cy + len * 0.16) + "Z", body);
  s.Ellipse(cx - len * 0.05, cy, len * 0.38, len * 0.17, body);
  if (state == 2) s.Stroke("M" + F(cx - len * 0.2) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.2) + "M" + F(cx) + " " + F(cy - len * 0.12) + "l" + F(len * 0.08) + " " + F(len * 0.22) + "M" + F(cx + len * 0.14) + " " + F(cy - len * 0.09) + "l" + F(len * 0.07) + " " + F(len * 0.17), "#8a4a1a", len * 0.035);
  if (state == 1) s.Stroke("M" + F(cx - len * 0.1) + " " + F(cy - len * 0.12) + "Q" + F(cx - len * 0.02) + " " + F(cy) + " " + F(cx - len * 0.1) + " " + F(cy + len * 0.12), "#7a98a8", len * 0.03);
  s.Circle(cx - len * 0.3, cy - len * 0.04, len * 0.035, state >= 3 ? "#5a4036" : kInk, false);
  if (state <= 2) s.Sheen(cx - len * 0.15, cy - len * 0.08, len * 0.14, len * 0.04);
}
void Shrimp(Svg& s, double cx, double cy, double r, int state) {
  // Curled like a C opening to the right, the tail fanned at its lower end.
  const char* body = state >= 3 ? "#33211a" : state == 2 ? "#ff7a4a" : "#c8b4b0";
  const double a0 = -M_PI * 0.35, a1 = M_PI * 0.45;
  auto at = [&](double rr, double a) { return F(cx + rr * std::cos(a)) + " " + F(cy + rr * std::sin(a)); };
  const std::string d = "M" + at(r, a0) + "A" + F(r) + " " + F(r) + " 0 1 0 " + at(r, a1) + "L" + at(r * 0.45, a1) +
                        "A" + F(r * 0.45) + " " + F(r * 0.45) + " 0 1 1 " + at(r * 0.45, a0) + "Z";
  s.Path(d, body);
  const double tx = cx + r * 0.72 * std::cos(a1), ty = cy + r * 0.72 * std::sin(a1);
  s.Path("M" + F(tx) + " " + F(ty) + "l" + F(r * 0.5) + " " + F(-r * 0.05) + "l" + F(-r * 0.15) + " " + F(r * 0.45) + "Z", body);
  s.Circle(cx + r * 0.72 * std::cos(a0) + r * 0.06, cy + r * 0.72 * std::sin(a0), r * 0.07, state >= 3 ? "#5a4036" : kInk, false);
  if (state <= 2) {
    std::string bands;
    for (int i = 1; i < 5; ++i) {
      const double a = a1 + i * (2 * M_PI - (a1 - a0)) / 5;
      bands += "M" + at(r * 0.5, a) + "L" + at(r * 0.95, a);
    }
    s.Stroke(bands, state == 2 ? "#ffd0b0" : "#e8dcd8", r * 0.08);
    s.Sheen(cx - r * 0.55, cy - r * 0.3, r * 0.15, r * 0.1);
  }
}
void LemonWedge(Svg& s, double cx, double cy, double r) {
  s.Path("M" + F(cx - r) + " " + F(cy) + "A" + F(r) + " " + F(r) + " 0 0 0 " + F(cx + r) + " " + F(cy) + "Z", "#ffd83a");
  s.Path("M" + F(cx - r * 0.78) + " " + F(cy + r * 0.08) + "A" + F(r * 0.78) + " " + F(r * 0.78) + " 0 0 0 " + F(cx + r * 0.78) + " " + F(cy + r * 0.08) + "Z", "#fff3a0", false);
  s.Stroke("M" + F(cx) + " " + F(cy + r * 0.1) + "V" + F(cy + r * 0.7) + "M" + F(cx) + " " + F(cy + r * 0.1) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.5) + "M" + F(cx) + " " + F(cy + r * 0.1) + "L" + F(cx + r * 0.5) + " " + F(cy + r * 0.5), "#ffd83a", r * 0.08);
}
void Leaves(Svg& s, double cx, double cy, double rx) {
  Lettuce(s, cx, cy, rx);
  Lettuce(s, cx + rx * 0.1, cy - rx * 0.1, rx * 0.85);
}
void Mayo(Svg& s, double cx, double cy, double w) {
  s.Stroke("M" + F(cx - w / 2) + " " + F(cy) + "q" + F(w / 8) + " " + F(-w / 8) + " " + F(w / 4) + " 0t" + F(w / 4) + " 0t" + F(w / 4) + " 0t" + F(w / 4) + " 0", "#fff8d8", w * 0.08);
}
// A seafood order on its plate: fish or shrimp with what the customer asked on it.
void SeafoodPlate(Svg& s, bool shrimp, bool greens, bool sauce, bool lemon, int level) {
  const double W = s.w, cx = W / 2;
  Plate(s, cx, 64, W * 0.46, level);
  if (greens && !shrimp) Leaves(s, cx, 58, W * 0.32);
  if (greens && shrimp) {
    Leaves(s, cx - W * 0.12, 56, W * 0.2);
    s.Circle(cx - W * 0.2, 52, 5, "#e8432e", false), s.Circle(cx - W * 0.06, 54, 4, "#e8432e", false);
  }
  if (shrimp) {
    for (int i = 0; i < 3; ++i) Shrimp(s, cx - W * 0.12 + i * W * 0.16, 52 - (i % 2) * 5, W * 0.12, 2);
  } else {
    Fish(s, cx, 50, W * 0.62, 2);
  }
  if (sauce) Mayo(s, cx - W * 0.02, 46, W * 0.36);
  if (lemon) LemonWedge(s, cx + W * 0.3, 58, W * 0.1);
}

// ---------------------------------------------------------------- the pizzeria and the sandwich shop
// Pizza is drawn in layers that lie on one another in the same frame: the crust, the sauce,
// the cheese and each topping; every layer raw, baked and burnt.
const char* Baked(int state, const char* raw, const char* done, const char* burnt) {
  return state >= 3 ? burnt : state == 2 ? done : raw;
}
void PizzaLayer(Svg& s, const std::string& layer, int state) {
  const double W = s.w, H = s.h, cx = W / 2, cy = H / 2;
  if (layer == "base") {
    s.Ellipse(cx, cy, W * 0.46, H * 0.44, Baked(state, "#f6dca8", "#e8a24a", "#3a2418"));
    s.Ellipse(cx, cy, W * 0.37, H * 0.34, Baked(state, "#fbe8c0", "#f2c07a", "#4a3020"), false);
    if (state <= 2) s.Sheen(cx - W * 0.28, cy - H * 0.26, W * 0.08, H * 0.05);
  } else if (layer == "sauce") {
    s.Ellipse(cx, cy, W * 0.42, H * 0.4, Baked(state, "#e0402e", "#c8321e", "#3a1a12"), false);
  } else if (layer == "cheese") {
    const char* c = Baked(state, "#fff6d8", "#ffd860", "#5a3a1a");
    for (int i = 0; i < 7; ++i) {
      const double t = i * 2.39996, k = i ? 0.62 : 0;
      s.Ellipse(cx + W * 0.3 * k * std::cos(t), cy + H * 0.28 * k * std::sin(t), W * 0.13, H * 0.11, c, false);
    }
  } else {
    for (int i = 0; i < 6; ++i) {
      const double t = i * 1.047 + 0.5, x = cx + W * 0.24 * std::cos(t), y = cy + H * 0.22 * std::sin(t);
      if (layer == "pepperoni") s.Circle(x, y, H * 0.1, Baked(state, "#c8283a", "#a81e2a", "#2a1410"));
      else if (layer == "peppers") s.Stroke("M" + F(x - W * 0.06) + " " + F(y) + "a" + F(W * 0.06) + " " + F(H * 0.06) + " 0 1 1 " + F(W * 0.12) + " 0", Baked(state, "#3aa84a", "#2e8a3a", "#1a2a1a"), H * 0.05);
      else if (layer == "mushroom") {
        const char* m = Baked(state, "#d8c0a8", "#b8987a", "#3a2a20");
        // Slices lie flat on the pizza: filled, with a darker rim instead of the outline.
        const std::string cap = "M" + F(x - W * 0.09) + " " + F(y + H * 0.02) + "Q" + F(x) + " " + F(y - H * 0.18) + " " + F(x + W * 0.09) + " " + F(y + H * 0.02) + "Z";
        s.Path(cap, m, false);
        s.Rect(x - W * 0.03, y + H * 0.02, W * 0.06, H * 0.09, 2, m, false);
        s.Stroke(cap, Mix(m, "#000000", 0.35), 2);
      }
    }
  }
}
// A bowl of a pizza station's topping, by layer name.
void ToppingBowl(Svg& s, const std::string& layer, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  Bowl(s, cx, H * 0.46, W * 0.42, "#f4f1ea", layer == "sauce" ? "#e0402e" : layer == "cheese" ? "#fff0c0" : "#f0e6d0", level);
  for (int i = 0; i < 5; ++i) {
    const double x = cx + (i - 2) * W * 0.13, y = H * (0.42 - 0.04 * (i % 2));
    if (layer == "cheese") s.Stroke("M" + F(x - 4) + " " + F(y - 3) + "l8 6", "#ffd860", 4);
    else if (layer == "pepperoni") s.Circle(x, y, 7, "#c8283a");
    else if (layer == "peppers") s.Stroke("M" + F(x - 6) + " " + F(y) + "a6 6 0 1 1 12 0", "#3aa84a", 4);
    else if (layer == "mushroom") s.Path("M" + F(x - 7) + " " + F(y + 3) + "Q" + F(x) + " " + F(y - 10) + " " + F(x + 7) + " " + F(y + 3) + "Z", "#d8c0a8");
  }
}
void FriedChicken(Svg& s, double cx, double cy, double r, int state) {
  const char* c = Baked(state, "#f0b8a0", "#d98a30", "#2e1c12");
  s.Rect(cx + r * 0.5, cy - r * 0.12, r * 0.8, r * 0.24, r * 0.12, "#fff2d8");
  s.Circle(cx + r * 1.3, cy - r * 0.14, r * 0.16, "#fff2d8"), s.Circle(cx + r * 1.3, cy + r * 0.14, r * 0.16, "#fff2d8");
  s.Ellipse(cx, cy, r * 0.75, r * 0.6, c);
  if (state == 2) for (int i = 0; i < 4; ++i) s.Circle(cx - r * 0.35 + i * r * 0.22, cy - r * 0.1 + (i % 2) * r * 0.2, r * 0.07, "#b86a20", false);
  if (state <= 2) s.Sheen(cx - r * 0.3, cy - r * 0.25, r * 0.18, r * 0.1);
}
// The sandwich: an open roll on the board, then each layer a band of its own frame.
void SubLayer(Svg& s, const std::string& layer, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  if (layer == "bun") {
    s.Rect(W * 0.04, H * 0.3, W * 0.92, H * 0.56, H * 0.26, "#e2a050");
    s.Rect(W * 0.1, H * 0.3, W * 0.8, H * 0.16, H * 0.08, "#fbe2b0", false);
  } else if (layer == "top") {
    s.Path("M" + F(W * 0.04) + " " + F(H * 0.96) + "Q" + F(W * 0.04) + " " + F(H * 0.1) + " " + F(cx) + " " + F(H * 0.1) + "Q" + F(W * 0.96) + " " + F(H * 0.1) + " " + F(W * 0.96) + " " + F(H * 0.96) + "Z", "#e39a3e");
    std::string seeds;
    for (int i = 0; i < 3 + 2 * level; ++i) seeds += "M" + F(W * (0.2 + 0.6 * (i + 0.5) / (3 + 2 * level))) + " " + F(H * (0.35 + 0.08 * (i % 2))) + "h3";
    s.Stroke(seeds, "#fff3d0", 3);
    s.Sheen(W * 0.28, H * 0.32, W * 0.12, H * 0.08);
  } else if (layer == "meat") {
    for (int i = 0; i < 4; ++i) s.Ellipse(W * (0.18 + 0.21 * i), H * 0.5, W * 0.13, H * 0.44, level >= 2 ? "#c85a5a" : "#b86a4a");
  } else if (layer == "salad") {
    Lettuce(s, cx, H * 0.45, W * 0.44);
  } else if (layer == "cheese") {
    s.Path("M" + F(W * 0.06) + " " + F(H * 0.3) + "H" + F(W * 0.94) + "L" + F(W * 0.8) + " " + F(H * 0.8) + "L" + F(W * 0.62) + " " + F(H * 0.45) + "L" + F(W * 0.42) + " " + F(H * 0.75) + "L" + F(W * 0.24) + " " + F(H * 0.45) + "Z", "#ffcc33");
  } else if (layer == "tomato") {
    for (int i = 0; i < 4; ++i) s.Path("M" + F(W * (0.08 + 0.22 * i)) + " " + F(H * 0.4) + "a" + F(W * 0.1) + " " + F(H * 0.4) + " 0 0 0 " + F(W * 0.2) + " 0Z", "#e8432e");
  }
}
void SubRoll(Svg& s, double cx, double cy, double len, int state) {
  s.Rect(cx - len / 2, cy - len * 0.16, len, len * 0.32, len * 0.16, Baked(state, "#f6dca8", "#d98a3a", "#33211a"));
  if (state <= 2) {
    s.Stroke("M" + F(cx - len * 0.25) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12) + "M" + F(cx) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12) + "M" + F(cx + len * 0.25) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12), state == 2 ? "#b86a20" : "#e8c890", len * 0.03);
    s.Sheen(cx - len * 0.22, cy - len * 0.08, len * 0.14, len * 0.04);
  }
}
void RingDonut(Svg& s, double cx, double cy, double r, int state) {
  s.Circle(cx, cy, r, Baked(state, "#f8e0b0", "#e8a44a", "#2e1c12"));
  if (state == 2) s.Path("M" + F(cx - r * 0.9) + " " + F(cy) + "Q" + F(cx - r * 0.9) + " " + F(cy - r * 0.9) + " " + F(cx) + " " + F(cy - r * 0.92) + "Q" + F(cx + r * 0.9) + " " + F(cy - r * 0.9) + " " + F(cx + r * 0.9) + " " + F(cy) + "Q" + F(cx + r * 0.5) + " " + F(cy + r * 0.2) + " " + F(cx) + " " + F(cy) + "Q" + F(cx - r * 0.5) + " " + F(cy + r * 0.2) + " " + F(cx - r * 0.9) + " " + F(cy) + "Z", "#ff8ab8", false);
  s.Circle(cx, cy, r * 0.3, "#fff2d8");
  if (state <= 2) s.Sheen(cx - r * 0.5, cy - r * 0.5, r * 0.2, r * 0.12);
}
// An ingredient bin of the sandwich counter: a box with its food heaped on top.
void Bin(Svg& s, const std::string& what, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  s.Rect(W * 0.06, H * 0.44, W * 0.88, H * 0.5, 10, "#c8d2dc");
  s.Rect(W * 0.1, H * 0.48, W * 0.5, H * 0.08, 4, "#ffffff", false, 0.4);
  if (what == "bun") for (int i = 0; i < 3; ++i) SubRoll(s, cx + (i - 1) * W * 0.06, H * (0.5 - 0.1 * i), W * 0.7, 1);
  else if (what == "meat") for (int i = 0; i < 3; ++i) s.Ellipse(cx + (i - 1) * W * 0.24, H * 0.42, W * 0.16, H * 0.14, level >= 2 ? "#c85a5a" : "#b86a4a");
  else if (what == "salad") Leaves(s, cx, H * 0.42, W * 0.36);
  else if (what == "cheese") for (int i = 0; i < 3; ++i) s.Rect(W * (0.16 + 0.22 * i), H * (0.24 + 0.04 * (i % 2)), W * 0.24, H * 0.22, 2, "#ffcc33");
  else if (what == "tomato") for (int i = 0; i < 3; ++i) s.Circle(W * (0.28 + 0.22 * i), H * 0.36, W * 0.12, "#e8432e");
  else if (what == "donut") for (int i = 0; i < 2; ++i) RingDonut(s, W * (0.34 + 0.32 * i), H * 0.36, W * 0.16, 1);
  if (*Trim(level)) s.Rect(W * 0.12, H * 0.82, W * 0.76, 4, 2, Trim(level), false);
  if (level >= 3) s.Star(W * 0.84, H * 0.58, 6, "#ffcf33");
}

bool PizzaItem(Svg& s, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  auto has = [&](const char* name) { return item == name; };
  if (has("pizza-layer")) {
    PizzaLayer(s, Get(p, "layer"), GetInt(p, "state", 1));
  } else if (has("topping")) {
    std::string layer = Get(p, "layer");
    for (char& ch : layer) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    ToppingBowl(s, layer, level);
  } else if (has("crust")) {
    TrayAt(s, W * 0.04, H * 0.5, W * 0.92, H * 0.4, kWood, level);
    for (int i = 0; i < 3; ++i) s.Ellipse(W * (0.26 + 0.24 * i), H * (0.46 - 0.04 * (i % 2)), W * 0.14, H * 0.14, "#f6dca8");
  } else if (has("table")) {
    s.Rect(W * 0.04, H * 0.2, W * 0.92, H * 0.7, 10, "#c8d2dc");
    s.Rect(W * 0.04, H * 0.2, W * 0.92, H * 0.18, 8, "#e8eef4");
    if (*Trim(level)) s.Rect(W * 0.1, H * 0.78, W * 0.8, 5, 2.5, Trim(level), false);
  } else if (has("oven")) {
    // A brick oven with its glowing mouth.
    s.Path("M" + F(W * 0.08) + " " + F(H * 0.94) + "V" + F(H * 0.42) + "Q" + F(W * 0.08) + " " + F(H * 0.06) + " " + F(cx) + " " + F(H * 0.06) + "Q" + F(W * 0.92) + " " + F(H * 0.06) + " " + F(W * 0.92) + " " + F(H * 0.42) + "V" + F(H * 0.94) + "Z", "#b8583a");
    s.Stroke("M" + F(W * 0.12) + " " + F(H * 0.36) + "H" + F(W * 0.88) + "M" + F(W * 0.1) + " " + F(H * 0.66) + "H" + F(W * 0.9) + "M" + F(W * 0.3) + " " + F(H * 0.1) + "V" + F(H * 0.36) + "M" + F(W * 0.7) + " " + F(H * 0.1) + "V" + F(H * 0.36), "#8a3a24", 3);
    s.Path("M" + F(W * 0.22) + " " + F(H * 0.84) + "V" + F(H * 0.6) + "Q" + F(W * 0.22) + " " + F(H * 0.38) + " " + F(cx) + " " + F(H * 0.38) + "Q" + F(W * 0.78) + " " + F(H * 0.38) + " " + F(W * 0.78) + " " + F(H * 0.6) + "V" + F(H * 0.84) + "Z", "#3a1a12");
    s.Ellipse(cx, H * 0.78, W * 0.22, H * 0.05, "#ff8a3d", false);
    if (*Trim(level)) s.Rect(W * 0.12, H * 0.88, W * 0.76, 5, 2.5, Trim(level), false);
    if (level >= 3) s.Star(cx, H * 0.2, 8, "#ffcf33");
  } else if (has("dish")) {
    s.Ellipse(cx, H * 0.55, W * 0.46, H * 0.38, level >= 2 ? "#d8dee4" : kWood);
    s.Ellipse(cx, H * 0.53, W * 0.38, H * 0.3, level >= 2 ? "#eef2f6" : "#eec890", false);
    if (*Trim(level)) s.Stroke("M" + F(W * 0.1) + " " + F(H * 0.6) + "Q" + F(cx) + " " + F(H * 0.98) + " " + F(W * 0.9) + " " + F(H * 0.6), Trim(level), 4);
  } else if (has("chicken-raw")) {
    TrayAt(s, W * 0.04, H * 0.44, W * 0.92, H * 0.46, "#d8eef6", level);
    FriedChicken(s, W * 0.32, H * 0.5, H * 0.26, 1), FriedChicken(s, W * 0.58, H * 0.42, H * 0.26, 1);
  } else if (has("Machine0") || has("Machine1")) {
    // The chicken fryer: oil dark when idle, bubbling gold while it fries.
    s.Rect(W * 0.06, H * 0.3, W * 0.88, H * 0.62, 10, kSteel);
    s.Rect(W * 0.14, H * 0.2, W * 0.72, H * 0.2, 6, has("Machine1") ? "#ffb830" : "#8a6a2a");
    if (has("Machine1")) for (int i = 0; i < 4; ++i) s.Circle(W * (0.26 + 0.16 * i), H * 0.26, 4, "#fff3a0", false);
    s.Rect(W * 0.36, H * 0.56, W * 0.28, H * 0.2, 5, "#3a3a44");
    if (*Trim(level)) s.Rect(W * 0.12, H * 0.84, W * 0.76, 5, 2.5, Trim(level), false);
    if (level >= 3) s.Star(W * 0.84, H * 0.5, 7, "#ffcf33");
  } else if (has("ChickenTray")) {
    s.Rect(4, H * 0.2, W - 8, H * 0.66, 12, "#c8d2dc");
    s.Rect(12, H * 0.26, W * 0.4, H * 0.12, 5, "#ffffff", false, 0.4);
    if (*Trim(level)) s.Rect(W * 0.04, H * 0.74, W * 0.92, 5, 2.5, Trim(level), false);
  } else if (has("plate-chicken")) {
    Plate(s, cx, H * 0.6, W * 0.46, level);
  } else if (has("chicken")) {
    FriedChicken(s, W * 0.36, H * 0.56, H * 0.3, 2), FriedChicken(s, W * 0.5, H * 0.42, H * 0.3, 2);
  } else if (has("orderChicken")) {
    Plate(s, cx, H * 0.7, W * 0.46, level);
    FriedChicken(s, W * 0.36, H * 0.56, H * 0.22, 2), FriedChicken(s, W * 0.52, H * 0.46, H * 0.22, 2);
  } else if (has("soda-machine")) {
    MachineBody(s, "#d04a2a", "#ffe8d8", level);
  } else if (has("soda")) {
    Glass(s, cx, H * 0.54, H * 0.78, 1, "#7a3b1a", level);
  } else if (has("glass0")) {
    Glass(s, cx, H * 0.54, H * 0.78, 0, "#7a3b1a", level);
  } else {
    return false;
  }
  return true;
}

bool SandwichItem(Svg& s, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  auto has = [&](const char* name) { return item == name; };
  const std::string what = Get(p, "what");
  if (has("layer")) {
    SubLayer(s, what, level);
  } else if (has("roll")) {
    SubRoll(s, cx, H / 2, W * 0.92, GetInt(p, "state", 1));
  } else if (has("bin")) {
    Bin(s, what, level);
  } else if (has("table")) {
    s.Rect(2, 2, W - 4, H - 4, (H - 4) / 2, "#8a6a3a");
    s.Rect(8, 4, W * 0.5, H * 0.25, H * 0.12, "#b89a62", false);
  } else if (has("board")) {
    s.Rect(W * 0.04, H * 0.14, W * 0.92, H * 0.72, 10, kWood);
    s.Circle(W * 0.88, H * 0.3, 4, "#b8884a", false);
    s.Stroke("M" + F(W * 0.12) + " " + F(H * 0.6) + "H" + F(W * 0.7), "#d0a060", 3);
  } else if (has("oven")) {
    // The bread oven: a tall cabinet with one lit window per rack it holds.
    const int racks = std::max(1, GetInt(p, "racks", 1));
    s.Rect(W * 0.04, H * 0.04, W * 0.92, H * 0.92, 14, "#6a6a74");
    s.Rect(W * 0.1, H * 0.08, W * 0.5, H * 0.04, 2, "#ffffff", false, 0.3);
    for (int i = 0; i < 3; ++i) s.Rect(W * 0.12, H * (0.14 + i * 0.26), W * 0.76, H * 0.2, 8, i < racks ? "#ffb060" : "#3a3a44");
    if (*Trim(level)) s.Rect(W * 0.1, H * 0.9, W * 0.8, 4, 2, Trim(level), false);
  } else if (has("rack")) {
    s.Rect(2, 2, W - 4, H - 4, (H - 4) / 2, GetInt(p, "lit") ? "#ffcf33" : kSteel);
  } else if (has("bake")) {
    // The oven at work: heat glowing behind the bread.
    s.Rect(W * 0.1, H * 0.1, W * 0.8, H * 0.8, 12, "#ff8a3d", false, 0.45);
  } else if (has("pan")) {
    s.Rect(W * 0.02, H * 0.24, W * 0.96, H * 0.66, 12, "#4a4a55");
    s.Rect(W * 0.05, H * 0.32, W * 0.9, H * 0.46, 8, "#c89030", false);
    if (*Trim(level)) s.Rect(W * 0.06, H * 0.82, W * 0.88, 4, 2, Trim(level), false);
    if (level >= 3) s.Star(W * 0.95, H * 0.2, 6, "#ffcf33");
  } else if (has("donut")) {
    RingDonut(s, cx, H / 2, H * 0.44, GetInt(p, "state", 1));
  } else if (has("dish-donut") || has("dish-sub")) {
    Plate(s, cx, H * 0.6, W * 0.46, 1);
  } else if (has("order-donut")) {
    Plate(s, cx, H * 0.72, W * 0.46, level);
    RingDonut(s, cx, H * 0.5, H * 0.3, 2);
  } else if (has("soup-box")) {
    for (int i = 0; i < 3; ++i) Bowl(s, cx, H * (0.34 + 0.12 * i), W * 0.36, "#f4f1ea", "#e8e2d4", 1);
  } else if (has("soup-machine")) {
    MachineBody(s, "#5a9a3a", "#e8c05a", level);
  } else if (has("pour")) {
    s.Rect(cx - 6, 0, 12, H * 0.7, 6, "#e8a040");
    Steam(s, cx + W * 0.2, H * 0.2, H * 0.4, 1);
  } else if (has("soup")) {
    Bowl(s, cx, H * 0.4, W * 0.42, "#f4f1ea", "#e8a040", level);
    for (int i = 0; i < 3; ++i) s.Rect(cx - W * 0.2 + i * W * 0.14, H * 0.36, W * 0.08, W * 0.08, 1, i == 1 ? "#6cbf3c" : "#ff8a3d", false);
    Steam(s, cx, 2, H * 0.24, 2);
  } else if (has("soda-machine")) {
    MachineBody(s, "#4a9a2a", "#e8f8d8", level);
  } else if (has("soda")) {
    Glass(s, cx, H * 0.54, H * 0.78, 1, "#e8432e", level);
  } else if (has("glass0")) {
    Glass(s, cx, H * 0.54, H * 0.78, 0, "#e8432e", level);
  } else {
    return false;
  }
  return true;
}

bool SeaItem(Svg& s, int restaurant, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  auto has = [&](const char* name) { return item == name; };
  if (restaurant == 4) {
    if (has("plate")) {
      for (int i = 2; i >= 0; --i) {
        s.Ellipse(cx, H * 0.62 - i * H * 0.12, W * 0.42, H * 0.16, kLacquer);
        s.Ellipse(cx, H * 0.6 - i * H * 0.12, W * 0.3, H * 0.09, Mix(kLacquer, "#000000", 0.35), false);
      }
      if (*Trim(level)) s.Stroke("M" + F(cx - W * 0.36) + " " + F(H * 0.7) + "Q" + F(cx) + " " + F(H * 0.84) + " " + F(cx + W * 0.36) + " " + F(H * 0.7), Trim(level), 4);
      s.Sheen(cx - W * 0.2, H * 0.36, W * 0.1, H * 0.04);
    } else if (has("dish-sushi")) {
      // A wooden board on two feet, lacquered red from the second level.
      const std::string top = level >= 2 ? kLacquer : kWood;
      s.Rect(W * 0.16, H * 0.62, W * 0.1, H * 0.2, 3, Shade(top));
      s.Rect(W * 0.74, H * 0.62, W * 0.1, H * 0.2, 3, Shade(top));
      s.Rect(W * 0.06, H * 0.36, W * 0.88, H * 0.3, 8, top);
      s.Rect(W * 0.1, H * 0.4, W * 0.5, H * 0.06, 3, "#ffffff", false, 0.3);
      if (*Trim(level)) s.Rect(W * 0.1, H * 0.56, W * 0.8, 4, 2, Trim(level), false);
      if (level >= 3) s.Star(W * 0.88, H * 0.3, 6, "#ffcf33");
    } else if (item.rfind("sushi-", 0) == 0) {
      SushiPair(s, cx, H * 0.5, W * 0.92, std::atoi(item.c_str() + 6));
    } else if (has("rice")) {
      RiceBall(s, cx, H * 0.58, W * 0.42, H * 0.3);
    } else if (has("seaweed")) {
      TrayAt(s, W * 0.06, H * 0.5, W * 0.88, H * 0.4, kWood, level);
      for (int i = 0; i < 3; ++i) s.Rect(W * (0.16 + i * 0.04), H * (0.22 + i * 0.06), W * 0.6, H * 0.4, 3, Mix(kNori, "#ffffff", 0.06 * i));
    } else if (has("seaweed-box")) {
      s.Rect(4, 4, W - 8, H - 8, 10, kLacquer);
      s.Rect(W * 0.3, H * 0.3, W * 0.4, H * 0.4, 6, kNori, false);
    } else if (has("tuna-item") || has("salmon-item")) {
      const char* fish = has("tuna-item") ? kTuna : kSalmon;
      TrayAt(s, W * 0.06, H * 0.52, W * 0.88, H * 0.38, "#e8f4f8", level);
      s.Rect(W * 0.16, H * 0.26, W * 0.68, H * 0.38, 8, fish);
      s.Stroke("M" + F(W * 0.3) + " " + F(H * 0.3) + "l8 18M" + F(W * 0.48) + " " + F(H * 0.3) + "l8 18M" + F(W * 0.66) + " " + F(H * 0.3) + "l8 18", "#ffffff", 3);
      s.Sheen(W * 0.3, H * 0.34, W * 0.1, H * 0.04);
    } else if (has("avocado-item")) {
      TrayAt(s, W * 0.06, H * 0.56, W * 0.88, H * 0.34, kWood, level);
      for (int side : {-1, 1}) {
        const double x = cx + side * W * 0.2;
        s.Ellipse(x, H * 0.46, W * 0.18, H * 0.3, "#3e6a22");
        s.Ellipse(x, H * 0.48, W * 0.13, H * 0.23, "#d8ec8a", false);
        s.Circle(x, H * 0.54, W * 0.07, "#8a5a2a");
      }
    } else if (has("wasabi-item") || has("ginger-item") || has("onion-item")) {
      const bool wasabi = has("wasabi-item"), ginger = has("ginger-item");
      Bowl(s, cx, H * 0.46, W * 0.4, "#f4f1ea", wasabi ? "#8cbf3a" : ginger ? "#f7b3c2" : "#b8e07a", level);
      if (wasabi) s.Path("M" + F(cx - W * 0.2) + " " + F(H * 0.46) + "Q" + F(cx) + " " + F(H * 0.14) + " " + F(cx + W * 0.2) + " " + F(H * 0.46) + "Z", "#8cbf3a");
      if (ginger) for (int i = 0; i < 3; ++i) s.Ellipse(cx - W * 0.14 + i * W * 0.14, H * 0.38, W * 0.1, H * 0.08, "#f7b3c2");
      if (!wasabi && !ginger) Onions(s, cx, H * 0.44, W * 0.34, 9);
    } else if (has("wasabi")) {
      s.Path("M" + F(W * 0.18) + " " + F(H * 0.8) + "Q" + F(W * 0.2) + " " + F(H * 0.2) + " " + F(cx) + " " + F(H * 0.14) + "Q" + F(W * 0.8) + " " + F(H * 0.2) + " " + F(W * 0.82) + " " + F(H * 0.8) + "Z", "#8cbf3a");
      s.Sheen(W * 0.38, H * 0.36, W * 0.08, H * 0.08);
    } else if (has("ginger")) {
      for (int i = 0; i < 3; ++i) s.Ellipse(W * (0.3 + 0.2 * i), H * (0.56 - 0.06 * (i % 2)), W * 0.2, H * 0.3, "#f7b3c2");
    } else if (has("pansushi")) {
      // The rice cooker: a round white pot with a domed lid and a red light.
      s.Rect(W * 0.14, H * 0.4, W * 0.72, H * 0.5, 16, "#f4efe4");
      s.Path("M" + F(W * 0.12) + " " + F(H * 0.42) + "Q" + F(cx) + " " + F(H * 0.02) + " " + F(W * 0.88) + " " + F(H * 0.42) + "Z", "#e8e2d4");
      s.Rect(W * 0.44, H * 0.1, W * 0.12, H * 0.08, 3, kInk, false);
      s.Rect(W * 0.38, H * 0.58, W * 0.24, H * 0.14, 5, "#3a3a44");
      s.Circle(W * 0.46, H * 0.65, 3.5, "#e8432e", false), s.Circle(W * 0.54, H * 0.65, 3.5, "#6cbf3c", false);
      if (*Trim(level)) s.Rect(W * 0.16, H * 0.8, W * 0.68, 5, 2.5, Trim(level), false);
      if (level >= 3) s.Star(W * 0.8, H * 0.22, 7, "#ffcf33");
      s.Sheen(W * 0.3, H * 0.28, W * 0.1, H * 0.05);
    } else if (has("pansoup")) {
      // The soup pot on its stove.
      s.Rect(W * 0.1, H * 0.66, W * 0.8, H * 0.26, 8, "#4a4a55");
      s.Circle(W * 0.3, H * 0.8, 4, "#ff8a3d", false), s.Circle(W * 0.7, H * 0.8, 4, "#ff8a3d", false);
      s.Rect(W * 0.04, H * 0.34, W * 0.1, H * 0.08, 3, kSteel), s.Rect(W * 0.86, H * 0.34, W * 0.1, H * 0.08, 3, kSteel);
      s.Rect(W * 0.14, H * 0.22, W * 0.72, H * 0.46, 10, kSteel);
      s.Ellipse(cx, H * 0.24, W * 0.36, H * 0.07, "#c8783a");
      if (*Trim(level)) s.Rect(W * 0.18, H * 0.56, W * 0.64, 5, 2.5, Trim(level), false);
      if (level >= 3) s.Star(cx, H * 0.44, 7, "#ffcf33");
      s.Sheen(W * 0.28, H * 0.36, W * 0.06, H * 0.08);
    } else if (has("soup-1") || has("soup-2")) {
      Bowl(s, cx, H * 0.36, W * 0.42, level >= 2 ? kLacquer : "#3a2a2a", "#d98a3a", level);
      for (int i = 0; i < 3; ++i) s.Rect(cx - W * 0.2 + i * W * 0.14, H * (0.31 + 0.02 * (i % 2)), W * 0.08, W * 0.08, 1, "#fffaf0", false);
      if (has("soup-2")) Onions(s, cx, H * 0.35, W * 0.3, 7);
      Steam(s, cx, 2, H * 0.22, 2);
    } else if (has("tea-machine")) {
      // A tea urn on its drip tray: the cups stand on the tray under the tap.
      s.Rect(W * 0.06, H * 0.84, W * 0.88, H * 0.1, 5, "#3a3a44");
      s.Rect(W * 0.4, H * 0.56, W * 0.2, H * 0.3, 4, "#3e6a3a");
      s.Rect(W * 0.14, H * 0.08, W * 0.72, H * 0.5, 14, "#4e7a4a");
      s.Rect(W * 0.2, H * 0.12, W * 0.3, H * 0.06, 3, "#ffffff", false, 0.3);
      s.Rect(W * 0.3, H * 0.2, W * 0.4, H * 0.16, 8, "#c8e0b0");
      s.Rect(W * 0.34, H * 0.26, W * 0.32, H * 0.08, 4, "#7aa84a", false);
      s.Rect(W * 0.44, H * 0.58, W * 0.12, H * 0.07, 3, "#3a3a44");
      if (*Trim(level)) s.Rect(W * 0.18, H * 0.46, W * 0.64, 5, 2.5, Trim(level), false);
      if (level >= 3) s.Star(W * 0.78, H * 0.14, 7, "#ffcf33");
    } else if (has("tea-empty") || has("tea")) {
      const std::string cup = level >= 3 ? "#e8f0dc" : level == 2 ? "#d8e4d0" : "#c8d4c0";
      s.Path("M" + F(W * 0.14) + " " + F(H * 0.22) + "H" + F(W * 0.86) + "L" + F(W * 0.8) + " " + F(H * 0.88) + "Q" + F(W * 0.78) + " " + F(H * 0.94) + " " + F(W * 0.7) + " " + F(H * 0.94) + "H" + F(W * 0.3) + "Q" + F(W * 0.22) + " " + F(H * 0.94) + " " + F(W * 0.2) + " " + F(H * 0.88) + "Z", cup);
      s.Ellipse(cx, H * 0.22, W * 0.36, H * 0.05, has("tea") ? "#8cb83a" : "#5a6a50", false);
      s.Stroke("M" + F(W * 0.2) + " " + F(H * 0.5) + "H" + F(W * 0.8), "#7a9a6a", 3);
      if (*Trim(level)) s.Rect(W * 0.2, H * 0.7, W * 0.6, 4, 2, Trim(level), false);
      s.Sheen(W * 0.32, H * 0.4, W * 0.06, H * 0.12);
      if (has("tea")) Steam(s, cx, 0, H * 0.18, 2);
    } else if (has("tea-in")) {
      s.Path("M" + F(W * 0.1) + " " + F(H * 0.2) + "H" + F(W * 0.9) + "L" + F(W * 0.82) + " " + F(H * 0.9) + "H" + F(W * 0.18) + "Z", "#8cb83a", false);
      s.Ellipse(cx, H * 0.2, W * 0.4, H * 0.08, "#b0d060", false);
    } else if (has("tea-led")) {
      s.Circle(cx, H / 2, 44, "#ff5a4a");
      s.Circle(cx - 12, H / 2 - 12, 12, "#ffffff", false, 0.5);
    } else if (item.rfind("brew", 0) == 0) {
      // The tea machine pouring: a green stream and a drop.
      s.Rect(cx - 6, 0, 12, H * 0.8, 6, "#8cb83a");
      s.Circle(cx, H * 0.88, 8, "#8cb83a");
    } else if (item.rfind("rise", 0) == 0 || item.rfind("supe", 0) == 0) {
      // A machine at work: steam over rice, bubbles over soup.
      const bool soup = item[0] == 's';
      if (soup) for (int i = 0; i < 4; ++i) s.Circle(W * (0.25 + 0.17 * i), H * (0.7 - 0.1 * (i % 2)), 7, "#d98a3a");
      else RiceBall(s, cx, H * 0.74, W * 0.3, H * 0.2);
      Smoke(s, cx, H * 0.36, H * 0.3, "#ffffff");
    } else if (has("mat")) {
      const int state = GetInt(p, "state");
      BambooMat(s, 4, 4, W - 8, H - 8);
      MatContents(s, kMatSets[std::clamp(state, 0, 21)]);
    } else if (has("roll")) {
      // The mat rolling its sushi, frame by frame: laid out, half folded, a log, cut pieces.
      const int n = GetInt(p, "n", 1), frame = GetInt(p, "frame", 1);
      if (frame == 1) {
        BambooMat(s, 4, 4, W - 8, H - 8);
        MatContents(s, kMatSets[n + 3]);
      } else if (frame == 2) {
        BambooMat(s, 4, 4, W * 0.6, H - 8);
        MatContents(s, kMatSets[n + 3]);
        s.Rect(W * 0.5, 4, W * 0.4, H - 8, 16, "#c8ae62");
      } else if (frame == 3) {
        BambooMat(s, 4, 4, W - 8, H - 8);
        s.Rect(W * 0.14, H * 0.34, W * 0.72, H * 0.32, H * 0.16, n % 2 ? kRice : kNori);
      } else {
        BambooMat(s, 4, 4, W - 8, H - 8);
        SushiPair(s, cx, H * 0.5, W * 0.6, n);
      }
    } else if (has("menu-board")) {
      s.Rect(4, 4, W - 8, H - 8, 10, "#5a3a28");
      s.Rect(W * 0.1, H * 0.08, W * 0.8, H * 0.84, 6, "#fff2d8", false);
      SushiPair(s, cx, H * 0.3, W * 0.7, 1);
      SushiPair(s, cx, H * 0.62, W * 0.7, 4);
      s.Stroke("M" + F(W * 0.2) + " " + F(H * 0.46) + "H" + F(W * 0.8) + "M" + F(W * 0.2) + " " + F(H * 0.8) + "H" + F(W * 0.7), "#c8a27a", 2.5);
    } else if (has("menu-panel")) {
      s.Rect(4, 4, W - 8, H - 8, 20, "#5a3a28");
      s.Rect(12, 12, W - 24, H - 24, 14, "#fff2d8", false);
      s.Rect(12, 12, W - 24, 14, 7, kLacquer, false);
    } else if (item.rfind("entry", 0) == 0) {
      // The menu's dishes in the order the bar brings them: four nigiri and rolls, then soup.
      static const int kEntry[8] = {1, 3, 5, 7, 2, 4, 6, 8};
      const int e = std::atoi(item.c_str() + 5);
      s.Circle(cx, H / 2, 46, "#fffaf0");
      if (e >= 0 && e < 8) {
        s.Rect(W * 0.12, H * 0.5, W * 0.76, H * 0.18, 5, kWood);
        SushiPair(s, cx, H * 0.46, W * 0.7, kEntry[e]);
      } else {
        Bowl(s, cx, H * 0.42, W * 0.34, kLacquer, "#d98a3a", 1);
        Onions(s, cx, H * 0.41, W * 0.24, 5);
      }
    } else {
      return false;
    }
    return true;
  }
  if (restaurant == 5) {
    if (has("plate")) {
      for (int i = 2; i >= 0; --i) Plate(s, cx, H * 0.7 - i * H * 0.14, W * 0.44, level);
    } else if (has("tray")) {
      s.Rect(4, 4, W - 8, H - 8, (H - 8) / 2, "#8a5a3a");
      s.Rect(W * 0.05, H * 0.2, W * 0.5, H * 0.2, H * 0.1, "#ffffff", false, 0.3);
    } else if (has("fish-tray") || has("shrimp-tray")) {
      TrayAt(s, W * 0.04, H * 0.4, W * 0.92, H * 0.5, "#d8eef6", level);
      s.Path("M" + F(W * 0.1) + " " + F(H * 0.5) + "l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6", "none");
      if (has("fish-tray")) Fish(s, cx - W * 0.04, H * 0.44, W * 0.6, 1), Fish(s, cx + W * 0.06, H * 0.6, W * 0.6, 1);
      else for (int i = 0; i < 3; ++i) Shrimp(s, W * (0.28 + 0.22 * i), H * 0.54, W * 0.12, 1);
    } else if (has("pan")) {
      s.Rect(W * 0.76, H * 0.44, W * 0.24, H * 0.1, 4, "#3a3a44");
      s.Ellipse(W * 0.42, H * 0.5, W * 0.38, H * 0.36, "#4a4a55");
      s.Ellipse(W * 0.42, H * 0.48, W * 0.3, H * 0.26, "#2e2e36", false);
      if (*Trim(level)) s.Rect(W * 0.82, H * 0.46, W * 0.14, 5, 2.5, Trim(level), false);
    } else if (item.find("fish") != std::string::npos && (item.rfind("cook", 0) == 0 || item.rfind("fire", 0) == 0)) {
      Fish(s, cx, H * 0.5, W * 0.9, item.rfind("cooking", 0) == 0 ? 1 : item[0] == 'c' ? 2 : 3);
    } else if (item.find("shrimp") != std::string::npos && (item.rfind("cook", 0) == 0 || item.rfind("fire", 0) == 0)) {
      const int st = item.rfind("cooking", 0) == 0 ? 1 : item[0] == 'c' ? 2 : 3;
      Shrimp(s, cx - W * 0.2, H * 0.56, H * 0.3, st), Shrimp(s, cx + W * 0.2, H * 0.56, H * 0.3, st);
    } else if (has("fish1") || has("shrimp1")) {
      SeafoodPlate(s, has("shrimp1"), false, false, false, level);
    } else if (has("fish-order") || has("shrimp-order")) {
      SeafoodPlate(s, has("shrimp-order"), GetInt(p, "greens") != 0, GetInt(p, "sauce") != 0, GetInt(p, "lemon") != 0, level);
    } else if (has("mazine")) {
      s.Path("M" + F(W * 0.34) + " " + F(H * 0.3) + "H" + F(W * 0.66) + "L" + F(W * 0.7) + " " + F(H * 0.9) + "H" + F(W * 0.3) + "Z", "#fff6c8");
      s.Path("M" + F(W * 0.42) + " " + F(H * 0.3) + "L" + F(cx) + " " + F(H * 0.08) + "L" + F(W * 0.58) + " " + F(H * 0.3) + "Z", "#e8432e");
      s.Rect(W * 0.34, H * 0.5, W * 0.34, H * 0.16, 3, "#e8432e", false);
      if (*Trim(level)) s.Rect(W * 0.32, H * 0.78, W * 0.36, 4, 2, Trim(level), false);
      s.Sheen(W * 0.42, H * 0.4, W * 0.04, H * 0.1);
    } else if (has("lettuce") || has("salad")) {
      Bowl(s, cx, H * 0.5, W * 0.42, "#f4f1ea", "#6cbf3c", level);
      Leaves(s, cx, H * 0.46, W * 0.32);
      if (has("salad")) s.Circle(cx - W * 0.16, H * 0.42, 6, "#e8432e"), s.Circle(cx + W * 0.12, H * 0.44, 6, "#e8432e"), s.Circle(cx, H * 0.38, 5, "#ffcf33");
    } else if (has("lemon")) {
      s.Ellipse(cx, H * 0.72, W * 0.42, H * 0.14, "#f4f1ea");
      LemonWedge(s, cx - W * 0.16, H * 0.58, W * 0.2), LemonWedge(s, cx + W * 0.14, H * 0.6, W * 0.2);
      if (*Trim(level)) s.Rect(W * 0.16, H * 0.8, W * 0.68, 4, 2, Trim(level), false);
    } else if (has("soup-pot")) {
      s.Rect(W * 0.02, H * 0.3, W * 0.1, H * 0.14, 3, kSteel), s.Rect(W * 0.88, H * 0.3, W * 0.1, H * 0.14, 3, kSteel);
      s.Rect(W * 0.1, H * 0.2, W * 0.8, H * 0.72, 10, kSteel);
      s.Ellipse(cx, H * 0.22, W * 0.38, H * 0.1, "#e8783a");
      if (*Trim(level)) s.Rect(W * 0.14, H * 0.7, W * 0.72, 5, 2.5, Trim(level), false);
    } else if (has("soup")) {
      Bowl(s, cx, H * 0.4, W * 0.42, "#f4f1ea", "#e8783a", level);
      Shrimp(s, cx - W * 0.1, H * 0.38, W * 0.1, 2), Shrimp(s, cx + W * 0.14, H * 0.4, W * 0.08, 2);
      Steam(s, cx, 2, H * 0.24, 2);
    } else if (has("soup-machine")) {
      MachineBody(s, "#3a8ab0", "#e8783a", level);
      Steam(s, W / 2, H * 0.26, H * 0.26, 3);
      if (GetInt(p, "full")) s.Ellipse(W / 2, H * 0.52, W * 0.26, H * 0.06, "#ffb060", false);
    } else if (has("soda-machine")) {
      MachineBody(s, "#2a7aa8", "#d8f0ff", level);
      s.Rect(W * 0.44, H * 0.58, W * 0.12, H * 0.08, 3, "#3a3a44");
    } else if (has("soda")) {
      Glass(s, cx, H * 0.54, H * 0.78, 1, "#f07a3a", level);
    } else if (has("glass0")) {
      Glass(s, cx, H * 0.54, H * 0.78, 0, "#f07a3a", level);
    } else {
      return false;
    }
    return true;
  }
  if (restaurant == 6) return PizzaItem(s, item, p, level);
  if (restaurant == 7) return SandwichItem(s, item, p, level);
  return false;
}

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

}  // namespace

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
