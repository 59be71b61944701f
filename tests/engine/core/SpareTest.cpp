/*
 * Checks that copies of a template built ahead of time, and empty objects kept between frames,
 * can't be told from ones made on the spot. SpareProbe components write their hooks into the
 * shared g_log, and Coin supplies a template whose three objects each carry one. LifeOfACoin plays
 * the same short level with and without spares, so that the two logs can be compared. The other
 * tests count spares, objects and found probes around Prepare, Instantiate, Step and a change of
 * scene. Since g_log outlives a test, it is cleared before each stretch whose hooks matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "support/Harness.h"

using namespace ze;

namespace {
std::vector<std::string> g_log;

// Logs each hook as "label.Hook", so that the order of lines in g_log is the order in which the
// hooks ran.
struct SpareProbe : Component {
  std::string label = "?";
  // Awake also notes whether a parent was already set, which shows that a copy is attached before
  // it wakes.
  void Awake() override { g_log.push_back(label + ".Awake@" + (transform()->parent() ? "parent" : "root")); }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override { g_log.push_back(label + ".Start"); }
  void Update() override { g_log.push_back(label + ".Update"); }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

// The component type is registered on the first call, while each call parses a new Template that
// the caller owns. One copy is three objects, "Coin" with children "Shine" and "Off", and the
// inactive "Off" is what makes counts of awake probes differ from counts of all probes.
std::unique_ptr<Template> Coin() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    ComponentRegistry::Register<SpareProbe>("SpareProbe").Field("label", &SpareProbe::label);
  }
  return Template::FromJson(nlohmann::json::parse(R"({"name":"Coin",
      "transform":{"position":[3,4]},
      "components":[{"type":"SpareProbe","label":"coin"}],
      "children":[{"name":"Shine","components":[{"type":"SpareProbe","label":"shine"}]},
                  {"name":"Off","active":false,"components":[{"type":"SpareProbe","label":"off"}]}]})"),
                            "", "Prefab/Coin");
}

GameObject* Probed(const char* name) {
  GameObject* g = GameObject::Create(name);
  // The label is set after AddComponent returns, so a hook that ran inside that call would log "?"
  // instead of the name.
  g->AddComponent<SpareProbe>()->label = name;
  return g;
}

// One run of a level's life around a copy of the coin, made fresh or taken from spares
// built before the objects that follow it; everything the run shows goes into the log.
std::vector<std::string> LifeOfACoin(bool prepared) {
  Harness h;
  g_log.clear();
  auto tpl = Coin();
  Probed("early");
  if (prepared) {
    GameObject::Prepare(tpl.get(), 1);
    g_log.push_back("spares " + std::to_string(World::Get().SpareCount(tpl.get())));
    // "early" is the one probe in the game here. The spare's three probes must stay hidden even
    // from this wider search, and the extra line would make the two logs differ.
    if (GameObject::FindObjectsOfType<SpareProbe>(true).size() != 1) g_log.push_back("a spare is visible");
  }
  // Made after the spare but before the copy is taken, so a spare that kept its place by build
  // time would run its hooks ahead of "late" and break the match.
  GameObject* parent = Probed("late");
  h.Step();
  g_log.push_back("-- instantiate");
  GameObject* c = GameObject::Instantiate(tpl.get(), Vector3{50, 60, 0}, parent->transform());
  g_log.push_back(c->name() + " under " + c->parentObject()->name() + " at " +
                  std::to_string(int(c->transform()->position().x)) + "," +
                  std::to_string(int(c->transform()->position().y)));
  g_log.push_back("found " + std::to_string(GameObject::FindObjectsOfType<SpareProbe>(true).size()));
  h.Step();
  h.Step();
  g_log.push_back("-- destroy");
  GameObject::Destroy(c);
  // Destroy is followed by a step so that the hooks of the dying copy are in the log before it is
  // returned.
  h.Step();
  return g_log;
}
}  // namespace

TEST(Spares, ATakenSpareLivesExactlyAsAFreshCopy) {
  const std::vector<std::string> fresh = LifeOfACoin(false);
  std::vector<std::string> spare = LifeOfACoin(true);
  auto line = std::find(spare.begin(), spare.end(), "spares 1");
  // Stops the test here if the line is absent, as erasing the end iterator is undefined.
  ASSERT_NE(line, spare.end());
  spare.erase(line);
  EXPECT_EQ(spare, fresh);
  // The copy's hooks ran in the frame it was taken, after the objects made before it.
  EXPECT_NE(std::find(fresh.begin(), fresh.end(), "coin.Awake@parent"), fresh.end());
}

TEST(Spares, RunOutIntoFreshCopiesAndGoWithTheirScene) {
  Harness h;
  auto tpl = Coin();
  GameObject::Prepare(tpl.get(), 2);
  GameObject::Prepare(tpl.get(), 1);  // tops up, never shrinks
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 2);
  std::vector<GameObject*> copies;
  // Three copies from two spares: the third has to be built on the spot.
  for (int i = 0; i < 3; ++i) copies.push_back(GameObject::Instantiate(tpl.get()));
  for (GameObject* c : copies) ASSERT_NE(c, nullptr);
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 0);
  // Each copy has two active probes, coin and shine, so 3 x 2 = 6; "off" is left out by the search
  // without the true argument.
  EXPECT_EQ(GameObject::FindObjectsOfType<SpareProbe>().size(), 6u) << "two spares and one fresh copy, awake";
  for (GameObject* c : copies) GameObject::Destroy(c);
  h.Step();

  GameObject::Prepare(tpl.get(), 2);
  // ObjectCount includes the spares, three objects each, hence the drop of 2 * 3 = 6 checked
  // below.
  const size_t withSpares = World::Get().ObjectCount();
  // Drops the lines left by the copies destroyed above, so that anything logged from here on comes
  // from the spares.
  g_log.clear();
  World::Get().ReplaceActiveScene("Next", -1);
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 0);
  EXPECT_EQ(World::Get().ObjectCount(), withSpares - 2 * 3) << "the spares went with the scene";
  EXPECT_TRUE(g_log.empty()) << "spares never woke, so nothing of them runs as they go";
  EXPECT_NE(GameObject::Instantiate(tpl.get()), nullptr);
}

TEST(Spares, TakenSparesAreBuiltBackAsleepBetweenFrames) {
  Harness h;
  auto tpl = Coin();
  GameObject::Prepare(tpl.get(), 2);
  g_log.clear();
  for (int i = 0; i < 3; ++i) ASSERT_NE(GameObject::Instantiate(tpl.get()), nullptr);
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 0);
  // Refilling waits for the frame to pass: the count is still 0 right after the copies are taken.
  h.Step();
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 2) << "back to the prepared count, no more";
  // With true the inactive "off" probes count too: 3 copies x 3 probes = 9. Two visible spares
  // would make it 15.
  EXPECT_EQ(GameObject::FindObjectsOfType<SpareProbe>(true).size(), 9u) << "the spares are not in the game";
  // "off" never wakes, so three copies give 3 x 2 = 6 Awake lines, and the rebuilt spares must add
  // none.
  EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(), [](auto& l) { return l.find("Awake") != l.npos; }), 6)
      << "only the three copies woke";
  ASSERT_NE(GameObject::Instantiate(tpl.get()), nullptr);
  EXPECT_EQ(World::Get().SpareCount(tpl.get()), 1);
}

// Objects made mid-frame take empty ones kept between frames; each is as a newly made one
// would be, and once the kept ones run out objects are made as before.
TEST(Spares, ObjectsMadeInAFrameTakeKeptEmptyOnesAsIfNew) {
  Harness h;
  GameObject* parent = GameObject::Create("parent");
  // An inactive parent lets the loop check that a reused object takes its visibility from where it
  // is put.
  parent->SetActive(false);
  h.Step();  // between frames the empty objects are made
  std::vector<GameObject*> made;
  // Two more than are kept, so the last ones are made without a kept object to take.
  for (int i = 0; i < World::kBareKept + 2; ++i) {
    // Odd ones ask for a rect transform, so both kinds occur among the roots (i < 3) and under the
    // parent.
    const bool rect = i % 2 == 1;
    GameObject* g = GameObject::Create("Holder" + std::to_string(i), i < 3 ? nullptr : parent->transform(), rect);
    made.push_back(g);
    SCOPED_TRACE(i);
    EXPECT_EQ(g->name(), "Holder" + std::to_string(i));
    EXPECT_EQ(g->rectTransform() != nullptr, rect);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->activeInHierarchy(), i < 3) << "under the hidden parent it is hidden";
    EXPECT_EQ(g->tag(), "Untagged");
    EXPECT_EQ(g->components().size(), 0u);
    EXPECT_EQ(g->transform()->childCount(), 0);
    EXPECT_EQ(g->transform()->localScale().x, 1.f);
  }
  EXPECT_EQ(GameObject::Find("Holder1"), made[1]);
  // The first three were made as roots, so the parent holds the rest.
  EXPECT_EQ(parent->transform()->childCount(), World::kBareKept + 2 - 3);
  for (GameObject* g : made) GameObject::Destroy(g);
  h.Step();
  EXPECT_EQ(GameObject::Find("Holder1"), nullptr);
}
