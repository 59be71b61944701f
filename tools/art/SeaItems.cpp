/*
 * Paints one item for a restaurant chosen by number: 4 and 5 have their pictures here, while 6 and
 * 7 are passed on to PizzaItem and SandwichItem. Within a restaurant the item name is tried
 * against a chain of whole names and prefixes, and the first match paints and ends the search.
 * Some names carry a number or a cooking stage that is read out of the text itself; other choices
 * come from the parameters. The result is true when a branch matched and false for an unknown name
 * or restaurant.
 */
#include "Art.h"

namespace art {

bool SeaItem(Svg& s, int restaurant, const std::string& item, const Params& p, int level) {
  const double W = s.w, H = s.h, cx = W / 2;
  // Compares the whole name, so "wasabi" and "wasabi-item" are different items and the order of
  // such tests does not matter. Prefix tests use rfind with position 0, which can match only at
  // the start of the name.
  auto has = [&](const char* name) { return item == name; };
  if (restaurant == 4) {
    if (has("plate")) {
      // Counting down paints the highest plate first, at 0.38 H, then those at 0.5 H and 0.62 H.
      // Each lower plate thus covers part of the one behind it; counting up would turn the overlap
      // round.
      for (int i = 2; i >= 0; --i) {
        s.Ellipse(cx, H * 0.62 - i * H * 0.12, W * 0.42, H * 0.16, kLacquer);
        s.Ellipse(cx, H * 0.6 - i * H * 0.12, W * 0.3, H * 0.09, Mix(kLacquer, "#000000", 0.35), false);
      }
      if (*Trim(level)) s.Stroke("M" + F(cx - W * 0.36) + " " + F(H * 0.7) + "Q" + F(cx) + " " + F(H * 0.84) + " " + F(cx + W * 0.36) + " " + F(H * 0.7), Trim(level), 4);
      s.Sheen(cx - W * 0.2, H * 0.36, W * 0.1, H * 0.04);
    } else if (has("dish-sushi")) {
      // A wooden board on two feet, lacquered red from the second level.
      const std::string top = level >= 2 ? kLacquer : kWood;
      // The feet start at 0.62 H, slightly above the board's lower edge at 0.66 H. The board is
      // painted after them and hides the joint.
      s.Rect(W * 0.16, H * 0.62, W * 0.1, H * 0.2, 3, Shade(top));
      s.Rect(W * 0.74, H * 0.62, W * 0.1, H * 0.2, 3, Shade(top));
      s.Rect(W * 0.06, H * 0.36, W * 0.88, H * 0.3, 8, top);
      s.Rect(W * 0.1, H * 0.4, W * 0.5, H * 0.06, 3, "#ffffff", false, 0.3);
      if (*Trim(level)) s.Rect(W * 0.1, H * 0.56, W * 0.8, 4, 2, Trim(level), false);
      if (level >= 3) s.Star(W * 0.88, H * 0.3, 6, "#ffcf33");
    } else if (item.rfind("sushi-", 0) == 0) {
      // Skips the six characters of "sushi-" and reads the rest as the kind, so "sushi-3" gives 3.
      // Text that doesn't start with a number gives 0.
      SushiPair(s, cx, H * 0.5, W * 0.92, std::atoi(item.c_str() + 6));
    } else if (has("rice")) {
      RiceBall(s, cx, H * 0.58, W * 0.42, H * 0.3);
    } else if (has("seaweed")) {
      TrayAt(s, W * 0.06, H * 0.5, W * 0.88, H * 0.4, kWood, level);
      // Each sheet is shifted right and down and mixed with a little more white, 0, 0.06 and 0.12,
      // so the edges of the stacked sheets can be told apart.
      for (int i = 0; i < 3; ++i) s.Rect(W * (0.16 + i * 0.04), H * (0.22 + i * 0.06), W * 0.6, H * 0.4, 3, Mix(kNori, "#ffffff", 0.06 * i));
    } else if (has("seaweed-box")) {
      s.Rect(4, 4, W - 8, H - 8, 10, kLacquer);
      s.Rect(W * 0.3, H * 0.3, W * 0.4, H * 0.4, 6, kNori, false);
    } else if (has("tuna-item") || has("salmon-item")) {
      const char* fish = has("tuna-item") ? kTuna : kSalmon;
      TrayAt(s, W * 0.06, H * 0.52, W * 0.88, H * 0.38, "#e8f4f8", level);
      s.Rect(W * 0.16, H * 0.26, W * 0.68, H * 0.38, 8, fish);
      // The three marks share one path: each M jumps to an absolute start and the lower-case l
      // draws relative to it. The starts scale with the frame, but the marks stay 8 by 18 units.
      s.Stroke("M" + F(W * 0.3) + " " + F(H * 0.3) + "l8 18M" + F(W * 0.48) + " " + F(H * 0.3) + "l8 18M" + F(W * 0.66) + " " + F(H * 0.3) + "l8 18", "#ffffff", 3);
      s.Sheen(W * 0.3, H * 0.34, W * 0.1, H * 0.04);
    } else if (has("avocado-item")) {
      TrayAt(s, W * 0.06, H * 0.56, W * 0.88, H * 0.34, kWood, level);
      // The halves are centred at 0.3 W and 0.7 W and are 0.36 W wide, which leaves 0.04 W between
      // them.
      for (int side : {-1, 1}) {
        const double x = cx + side * W * 0.2;
        s.Ellipse(x, H * 0.46, W * 0.18, H * 0.3, "#3e6a22");
        s.Ellipse(x, H * 0.48, W * 0.13, H * 0.23, "#d8ec8a", false);
        s.Circle(x, H * 0.54, W * 0.07, "#8a5a2a");
      }
    } else if (has("wasabi-item") || has("ginger-item") || has("onion-item")) {
      // Three items share one bowl. Onion has no flag of its own and is what remains when the
      // other two are false, so another name added to this branch would be painted as onion until
      // it gets its own flag.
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
      // The lid's lower edge at 0.42 H reaches just below the pot's top at 0.4 H, so it must
      // follow the body to cover the seam.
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
      // The handles end exactly where the pot's sides begin, at 0.14 W and 0.86 W; a change to the
      // pot's width has to move them too.
      s.Rect(W * 0.04, H * 0.34, W * 0.1, H * 0.08, 3, kSteel), s.Rect(W * 0.86, H * 0.34, W * 0.1, H * 0.08, 3, kSteel);
      s.Rect(W * 0.14, H * 0.22, W * 0.72, H * 0.46, 10, kSteel);
      s.Ellipse(cx, H * 0.24, W * 0.36, H * 0.07, "#c8783a");
      if (*Trim(level)) s.Rect(W * 0.18, H * 0.56, W * 0.64, 5, 2.5, Trim(level), false);
      if (level >= 3) s.Star(cx, H * 0.44, 7, "#ffcf33");
      s.Sheen(W * 0.28, H * 0.36, W * 0.06, H * 0.08);
    } else if (has("soup-1") || has("soup-2")) {
      Bowl(s, cx, H * 0.36, W * 0.42, level >= 2 ? kLacquer : "#3a2a2a", "#d98a3a", level);
      for (int i = 0; i < 3; ++i) s.Rect(cx - W * 0.2 + i * W * 0.14, H * (0.31 + 0.02 * (i % 2)), W * 0.08, W * 0.08, 1, "#fffaf0", false);
      // Both soups are the same bowl with white cubes, and only the second adds onions. They go on
      // after the cubes, and the steam last.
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
      // The cup gets lighter with the level: one colour for level 1 and below, one for 2, one from
      // 3 up.
      const std::string cup = level >= 3 ? "#e8f0dc" : level == 2 ? "#d8e4d0" : "#c8d4c0";
      s.Path("M" + F(W * 0.14) + " " + F(H * 0.22) + "H" + F(W * 0.86) + "L" + F(W * 0.8) + " " + F(H * 0.88) + "Q" + F(W * 0.78) + " " + F(H * 0.94) + " " + F(W * 0.7) + " " + F(H * 0.94) + "H" + F(W * 0.3) + "Q" + F(W * 0.22) + " " + F(H * 0.94) + " " + F(W * 0.2) + " " + F(H * 0.88) + "Z", cup);
      // The full and the empty cup differ only in this surface and in the steam, so one can
      // replace the other in place.
      s.Ellipse(cx, H * 0.22, W * 0.36, H * 0.05, has("tea") ? "#8cb83a" : "#5a6a50", false);
      s.Stroke("M" + F(W * 0.2) + " " + F(H * 0.5) + "H" + F(W * 0.8), "#7a9a6a", 3);
      if (*Trim(level)) s.Rect(W * 0.2, H * 0.7, W * 0.6, 4, 2, Trim(level), false);
      s.Sheen(W * 0.32, H * 0.4, W * 0.06, H * 0.12);
      if (has("tea")) Steam(s, cx, 0, H * 0.18, 2);
    } else if (has("tea-in")) {
      // The tea alone, without a cup, narrowing from 0.8 W at the top to 0.64 W at the bottom.
      s.Path("M" + F(W * 0.1) + " " + F(H * 0.2) + "H" + F(W * 0.9) + "L" + F(W * 0.82) + " " + F(H * 0.9) + "H" + F(W * 0.18) + "Z", "#8cb83a", false);
      s.Ellipse(cx, H * 0.2, W * 0.4, H * 0.08, "#b0d060", false);
    } else if (has("tea-led")) {
      // The lamp's radius is fixed and does not follow the frame, which therefore has to be at
      // least 88 units each way to hold it.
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
      // The clamp keeps the index within 0 to 21: a state of -1 shows set 0 and one of 30 shows
      // set 21. The bamboo goes first because the contents lie on it.
      MatContents(s, kMatSets[std::clamp(state, 0, 21)]);
    } else if (has("roll")) {
      // The mat rolling its sushi, frame by frame: laid out, half folded, a log, cut pieces.
      const int n = GetInt(p, "n", 1), frame = GetInt(p, "frame", 1);
      if (frame == 1) {
        BambooMat(s, 4, 4, W - 8, H - 8);
        // The set for sushi n stands at n + 3 in the table, so n = 1 shows set 4, the same
        // contents as the "mat" item with state 4. The first frame therefore continues from the
        // finished mat without a change.
        MatContents(s, kMatSets[n + 3]);
      } else if (frame == 2) {
        BambooMat(s, 4, 4, W * 0.6, H - 8);
        MatContents(s, kMatSets[n + 3]);
        // The folded part goes on after the contents and hides what lies beyond the middle. The
        // bamboo is shortened to 0.6 W to match, and its end disappears beneath the fold.
        s.Rect(W * 0.5, 4, W * 0.4, H - 8, 16, "#c8ae62");
      } else if (frame == 3) {
        BambooMat(s, 4, 4, W - 8, H - 8);
        // Odd kinds show rice on the outside and even kinds seaweed. The corner radius is half the
        // height, which gives the log its round ends.
        s.Rect(W * 0.14, H * 0.34, W * 0.72, H * 0.32, H * 0.16, n % 2 ? kRice : kNori);
      } else {
        BambooMat(s, 4, 4, W - 8, H - 8);
        // Any frame number other than 1, 2 or 3 ends here, so the cut pieces are also what a
        // number past the last frame shows.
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
      // The check keeps the table index in range, and every number outside it gives the soup, so
      // entry8 is the soup. A name with no digits reads as 0 and shows the first dish.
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
      // As with the lacquer plates above, the highest is painted first, at 0.42 H, and the lowest
      // last, at 0.7 H.
      for (int i = 2; i >= 0; --i) Plate(s, cx, H * 0.7 - i * H * 0.14, W * 0.44, level);
    } else if (has("tray")) {
      s.Rect(4, 4, W - 8, H - 8, (H - 8) / 2, "#8a5a3a");
      s.Rect(W * 0.05, H * 0.2, W * 0.5, H * 0.2, H * 0.1, "#ffffff", false, 0.3);
    } else if (has("fish-tray") || has("shrimp-tray")) {
      TrayAt(s, W * 0.04, H * 0.4, W * 0.92, H * 0.5, "#d8eef6", level);
      // Twelve strokes of 8 units each make a zigzag 96 units long, whatever the width of the
      // frame.
      s.Path("M" + F(W * 0.1) + " " + F(H * 0.5) + "l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6l8 -6l8 6", "none");
      if (has("fish-tray")) Fish(s, cx - W * 0.04, H * 0.44, W * 0.6, 1), Fish(s, cx + W * 0.06, H * 0.6, W * 0.6, 1);
      else for (int i = 0; i < 3; ++i) Shrimp(s, W * (0.28 + 0.22 * i), H * 0.54, W * 0.12, 1);
    } else if (has("pan")) {
      s.Rect(W * 0.76, H * 0.44, W * 0.24, H * 0.1, 4, "#3a3a44");
      // The pan sits left of the middle to leave room for its handle. The handle was painted
      // first, and the pan's rim at 0.8 W covers its inner end at 0.76 W.
      s.Ellipse(W * 0.42, H * 0.5, W * 0.38, H * 0.36, "#4a4a55");
      s.Ellipse(W * 0.42, H * 0.48, W * 0.3, H * 0.26, "#2e2e36", false);
      if (*Trim(level)) s.Rect(W * 0.82, H * 0.46, W * 0.14, 5, 2.5, Trim(level), false);
    } else if (item.find("fish") != std::string::npos && (item.rfind("cook", 0) == 0 || item.rfind("fire", 0) == 0)) {
      // The stage comes from the start of the name: "cooking" gives 1, any other "cook" gives 2
      // and "fire" gives 3. The longer word must be tested first, because both begin with c:
      // "cookingfish" is 1, "cookfish" is 2 and "firefish" is 3.
      Fish(s, cx, H * 0.5, W * 0.9, item.rfind("cooking", 0) == 0 ? 1 : item[0] == 'c' ? 2 : 3);
    } else if (item.find("shrimp") != std::string::npos && (item.rfind("cook", 0) == 0 || item.rfind("fire", 0) == 0)) {
      // Reads the stage just as the fish branch does, so the two must change together. It is kept
      // in a variable because both shrimps need it.
      const int st = item.rfind("cooking", 0) == 0 ? 1 : item[0] == 'c' ? 2 : 3;
      Shrimp(s, cx - W * 0.2, H * 0.56, H * 0.3, st), Shrimp(s, cx + W * 0.2, H * 0.56, H * 0.3, st);
    } else if (has("fish1") || has("shrimp1")) {
      // The plain dish passes false for greens, sauce and lemon; the order items below take these
      // three from the parameters, where any value but 0 adds the extra.
      SeafoodPlate(s, has("shrimp1"), false, false, false, level);
    } else if (has("fish-order") || has("shrimp-order")) {
      SeafoodPlate(s, has("shrimp-order"), GetInt(p, "greens") != 0, GetInt(p, "sauce") != 0, GetInt(p, "lemon") != 0, level);
    } else if (has("mazine")) {
      s.Path("M" + F(W * 0.34) + " " + F(H * 0.3) + "H" + F(W * 0.66) + "L" + F(W * 0.7) + " " + F(H * 0.9) + "H" + F(W * 0.3) + "Z", "#fff6c8");
      // The cap stands on the body's upper edge at 0.3 H, so the two shapes must move together.
      s.Path("M" + F(W * 0.42) + " " + F(H * 0.3) + "L" + F(cx) + " " + F(H * 0.08) + "L" + F(W * 0.58) + " " + F(H * 0.3) + "Z", "#e8432e");
      s.Rect(W * 0.34, H * 0.5, W * 0.34, H * 0.16, 3, "#e8432e", false);
      if (*Trim(level)) s.Rect(W * 0.32, H * 0.78, W * 0.36, 4, 2, Trim(level), false);
      s.Sheen(W * 0.42, H * 0.4, W * 0.04, H * 0.1);
    } else if (has("lettuce") || has("salad")) {
      Bowl(s, cx, H * 0.5, W * 0.42, "#f4f1ea", "#6cbf3c", level);
      Leaves(s, cx, H * 0.46, W * 0.32);
      // Salad is the lettuce bowl with three dots on top, painted after the leaves so that they
      // aren't buried.
      if (has("salad")) s.Circle(cx - W * 0.16, H * 0.42, 6, "#e8432e"), s.Circle(cx + W * 0.12, H * 0.44, 6, "#e8432e"), s.Circle(cx, H * 0.38, 5, "#ffcf33");
    } else if (has("lemon")) {
      s.Ellipse(cx, H * 0.72, W * 0.42, H * 0.14, "#f4f1ea");
      LemonWedge(s, cx - W * 0.16, H * 0.58, W * 0.2), LemonWedge(s, cx + W * 0.14, H * 0.6, W * 0.2);
      if (*Trim(level)) s.Rect(W * 0.16, H * 0.8, W * 0.68, 4, 2, Trim(level), false);
    } else if (has("soup-pot")) {
      s.Rect(W * 0.02, H * 0.3, W * 0.1, H * 0.14, 3, kSteel), s.Rect(W * 0.88, H * 0.3, W * 0.1, H * 0.14, 3, kSteel);
      // The pot covers the inner ends of the handles, which reach 0.02 W behind its sides.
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
      // The bright surface is added over the machine only when "full" is not 0; the steam above it
      // rises either way.
      if (GetInt(p, "full")) s.Ellipse(W / 2, H * 0.52, W * 0.26, H * 0.06, "#ffb060", false);
    } else if (has("soda-machine")) {
      MachineBody(s, "#2a7aa8", "#d8f0ff", level);
      s.Rect(W * 0.44, H * 0.58, W * 0.12, H * 0.08, 3, "#3a3a44");
    } else if (has("soda")) {
      Glass(s, cx, H * 0.54, H * 0.78, 1, "#f07a3a", level);
    } else if (has("glass0")) {
      // The same glass as the soda, with 0 in place of 1 and an identical position and size, so
      // the two can be exchanged in place.
      Glass(s, cx, H * 0.54, H * 0.78, 0, "#f07a3a", level);
    } else {
      return false;
    }
    return true;
  }
  // These two have their own name lists, and their answer is returned unchanged, so false still
  // means an unknown item. Names such as "oven" and "table" occur in both, and the restaurant
  // number decides which picture is meant.
  if (restaurant == 6) return PizzaItem(s, item, p, level);
  if (restaurant == 7) return SandwichItem(s, item, p, level);
  return false;
}

}  // namespace art
