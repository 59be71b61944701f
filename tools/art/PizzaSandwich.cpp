/*
 * Paints the pizza and sandwich pictures onto an Svg canvas, from shapes placed mostly as
 * fractions of its width and height. PizzaItem and SandwichItem are the entry points: each
 * compares the item name with its own list, reads choices such as layer or baking state from the
 * parameters, and paints directly or through a helper such as PizzaLayer or SubLayer. They return
 * true for a name they know and false otherwise. Later shapes lie over earlier ones, so the order
 * of the drawing calls is part of each picture.
 */
#include "Art.h"

namespace art {

// ---------------------------------------------------------------- the pizzeria and the sandwich shop
// Pizza is drawn in layers that lie on one another in the same frame: the crust, the sauce,
// the cheese and each topping; every layer raw, baked and burnt.
const char* Baked(int state, const char* raw, const char* done, const char* burnt) {
  // State 3 and above is burnt, exactly 2 is done, and anything lower, 0 and negatives included,
  // counts as raw. The result is one of the three pointers passed in, not a copy.
  return state >= 3 ? burnt : state == 2 ? done : raw;
}
void PizzaLayer(Svg& s, const std::string& layer, int state) {
  // The centre and the radii come from the frame alone, so layers painted into frames of equal
  // size line up when stacked. A name that matches no branch ends in the topping loop and paints
  // nothing.
  const double W = s.w, H = s.h, cx = W / 2, cy = H / 2;
  if (layer == "base") {
    s.Ellipse(cx, cy, W * 0.46, H * 0.44, Baked(state, "#f6dca8", "#e8a24a", "#3a2418"));
    s.Ellipse(cx, cy, W * 0.37, H * 0.34, Baked(state, "#fbe8c0", "#f2c07a", "#4a3020"), false);
    // A burnt crust gets no shine; raw and done ones do.
    if (state <= 2) s.Sheen(cx - W * 0.28, cy - H * 0.26, W * 0.08, H * 0.05);
  } else if (layer == "sauce") {
    s.Ellipse(cx, cy, W * 0.42, H * 0.4, Baked(state, "#e0402e", "#c8321e", "#3a1a12"), false);
  } else if (layer == "cheese") {
    const char* c = Baked(state, "#fff6d8", "#ffd860", "#5a3a1a");
    // The first blob has k = 0 and sits in the centre. The other six lie on an ellipse of 0.62
    // times the offsets, about 0.186 W across and 0.174 H down, each turned 2.39996 radians (about
    // 137.5 degrees) from the one before, which scatters them without a visible row.
    for (int i = 0; i < 7; ++i) {
      const double t = i * 2.39996, k = i ? 0.62 : 0;
      s.Ellipse(cx + W * 0.3 * k * std::cos(t), cy + H * 0.28 * k * std::sin(t), W * 0.13, H * 0.11, c, false);
    }
  } else {
    // Six pieces at steps of 1.047 radians, about 60 degrees, go once round the pizza; the 0.5
    // start turns the whole ring so that no piece lies exactly on the horizontal axis. The layer
    // name is tested inside the loop, so each kind of topping shares the same six places.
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
        // The rim comes after the stem, because the stem starts on the cap's lower edge and would
        // cover part of the line.
        s.Stroke(cap, Mix(m, "#000000", 0.35), 2);
      }
    }
  }
}
// A bowl of a pizza station's topping, by layer name.
void ToppingBowl(Svg& s, const std::string& layer, int level) {
  // Names are compared in lower case here, and PizzaItem lowers them before calling. Sauce has a
  // colour for the bowl but no branch in the loop, so it shows as a plain filled bowl.
  const double W = s.w, H = s.h, cx = W / 2;
  Bowl(s, cx, H * 0.46, W * 0.42, "#f4f1ea", layer == "sauce" ? "#e0402e" : layer == "cheese" ? "#fff0c0" : "#f0e6d0", level);
  for (int i = 0; i < 5; ++i) {
    // Five places centred on the bowl, from cx - 0.26 W to cx + 0.26 W, alternating between 0.42 H
    // and 0.38 H so that the pieces look heaped. The pieces themselves have fixed sizes and don't
    // grow with the frame.
    const double x = cx + (i - 2) * W * 0.13, y = H * (0.42 - 0.04 * (i % 2));
    if (layer == "cheese") s.Stroke("M" + F(x - 4) + " " + F(y - 3) + "l8 6", "#ffd860", 4);
    else if (layer == "pepperoni") s.Circle(x, y, 7, "#c8283a");
    else if (layer == "peppers") s.Stroke("M" + F(x - 6) + " " + F(y) + "a6 6 0 1 1 12 0", "#3aa84a", 4);
    else if (layer == "mushroom") s.Path("M" + F(x - 7) + " " + F(y + 3) + "Q" + F(x) + " " + F(y - 10) + " " + F(x + 7) + " " + F(y + 3) + "Z", "#d8c0a8");
  }
}
// The piece is not centred on cx: the meat reaches 0.75 r to the left, while the bone's knobs
// reach 1.46 r to the right. With r = 50 that is about 38 units against 73, so callers place cx
// left of where the picture should balance.
void FriedChicken(Svg& s, double cx, double cy, double r, int state) {
  const char* c = Baked(state, "#f0b8a0", "#d98a30", "#2e1c12");
  // The bone goes first so that the meat, which reaches to cx + 0.75 r, hides its inner end at cx
  // + 0.5 r. Its colour stays the same in every state.
  s.Rect(cx + r * 0.5, cy - r * 0.12, r * 0.8, r * 0.24, r * 0.12, "#fff2d8");
  s.Circle(cx + r * 1.3, cy - r * 0.14, r * 0.16, "#fff2d8"), s.Circle(cx + r * 1.3, cy + r * 0.14, r * 0.16, "#fff2d8");
  s.Ellipse(cx, cy, r * 0.75, r * 0.6, c);
  // The crust crumbs belong to the done state alone; raw and burnt pieces stay smooth.
  if (state == 2) for (int i = 0; i < 4; ++i) s.Circle(cx - r * 0.35 + i * r * 0.22, cy - r * 0.1 + (i % 2) * r * 0.2, r * 0.07, "#b86a20", false);
  if (state <= 2) s.Sheen(cx - r * 0.3, cy - r * 0.25, r * 0.18, r * 0.1);
}
// The sandwich: an open roll on the board, then each layer a band of its own frame.
void SubLayer(Svg& s, const std::string& layer, int level) {
  // These layers have no baking state. The level only adds seeds to the top and changes the meat's
  // colour, and an unknown layer name leaves the frame empty.
  const double W = s.w, H = s.h, cx = W / 2;
  if (layer == "bun") {
    s.Rect(W * 0.04, H * 0.3, W * 0.92, H * 0.56, H * 0.26, "#e2a050");
    s.Rect(W * 0.1, H * 0.3, W * 0.8, H * 0.16, H * 0.08, "#fbe2b0", false);
  } else if (layer == "top") {
    s.Path("M" + F(W * 0.04) + " " + F(H * 0.96) + "Q" + F(W * 0.04) + " " + F(H * 0.1) + " " + F(cx) + " " + F(H * 0.1) + "Q" + F(W * 0.96) + " " + F(H * 0.1) + " " + F(W * 0.96) + " " + F(H * 0.96) + "Z", "#e39a3e");
    std::string seeds;
    // Level 1 gives 5 seeds and level 3 gives 9, spread evenly between 0.2 W and 0.8 W. At level 1
    // the first is at 0.2 + 0.6 * 0.5 / 5 = 0.26 W and the last at 0.74 W. They are collected in
    // one path so that a single stroke draws them.
    for (int i = 0; i < 3 + 2 * level; ++i) seeds += "M" + F(W * (0.2 + 0.6 * (i + 0.5) / (3 + 2 * level))) + " " + F(H * (0.35 + 0.08 * (i % 2))) + "h3";
    s.Stroke(seeds, "#fff3d0", 3);
    s.Sheen(W * 0.28, H * 0.32, W * 0.12, H * 0.08);
  } else if (layer == "meat") {
    // The slices are 0.26 W wide but only 0.21 W apart, so neighbours overlap and read as folded
    // meat rather than separate discs.
    for (int i = 0; i < 4; ++i) s.Ellipse(W * (0.18 + 0.21 * i), H * 0.5, W * 0.13, H * 0.44, level >= 2 ? "#c85a5a" : "#b86a4a");
  } else if (layer == "salad") {
    Lettuce(s, cx, H * 0.45, W * 0.44);
  } else if (layer == "cheese") {
    // A straight upper edge with two tips hanging down, at 0.8 W and 0.42 W, as if the slice were
    // melting over the filling.
    s.Path("M" + F(W * 0.06) + " " + F(H * 0.3) + "H" + F(W * 0.94) + "L" + F(W * 0.8) + " " + F(H * 0.8) + "L" + F(W * 0.62) + " " + F(H * 0.45) + "L" + F(W * 0.42) + " " + F(H * 0.75) + "L" + F(W * 0.24) + " " + F(H * 0.45) + "Z", "#ffcc33");
  } else if (layer == "tomato") {
    // Each arc bends downwards from its flat edge to 0.8 H, giving a half slice. They start 0.22 W
    // apart and are 0.2 W wide, so a narrow gap stays between them.
    for (int i = 0; i < 4; ++i) s.Path("M" + F(W * (0.08 + 0.22 * i)) + " " + F(H * 0.4) + "a" + F(W * 0.1) + " " + F(H * 0.4) + " 0 0 0 " + F(W * 0.2) + " 0Z", "#e8432e");
  }
}
void SubRoll(Svg& s, double cx, double cy, double len, int state) {
  // The thickness follows from the length, 0.32 of it, and the corner radius is half the
  // thickness, which makes the ends fully round. A length of 100 gives a roll 32 high.
  s.Rect(cx - len / 2, cy - len * 0.16, len, len * 0.32, len * 0.16, Baked(state, "#f6dca8", "#d98a3a", "#33211a"));
  if (state <= 2) {
    s.Stroke("M" + F(cx - len * 0.25) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12) + "M" + F(cx) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12) + "M" + F(cx + len * 0.25) + " " + F(cy - len * 0.1) + "l" + F(len * 0.08) + " " + F(len * 0.12), state == 2 ? "#b86a20" : "#e8c890", len * 0.03);
    s.Sheen(cx - len * 0.22, cy - len * 0.08, len * 0.14, len * 0.04);
  }
}
void RingDonut(Svg& s, double cx, double cy, double r, int state) {
  s.Circle(cx, cy, r, Baked(state, "#f8e0b0", "#e8a44a", "#2e1c12"));
  // The icing marks a done donut, so a raw or burnt one goes without. Its lower edge passes
  // through the centre, which is why the hole must be painted after it.
  if (state == 2) s.Path("M" + F(cx - r * 0.9) + " " + F(cy) + "Q" + F(cx - r * 0.9) + " " + F(cy - r * 0.9) + " " + F(cx) + " " + F(cy - r * 0.92) + "Q" + F(cx + r * 0.9) + " " + F(cy - r * 0.9) + " " + F(cx + r * 0.9) + " " + F(cy) + "Q" + F(cx + r * 0.5) + " " + F(cy + r * 0.2) + " " + F(cx) + " " + F(cy) + "Q" + F(cx - r * 0.5) + " " + F(cy + r * 0.2) + " " + F(cx - r * 0.9) + " " + F(cy) + "Z", "#ff8ab8", false);
  // The hole is a filled disc, not an opening: whatever lies behind the donut does not show
  // through.
  s.Circle(cx, cy, r * 0.3, "#fff2d8");
  if (state <= 2) s.Sheen(cx - r * 0.5, cy - r * 0.5, r * 0.2, r * 0.12);
}
// An ingredient bin of the sandwich counter: a box with its food heaped on top.
void Bin(Svg& s, const std::string& what, int level) {
  // The box is painted before the food so that the heap stands in front of its upper edge. An
  // unknown ingredient leaves an empty box, still with its trim and star.
  const double W = s.w, H = s.h, cx = W / 2;
  s.Rect(W * 0.06, H * 0.44, W * 0.88, H * 0.5, 10, "#c8d2dc");
  s.Rect(W * 0.1, H * 0.48, W * 0.5, H * 0.08, 4, "#ffffff", false, 0.4);
  // Each roll is painted 0.1 H higher than the last, so the pile grows upwards and the newest roll
  // covers part of the one below. They use state 1, raw dough.
  if (what == "bun") for (int i = 0; i < 3; ++i) SubRoll(s, cx + (i - 1) * W * 0.06, H * (0.5 - 0.1 * i), W * 0.7, 1);
  else if (what == "meat") for (int i = 0; i < 3; ++i) s.Ellipse(cx + (i - 1) * W * 0.24, H * 0.42, W * 0.16, H * 0.14, level >= 2 ? "#c85a5a" : "#b86a4a");
  else if (what == "salad") Leaves(s, cx, H * 0.42, W * 0.36);
  else if (what == "cheese") for (int i = 0; i < 3; ++i) s.Rect(W * (0.16 + 0.22 * i), H * (0.24 + 0.04 * (i % 2)), W * 0.24, H * 0.22, 2, "#ffcc33");
  else if (what == "tomato") for (int i = 0; i < 3; ++i) s.Circle(W * (0.28 + 0.22 * i), H * 0.36, W * 0.12, "#e8432e");
  else if (what == "donut") for (int i = 0; i < 2; ++i) RingDonut(s, W * (0.34 + 0.32 * i), H * 0.36, W * 0.16, 1);
  // Trim gives a colour string, and reading its first character tests whether it is empty; an
  // empty one means this level has no strip. The same test guards the trims further down.
  if (*Trim(level)) s.Rect(W * 0.12, H * 0.82, W * 0.76, 4, 2, Trim(level), false);
  if (level >= 3) s.Star(W * 0.84, H * 0.58, 6, "#ffcf33");
}

bool PizzaItem(Svg& s, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  auto has = [&](const char* name) { return item == name; };
  if (has("pizza-layer")) {
    // Without a state the layer is raw. The layer name does not affect the result: an unknown one
    // still returns true.
    PizzaLayer(s, Get(p, "layer"), GetInt(p, "state", 1));
  } else if (has("topping")) {
    std::string layer = Get(p, "layer");
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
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
    // The mouth goes over the brick joints, since the lower joint at 0.66 H runs across the full
    // width and would otherwise cut through the opening.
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
    // The plate and its food are separate items here, so they can be placed one on the other,
    // while orderChicken below paints both in one picture with smaller pieces.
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
    // Same position and size as the soda above, with 0 in place of 1, so swapping one picture for
    // the other does not make the glass jump.
    Glass(s, cx, H * 0.54, H * 0.78, 0, "#7a3b1a", level);
  } else {
    return false;
  }
  return true;
}

bool SandwichItem(Svg& s, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  auto has = [&](const char* name) { return item == name; };
  // Read once for both "layer" and "bin"; the other items ignore it.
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
    // State 1, the default, is plain dough; the icing appears at state 2 only.
    RingDonut(s, cx, H / 2, H * 0.44, GetInt(p, "state", 1));
  } else if (has("dish-donut") || has("dish-sub")) {
    // Both dishes share one plate, painted as level 1 whatever level was asked for; order-donut
    // below passes the real level.
    Plate(s, cx, H * 0.6, W * 0.46, 1);
  } else if (has("order-donut")) {
    Plate(s, cx, H * 0.72, W * 0.46, level);
    RingDonut(s, cx, H * 0.5, H * 0.3, 2);
  } else if (has("soup-box")) {
    // The bowls go from the top down, so each lower one covers part of the one before it.
    for (int i = 0; i < 3; ++i) Bowl(s, cx, H * (0.34 + 0.12 * i), W * 0.36, "#f4f1ea", "#e8e2d4", 1);
  } else if (has("soup-machine")) {
    MachineBody(s, "#5a9a3a", "#e8c05a", level);
  } else if (has("pour")) {
    s.Rect(cx - 6, 0, 12, H * 0.7, 6, "#e8a040");
    Steam(s, cx + W * 0.2, H * 0.2, H * 0.4, 1);
  } else if (has("soup")) {
    Bowl(s, cx, H * 0.4, W * 0.42, "#f4f1ea", "#e8a040", level);
    // Both sides are taken from W, so the pieces stay square in a frame that is not. The middle
    // one is green and its neighbours orange.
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

}  // namespace art
