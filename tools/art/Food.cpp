/*
 * Draws food and kitchen equipment from a small set of named shapes, so that many items differ
 * only in colours, fill and number of bits. Each branch layers its shape from back to front with
 * fixed coordinates on a 100 by 100 canvas, and most finish with the upgrade band. An unknown
 * shape returns false and leaves the picture as it was.
 */
#include "Art.h"

namespace art {

// Food of the other kitchens from a few shapes and three colours: a the body, b the filling
// or icing, c the bits on top. `fill` is 0..1 for cups and glasses.
bool Food(Svg& s, const std::string& shape, const std::string& a, const std::string& b, const std::string& c,
          int level, double fill, int bits) {
  // An empty string means no band, which the lambda below checks by its first character.
  const char* trim = Trim(level);
  auto trimBand = [&](double x, double y, double w, double h) {
    if (*trim) s.Rect(x, y, w, h, h / 2, trim, false);
  };
  if (shape == "wrap") {
    s.Rect(12, 34, 76, 36, 18, a);
    s.Ellipse(80, 52, 9, 17, b);
    // The bits run down the open end in a zigzag: three of them land at 78,44, 82,50 and 78,56.
    for (int i = 0; i < bits; ++i) s.Circle(78 + (i % 2) * 4, 44 + i * 6, 2.5, c, false);
    // Shade reads hex digits, so this shape and the cone need a as "#rrggbb"; "none" would make it
    // throw.
    s.Line(30, 38, 30, 66, Shade(a), 3), s.Line(50, 38, 50, 66, Shade(a), 3);
    s.Sheen(30, 42, 12, 3);
    trimBand(20, 64, 50, 4);
  } else if (shape == "shell") {
    s.Path("M14 66Q14 26 50 26Q86 26 86 66Z", a);
    s.Path("M22 60Q24 38 50 36Q76 38 78 60Z", b, false);
    // Bits step 12 units to the right from 32, so four reach 68 and stay within the filling, which
    // ends at 78.
    for (int i = 0; i < bits; ++i) s.Circle(32 + i * 12, 42 + (i % 2) * 6, 5, c, false);
    s.Sheen(32, 38, 8, 4);
    trimBand(20, 62, 60, 4);
  } else if (shape == "chips") {
    s.Ellipse(50, 74, 42, 14, "#f4f1ea");
    // Five chips, every second one 8 units lower; each overlaps the one to its left because it is
    // painted later.
    for (int i = 0; i < 5; ++i) {
      const double x = 22 + i * 14, y = 48 + (i % 2) * 8;
      s.Path("M" + F(x - 12) + " " + F(y + 18) + "L" + F(x) + " " + F(y - 12) + "L" + F(x + 12) + " " + F(y + 18) + "Z", a);
    }
    // Here bits is only a switch for the dip; its size makes no difference.
    if (bits) s.Path("M26 54Q50 44 74 54Q70 62 62 58Q54 66 46 58Q38 64 30 60Z", b, false);
    trimBand(18, 82, 64, 4);
  } else if (shape == "bowl") {
    // Filling and bits go first; the bowl's front, added next, covers whatever hangs below its rim
    // at 50, so they seem to lie inside.
    s.Ellipse(50, 50, 40, 14, b);
    for (int i = 0; i < bits; ++i) s.Circle(30 + i * 10, 48 + (i % 2) * 4, 4, c, false);
    s.Path("M10 50Q14 88 50 88Q86 88 90 50Z", a);
    s.Sheen(28, 62, 8, 5);
    trimBand(18, 70, 64, 5);
  } else if (shape == "cup") {
    s.Path("M74 44Q92 44 90 58Q88 70 72 68", "none");
    s.Stroke("M74 44Q92 44 90 58Q88 70 72 68", kInk, 8);
    // The colour is 4 wide over 8 of ink, leaving a 2 unit outline on both sides. The cup's body
    // follows and hides the handle's ends.
    s.Stroke("M74 44Q92 44 90 58Q88 70 72 68", a, 4);
    s.Path("M18 30H78L72 84Q70 90 62 90H34Q26 90 24 84Z", a);
    // The drink's surface stays at one height for any fill above 0. Only a full cup steams, and an
    // empty one gets a dark hollow, so 0.5 shows drink without steam.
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
    // Three sprinkles for each bit. Turning 2.39996 radians a step, about 137.5 degrees, with
    // radii of 20, 26 and 32 in turn, spreads them without visible rows.
    for (int i = 0; i < bits * 3; ++i) {
      const double t = i * 2.39996, r = 20 + (i % 3) * 6;
      const double x = 50 + r * std::cos(t), y = 40 + r * 0.6 * std::sin(t);
      // "mix" cycles through the four colours above; any other c is used directly as the colour.
      s.Line(x - 2, y - 1, x + 2, y + 1, c == "mix" ? sprinkle[i % 4] : c, 3);
    }
    // The hole is a solid cream disc painted after icing and sprinkles, so it hides those that
    // fall in the middle.
    s.Circle(50, 52, 11, "#fff2d8");
    s.Circle(50, 52, 11, "none");
    s.Sheen(30, 34, 8, 5);
    trimBand(30, 84, 40, 4);
  } else if (shape == "cone") {
    s.Path("M30 50L50 96L70 50Z", a);
    s.Line(36, 60, 60, 78, Shade(a), 2.5), s.Line(64, 60, 40, 78, Shade(a), 2.5);
    s.Circle(50, 40, 22, b);
    if (bits >= 2) s.Circle(50, 20, 16, b);
    // One sauce curve fewer than bits, and at most three: bits 2 draws a single curve, bits 1
    // none. Each next one is 8 units higher and narrower.
    for (int i = 0; i < bits - 1 && i < 3; ++i) s.Path("M" + F(30 + i * 6) + " " + F(36 - i * 8) + "Q50 " + F(46 - i * 8) + " " + F(70 - i * 6) + " " + F(36 - i * 8), c, false);
    if (bits >= 3) s.Circle(50, 6, 5, "#e8432e");
    s.Sheen(42, 32, 6, 4);
    trimBand(38, 54, 24, 4);
  } else if (shape == "glass") {
    Glass(s, 50, 54, 78, fill, b, level);
  } else if (shape == "pack") {
    // The pack and the cupcake ignore the upgrade level.
    s.Rect(14, 38, 72, 54, 8, a);
    s.Rect(8, 28, 84, 18, 6, a);
    s.Rect(44, 28, 12, 64, 0, b, false);
    s.Path("M50 28Q34 6 26 18Q24 28 50 28Q76 28 74 18Q66 6 50 28Z", b);
    // Stars step 16 units from 26, so four end at 74, inside the box whose right side is at 86.
    for (int i = 0; i < bits; ++i) s.Star(26 + i * 16, 66, 6, "#ffcf33");
    s.Sheen(24, 50, 5, 8);
  } else if (shape == "cupcake") {
    s.Path("M26 56H74L66 92H34Z", a);
    s.Path("M22 58Q18 36 40 34Q44 18 58 24Q80 28 78 58Z", b);
    s.Circle(52, 18, 6, "#e8432e");
    s.Sheen(34, 42, 6, 4);
  } else {
    // Reached before any shape is added.
    return false;
  }
  return true;
}

}  // namespace art
