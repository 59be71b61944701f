/*
 * Records the hooks a component receives and checks their order and timing as objects are created,
 * hidden, disabled and destroyed. Probe writes each hook to one shared log, and the tests step the
 * Harness and compare the log, often clearing it first to look at a single phase. Awake and
 * OnEnable run at once when a component is added to an active object, while Start and the updates
 * wait for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/World.h"
#include "support/Harness.h"

using namespace ze;

namespace {
std::vector<std::string> g_log;

struct Probe : Component {
  std::string label = "p";
  int setByCreator = 0;
  // Stays -1 until Start has run, so a Start that copied 0 can be told from no Start at all.
  int seenInStart = -1;
  void Awake() override { g_log.push_back(label + ".Awake"); }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override {
    seenInStart = setByCreator;
    g_log.push_back(label + ".Start");
  }
  void Update() override { g_log.push_back(label + ".Update"); }
  void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
  // The harness is built with the fixture, before SetUp, so anything logged up to then is dropped
  // too.
  void SetUp() override { g_log.clear(); }
  Harness h;
};
}  // namespace

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
  GameObject* g = GameObject::Create("A");
  auto* p = g->AddComponent<Probe>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  // Start is put off to the first frame, which lets the creator fill in fields that Start then
  // reads.
  p->setByCreator = 7;  // after AddComponent, before the first frame
  h.Step();
  EXPECT_EQ(p->seenInStart, 7);
  h.Step();
  g_log.clear();
  GameObject::Destroy(g);
  EXPECT_TRUE(g_log.empty()) << "destroy waits for the end of the frame";
  h.Step();
  // From the call on the object is gone for the frame's updates; its hooks run at the end.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
}

TEST_F(Lifecycle, FirstFrameRunsStartBeforeUpdate) {
  GameObject::Create("A")->AddComponent<Probe>();
  // Drops the Awake and OnEnable that AddComponent has just logged.
  g_log.clear();
  h.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, HiddenObjectsNeitherWakeNorStart) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  // The child's own flag stays on. It is hidden through its parent alone, and that is enough to
  // hold back Awake.
  GameObject* child = GameObject::Create("Child", parent->transform());
  auto* p = child->AddComponent<Probe>();
  h.Step(3);
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(true);  // OnEnable runs inside SetActive
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  g_log.clear();
  parent->SetActive(true);  // already shown: nothing
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(false);
  // Showing the object again repeats OnEnable but not Awake, which runs once.
  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
  // Start is still pending after all the toggling, since no frame has run while the object was
  // shown.
  EXPECT_FALSE(p->seenInStart == 0);
  h.Step();
  EXPECT_EQ(p->seenInStart, 0);
}

TEST_F(Lifecycle, DisabledComponentAwakesButDoesNotEnable) {
  GameObject* g = GameObject::Create("A");
  // On an active object OnEnable would already have run inside AddComponent, so the object is
  // hidden until the component is disabled.
  g->SetActive(false);
  auto* p = g->AddComponent<Probe>();
  p->set_enabled(false);
  g->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake"}));
  h.Step();
  EXPECT_EQ(p->seenInStart, -1);
  p->set_enabled(true);
  h.Step();
  EXPECT_EQ(p->seenInStart, 0);
}

TEST_F(Lifecycle, HandlesReadEmptyFromTheDestroyCall) {
  GameObject* g = GameObject::Create("A");
  GameObject* child = GameObject::Create("B", g->transform());
  Ref<GameObject> ref(g);
  Ref<Probe> comp(child->AddComponent<Probe>());
  Ref<Transform> tr(child->transform());
  ASSERT_TRUE(ref && comp && tr);
  GameObject::Destroy(g);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp) << "children go with their parent";
  EXPECT_FALSE(tr);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  h.Step();
  // The handles read empty from the call on, but the objects themselves leave the World only with
  // the frame.
  EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsItsTime) {
  Ref<GameObject> g(GameObject::Create("A"));
  GameObject::Destroy(g, 0.5f);
  h.RunSeconds(0.4f);
  EXPECT_TRUE(g);
  // Brings the total to 0.6 seconds, past the delay of 0.5 that 0.4 had not reached.
  h.RunSeconds(0.2f);
  EXPECT_FALSE(g);
}

TEST_F(Lifecycle, HookThatHidesItsOwnObjectStopsActivation) {
  struct Hider : Component {
    void OnEnable() override { gameObject()->SetActive(false); }
  };
  GameObject* g = GameObject::Create("A");
  g->SetActive(false);
  g->AddComponent<Hider>();
  auto* p = g->AddComponent<Probe>();
  // Hider hides the object from inside this very call. The object must end up inactive, and Probe
  // must not be left waiting for a Start.
  g->SetActive(true);
  EXPECT_FALSE(g->activeInHierarchy());
  h.Step();
  EXPECT_EQ(p->seenInStart, -1);
}

TEST_F(Lifecycle, ApplicationEventsReachComponents) {
  struct Listener : Component {
    std::vector<int> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? 1 : 0); }
    void OnApplicationQuit() override { seen.push_back(9); }
  };
  auto* l = GameObject::Create("A")->AddComponent<Listener>();
  World::Get().SendApplicationPause(true);
  World::Get().SendApplicationPause(false);
  World::Get().SendApplicationQuit();
  EXPECT_EQ(l->seen, (std::vector<int>{1, 0, 9}));
}

namespace {
// Switches other components on and off from inside its own Update.
struct Toggler : Probe {
  std::vector<Component*> off, on;
  void Update() override {
    Probe::Update();
    for (Component* c : off) c->set_enabled(false);
    for (Component* c : on) c->set_enabled(true);
  }
};
}  // namespace

// The frame walk holds only enabled components of active objects, and changes made during
// a pass neither skip nor repeat a neighbour: creation order stays the update order.
TEST_F(Lifecycle, FrameWalkVisitsOnlyActiveInCreationOrder) {
  // Counts are taken relative to this, so components that were already being walked do not matter.
  const size_t base = World::Get().UpdatingCount();
  std::vector<Probe*> p;
  auto* t = GameObject::Create("T")->AddComponent<Toggler>();
  t->label = "t";
  for (const char* l : {"a", "b", "c", "d"}) {
    p.push_back(GameObject::Create(l)->AddComponent<Probe>());
    p.back()->label = l;
  }
  GameObject* hidden = GameObject::Create("h");
  hidden->AddComponent<Probe>()->label = "h";
  hidden->SetActive(false);
  p[3]->set_enabled(false);
  h.Step();
  EXPECT_EQ(World::Get().UpdatingCount() - base, 4u) << "hidden object and disabled component are not walked";
  EXPECT_EQ(World::Get().PendingStartCount(), 0u);

  // During t's Update: a off, c off then on again, d on (started before? no: it waits).
  t->off = {p[0], p[2]};
  // a is switched off before its turn and is skipped. c is off and on again before its turn and
  // runs once. d has not had its Start, so it waits for the next frame.
  t->on = {p[2], p[3]};
  g_log.clear();
  h.Step();
  std::vector<std::string> updates;
  for (auto& s : g_log)
    if (s.ends_with(".Update") || s.ends_with(".Start")) updates.push_back(s);
  EXPECT_EQ(updates, (std::vector<std::string>{"t.Update", "b.Update", "c.Update"}));
  g_log.clear();
  t->off = t->on = {};
  h.Step();
  updates.clear();
  for (auto& s : g_log)
    if (s.ends_with(".Update") || s.ends_with(".Start")) updates.push_back(s);
  // d.Start comes before all the updates, and d still updates last: its place follows from when it
  // was created, not when it was enabled.
  EXPECT_EQ(updates, (std::vector<std::string>{"d.Start", "t.Update", "b.Update", "c.Update", "d.Update"}));

  // Destroyed in mid-walk: gone from the lists at the end of the frame.
  GameObject::Destroy(p[1]->gameObject());
  // h comes in as b leaves, and a is still switched off, so the count stays at four.
  hidden->SetActive(true);
  h.Step();
  EXPECT_EQ(World::Get().UpdatingCount() - base, 4u) << "t, c, d and the shown h";
}
