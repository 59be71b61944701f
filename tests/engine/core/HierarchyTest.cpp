#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/res/Template.h"
#include "support/Harness.h"

using namespace ze;

TEST(Hierarchy, FindByNamePathAndIndex) {
  Harness h;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* need = GameObject::Create("NeedBuyCus1", canvas->transform());
  GameObject* image = GameObject::Create("Image", need->transform());
  GameObject* rank = GameObject::Create("rank", image->transform());
  EXPECT_EQ(GameObject::Find("Canvas/NeedBuyCus1"), need);
  EXPECT_EQ(GameObject::Find("rank"), rank);
  EXPECT_EQ(need->FindChild("Image/rank"), rank);
  EXPECT_EQ(need->GetChild(0), image);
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
  for (GameObject* g : {b1, a, b, a1}) g->set_tag("Customer");
  GameObject* keep = GameObject::Create("keep");
  keep->set_tag("Customer");
  GameObject::DontDestroyOnLoad(keep);
  auto found = GameObject::FindGameObjectsWithTag("Customer");
  EXPECT_EQ(found, (std::vector<GameObject*>{a, a1, b, b1, keep}));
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
  z->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0), z);
  x->transform()->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), x);
  EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
  y->transform()->set_localPosition({10, 5, 0});
  y->transform()->SetParent(nullptr);  // keeps its world position
  EXPECT_FLOAT_EQ(y->transform()->position().x, 110);
  EXPECT_FLOAT_EQ(y->transform()->position().y, 5);
  p->transform()->set_localScale({2, 2, 1});
  y->transform()->SetParent(p->transform(), false);
  EXPECT_FLOAT_EQ(y->transform()->position().x, 100 + 2 * 110);
}

TEST(Hierarchy, InstantiateNamesTheCopyAndPlacesIt) {
  Harness h;
  auto tpl = Template::FromJson(nlohmann::json::parse(R"({"name":"Coin","children":[{"name":"Shine"}]})"), "", "Prefab/Coin");
  GameObject* parent = GameObject::Create("Parent");
  GameObject* c = GameObject::Instantiate(tpl.get(), Vector3{50, 60, 0}, parent->transform());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), "Coin(Clone)");
  EXPECT_EQ(c->parentObject(), parent);
  EXPECT_FLOAT_EQ(c->transform()->position().x, 50);
  EXPECT_NE(c->FindChild("Shine"), nullptr);
  GameObject* copy = GameObject::Instantiate(c);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Coin(Clone)(Clone)");
  EXPECT_EQ(GameObject::Instantiate(static_cast<const Template*>(nullptr)), nullptr);
}

TEST(Hierarchy, ComponentLookupsOnSelfParentsAndChildren) {
  struct Marker : Component {};
  Harness h;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  auto* m1 = root->AddComponent<Marker>();
  auto* m2 = leaf->AddComponent<Marker>();
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), m1);
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), m2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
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
  auto near = [](Vector3 p, float x, float y) { return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f; };
  EXPECT_TRUE(near(c->transform()->position(), 10, 0));
  a->transform()->set_localPosition({100, 0, 0});
  EXPECT_TRUE(near(c->transform()->position(), 110, 0));
  b->transform()->set_localRotationZ(90);
  EXPECT_TRUE(near(c->transform()->position(), 100, 10));
  a->transform()->set_localScale({2, 2, 1});
  EXPECT_TRUE(near(c->transform()->position(), 100, 20));
  GameObject* d = GameObject::Create("d");
  d->transform()->set_localPosition({-50, 0, 0});
  b->transform()->SetParent(d->transform(), false);
  EXPECT_TRUE(near(c->transform()->position(), -50, 10)) << "a new parent";
  d->transform()->set_localPosition({0, 0, 0});
  EXPECT_TRUE(near(c->transform()->position(), 0, 10));

  // Under a rectangle, which moves by its fields.
  GameObject* ui = GameObject::Create("ui", nullptr, true);
  b->transform()->SetParent(ui->transform(), false);
  EXPECT_TRUE(near(c->transform()->position(), 0, 10));
  ui->rectTransform()->anchoredPosition = {30, 0};
  EXPECT_TRUE(near(c->transform()->position(), 30, 10));
  b->transform()->SetParent(nullptr, true);
  ui->rectTransform()->anchoredPosition = {0, 0};
  EXPECT_TRUE(near(c->transform()->position(), 30, 10)) << "back at the root, the place stays";
}
