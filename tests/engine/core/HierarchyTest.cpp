/*
 * Checks the object tree of GameObject, Transform and RectTransform: lookup by path and tag,
 * sibling order, reparenting, copying, component search, and world places that are kept between
 * reads. Trees are built under a live Harness and then changed step by step, so the later
 * expectations of a test depend on its earlier moves. The place tests read a position before they
 * change something above it, because only a place that was already read can turn out stale. The
 * last two tests also reach state outside the tree: the World's canvas size and the calling
 * thread's stock of child blocks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "support/Harness.h"

using namespace ze;

TEST(Hierarchy, FindByNamePathAndIndex) {
  Harness h;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* need = GameObject::Create("NeedBuyCus1", canvas->transform());
  GameObject* image = GameObject::Create("Image", need->transform());
  GameObject* rank = GameObject::Create("rank", image->transform());
  EXPECT_EQ(GameObject::Find("Canvas/NeedBuyCus1"), need);
  // A bare name is found at any depth, here three levels below the root, while the slashed path
  // above begins at a root object.
  EXPECT_EQ(GameObject::Find("rank"), rank);
  EXPECT_EQ(need->FindChild("Image/rank"), rank);
  EXPECT_EQ(need->GetChild(0), image);
  // An index past the end gives null: need has one child, so 1 is already out of range.
  EXPECT_EQ(need->GetChild(1), nullptr);
  image->SetActive(false);
  EXPECT_EQ(GameObject::Find("Canvas/NeedBuyCus1/Image/rank"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(need->FindChild("Image/rank"), rank) << "child lookups see hidden children";
}

TEST(Hierarchy, TagOrderIsDepthFirstInHierarchyOrder) {
  Harness h;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* a1 = GameObject::Create("a1", a->transform());
  GameObject* b1 = GameObject::Create("b1", b->transform());
  // Tags are handed out in the order b1, a, b, a1, so a result listed by time of tagging would not
  // match the expected one.
  for (GameObject* g : {b1, a, b, a1}) g->set_tag("Customer");
  GameObject* keep = GameObject::Create("keep");
  keep->set_tag("Customer");
  GameObject::DontDestroyOnLoad(keep);
  auto found = GameObject::FindGameObjectsWithTag("Customer");
  EXPECT_EQ(found, (std::vector<GameObject*>{a, a1, b, b1, keep}));
  // Moving a root takes its whole branch along, so b and b1 now come before a and a1. The
  // persistent object stays last in both lists.
  b->transform()->SetAsFirstSibling();
  found = GameObject::FindGameObjectsWithTag("Customer");
  EXPECT_EQ(found, (std::vector<GameObject*>{b, b1, a, a1, keep}));
}

TEST(Hierarchy, SiblingIndexAndReparenting) {
  Harness h;
  GameObject* p = GameObject::Create("p");
  p->transform()->set_localPosition({100, 0, 0});
  GameObject* x = GameObject::Create("x", p->transform());
  GameObject* y = GameObject::Create("y", p->transform());
  GameObject* z = GameObject::Create("z", p->transform());
  // The children go from x, y, z to z, x, y here, and to z, y, x once x is made last, which leaves
  // y at index 1.
  z->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0), z);
  x->transform()->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), x);
  EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
  // Under p at x 100 this puts y at world (110, 5), and those become its local numbers once it is
  // detached.
  y->transform()->set_localPosition({10, 5, 0});
  y->transform()->SetParent(nullptr);  // keeps its world position
  EXPECT_FLOAT_EQ(y->transform()->position().x, 110);
  EXPECT_FLOAT_EQ(y->transform()->position().y, 5);
  // y is at the root now, so the scale does not touch it yet. Passing false then keeps its local
  // 110, which p doubles and shifts: 100 + 2 * 110 = 320.
  p->transform()->set_localScale({2, 2, 1});
  y->transform()->SetParent(p->transform(), false);
  EXPECT_FLOAT_EQ(y->transform()->position().x, 100 + 2 * 110);
}

TEST(Hierarchy, InstantiateNamesTheCopyAndPlacesIt) {
  Harness h;
  auto tpl = Template::FromJson(nlohmann::json::parse(R"({"name":"Coin","children":[{"name":"Shine"}]})"), "", "Prefab/Coin");
  GameObject* parent = GameObject::Create("Parent");
  // The parent is never moved, so 50 is the expected world x whether the position is taken as
  // local or as world.
  GameObject* c = GameObject::Instantiate(tpl.get(), Vector3{50, 60, 0}, parent->transform());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), "Coin(Clone)");
  EXPECT_EQ(c->parentObject(), parent);
  EXPECT_FLOAT_EQ(c->transform()->position().x, 50);
  EXPECT_NE(c->FindChild("Shine"), nullptr);
  // A live object can be the source too, and each generation of copies adds one more suffix to the
  // name.
  GameObject* copy = GameObject::Instantiate(c);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Coin(Clone)(Clone)");
  // The cast picks the Template overload, as a bare nullptr would fit the GameObject one as well.
  // A null template gives a null object.
  EXPECT_EQ(GameObject::Instantiate(static_cast<const Template*>(nullptr)), nullptr);
}

TEST(Hierarchy, ComponentLookupsOnSelfParentsAndChildren) {
  // The type is local to this test, so no other object carries it and the counts below are exact.
  struct Marker : Component {};
  Harness h;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  auto* m1 = root->AddComponent<Marker>();
  auto* m2 = leaf->AddComponent<Marker>();
  // The upward search starts at the object itself: leaf finds its own m2 before root's m1, while
  // mid has no marker and climbs to m1.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), m1);
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), m2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  // Hiding leaf takes m2 out of the searches unless inactive objects are asked for with true. Only
  // root's m1 is left for FindObjectsOfType.
  leaf->SetActive(false);
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(true), m2);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
}

// World places are kept between reads; every change up the chain (a move, a turn, a
// scale, a new parent, a rectangle parent's anchors) must show in the next read.
TEST(Hierarchy, WorldPlaceFollowsEveryChangeUpTheChain) {
  Harness h;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  c->transform()->set_localPosition({10, 0, 0});
  // A turn by 90 degrees seldom lands on exact floats, so places are compared to within a
  // thousandth.
  auto near = [](Vector3 p, float x, float y) { return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f; };
  // This read makes the place a kept one. Without it the next read would work the place out for
  // the first time and could not be stale.
  EXPECT_TRUE(near(c->transform()->position(), 10, 0));
  a->transform()->set_localPosition({100, 0, 0});
  EXPECT_TRUE(near(c->transform()->position(), 110, 0));
  // The turn swings c's offset of 10 from the x axis to the y axis, so c goes from (110, 0) to
  // (100, 10).
  b->transform()->set_localRotationZ(90);
  EXPECT_TRUE(near(c->transform()->position(), 100, 10));
  // The scale works on everything below a but not on a's own place: the offset of 10 becomes 20
  // and x stays 100.
  a->transform()->set_localScale({2, 2, 1});
  EXPECT_TRUE(near(c->transform()->position(), 100, 20));
  GameObject* d = GameObject::Create("d");
  d->transform()->set_localPosition({-50, 0, 0});
  // With false, b keeps its local turn but leaves a's scale and shift behind, so c is 10 above d
  // at (-50, 10).
  b->transform()->SetParent(d->transform(), false);
  EXPECT_TRUE(near(c->transform()->position(), -50, 10)) << "a new parent";
  d->transform()->set_localPosition({0, 0, 0});
  EXPECT_TRUE(near(c->transform()->position(), 0, 10));

  // Under a rectangle, which moves by its fields.
  GameObject* ui = GameObject::Create("ui", nullptr, true);
  b->transform()->SetParent(ui->transform(), false);
  EXPECT_TRUE(near(c->transform()->position(), 0, 10));
  ui->rectTransform()->set_anchoredPosition({30, 0});
  EXPECT_TRUE(near(c->transform()->position(), 30, 10));
  // With true, b takes over its world place as its own local one, so moving the rectangle back to
  // 0 must no longer reach c.
  b->transform()->SetParent(nullptr, true);
  ui->rectTransform()->set_anchoredPosition({0, 0});
  EXPECT_TRUE(near(c->transform()->position(), 30, 10)) << "back at the root, the place stays";
}

// Under rectangles too: a place read once (and kept) must equal the place of a twin tree
// that was never read, after any change of a rectangle's layout up the chain.
TEST(Hierarchy, KeptPlacesUnderRectanglesFollowEveryLayoutChange) {
  // Pointers into one chain of canvas, panel, box and leaf, so that the same function can change
  // two equal trees.
  struct Tree {
    RectTransform *canvas, *panel, *box;
    Transform* leaf;
  };
  auto build = [] {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    GameObject* panel = GameObject::Create("Panel", canvas->transform(), true);
    GameObject* box = GameObject::Create("Box", panel->transform(), true);
    GameObject* leaf = GameObject::Create("Leaf", box->transform());
    canvas->rectTransform()->StretchOverParent();
    // The anchors span the left half of the canvas at full height and the negative sizeDelta
    // shrinks that. On a canvas of 1920 by 1080 the panel is 960 - 100 = 860 wide and 1080 - 40 =
    // 1040 high.
    panel->rectTransform()->set_anchorMin({0, 0});
    panel->rectTransform()->set_anchorMax({0.5f, 1});
    panel->rectTransform()->set_sizeDelta({-100, -40});
    // Both anchors on one point pin the box to the panel's top right corner, so a change of the
    // panel's size or pivot carries through to the leaf.
    box->rectTransform()->set_anchorMin({1, 1});
    box->rectTransform()->set_anchorMax({1, 1});
    box->rectTransform()->set_anchoredPosition({-20, -30});
    leaf->transform()->set_localPosition({5, 7, 0});
    return Tree{canvas->rectTransform(), panel->rectTransform(), box->rectTransform(), leaf->transform()};
  };
  // Every entry changes the layout at one level of the chain, and its label tells in a failure
  // message which change went wrong.
  const std::vector<std::pair<const char*, std::function<void(Tree&)>>> changes = {
      {"panel size", [](Tree& t) { t.panel->set_sizeDelta({60, 10}); }},
      {"panel pivot", [](Tree& t) { t.panel->set_pivot({0, 1}); }},
      {"panel anchors", [](Tree& t) { t.panel->set_anchorMax({1, 0.5f}); }},
      {"panel moved", [](Tree& t) { t.panel->set_anchoredPosition({33, -12}); }},
      {"panel sized", [](Tree& t) { t.panel->SetSize({300, 200}); }},
      {"box placed by position", [](Tree& t) { t.box->set_localPosition({11, 22, 0}); }},
      {"box stretched", [](Tree& t) { t.box->StretchOverParent(); }},
      {"canvas turned", [](Tree& t) { t.canvas->set_localRotationZ(90); }},
      {"canvas anchors", [](Tree& t) { t.canvas->set_anchorMin({0.25f, 0}); }},
  };
  for (const auto& [what, change] : changes) {
    Harness h;
    // Both trees are built alike, but only kept is read before the change. It alone can answer
    // with an outdated place, while fresh gives the right one to compare with.
    Tree kept = build(), fresh = build();
    const Vector3 before = kept.leaf->position();
    change(kept);
    change(fresh);
    const Vector3 now = kept.leaf->position(), want = fresh.leaf->position();
    EXPECT_FLOAT_EQ(now.x, want.x) << what;
    EXPECT_FLOAT_EQ(now.y, want.y) << what;
    // Guards the comparison itself: a change that moved nothing would match the twin even if the
    // kept place were never renewed.
    EXPECT_TRUE(now.x != before.x || now.y != before.y) << what << ": the change moves the leaf";
    // A rectangle keeps its size and local place with its matrix: read directly, they follow too.
    EXPECT_FLOAT_EQ(kept.box->Size().x, fresh.box->Size().x) << what;
    EXPECT_FLOAT_EQ(kept.box->Size().y, fresh.box->Size().y) << what;
    EXPECT_FLOAT_EQ(kept.box->localPosition().x, fresh.box->localPosition().x) << what;
    EXPECT_FLOAT_EQ(kept.box->localPosition().y, fresh.box->localPosition().y) << what;
  }
  // The canvas size under every root rectangle.
  Harness h;
  Tree kept = build();
  const Vector3 before = kept.leaf->position();
  // The canvas size belongs to the World and not to a rectangle, so no setter in the tree runs
  // when it changes, yet the kept place has to follow.
  World::Get().SetCanvasSize({1280, 720});
  const Vector3 now = kept.leaf->position();
  // The twin is built at the larger size and then shrunk unread, so it goes through the same steps
  // as kept and differs only in not having been read.
  World::Get().SetCanvasSize({1920, 1080});
  Tree fresh = build();
  World::Get().SetCanvasSize({1280, 720});
  EXPECT_FLOAT_EQ(now.x, fresh.leaf->position().x);
  EXPECT_FLOAT_EQ(now.y, fresh.leaf->position().y);
  EXPECT_NE(now.y, before.y) << "the box sits at the panel's top, which follows the canvas height";
  // Put back so that the smaller canvas does not stay set in the shared World.
  World::Get().SetCanvasSize({1920, 1080});
}

// Children lists draw their room from kept blocks once those are topped up: a list that
// grows takes one and gives its old one back, and nothing kept is used by another thread.
TEST(Hierarchy, ChildrenListsGrowIntoKeptBlocks) {
  Harness h;
  ChildBlocks::TopUp();
  GameObject* parent = GameObject::Create("parent");
  // Kept takes a power of two: 2 counts blocks of four and 3 counts blocks of eight. The counts
  // are read once parent exists, so whatever its creation takes is not part of the difference.
  const int kept4 = ChildBlocks::Kept(2), kept8 = ChildBlocks::Kept(3);
  std::vector<GameObject*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(GameObject::Create("kid", parent->transform()));
  EXPECT_EQ(parent->transform()->childCount(), 5);
  // Four children fill a block of four, and the fifth moves the list into one of eight, which is
  // the single block missing here.
  EXPECT_EQ(ChildBlocks::Kept(3), kept8 - 1) << "five children live in a kept block of eight";
  EXPECT_GE(ChildBlocks::Kept(2), kept4) << "the block of four it outgrew came back";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(parent->transform()->GetChild(i), kids[size_t(i)]->transform());
  // Taking out a child closes the gap: kids[3] slides from index 3 to 2.
  kids[2]->transform()->SetParent(nullptr);
  EXPECT_EQ(parent->transform()->GetChild(2), kids[3]->transform());
  // Starts at a value that is no count, so the 0 below must have been written by the thread. The
  // join finishes that write before it is read.
  int elsewhere = -1;
  std::thread([&] { elsewhere = ChildBlocks::Kept(3); }).join();
  EXPECT_EQ(elsewhere, 0) << "another thread uses the heap";
  // The block of eight is still in use by parent, so topping up has to add a new one to reach the
  // full stock again.
  ChildBlocks::TopUp();
  EXPECT_EQ(ChildBlocks::Kept(3), ChildBlocks::kStock);
}
