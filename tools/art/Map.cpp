/*
 * Draws the pictures of the level map, along with the speech bubbles and the pointing hand.
 * MapPart picks a picture by name and passes region scenery on to MapDeco, while Bubble and Hand
 * stand alone. Scenery is mostly placed in fractions of the canvas, but several other pictures use
 * fixed coordinates that suit a canvas of about 100 by 100 units. Shapes are painted back to
 * front, so the order of the calls matters throughout.
 */
#include "Art.h"

namespace art {

// The landscape of each restaurant's region on the map, two pieces per region: meadow trees
// and a burger stand; cacti and a mesa; lollipops and cone trees; blossom trees and a lantern;
// waves with a boat and a lighthouse; cypresses and a red-roofed house; hay bales and a mill.
void MapDeco(Svg& s, int region, bool second) {
  // base is the ground line on which the scenery stands; heights are subtracted from it because y
  // grows downward. The faint ellipse is the ground shadow and has to be drawn before everything
  // else.
  const double W = s.w, H = s.h, cx = W / 2, base = H * 0.94;
  s.Ellipse(cx, base, W * 0.42, H * 0.05, "#000000", false, 0.12);
  // h is roughly the height of the tree: the crown is centred at 0.62h with radius 0.3h, so it
  // tops out at 0.92h and overlaps the 0.4h trunk by 0.08h. The trunk width follows the canvas
  // instead of h.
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
        // The roof starts at 0.40H, below the 0.44H top of the wall, and so covers its upper edge.
        // The house in region 6 is joined the same way.
        s.Path("M" + F(W * 0.14) + " " + F(base - H * 0.4) + "L" + F(cx) + " " + F(base - H * 0.72) + "L" + F(W * 0.86) + " " + F(base - H * 0.4) + "Z", "#e8432e");
        // A complete burger serves as the sign of the stand, drawn last to lie on the wall.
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
        // The swirl is a half circle of radius 14 in fixed units, so unlike the candy it does not
        // scale with the canvas.
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.62) + "m-14 0a14 14 0 1 1 28 0", "#fffaf0", 5);
      } else {
        s.Path("M" + F(W * 0.38) + " " + F(base - H * 0.36) + "L" + F(cx) + " " + F(base) + "L" + F(W * 0.62) + " " + F(base - H * 0.36) + "Z", "#e8b070");
        // The lower scoop reaches down to 0.32H, past the cone's top edge at 0.36H, so it must be
        // drawn after the cone.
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
        // Each t mirrors the control point before it, so one q gives alternating crests and
        // troughs. Four spans of 0.22W run from 0.06W to 0.94W. The boat comes later and sits in
        // front of the wave.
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
    // Region 7 and every number without a case of its own, zero included, get the hay bales and
    // the mill.
    default:
      if (!second) {
        for (double x : {0.3, 0.62}) {
          s.Ellipse(W * x, base - H * 0.18, W * 0.16, H * 0.18, "#f2c24a");
          s.Stroke("M" + F(W * x - W * 0.1) + " " + F(base - H * 0.22) + "H" + F(W * x + W * 0.1), "#d8a030", 3);
        }
      } else {
        s.Path("M" + F(W * 0.4) + " " + F(base) + "L" + F(W * 0.44) + " " + F(base - H * 0.56) + "H" + F(W * 0.56) + "L" + F(W * 0.6) + " " + F(base) + "Z", "#fffaf0");
        // The sails are stroked twice on the same path: 9 wide in ink, then 5 wide in the sail
        // colour, which leaves an ink edge of 2 on either side. Both path strings must stay
        // identical. The arms reach 30 fixed units from the hub each way.
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.6) + "m-30 -30l60 60m0 -60l-60 60", kInk, 9);
        s.Stroke("M" + F(cx) + " " + F(base - H * 0.6) + "m-30 -30l60 60m0 -60l-60 60", "#c8b89a", 5);
      }
      break;
  }
}

// The meaning of n depends on what: the number of lit stars, the region for deco, or a zero or
// nonzero flag for the colour of a node. Other pictures ignore it, and an unknown name draws
// nothing.
void MapPart(Svg& s, const std::string& what, int n, const Params& p) {
  if (what == "stars") {
    for (int i = 0; i < 3; ++i) {
      // The stars sit at 0.2, 0.5 and 0.8 of the width with the middle one raised. With n = 2 the
      // first two are gold and the third is dull.
      const double x = s.w * (0.2 + 0.3 * i), y = s.h * (i == 1 ? 0.42 : 0.58);
      s.Star(x, y, s.h * 0.34, i < n ? "#ffcf33" : "#c8b89a");
    }
  } else if (what == "path") {
    // A stepping stone of the path between two levels.
    s.Ellipse(50, 56, 40, 28, "#f2dcaa");
    s.Ellipse(40, 48, 14, 7, "#ffffff", false, 0.35);
  } else if (what == "deco") {
    // Only the text "2" under k selects the second piece; any other value gives the first.
    MapDeco(s, n, Get(p, "k") == "2");
  } else if (what == "avatar") {
    // A map pin with its point at (50, 96); the large arc closes it over the top. The head and
    // then the face go on after it.
    s.Path("M50 96L26 56A28 28 0 1 1 74 56Z", "#e8432e"), s.Circle(50, 38, 20, "#f6c99a"), Face(s, 50, 40, 16, "happy");
  } else if (what == "node" || what == "locked") {
    // A level's tile: lit from the upper left, its number is the game's text on top.
    const char* fill = what == "locked" ? "#b8a890" : n ? "#ffb830" : "#e0703a";
    // The lower rectangle ends at y 96 and the face of the tile at 88, so 8 units of the Shade
    // colour show below as the edge. It must be drawn first.
    s.Rect(6, 12, 88, 84, 20, Shade(fill));
    s.Rect(6, 6, 88, 82, 20, fill);
    s.Rect(14, 11, 72, 24, 12, "#ffffff", false, 0.25);
    if (what == "locked") Lock(s, 76, 74, 16);
  }
}

void Bubble(Svg& s, const std::string& kind) {
  const double W = s.w, H = s.h;
  if (kind == "order") {
    // The body ends at 0.8H and the tail runs on to H - 4, so on a canvas 100 high the tip is 16
    // below the body. Margins are partly fixed and partly proportional, so the corners change
    // shape with the size.
    s.Path("M8 " + F(H * 0.1) + "Q8 4 " + F(W * 0.12) + " 4H" + F(W - 14) + "Q" + F(W - 6) + " 4 " + F(W - 6) + " " + F(H * 0.1) + "V" + F(H * 0.72) + "Q" + F(W - 6) + " " + F(H * 0.8) + " " + F(W - 14) + " " + F(H * 0.8) + "H" + F(W * 0.6) + "L" + F(W * 0.5) + " " + F(H - 4) + "L" + F(W * 0.42) + " " + F(H * 0.8) + "H" + F(W * 0.12) + "Q8 " + F(H * 0.8) + " 8 " + F(H * 0.72) + "Z", kWhite);
  } else if (kind == "done") {
    s.Circle(50, 50, 40, "#4cb84c"), Glyph(s, "check", 50, 50, 32);
  } else {
    s.Rect(4, 4, W - 8, H - 8, 18, kWhite);
  }
}

void Hand(Svg& s) {
  // Fixed coordinates again: the canvas size is not read. The cuff follows the hand so that it
  // covers the wrist.
  s.Path("M40 8Q48 4 52 12V46L56 40Q64 36 66 44L70 40Q78 38 78 48L82 46Q90 46 88 58V74Q86 94 64 96H50Q36 94 30 78L18 56Q16 48 24 48Q30 48 36 58V14Q36 10 40 8Z", "#f6c99a");
  s.Rect(32, 84, 50, 14, 4, "#3a8ab0");
  s.Sheen(42, 22, 3, 8);
}

}  // namespace art
