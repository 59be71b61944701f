/*
 * Draws one burger kitchen item, chosen by its name, into an Svg with fixed coordinates on a 100
 * by 100 canvas. The name is tested against a chain of exact names and prefixes; some prefixes
 * carry a number that selects a state or a number of layers. Food shapes come from the shared item
 * functions, while trays, pans, bottles and machines are put together here. The upgrade level adds
 * a silver or gold band, and an unknown name returns false with nothing drawn.
 */
#include "Art.h"

namespace art {

// Kitchen pieces of the burger restaurant, by item name; `level` is the upgrade level.
bool KitchenItem(Svg& s, const std::string& item, int level) {
  // Empty below level 2, so the first character alone tells whether there is a band to draw.
  const char* trim = Trim(level);
  auto trimBand = [&](double x, double y, double w, double h) {
    // Half the height as corner radius gives the band round ends, and it has no ink so that it
    // reads as a stripe on the item.
    if (*trim) s.Rect(x, y, w, h, h / 2, trim, false);
  };
  auto tray = [&](const char* colour) {
    // The tray and its band go down before the food, so the food added afterwards overlaps them.
    s.Rect(6, 46, 88, 44, 10, colour);
    trimBand(10, 80, 80, 5);
  };
  // The length and digit tests keep "burger3" apart from "burgers", which is also seven characters
  // long, and from "burgerbun"; both have branches of their own below.
  if (item.rfind("burger", 0) == 0 && item.size() == 7 && isdigit(item[6])) {
    Burger(s, 50, 56, 40, item[6] - '0', level);
  } else if (item == "burgerbun") {
    // The middle bun comes last and sits higher, so it rests on the two beside it. The comma
    // operator keeps the calls in this order.
    tray("#c8874a"), BunTop(s, 30, 58, 22, level), BunTop(s, 70, 58, 22, level), BunTop(s, 50, 44, 22, level);
  } else if (item == "burgers") {
    tray("#c8d2dc"), Patty(s, 32, 60, 22, 1), Patty(s, 68, 60, 22, 1), Patty(s, 50, 48, 22, 1);
  } else if (item == "hotdogs") {
    tray("#c8d2dc"), Sausage(s, 50, 50, 60, 1), Sausage(s, 50, 62, 60, 1), Sausage(s, 50, 74, 60, 1);
  } else if (item == "hotdogbun") {
    tray("#c8874a"), HotdogBun(s, 50, 52, 64), HotdogBun(s, 50, 66, 64);
  } else if (item.rfind("hd", 0) == 0) {
    // The number after "hd" builds up the hot dog: below 6 is a bare bun, 6 adds the sausage, and
    // 7 or more adds the sauce line over it. "hd" without digits counts as 0.
    const int n = std::atoi(item.c_str() + 2);
    HotdogBun(s, 50, 58, 80);
    if (n >= 6) Sausage(s, 50, 54, 74, 2);
    if (n >= 7) s.Stroke("M18 52Q26 46 34 52T50 52T66 52T82 52", "#c8102e", 5);
  } else if (item.rfind("meat", 0) == 0) {
    // The digits after the name are the cooking state; without digits atoi gives state 0.
    Patty(s, 50, 52, 40, std::atoi(item.c_str() + 4));
  } else if (item.rfind("sausage", 0) == 0) {
    Sausage(s, 50, 52, 80, std::atoi(item.c_str() + 7));
  } else if (item == "lettuce") {
    // The band is drawn last here, so it lies across the front of the dish and not behind the
    // leaves.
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
    // Same position and height as "soda", so switching between the two pictures changes only the
    // drink and not the glass.
    Glass(s, 50, 54, 78, 0, "#7a3b1a", level);
  } else if (item == "fried") {
    Fries(s, 50, 52, 84, level);
  } else if (item == "potato") {
    s.Rect(10, 40, 80, 50, 12, "#c8874a"), s.Ellipse(32, 44, 16, 11, "#d9a45a"), s.Ellipse(60, 40, 17, 11, "#d9a45a"), s.Ellipse(48, 52, 16, 10, "#d9a45a"), trimBand(14, 80, 72, 5);
  } else if (item == "pan-round") {
    // The handle goes first so the pan's body covers the joint; the level band sits on the handle,
    // clear of the food area.
    s.Rect(76, 44, 24, 10, 4, "#3a3a44"), s.Ellipse(44, 50, 40, 30, "#4a4a55"), s.Ellipse(44, 48, 32, 22, "#2e2e36", false), trimBand(82, 46, 14, 5);
  } else if (item == "pan-square") {
    s.Rect(80, 44, 20, 10, 4, "#3a3a44"), s.Rect(6, 22, 78, 56, 10, "#4a4a55"), s.Rect(14, 30, 62, 40, 6, "#2e2e36", false), trimBand(84, 46, 12, 5);
  } else if (item == "dish-burger" || item == "dish-hotdog") {
    Plate(s, 50, 60, 46, level);
  } else if (item == "machine0" || item == "machine1") {
    // The enclosing test admits only the two machine names, so anything that is not "machine1" is
    // the drinks machine.
    const bool fryer = item == "machine1";
    s.Rect(10, 8, 80, 84, 10, fryer ? "#9aa3ad" : "#e8432e");
    s.Rect(20, 18, 60, 22, 6, fryer ? "#ffd34a" : "#ffffff");
    s.Rect(30, 52, 40, 32, 6, "#2e2e36");
    s.Rect(44, 40, 12, 12, 2, "#c8d2dc");
    trimBand(14, 84, 72, 5);
    // Level 3 gets a star on top of its gold band; level 2 has the band alone.
    if (level >= 3) s.Star(50, 29, 8, "#ffcf33");
  } else {
    // Nothing has been added to the picture at this point, so a caller can try another drawing
    // function with the same Svg.
    return false;
  }
  return true;
}

}  // namespace art
