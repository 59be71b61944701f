// New-ingredient reveals in the burger and burrito kitchens: by level or menu, once per
// player, the key written as the stars show.
#include <string>
#include <vector>

#include "KitchenFixture.h"
#include "engine/prefs/PlayerPrefs.h"

namespace ze {
namespace {

// A reveal is judged by three traces: the star objects left on a station, its swelling, and the
// saved key that keeps it from running again.
class Reveals : public KitchenTest {
 protected:
  // Counts direct children carrying the name an instantiated star gets. A station that doesn't
  // exist also gives 0.
  int Stars(const std::string& station) {
    int n = 0;
    if (GameObject* g = Obj(station))
      for (int i = 0; i < g->transform()->childCount(); ++i)
        n += g->transform()->GetChild(i)->gameObject()->name() == "starUpgrade(Clone)";
    return n;
  }
};

TEST_F(Reveals, TheHotDogPairOnceAndOnlyAfterItsStars) {
  Boot({.level = 3, .food2 = 1});
  h->RunSeconds(3);
  // Left within 5.5 s: nothing written, the next start reveals again.
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenHotdog"));
  Boot({.level = 3, .food2 = 1});
  // At 5.8 seconds the tray is swollen but the key is still missing; at 6.2 both stars and the key
  // are there. The key is thus written between the two, so leaving during the swell doesn't use up
  // the reveal.
  h->RunSeconds(5.5f + 0.3f);
  EXPECT_NEAR(Obj("Bun2")->transform()->localScale().x, 1.2f, 0.02f) << "the bun tray swells with the sausages";
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenHotdog"));
  h->RunSeconds(0.4f);
  EXPECT_EQ(Stars("SausageTray"), 2) << "its own star and the second tray's";
  EXPECT_TRUE(PlayerPrefs::HasKey("OpenHotdog"));
  // Replayed with the key kept: no reveal.
  Boot({.level = 3, .food2 = 1, .tutorialsDone = true, .keys = {"OpenHotdog"}});
  // Seven seconds is past the 6.2 at which the earlier run had its stars, so a count of 0 means no
  // reveal and not a late one.
  h->RunSeconds(7);
  EXPECT_EQ(Stars("SausageTray"), 0);
  EXPECT_EQ(Stars("Lettuce"), 0) << "other levels reveal nothing";
}

TEST_F(Reveals, BurritoMenuRowsAreIndependent) {
  struct Case {
    int f1, f2, f3;
    std::vector<const char*> revealed, quiet;
    std::vector<const char*> keys;
  };
  // Each row gives a menu, the stations that must get a star, those that must not, and the keys
  // saved. One level is used for all of them, so the differences come from the menu.
  const Case cases[] = {
      {3, 1, 0, {"Chilli", "TacoShells"}, {"Guacamole"}, {"OpenChilli", "OpenTaco"}},  // guacamole never ran
      {1, 2, 0, {"SaladTaco"}, {"TacoShells"}, {"OpenSaladTaco"}},
      {4, 0, 1, {"NachoMachine"}, {"Guacamole", "Chilli"}, {"OpenNacho"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f1) + std::to_string(c.f2) + std::to_string(c.f3));
    Boot({.restaurant = 2, .level = 45, .food1 = c.f1, .food2 = c.f2, .food3 = c.f3});
    h->RunSeconds(6.5f);
    for (const char* n : c.revealed) EXPECT_GE(Stars(n), 1) << n;
    for (const char* n : c.quiet) EXPECT_EQ(Stars(n), 0) << n;
    for (const char* k : c.keys) EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
  }
  // Kept out of the table because it needs exact counts: one star on each of two stations, where
  // the rows accept one or more.
  Boot({.restaurant = 2, .level = 45, .food1 = 2, .food2 = 1, .food3 = 0});
  h->RunSeconds(6.5f);
  EXPECT_EQ(Stars("TacoShells"), 1) << "the taco pair: a star on the shells";
  EXPECT_EQ(Stars("RawMeat"), 1) << "and one on the meat";
}

}  // namespace
}  // namespace ze
