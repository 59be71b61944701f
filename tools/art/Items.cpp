/*
 * Draws food, drinks and small icons by appending filled and stroked shapes to the Svg passed in.
 * No function here keeps state between calls, and lengths are fractions of one size argument, so
 * an item scales as a whole. Y grows downward and later shapes cover earlier ones, which makes the
 * order of the calls the layering. Burger stacks the bun, patty, lettuce, tomato and cheese
 * helpers; the map pictures in this namespace reuse Burger and Lock.
 */
#include "Art.h"

namespace art {

// ---------------------------------------------------------------- shared items
void Heart(Svg& s, double cx, double cy, double r, const std::string& fill) {
  // The outline starts at the bottom tip, cy + 0.9r, curves up the left side into the notch at cy
  // - 0.45r and returns down the right. The two curves mirror each other about cx, so a control
  // point moved on one side needs the same move on the other.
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
  // Repaints the part below the line at cy - 0.3r in a darker blue, leaving the first shape
  // visible as the lighter top facet. Its three corners repeat points of the outline, so they must
  // move with it.
  s.Path("M" + F(cx - r) + " " + F(cy - r * 0.3) + "L" + F(cx + r) + " " + F(cy - r * 0.3) + "L" + F(cx) + " " +
             F(cy + r) + "Z",
         "#1f9ad6", false);
  s.Sheen(cx - r * 0.4, cy - r * 0.5, r * 0.25, r * 0.12);
}
void Lock(Svg& s, double cx, double cy, double r) {
  // The shackle goes first: its legs end at cy, 0.1r below the top of the body, so the body drawn
  // next hides the ends. Sweep flag 1 takes the arc over the top.
  s.Stroke("M" + F(cx - r * 0.45) + " " + F(cy) + "V" + F(cy - r * 0.4) + "A" + F(r * 0.45) + " " + F(r * 0.45) +
               " 0 0 1 " + F(cx + r * 0.45) + " " + F(cy - r * 0.4) + "V" + F(cy),
           kInk, r * 0.3);
  s.Rect(cx - r * 0.7, cy - r * 0.1, r * 1.4, r * 1.05, r * 0.18, "#ffb830");
  s.Circle(cx, cy + r * 0.35, r * 0.14, kInk, false);
}
// fill01 is the filled share of the dial, 0 to 1. At zero or below only the face and hands appear.
// The hands are fixed and do not follow fill01.
void Clock(Svg& s, double cx, double cy, double r, double fill01, const std::string& colour) {
  s.Circle(cx, cy, r, kWhite);
  // A full dial needs a circle, because an SVG arc that ends where it began is not drawn.
  if (fill01 >= 0.999) {
    s.Circle(cx, cy, r * 0.8, colour, false);
  } else if (fill01 > 0) {
    // Starting at -pi/2 with y growing downward opens the wedge clockwise from twelve o'clock.
    // With fill01 = 0.25, a is 0 and the arc ends at (cx + 0.8r, cy), three o'clock. Past half a
    // turn the large-arc flag must be 1, or SVG would pick the shorter arc.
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
  // An empty string from Trim means no band at this level; its first character is read, so the
  // result must not be null. Sweep flag 0 carries the arc along the lower edge, the front of the
  // rim.
  if (*Trim(level))
    s.Stroke("M" + F(cx - rx * 0.88) + " " + F(cy) + "A" + F(rx * 0.88) + " " + F(rx * 0.27) +
                                 " 0 0 0 " + F(cx + rx * 0.88) + " " + F(cy),
                             Trim(level), rx * 0.06);
}

// Cooking states of pan food: raw, cooked, burnt.
const char* PattyColour(int state) { return state >= 3 ? "#2b1d17" : state == 2 ? "#8b4a2b" : "#e0848a"; }
// As for the patty, 3 and above is burnt, exactly 2 is cooked, and anything else, zero and
// negatives included, is raw.
const char* SausageColour(int state) { return state >= 3 ? "#33211a" : state == 2 ? "#b5562e" : "#ee9a94"; }

// rx is half the width. Only state 2 gets the five slanted marks, 0.3rx apart from -0.6rx to
// 0.6rx; a burnt patty has a dull spot in place of the sheen.
void Patty(Svg& s, double cx, double cy, double rx, int state) {
  s.Ellipse(cx, cy, rx, rx * 0.32, PattyColour(state));
  if (state == 2) {
    for (int i = -2; i <= 2; ++i) s.Line(cx + i * rx * 0.3 - rx * 0.1, cy - rx * 0.06, cx + i * rx * 0.3 + rx * 0.1, cy + rx * 0.06, "#5a2c18", rx * 0.06);
  }
  if (state >= 3) s.Ellipse(cx - rx * 0.3, cy - rx * 0.05, rx * 0.2, rx * 0.07, "#5a4036", false);
  if (state <= 2) s.Sheen(cx - rx * 0.45, cy - rx * 0.12, rx * 0.25, rx * 0.07);
}
// len is the whole length, where Patty takes a half width. The corner radius, 0.13 len, is half
// the thickness of 0.26 len, which makes the ends fully round.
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
// cy is the flat underside, not the middle; the dome rises 0.75rx above it.
void BunTop(Svg& s, double cx, double cy, double rx, int level) {
  s.Path("M" + F(cx - rx) + " " + F(cy) + "Q" + F(cx - rx) + " " + F(cy - rx * 0.75) + " " + F(cx) + " " +
             F(cy - rx * 0.75) + "Q" + F(cx + rx) + " " + F(cy - rx * 0.75) + " " + F(cx + rx) + " " + F(cy) + "Z",
         "#e39a3e");
  const int seeds = 3 + level * 2;
  for (int i = 0; i < seeds; ++i) {
    // The half step centres each seed in its own slot: level 1 has five seeds, at t = 0.1, 0.3,
    // 0.5, 0.7 and 0.9. The sine lifts the middle ones so the row follows the dome.
    const double t = (i + 0.5) / seeds;
    s.Ellipse(cx - rx * 0.65 + t * rx * 1.3, cy - rx * (0.3 + 0.2 * std::sin(t * M_PI)), rx * 0.05, rx * 0.03,
              "#fff3d0", false);
  }
  s.Sheen(cx - rx * 0.45, cy - rx * 0.45, rx * 0.25, rx * 0.1);
}
void Lettuce(Svg& s, double cx, double cy, double rx) {
  std::string d = "M" + F(cx - rx * 1.05) + " " + F(cy);
  // Six scallops of 0.35rx cover exactly the 2.1rx from -1.05rx to 1.05rx, so the count and the
  // width must change together.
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
  // wt and wb are half widths at the rim and the foot.
  const double top = cy - hgt / 2, bot = cy + hgt / 2, wt = hgt * 0.36, wb = hgt * 0.28;
  const std::string outline = "M" + F(cx - wt) + " " + F(top) + "L" + F(cx + wt) + " " + F(top) + "L" + F(cx + wb) +
                              " " + F(bot) + "L" + F(cx - wb) + " " + F(bot) + "Z";
  s.Path(outline, "#d8f0ff", false, 0.8);
  if (fill01 > 0) {
    // A full glass stops at 0.9 of the height, so the drink stays below the rim. fill01 is not
    // clamped here and should be at most 1.
    const double y = bot - (bot - top) * fill01 * 0.9;
    const double k = (y - top) / (bot - top);
    // Interpolates the half width at the surface so the drink meets the sloping sides. With hgt
    // 100 and fill01 = 1, the surface is 10 below the rim, k is 0.1 and wy is 35.2, between 36 and
    // 28.
    const double wy = wt + (wb - wt) * k;
    s.Path("M" + F(cx - wy) + " " + F(y) + "L" + F(cx + wy) + " " + F(y) + "L" + F(cx + wb) + " " + F(bot) + "L" +
               F(cx - wb) + " " + F(bot) + "Z",
           drink, false);
    for (int i = 0; i < 3 && fill01 >= 0.99; ++i)
      s.Circle(cx - wb * 0.4 + i * wb * 0.4, y + (bot - y) * (0.3 + 0.2 * i), hgt * 0.03, "#ffffff", false, 0.6);
  }
  if (*Trim(level)) s.Rect(cx - wt * 0.97, top + hgt * 0.12, wt * 1.94, hgt * 0.06, 0, Trim(level), false);
  // The contour is repeated without a fill, after the drink and the band, so that it lies over
  // them without hiding them.
  s.Path(outline, "none");
  s.Rect(cx - wt * 0.6, top + hgt * 0.1, wt * 0.18, hgt * 0.6, wt * 0.09, "#ffffff", false, 0.5);
  if (fill01 >= 0.99) s.Line(cx + wt * 0.3, top - hgt * 0.18, cx + wt * 0.05, bot - hgt * 0.2, "#e8432e", hgt * 0.06);
}
void Fries(Svg& s, double cx, double cy, double hgt, int level) {
  for (int i = 0; i < 7; ++i) {
    const double x = cx - hgt * 0.27 + i * hgt * 0.09;
    // The i % 3 term staggers the tops. The sticks reach at least to cy and the box, drawn next,
    // starts at cy - 0.1 hgt, so their lower ends stay hidden.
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
  // y is the height of the next layer and shrinks as the stack grows; each line below draws, then
  // moves y up. With cy = 0 and rx = 100, a full burger puts the patty at 10, the tomato at -14
  // and the top bun at -30.
  double y = cy + rx * 0.1;
  if (layers >= 1) Patty(s, cx, y, rx * 0.98, 2), y -= rx * 0.16;
  if (layers >= 2) Lettuce(s, cx, y + rx * 0.05, rx), y -= rx * 0.08;
  // Tomato appears at two layers and from four up; at three the cheese lies straight on the
  // lettuce.
  if (layers == 2 || layers >= 4) TomatoSlice(s, cx, y, rx * 0.9), y -= rx * 0.1;
  if (layers >= 3) CheeseSlice(s, cx, y + rx * 0.05, rx), y -= rx * 0.06;
  // level only reaches the seeds of the top bun, so it changes nothing below four layers.
  if (layers >= 4) BunTop(s, cx, y, rx, level);
}

}  // namespace art
