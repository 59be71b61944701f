/*
 * Draws the interface parts and the room scenes: Canvas first sets the picture's proportions, then
 * slabs, glyphs, digits, icons, flags or a backdrop are added on top. Icon builds on Glyph and the
 * shared item functions, and Backdrop builds on RectPath and Mix. Icons assume a square 100 unit
 * canvas, while slabs, flags and the large scenes follow the canvas's width and height. These
 * drawing functions return nothing, so an unknown name or code gives no error.
 */
#include "Art.h"

namespace art {

// ---------------------------------------------------------------- parts
// Canvas shape of a part: width/height in user units and native pixels.
void Canvas(Svg& s, int pw, int ph) {
  // Call this before drawing: shapes already in the body keep their old coordinates, and the body
  // is not cleared.
  s.pw = pw;
  s.ph = ph;
  // Scales so that the shorter side is 100 units: 256 by 128 pixels gives k 0.78125 and a canvas
  // of 200 by 100. Both sizes must be above zero.
  const double k = 100.0 / std::min(pw, ph);
  s.w = pw * k;
  s.h = ph * k;
  // Put back to the default so outlines have the same weight relative to the shorter side on every
  // canvas.
  s.line = 4;
}

// Buttons and panels: a rounded, outlined slab, lighter top band, darker lip below.
void Slab(Svg& s, const std::string& fill, const std::string& lip, double r) {
  // A margin of one line width keeps the outline, half of which lies outside the shape, within the
  // picture.
  const double m = s.line;
  s.Rect(m, m + 6, s.w - 2 * m, s.h - 2 * m - 6, r, lip);
  s.Rect(m, m, s.w - 2 * m, s.h - 2 * m - 8, r, fill);
  // The gloss covers 30% of the inner height, inset by 8 at the sides, and has tighter corners so
  // that it follows the curve of the face.
  s.Rect(m + 8, m + 5, s.w - 2 * m - 16, (s.h - 2 * m) * 0.3, r * 0.6, "#ffffff", false, 0.25);
}

// Takes 70% of each channel in whole numbers, rounding down: "#c8874a" becomes "#8c5e33". The
// input has to be "#rrggbb", since stoi throws on anything that is not a hex digit.
std::string Shade(const std::string& colour) {
  // Darker version of a #rrggbb colour for lips and shadows.
  auto hex = [&](int i) { return std::stoi(colour.substr(i, 2), nullptr, 16); };
  // Room for the "#", six digits and the closing zero.
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", hex(1) * 7 / 10, hex(3) * 7 / 10, hex(5) * 7 / 10);
  return b;
}

// All offsets are shares of r around cx, cy, so a glyph can be scaled to any button. An unknown
// name draws nothing.
void Glyph(Svg& s, const std::string& g, double cx, double cy, double r) {
  if (g == "play") s.Path("M" + F(cx - r * 0.5) + " " + F(cy - r * 0.7) + "L" + F(cx + r * 0.7) + " " + F(cy) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.7) + "Z", kWhite);
  else if (g == "pause") s.Rect(cx - r * 0.55, cy - r * 0.65, r * 0.4, r * 1.3, r * 0.1, kWhite), s.Rect(cx + r * 0.15, cy - r * 0.65, r * 0.4, r * 1.3, r * 0.1, kWhite);
  else if (g == "close") s.Stroke("M" + F(cx - r * 0.5) + " " + F(cy - r * 0.5) + "L" + F(cx + r * 0.5) + " " + F(cy + r * 0.5) + "M" + F(cx + r * 0.5) + " " + F(cy - r * 0.5) + "L" + F(cx - r * 0.5) + " " + F(cy + r * 0.5), kWhite, r * 0.3);
  else if (g == "sign") s.Rect(cx - r * 1.2, cy - r * 0.5, r * 2.4, r, r * 0.2, "#ffffff", false, 0.25);
  else if (g == "check") s.Stroke("M" + F(cx - r * 0.6) + " " + F(cy) + "L" + F(cx - r * 0.15) + " " + F(cy + r * 0.45) + "L" + F(cx + r * 0.65) + " " + F(cy - r * 0.5), kWhite, r * 0.3);
  else if (g == "sound") {
    // The speaker uses relative steps after its first point; the cone widens from 0.25 r to 0.7 r
    // on both sides of cy, which keeps it centred.
    s.Path("M" + F(cx - r * 0.7) + " " + F(cy - r * 0.25) + "h" + F(r * 0.35) + "l" + F(r * 0.45) + " " + F(-r * 0.45) + "v" + F(r * 1.4) + "l" + F(-r * 0.45) + " " + F(-r * 0.45) + "h" + F(-r * 0.35) + "Z", kWhite);
    s.Stroke("M" + F(cx + r * 0.35) + " " + F(cy - r * 0.35) + "Q" + F(cx + r * 0.65) + " " + F(cy) + " " + F(cx + r * 0.35) + " " + F(cy + r * 0.35), kWhite, r * 0.15);
  } else if (g == "mute") {
    // Reuses the sound glyph and then lays the red slash over it, so the two always match.
    Glyph(s, "sound", cx, cy, r);
    s.Line(cx - r * 0.8, cy + r * 0.8, cx + r * 0.8, cy - r * 0.8, "#e8432e", r * 0.2);
  }
}

// A digit drawn as strokes on a 0..1 grid scaled by r, so counts need no font.
void Digit(Svg& s, int d, double x, double y, double r, const std::string& colour) {
  // Digit shapes one unit wide and two high, so a drawn digit is r wide and 2 r tall with x, y at
  // its top left. Only M, L, H, V and Z are understood by the loop below.
  static const char* kStrokes[10] = {"M0 0H1V2H0Z", "M0.5 0V2", "M0 0H1V1H0V2H1", "M0 0H1V2H0M0 1H1", "M0 0V1H1M1 0V2",
                                     "M1 0H0V1H1V2H0", "M1 0H0V2H1V1H0", "M0 0H1L0.4 2", "M0 0H1V2H0ZM0 1H1", "M1 1H0V0H1V2H0"};
  std::string d2;
  // Keeps the last decimal digit, so 12 draws a 2; longer numbers need one call per digit. d must
  // not be negative, or the index would fall outside the table.
  for (const char* c = kStrokes[d % 10]; *c;) {
    if (std::isalpha(static_cast<unsigned char>(*c))) {
      const char cmd = *c++;
      d2 += cmd;
      // Z has no numbers after it, so reading one here would swallow part of the next command.
      if (cmd == 'Z') continue;
      char* end = nullptr;
      const double a = std::strtod(c, &end);
      c = end;
      // H and V carry one number, scaled against x or y. With x 10, y 20 and r 10, the 7 becomes
      // "M10 20H20L14 40".
      if (cmd == 'H') { d2 += F(x + a * r); continue; }
      if (cmd == 'V') { d2 += F(y + a * r); continue; }
      // What remains is M or L with a pair; strtod skips the space between the two numbers and
      // stops at the next letter.
      const double b = std::strtod(c, &end);
      c = end;
      d2 += F(x + a * r) + " " + F(y + b * r);
    } else {
      // Steps over separators. A number with no command letter directly before its pair would be
      // skipped here too, so each pair in the table needs its own letter.
      ++c;
    }
  }
  // The ink goes under the colour and is wider, which leaves a border of 0.175 r on both sides.
  s.Stroke(d2, kInk, r * 0.75);
  s.Stroke(d2, colour, r * 0.4);
}

void Icon(Svg& s, const std::string& what, int on) {
  // The centre and radius shared by the simple icons; composed ones use fixed coordinates on the
  // same 100 unit square.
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
  // The halo is put in front of the body text, so it paints first and lies behind the icon. Any
  // value of on other than 0 adds it, even when the name matched nothing.
  if (on) s.body = "<circle cx=\"50\" cy=\"50\" r=\"48\" fill=\"#fff3a0\" opacity=\"0.7\"/>" + s.body;
}

// Flags of the ten languages, drawn as simple bands and shapes.
void Flag(Svg& s, const std::string& code, bool off) {
  // The flag keeps one line width clear on each side for the frame that is added at the end.
  const double W = s.w, H = s.h, m = s.line;
  // Fills part i of n equal parts, counted from the left when vertical and from the top otherwise,
  // without ink so that neighbouring bands meet directly.
  auto band = [&](int i, int n, const char* c, bool vertical) {
    if (vertical) s.Rect(m + (W - 2 * m) * i / n, m, (W - 2 * m) / n, H - 2 * m, 0, c, false);
    else s.Rect(m, m + (H - 2 * m) * i / n, W - 2 * m, (H - 2 * m) / n, 0, c, false);
  };
  if (code == "EN") {
    s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#2a3a8a", false);
    // Both white diagonals go before the red ones, otherwise the second white line would cut
    // through the first red one. The upright cross follows and covers the middle.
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
    // The two halves differ in the arc's sweep flag: 1 goes over the top for red, 0 under the
    // bottom for blue.
    s.Path("M" + F(W / 2 - 22) + " " + F(H / 2) + "A22 22 0 0 1 " + F(W / 2 + 22) + " " + F(H / 2) + "Z", "#d42a2a", false);
    s.Path("M" + F(W / 2 - 22) + " " + F(H / 2) + "A22 22 0 0 0 " + F(W / 2 + 22) + " " + F(H / 2) + "Z", "#2a4aa8", false);
    // Shares of the flag's size for the four corner marks, shifted by 8 and 6 so that each 16 by
    // 12 bar is centred on its point.
    for (auto [x, y] : {std::pair{0.16, 0.2}, {0.84, 0.2}, {0.16, 0.8}, {0.84, 0.8}}) s.Rect(W * x - 8, H * y - 6, 16, 12, 1, "#222222", false);
  } else if (code == "PT") {
    s.Rect(m, m, W - 2 * m, H - 2 * m, 0, "#2e9e5a", false);
    s.Path("M" + F(W / 2) + " " + F(m + 8) + "L" + F(W - m - 10) + " " + F(H / 2) + "L" + F(W / 2) + " " + F(H - m - 8) + "L" + F(m + 10) + " " + F(H / 2) + "Z", "#ffcc33", false);
    s.Circle(W / 2, H / 2, H * 0.2, "#2a3a8a", false);
  }
  // Comes after the bands to cover their outer edges with one rounded frame. An unknown code gets
  // this empty frame alone.
  s.Rect(m, m, W - 2 * m, H - 2 * m, 6, "none");
  // Covers the whole canvas, frame included, so the flag dims as one piece.
  if (off) s.Rect(0, 0, W, H, 6, "#6a6a6a", false, 0.55);
}

// An axis-aligned rectangle as a sub-path, to gather many into one shape.
std::string RectPath(double x, double y, double w, double h) {
  // Only the start is absolute, so pieces can be joined in any order: 2, 3, 10, 5 gives "M2
  // 3h10v5h-10Z". With positive sizes they all turn the same way, so overlapping ones fill solid.
  return "M" + F(x) + " " + F(y) + "h" + F(w) + "v" + F(h) + "h" + F(-w) + "Z";
}

// a blended toward b by t (0..1), both "#rrggbb".
std::string Mix(const std::string& a, const std::string& b, double t) {
  auto ch = [](const std::string& c, int i) { return std::stoi(c.substr(size_t(i), 2), nullptr, 16); };
  char out[8];
  // Rounds to the nearest value, unlike Shade: "#d8d2c8" moved 0.25 toward white gives "#e2ddd6".
  // Keep t within 0 and 1; beyond that a channel can leave 0..255 and no longer fit two digits.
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
    // Twelve stripes, each a quarter as wide as its spacing. They end at 0.6 of the height, where
    // the trim begins.
    for (int i = 0; i < 12; ++i) stripes += RectPath(i * W / 12, 0, W / 48, H * 0.6);
    s.Path(stripes, Mix(p.wall, p.wallTrim, 0.2), false);
    // Also covers the last 0.01 of the wall, which runs on beneath it so that no gap can show at
    // the join.
    s.Rect(0, H * 0.6, W, H * 0.05, 0, p.wallTrim, false);
    s.Rect(0, H * 0.65, W, H * 0.35, 0, p.floor, false);
    // Starts at 1 because a seam at 0 would lie on the picture's left edge; seven seams make eight
    // boards.
    for (int i = 1; i < 8; ++i) boards += RectPath(i * W / 8, H * 0.65, 6, H * 0.35);
    s.Path(boards, Mix(p.floor, "#000000", 0.12), false);
    // Two windows and a sign give the room its depth; the light falls from the upper left.
    for (double x : {W * 0.12, W * 0.72}) {
      s.Rect(x, H * 0.12, W * 0.16, H * 0.3, 6, "#bfe6ff");
      s.Rect(x + W * 0.01, H * 0.14, W * 0.05, H * 0.26, 4, "#e6f5ff", false);
      // The bar stands at half of the window's width of 0.16 W, painted after the glass so it
      // divides both tones.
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
      // Roof lines repeat at 0.5, 0.54 and 0.58 of the height, which breaks up the row. Windows,
      // awnings and stripes all hang from top, so they move with their house.
      const double x = i * W / 7, w = W / 7, top = H * (0.5 + 0.04 * (i % 3));
      s.Rect(x + 4, top, w - 8, H * 0.8 - top, 0, fronts[i], false);
      windows += RectPath(x + w * 0.16, top + H * 0.1, w * 0.28, H * 0.07);
      windows += RectPath(x + w * 0.56, top + H * 0.1, w * 0.28, H * 0.07);
      awnings += RectPath(x, top + H * 0.02, w, H * 0.04);
      // Every second eighth of the awning, four stripes a house, gathered here and painted after
      // the awnings so they stay visible.
      for (int k = 0; k < 8; k += 2) stripes += RectPath(x + k * w / 8, top + H * 0.02, w / 8, H * 0.04);
    }
    s.Path(windows, "#c8925a", false);
    s.Path(awnings, "#8a6a50", false);
    s.Path(stripes, "#8a3a30", false);
    for (int i = 0; i < 24; ++i) {
      // Spaces 24 bulbs evenly, each in the middle of its share of the width, on a gentle wave
      // around 0.08 of the height.
      const double x = W * (i + 0.5) / 24, y = H * 0.08 + std::sin(i * 0.52) * H * 0.02 + (i % 6) * H * 0.004;
      // Bulb 0 and every third one after it are orange, the others yellow.
      s.Circle(x, y, H * 0.006, i % 3 ? "#ffe27a" : "#ff8a3d", false);
    }
  } else if (what == "counter") {
    s.Rect(2, H * 0.22, W - 4, H * 0.76, 8, p.counter);
    std::string panels;
    // Ten panels; the last begins at 0.902 of the width and ends at 0.987, just inside the
    // counter's edge.
    for (int i = 0; i < 10; ++i) panels += RectPath(W * (0.02 + i * 0.098), H * 0.34, W * 0.085, H * 0.56);
    s.Path(panels, Mix(p.counter, "#000000", 0.08), false);
    // The slab reaches a little below 0.22 of the height, where the front starts, and is painted
    // later, so the join is hidden.
    s.Rect(2, 2, W - 4, H * 0.24, 8, p.counterTop);
    s.Rect(12, 6, W * 0.5, H * 0.06, 4, Mix(p.counterTop, "#ffffff", 0.3), false);
  } else if (what == "kitchen") {
    s.Rect(2, 2, W - 4, H - 4, 10, "#d8d2c8");
    // The trim strip is the one part that varies by palette here; the surface and its tiles have
    // the same colours in every restaurant.
    s.Rect(2, 2, W - 4, H * 0.12, 10, p.wallTrim);
    std::string tiles;
    for (int i = 0; i < 8; ++i) tiles += RectPath(W * (0.03 + i * 0.12), H * 0.2, W * 0.1, H * 0.7);
    s.Path(tiles, Mix("#d8d2c8", "#ffffff", 0.25), false);
  } else if (what == "bin") {
    // Unlike the scenes above, the bin has fixed coordinates and needs a square 100 unit canvas.
    s.Path("M18 26H82L74 94H26Z", "#6a8a9a");
    // The lid overlaps the bin's top edge, 26, by 2 units, so no gap shows between them.
    s.Rect(12, 14, 76, 14, 5, "#8aa8b8");
    for (double x : {36.0, 50.0, 64.0}) s.Line(x, 38, x, 84, kInk, 3);
  }
  (void)restaurant;
}

}  // namespace art
