/*
 * Builds a picture as SVG text: each drawing method of Svg appends one element to its body, and
 * Text wraps that body in an svg element with the pixel size and the view box. Elements paint in
 * the order they were added, so a later shape covers an earlier one, and the drawing functions
 * declared further down share that order because they take the same Svg by reference. Shapes are
 * placed in user units, apart from the pixel size. Colours travel as text, and helpers such as
 * Shade and Mix read them as "#rrggbb".
 */
#pragma once
// The shared pieces of the picture tool: the palette, the SVG writer, recipe values, and
// the drawing functions every part of it calls.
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

namespace art {

// ---------------------------------------------------------------- palette
constexpr const char* kInk = "#3a2416";  // the one outline colour
// A warm off-white for glyphs and labels. Sheens and highlights use the pure "#ffffff" instead, so
// the two whites are not interchangeable.
constexpr const char* kWhite = "#fffaf0";

// Backdrop passes several of these colours through Mix, which reads hex digits at fixed positions,
// so an entry has to be a full "#rrggbb"; a colour name or a three-digit form would not parse.
struct Palette {
  // Fills the upper part of the room, and is also the base that the wallpaper stripes are mixed
  // from.
  const char* wall;
  // The band between wall and floor, the strip along the top of the kitchen backdrop and, mixed at
  // 0.2 into the wall colour, the stripes.
  const char* wallTrim;
  // Used plain for the floor and darkened by 0.12 for the seams between its boards.
  const char* floor;
  // The counter's front; its panels are the same colour mixed 0.08 toward black.
  const char* counter;
  // The slab on top of the counter; its highlight is this colour mixed 0.3 toward white.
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
inline const char* Trim(int level) { return level >= 3 ? "#ffd24a" : level == 2 ? "#c8d2dc" : ""; }

// Writes a number for SVG text with at most one decimal and drops a trailing ".0" to keep the text
// short: 12.34 gives "12.3" and 12.04 gives "12". Coordinates, widths and opacities all go through
// it, so detail finer than a tenth of a unit is lost.
inline std::string F(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  std::string s = b;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s;
}

// ---------------------------------------------------------------- drawing pieces
struct Svg {
  // Canvas recomputes these from the pixel size. Drawing code that uses fixed coordinates such as
  // 50, 50 for the middle relies on the square 100 by 100 case.
  double w = 100, h = 100;  // user units; the shorter side is 100
  // Affects only the width and height written by Text; changing it alone rescales the picture
  // without moving any shape inside it.
  int pw = 128, ph = 128;   // native pixel size
  // The elements so far, back to front. Appending paints on top; Icon puts its halo in front of
  // this string to get it behind everything else.
  std::string body;
  // Read at the moment a shape is added, so a change affects later shapes and leaves earlier ones
  // as they are. Slab and Flag also use it as their margin from the edge.
  double line = 4;          // outline width

  // Builds the attributes shared by the filled shapes. The result starts with a space so it can
  // follow the last attribute directly. A fill of "none" with outline on leaves just the ink line.
  // Opacity applies to the whole element, outline included, and is left out at 1.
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
  // Takes radii, not a width and height, so an ellipse at 50, 70 with radii 42 and 18 spans 8 to
  // 92 across and 52 to 88 down.
  void Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, bool outline = true,
               double opacity = 1) {
    body += "<ellipse cx=\"" + F(cx) + "\" cy=\"" + F(cy) + "\" rx=\"" + F(rx) + "\" ry=\"" + F(ry) + "\"" +
            Style(fill, outline, opacity) + "/>";
  }
  void Circle(double cx, double cy, double r, const std::string& fill, bool outline = true, double opacity = 1) {
    Ellipse(cx, cy, r, r, fill, outline, opacity);
  }
  // The path data goes in unchanged and may hold several sub-paths, which then share one fill and
  // one outline. An open path is still filled as if closed, but its outline keeps the gap.
  void Path(const std::string& d, const std::string& fill, bool outline = true, double opacity = 1) {
    body += "<path d=\"" + d + "\"" + Style(fill, outline, opacity) + "/>";
  }
  // Draws in the given colour with no ink around it. The round caps add half the width at each
  // end, so a line of width 8 reaches 4 units past both points.
  void Line(double x1, double y1, double x2, double y2, const std::string& colour, double width) {
    body += "<path d=\"M" + F(x1) + " " + F(y1) + "L" + F(x2) + " " + F(y2) + "\" fill=\"none\" stroke=\"" + colour +
            "\" stroke-width=\"" + F(width) + "\" stroke-linecap=\"round\"/>";
  }
  // Like Line but for any path data, and never filled. An inked stroke takes two calls over the
  // same path: a wide one in kInk, then a narrower one in the colour.
  void Stroke(const std::string& d, const std::string& colour, double width) {
    body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + F(width) +
            "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  // The light comes from the upper left: a soft white sheen on that side of a shape.
  void Sheen(double cx, double cy, double rx, double ry) { Ellipse(cx, cy, rx, ry, "#ffffff", false, 0.35); }
  // Regular star of n points.
  void Star(double cx, double cy, double r, const std::string& fill, int points = 5, double inner = 0.45) {
    // Walks points * 2 corners, alternating outer and inner radius. Five points give ten corners,
    // 36 degrees apart; with r 8 and inner 0.45 they lie 8 and 3.6 units from the centre.
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
      // Starts at minus a quarter turn because y grows downward in SVG, which puts the first tip
      // straight up.
      const double a = -M_PI / 2 + i * M_PI / points;
      const double rr = i % 2 ? r * inner : r;
      // The first corner moves the pen and the others draw lines; the Z added afterwards closes
      // the last side so the outline has no gap.
      d += (i ? "L" : "M") + F(cx + rr * std::cos(a)) + " " + F(cy + rr * std::sin(a));
    }
    Path(d + "Z", fill);
  }
  // The view box maps user units onto the pixel size, so both need the same proportions to fill
  // the picture, which Canvas ensures. It changes nothing, so drawing can go on after a call.
  std::string Text() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(pw) + "\" height=\"" +
           std::to_string(ph) + "\" viewBox=\"0 0 " + F(w) + " " + F(h) + "\">" + body + "</svg>\n";
  }
};

using Params = std::map<std::string, std::string>;

// Returns a copy, so the result outlives the map. The default stands in only for a missing key; a
// key present with an empty value gives the empty string.
inline std::string Get(const Params& p, const std::string& k, const std::string& d = "") {
  auto it = p.find(k);
  return it == p.end() ? d : it->second;
}
// Here an empty value counts as missing and gives the default. Other text goes through atoi, so
// "3x" gives 3 and "abc" gives 0 rather than the default.
inline int GetInt(const Params& p, const std::string& k, int d = 0) {
  auto it = p.find(k);
  return it == p.end() || it->second.empty() ? d : std::atoi(it->second.c_str());
}

// ---------------------------------------------------------------- people
struct Look {
  // The four colours come first and the hat code last, in the order the tables below fill them in;
  // the fields are set by position, so a new one in the middle would shift every row.
  const char* skin;
  const char* hair;
  const char* shirt;
  const char* pants;
  int hat;  // 0 none, 1 cap, 2 bun hair, 3 Santa hat, 4 chef toque
};
// Nine looks, with hat codes 0 to 2 only; the Santa hat and the toque are kept for the two special
// looks below. The array takes its size from its rows, so an index has to stay below that count.
const Look kPeople[] = {
    {"#f6c99a", "#5a3a22", "#e8432e", "#3a4a8a", 1}, {"#e0a878", "#2a1a12", "#2e9e5a", "#5a4a3a", 0},
    {"#f8d5b0", "#d8a040", "#e05a96", "#3a3a5a", 2}, {"#c88a5a", "#1a120c", "#3a8ab0", "#2a2a3a", 0},
    {"#f6c99a", "#8a4a22", "#ffb830", "#4a6a3a", 1}, {"#a86a42", "#1a120c", "#8a5ad0", "#3a3a3a", 2},
    {"#f8d5b0", "#b0b0b0", "#6a8a9a", "#4a3a2a", 0}, {"#e8b890", "#3a2416", "#d04a2a", "#2a4a6a", 1},
    {"#f0c090", "#6a3a1a", "#4aa8a0", "#5a2a3a", 2},
};
// Shirt and trousers share one red and the hair is white, to go with hat 3.
const Look kNoel = {"#f8d5b0", "#ffffff", "#d42a2a", "#d42a2a", 3};
const Look kChef = {"#f6c99a", "#5a3a22", "#ffffff", "#3a3a4a", 4};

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

// What the sushi mat holds in each state (the kitchen's own numbering): seaweed 1, rice 2,
// tuna 4, salmon 8, avocado 16.
constexpr int kMatSets[22] = {0, 1, 2, 3, 6, 7, 10, 11, 18, 19, 22, 27, 4, 5, 8, 9, 16, 17, 20, 24, 25, 26};

// ---------------------------------------------------------------- drawing functions, by file

// Items.cpp: shared items: hearts, coins, plates, the burger and its parts
void Heart(Svg& s, double cx, double cy, double r, const std::string& fill);
void Coin(Svg& s, double cx, double cy, double r);
void Gem(Svg& s, double cx, double cy, double r);
void Lock(Svg& s, double cx, double cy, double r);
// Icon passes 0, 0.6 and 1 as fill01 for its empty, half and full clocks, together with the colour
// that belongs to each.
void Clock(Svg& s, double cx, double cy, double r, double fill01, const std::string& colour);
void Smoke(Svg& s, double cx, double cy, double r, const std::string& fill);
void Plate(Svg& s, double cx, double cy, double rx, int level);
const char* PattyColour(int state);
const char* SausageColour(int state);
void Patty(Svg& s, double cx, double cy, double rx, int state);
void Sausage(Svg& s, double cx, double cy, double len, int state);
void BunBottom(Svg& s, double cx, double cy, double rx);
void BunTop(Svg& s, double cx, double cy, double rx, int level);
void Lettuce(Svg& s, double cx, double cy, double rx);
void CheeseSlice(Svg& s, double cx, double cy, double rx);
void TomatoSlice(Svg& s, double cx, double cy, double rx);
void Glass(Svg& s, double cx, double cy, double hgt, double fill01, const std::string& drink, int level);
void Fries(Svg& s, double cx, double cy, double hgt, int level);
void HotdogBun(Svg& s, double cx, double cy, double len);
void Burger(Svg& s, double cx, double cy, double rx, int layers, int level);

// People.cpp: customers, the chef and their faces
void Face(Svg& s, double cx, double cy, double r, const std::string& mood);
// The mood is passed as text, as Icon does with "angry" when it calls Face.
void Person(Svg& s, const Look& look, const std::string& mood, bool bust);

// Interface.cpp: buttons, panels, glyphs, digits, icons, flags and backdrops
void Canvas(Svg& s, int pw, int ph);
void Slab(Svg& s, const std::string& fill, const std::string& lip, double r);
std::string Shade(const std::string& colour);
void Glyph(Svg& s, const std::string& g, double cx, double cy, double r);
void Digit(Svg& s, int d, double x, double y, double r, const std::string& colour);
void Icon(Svg& s, const std::string& what, int on);
// Needs a canvas already shaped by Canvas, since it lays the flag out from w and h rather than
// from fixed coordinates.
void Flag(Svg& s, const std::string& code, bool off);
std::string RectPath(double x, double y, double w, double h);
std::string Mix(const std::string& a, const std::string& b, double t);
// The caller shapes the canvas first, because the large scenes are laid out as shares of its width
// and height.
void Backdrop(Svg& s, const Palette& p, const std::string& what, int restaurant);

// BurgerKitchen.cpp: the burger kitchen's pieces
bool KitchenItem(Svg& s, const std::string& item, int level);

// Map.cpp: the world map, bubbles and the tutorial hand
void MapDeco(Svg& s, int region, bool second);
void MapPart(Svg& s, const std::string& what, int n, const Params& p);
void Bubble(Svg& s, const std::string& kind);
void Hand(Svg& s);

// Food.cpp: the other kitchens' food from a few shapes
bool Food(Svg& s, const std::string& shape, const std::string& a, const std::string& b, const std::string& c, int level, double fill, int bits);

// SeaKitchens.cpp: sushi and seafood pieces
void TrayAt(Svg& s, double x, double y, double w, double h, const std::string& colour, int level);
void RiceGrains(Svg& s, double cx, double cy, double rx, double ry);
void RiceBall(Svg& s, double cx, double cy, double rx, double ry);
void Slice(Svg& s, double cx, double cy, double w, double h, const std::string& colour, bool stripes);
void Nigiri(Svg& s, double cx, double cy, double w, const std::string& top, const std::string& under);
void Maki(Svg& s, double cx, double cy, double r, const std::string& a, const std::string& b);
void SushiPair(Svg& s, double cx, double cy, double w, int n);
void BambooMat(Svg& s, double x, double y, double w, double h);
void MatContents(Svg& s, int set);
void Steam(Svg& s, double cx, double top, double h, int n);
void Bowl(Svg& s, double cx, double cy, double rx, const std::string& body, const std::string& inside, int level);
void Onions(Svg& s, double cx, double cy, double r, int n);
void MachineBody(Svg& s, const std::string& body, const std::string& window, int level);
void Fish(Svg& s, double cx, double cy, double len, int state);
void Shrimp(Svg& s, double cx, double cy, double r, int state);
void LemonWedge(Svg& s, double cx, double cy, double r);
void Leaves(Svg& s, double cx, double cy, double rx);
void Mayo(Svg& s, double cx, double cy, double w);
void SeafoodPlate(Svg& s, bool shrimp, bool greens, bool sauce, bool lemon, int level);

// PizzaSandwich.cpp: pizza and sandwich pieces
const char* Baked(int state, const char* raw, const char* done, const char* burnt);
void PizzaLayer(Svg& s, const std::string& layer, int state);
void ToppingBowl(Svg& s, const std::string& layer, int level);
void FriedChicken(Svg& s, double cx, double cy, double r, int state);
void SubLayer(Svg& s, const std::string& layer, int level);
void SubRoll(Svg& s, double cx, double cy, double len, int state);
void RingDonut(Svg& s, double cx, double cy, double r, int state);
void Bin(Svg& s, const std::string& what, int level);
bool PizzaItem(Svg& s, const std::string& item, const Params& p, int level);
bool SandwichItem(Svg& s, const std::string& item, const Params& p, int level);

// SeaItems.cpp: the sushi bar's and the seafood grill's items
bool SeaItem(Svg& s, int restaurant, const std::string& item, const Params& p, int level);

}  // namespace art
