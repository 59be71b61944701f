/*
 * Draws sushi, seafood, bowls and machines as shapes added to an Svg, where a later shape covers
 * an earlier one, so the order of calls is the stacking order. Small pieces take a centre and a
 * size and are combined: SushiPair chooses Nigiri or Maki, which build on RiceBall, Slice and
 * RiceGrains, while SeafoodPlate stacks greens, Fish or Shrimp, Mayo and LemonWedge. MatContents
 * and MachineBody measure themselves from s.w and s.h instead, so the canvas size must be set
 * before them. Scattered details are computed, not random, so equal arguments give equal pictures.
 */
#include "Art.h"

namespace art {

// A rounded tray with the level's trim along its front edge.
void TrayAt(Svg& s, double x, double y, double w, double h, const std::string& colour, int level) {
  s.Rect(x, y, w, h, std::min(w, h) * 0.22, colour);
  s.Rect(x + w * 0.06, y + h * 0.12, w * 0.4, h * 0.14, h * 0.07, "#ffffff", false, 0.3);
  // Trim gives an empty string for a level without trim, so its first character decides whether
  // the strip is drawn.
  if (*Trim(level)) s.Rect(x + w * 0.08, y + h * 0.7, w * 0.84, std::max(3.0, h * 0.1), 2, Trim(level), false);
}
void RiceGrains(Svg& s, double cx, double cy, double rx, double ry) {
  std::string d;
  for (int i = 0; i < 9; ++i) {
    // Each grain turns about 137.5 degrees on from the last, and its distance comes from i * 37 %
    // 10, which runs 0, 7, 4, 1, 8 and so on. k thus stays between 0.25 and 0.745, which keeps
    // even the ends of the dashes inside the ellipse.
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
  // The ends sit at cy + 0.2h and the top at cy - 0.5h. The lower curve is only pulled towards cy
  // + 0.5h, so its middle reaches cy + 0.35h; stacking slices has to reckon with that, not with h
  // / 2.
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
  // The lower slice must come before the top one. Its edge ends near cy + 0.085w and the top
  // slice's near cy + 0.019w, so a thin band of it stays visible.
  if (!under.empty()) Slice(s, cx, cy - w * 0.02, w * 0.9, w * 0.3, under, false);
  // top is a std::string, so this compares the colour's text and not two pointers; avocado gets no
  // fish stripes.
  Slice(s, cx, cy - w * 0.1, w * 1.0, w * 0.34, top, top != kAvocado);
}
void Maki(Svg& s, double cx, double cy, double r, const std::string& a, const std::string& b) {
  s.Ellipse(cx, cy + r * 0.55, r, r * 0.35, Mix(kNori, "#000000", 0.2));
  s.Rect(cx - r, cy - r * 0.05, r * 2, r * 0.6, 0, kNori, false);
  s.Circle(cx, cy, r, kNori, false);
  // Unfilled path for the outline of the sides and the front of the base. It leaves the top open,
  // since the cut face drawn next brings its own edge.
  s.Path("M" + F(cx - r) + " " + F(cy) + "V" + F(cy + r * 0.55) + "A" + F(r) + " " + F(r * 0.35) + " 0 0 0 " +
             F(cx + r) + " " + F(cy + r * 0.55) + "V" + F(cy),
         "none");
  s.Ellipse(cx, cy, r, r * 0.62, kNori);
  // Rice at 0.8r by 0.48r inside a face of r by 0.62r leaves a seaweed ring 0.2r wide at the sides
  // and 0.14r at top and bottom.
  s.Ellipse(cx, cy, r * 0.8, r * 0.48, kRice, false);
  RiceGrains(s, cx, cy, r * 0.8, r * 0.48);
  if (b.empty()) {
    s.Ellipse(cx, cy, r * 0.36, r * 0.24, a);
  } else {
    // Two fillings share the middle: a spans -0.46r to 0.06r and b spans -0.02r to 0.46r, so b
    // slightly overlaps a.
    s.Ellipse(cx - r * 0.2, cy, r * 0.26, r * 0.22, a);
    s.Ellipse(cx + r * 0.22, cy, r * 0.24, r * 0.2, b);
  }
}
// The eight sushi of the bar, from the mat's ingredients: odd ones nigiri, even ones rolled
// in seaweed; 7 and 8 carry avocado with the fish.
void SushiPair(Svg& s, double cx, double cy, double w, int n) {
  const char* fish[] = {kTuna, kTuna, kSalmon, kSalmon, kAvocado, kAvocado, kTuna, kSalmon};
  // The clamp guards only this lookup; the tests below use n as given. An n of 9 takes the eighth
  // fish but is drawn as nigiri, being odd.
  const std::string top = fish[std::clamp(n, 1, 8) - 1];
  for (int side : {-1, 1}) {
    // Centres lie 0.25w either side of cx. A nigiri 0.46w wide then ends 0.02w from the middle,
    // leaving a gap of 0.04w.
    const double x = cx + side * w * 0.25;
    if (n % 2) Nigiri(s, x, cy, w * 0.46, top, n == 7 ? kAvocado : "");
    else Maki(s, x, cy, w * 0.2, top, n == 8 ? kAvocado : "");
  }
}

void BambooMat(Svg& s, double x, double y, double w, double h) {
  s.Rect(x, y, w, h, 8, "#d9c27a");
  std::string slats;
  // Eleven seams make twelve slats; i skips 0 and 12 because those would fall on the mat's own
  // edges.
  for (int i = 1; i < 12; ++i) slats += "M" + F(x + w * i / 12) + " " + F(y + 4) + "V" + F(y + h - 4);
  s.Stroke(slats, "#b89a52", 2.5);
  s.Stroke("M" + F(x + 4) + " " + F(y + h * 0.3) + "H" + F(x + w - 4) + "M" + F(x + 4) + " " + F(y + h * 0.7) + "H" +
               F(x + w - 4),
           "#8a6a3a", 1.5);
}
// set is a bit mask of what lies on the mat: 1 seaweed, 2 rice, 4 tuna, 8 salmon, 16 avocado. Any
// mix works, and the fixed order below keeps seaweed under rice under the strips.
void MatContents(Svg& s, int set) {
  const double W = s.w, H = s.h;
  if (set & 1) s.Rect(W * 0.14, H * 0.16, W * 0.72, H * 0.68, 4, kNori);
  if (set & 2) {
    s.Rect(W * 0.18, H * 0.22, W * 0.64, H * 0.5, 10, kRice);
    RiceGrains(s, W * 0.5, H * 0.47, W * 0.3, H * 0.22);
  }
  double y = H * 0.46;
  // Captures y by reference and moves it down 0.1H after each strip, so the next one lands below.
  // Strips are 0.14H high and overlap a little.
  auto strip = [&](const char* colour, bool stripes) {
    s.Rect(W * 0.2, y - H * 0.07, W * 0.6, H * 0.14, H * 0.07, colour);
    if (stripes) s.Stroke("M" + F(W * 0.3) + " " + F(y - H * 0.04) + "l6 8M" + F(W * 0.5) + " " + F(y - H * 0.04) + "l6 8M" + F(W * 0.7) + " " + F(y - H * 0.04) + "l6 8", "#ffffff", 2);
    y += H * 0.1;
  };
  // The comma keeps both steps under the if. With all three fillings avocado lies at 0.46H, y goes
  // to 0.56H and back to 0.40H, and tuna at 0.40H and salmon at 0.50H then cover it from both
  // sides.
  if (set & 16) strip(kAvocado, false), y -= H * 0.16;
  if (set & 4) strip(kTuna, true);
  if (set & 8) strip(kSalmon, true);
}
void Steam(Svg& s, double cx, double top, double h, int n) {
  std::string d;
  for (int i = 0; i < n; ++i) {
    // Dividing by 2.0 keeps the row centred for even counts too: two plumes stand at -0.175h and
    // +0.175h, three at -0.35h, 0 and +0.35h.
    const double x = cx + (i - (n - 1) / 2.0) * h * 0.35;
    // The t command mirrors the control point of the q before it, so the upper half bends the
    // other way and the plume ends exactly at top.
    d += "M" + F(x) + " " + F(top + h) + "q" + F(-h * 0.15) + " " + F(-h * 0.25) + " 0 " + F(-h * 0.5) + "t0 " + F(-h * 0.5);
  }
  s.Stroke(d, "#ffffff", std::max(2.5, h * 0.12));
}
void Bowl(Svg& s, double cx, double cy, double rx, const std::string& body, const std::string& inside, int level) {
  s.Ellipse(cx, cy, rx, rx * 0.3, inside);
  // The front wall is painted over the opening. Its upper edge sags to cy + 0.15rx, hiding the
  // near part of the ellipse so that the bowl looks hollow.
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
    // The vertical spread is squeezed to 0.35 of r so the rings seem to lie flat on a surface seen
    // at a slant.
    s.Ellipse(cx + r * k * std::cos(t), cy + r * 0.35 * k * std::sin(t), r * 0.12, r * 0.07, "#6cbf3c", false);
    s.Ellipse(cx + r * k * std::cos(t), cy + r * 0.35 * k * std::sin(t), r * 0.05, r * 0.03, "#dff0b0", false);
  }
}
// A machine body of the later kitchens: rounded, a window, a button row; gold star at 3.
void MachineBody(Svg& s, const std::string& body, const std::string& window, int level) {
  const double W = s.w, H = s.h;
  s.Rect(W * 0.08, H * 0.06, W * 0.84, H * 0.86, 12, body);
  s.Rect(W * 0.14, H * 0.12, W * 0.3, H * 0.1, 5, "#ffffff", false, 0.3);
  // The window covers 0.18W to 0.82W and 0.22H to 0.58H; anything meant to show inside it has to
  // fit there and be drawn afterwards.
  s.Rect(W * 0.18, H * 0.22, W * 0.64, H * 0.36, 8, window);
  for (int i = 0; i < 3; ++i) s.Circle(W * (0.3 + 0.2 * i), H * 0.7, 4, i == 0 ? "#e8432e" : i == 1 ? "#ffcf33" : "#6cbf3c");
  if (*Trim(level)) s.Rect(W * 0.12, H * 0.8, W * 0.76, 5, 2.5, Trim(level), false);
  if (level >= 3) s.Star(W * 0.82, H * 0.16, 7, "#ffcf33");
}
// The fish faces left. State 3 and up is charred and loses its sheen, 2 is browned with three
// grill marks, 1 is pale with a gill line, and lower values are pale without it.
void Fish(Svg& s, double cx, double cy, double len, int state) {
  const char* body = state >= 3 ? "#2b1d17" : state == 2 ? "#d99040" : "#a8c0d0";
  // The tail's tip at 0.30 len lies under the body, which ends at 0.33 len, so no gap shows
  // between them.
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
  // SVG's y axis points down, so a0 (-63 degrees) is the upper right end and a1 (81 degrees) the
  // lower right. The body runs the long way round through the left, 216 degrees, which is why both
  // arcs set the large-arc flag.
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
      // Steps of 216 / 5 = 43.2 degrees from a1 put the bands at about 124, 167, 211 and 254
      // degrees, so none falls on the head or tail end.
      const double a = a1 + i * (2 * M_PI - (a1 - a0)) / 5;
      bands += "M" + at(r * 0.5, a) + "L" + at(r * 0.95, a);
    }
    s.Stroke(bands, state == 2 ? "#ffd0b0" : "#e8dcd8", r * 0.08);
    s.Sheen(cx - r * 0.55, cy - r * 0.3, r * 0.15, r * 0.1);
  }
}
void LemonWedge(Svg& s, double cx, double cy, double r) {
  // cy is the flat upper edge, not the middle: with sweep flag 0 the arc passes below it, so the
  // wedge hangs down from cy by r.
  s.Path("M" + F(cx - r) + " " + F(cy) + "A" + F(r) + " " + F(r) + " 0 0 0 " + F(cx + r) + " " + F(cy) + "Z", "#ffd83a");
  s.Path("M" + F(cx - r * 0.78) + " " + F(cy + r * 0.08) + "A" + F(r * 0.78) + " " + F(r * 0.78) + " 0 0 0 " + F(cx + r * 0.78) + " " + F(cy + r * 0.08) + "Z", "#fff3a0", false);
  s.Stroke("M" + F(cx) + " " + F(cy + r * 0.1) + "V" + F(cy + r * 0.7) + "M" + F(cx) + " " + F(cy + r * 0.1) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.5) + "M" + F(cx) + " " + F(cy + r * 0.1) + "L" + F(cx + r * 0.5) + " " + F(cy + r * 0.5), "#ffd83a", r * 0.08);
}
void Leaves(Svg& s, double cx, double cy, double rx) {
  Lettuce(s, cx, cy, rx);
  Lettuce(s, cx + rx * 0.1, cy - rx * 0.1, rx * 0.85);
}
void Mayo(Svg& s, double cx, double cy, double w) {
  // Each t mirrors the bend before it, so the four quarters of w / 4 alternate up and down and end
  // at cx + w / 2.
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
    // Centres are 0.16W apart with a radius of 0.12W, so neighbours overlap; the middle one is
    // raised by 5. State 2 is the cooked look.
    for (int i = 0; i < 3; ++i) Shrimp(s, cx - W * 0.12 + i * W * 0.16, 52 - (i % 2) * 5, W * 0.12, 2);
  } else {
    Fish(s, cx, 50, W * 0.62, 2);
  }
  if (sauce) Mayo(s, cx - W * 0.02, 46, W * 0.36);
  if (lemon) LemonWedge(s, cx + W * 0.3, 58, W * 0.1);
}

}  // namespace art
