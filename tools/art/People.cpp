/*
 * Draws the people, either full length or as a bust, with their mood shown in pose and face.
 * Person works from legs to body, arms, head, hair and hat, and calls Face last so that the
 * features lie on top. Mood is matched as plain text in both functions, so a new mood has to be
 * handled in each; an unknown one gives the calm face and lowered arms. Widths follow the canvas
 * width while the main heights follow its height, so proportions change with the aspect ratio.
 */
#include "Art.h"

namespace art {

// Mood: idle/calm, walk, wait, sad (impatient), angry, happy.
void Face(Svg& s, double cx, double cy, double r, const std::string& mood) {
  // ex is the distance of each eye from the centre line; the brows are placed from ex and ey too,
  // so they move with the eyes.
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
    // The outer ends of the brows are higher than the inner ones, which makes them slope down to
    // the nose. The sad and wait brows below slope the other way.
    s.Line(cx - ex - r * 0.18, ey - r * 0.28, cx - ex + r * 0.14, ey - r * 0.14, kInk, r * 0.09);
    s.Line(cx + ex + r * 0.18, ey - r * 0.28, cx + ex - r * 0.14, ey - r * 0.14, kInk, r * 0.09);
    s.Stroke("M" + F(cx - r * 0.3) + " " + F(my + r * 0.1) + "Q" + F(cx) + " " + F(my - r * 0.15) + " " + F(cx + r * 0.3) + " " + F(my + r * 0.1), kInk, r * 0.08);
    s.Ellipse(cx - r * 0.6, cy + r * 0.2, r * 0.16, r * 0.1, "#e8432e", false, 0.6);
    s.Ellipse(cx + r * 0.6, cy + r * 0.2, r * 0.16, r * 0.1, "#e8432e", false, 0.6);
  } else if (mood == "sad" || mood == "wait") {
    s.Line(cx - ex - r * 0.16, ey - r * 0.16, cx - ex + r * 0.14, ey - r * 0.26, kInk, r * 0.07);
    s.Line(cx + ex + r * 0.16, ey - r * 0.16, cx + ex - r * 0.14, ey - r * 0.26, kInk, r * 0.07);
    s.Line(cx - r * 0.22, my, cx + r * 0.22, my, kInk, r * 0.08);
    // Sad is the wait face plus a drop beside the forehead. Its path is relative and returns to
    // its start, so only the first point places it.
    if (mood == "sad") s.Path("M" + F(cx + r * 0.75) + " " + F(cy - r * 0.5) + "q" + F(r * 0.1) + " " + F(r * 0.2) + " 0 " + F(r * 0.25) + "q" + F(-r * 0.1) + " " + F(-r * 0.05) + " 0 " + F(-r * 0.25) + "Z", "#7ac8f0");
  } else {
    // Idle, walk and any unmatched mood end here with a slight smile.
    s.Stroke("M" + F(cx - r * 0.25) + " " + F(my) + "Q" + F(cx) + " " + F(my + r * 0.15) + " " + F(cx + r * 0.25) + " " + F(my), kInk, r * 0.08);
  }
}

void Person(Svg& s, const Look& look, const std::string& mood, bool bust) {
  const double W = s.w, H = s.h;
  const double cx = W / 2;
  const double headR = W * 0.26;
  // A bust has no legs, so its head sits lower and its body runs to the bottom edge of the canvas.
  const double headY = bust ? H * 0.36 : H * 0.26;
  double lean = 0;
  if (mood == "angry") lean = W * 0.02;
  if (!bust) {
    // Legs: apart while walking.
    const double legTop = H * 0.7, legBot = H * 0.97;
    // The gap between the legs is twice spread less 0.1W: on a canvas 100 wide it is 2 when
    // standing and 14 when walking. The legs start at 0.7H and the body reaches 0.74H, so the body
    // hides their tops.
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
    // The wider ink stroke under the shirt stroke leaves an edge of 0.02W on both sides of the
    // arm. The order cannot be swapped.
    s.Stroke("M" + F(sx) + " " + F(sy) + "L" + F(hx) + " " + F(hy), kInk, W * 0.13);
    s.Stroke("M" + F(sx) + " " + F(sy) + "L" + F(hx) + " " + F(hy), look.shirt, W * 0.09);
    s.Circle(hx, hy, W * 0.06, look.skin);
  }
  // Hat 4 comes with a red neckerchief. It goes after the body but before the head, which covers
  // its upper part and leaves the tip showing under the chin.
  if (look.hat == 4) s.Path("M" + F(cx - W * 0.1) + " " + F(bodyTop + W * 0.02) + "L" + F(cx + W * 0.1) + " " + F(bodyTop + W * 0.02) + "L" + F(cx) + " " + F(bodyTop + W * 0.14) + "Z", "#e8432e");
  // Head.
  const double hx = cx + lean * 1.5;
  s.Circle(hx, headY, headR, look.skin);
  // Hat 2 is a knot of hair; the hair drawn next overlaps its lower part.
  if (look.hat == 2) s.Circle(hx, headY - headR * 1.05, headR * 0.35, look.hair);
  // Hats 3 and 4 are drawn without hair, so look.hair has no effect for them.
  if (look.hat != 3 && look.hat != 4)
    s.Path("M" + F(hx - headR) + " " + F(headY - headR * 0.05) + "Q" + F(hx - headR) + " " + F(headY - headR * 1.1) + " " + F(hx) + " " + F(headY - headR * 1.05) +
               "Q" + F(hx + headR) + " " + F(headY - headR * 1.1) + " " + F(hx + headR) + " " + F(headY - headR * 0.05) +
               "Q" + F(hx) + " " + F(headY - headR * 0.6) + " " + F(hx - headR) + " " + F(headY - headR * 0.05) + "Z",
           look.hair);
  if (look.hat == 1) {
    s.Path("M" + F(hx - headR * 0.95) + " " + F(headY - headR * 0.35) + "Q" + F(hx) + " " + F(headY - headR * 1.5) + " " + F(hx + headR * 0.95) + " " + F(headY - headR * 0.35) + "Z", look.shirt);
    // The brim starts at the middle of the head and extends to the right only, so the cap faces
    // that way.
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
  // The face must follow the beard of hat 3, or the beard would cover the mouth. For that hat the
  // features are also shrunk to 0.85.
  Face(s, hx, headY + headR * 0.1, headR * (look.hat == 3 ? 0.85 : 1), mood);
}

}  // namespace art
