/*
 * Feeds simulated pointer and wheel events to the input system and checks who receives them. The
 * pointer tests stretch a canvas, place buttons that count their clicks, and tap a point or a
 * named object through the Harness. Input set by hand takes effect in a frame, so a test steps
 * before it looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/Harness.h"

using namespace ze;

namespace {
struct MouseProbe : Component {
  int downs = 0, asButton = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUpAsButton() override { ++asButton; }
};

// The listener keeps the raw pointer, so the counter must live for as long as the button can be
// clicked.
GameObject* MakeButton(const char* name, Transform* parent, Vector2 pos, int* clicks) {
  GameObject* b = GameObject::Create(name, parent, true);
  b->rectTransform()->set_anchoredPosition(pos);
  b->rectTransform()->set_sizeDelta({200, 100});
  b->AddComponent<Image>();
  b->AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}
}  // namespace

TEST(InputTest, UiIsHitBeforeWorldAndTopmostWins) {
  Harness h;
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->rectTransform()->StretchOverParent();
  canvas->AddComponent<Canvas>();
  int under = 0, over = 0;
  // The buttons are 200 wide and their centres 50 apart: Under covers x from -100 to 100 and Over
  // from -50 to 150, so a tap at 60 lies on both.
  MakeButton("Under", canvas->transform(), {0, 0}, &under);
  GameObject* top = MakeButton("Over", canvas->transform(), {50, 0}, &over);
  GameObject* world = GameObject::Create("Stove");
  world->transform()->set_localPosition({600, 300, 0});
  world->AddComponent<SpriteRenderer>();
  world->AddComponent<BoxCollider2D>();
  auto* probe = world->AddComponent<MouseProbe>();

  EXPECT_TRUE(h.TapAt({60, 0}));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  EXPECT_TRUE(h.Tap("Stove"));
  EXPECT_EQ(probe->downs, 1);
  EXPECT_EQ(probe->asButton, 1);

  top->GetComponent<Button>()->interactable = false;
  h.TapAt({60, 0});
  EXPECT_EQ(over, 1) << "a button that is not interactable still blocks but does not click";
  EXPECT_EQ(under, 0);
  top->GetComponent<Image>()->raycastTarget = false;
  h.TapAt({60, 0});
  EXPECT_EQ(under, 1);
}

TEST(InputTest, ReleaseElsewhereIsNoClick) {
  Harness h;
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->rectTransform()->StretchOverParent();
  canvas->AddComponent<Canvas>();
  int clicks = 0;
  MakeButton("B", canvas->transform(), {0, 0}, &clicks);
  Input::SetPointer({0, 0}, true);
  // The press needs a frame of its own to land on B before the pointer is let go elsewhere.
  h.Step();
  Input::SetPointer({700, 400}, false);
  h.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(h.Tap("Canvas/B"));
  EXPECT_EQ(clicks, 1);
}

TEST(InputTest, WheelNotchesCountForTheNextFrameOnly) {
  Harness h;
  Input::Scroll({0, 1});
  // Notches within one frame add up per axis: 0 + 0.5 and 1 - 3 give (0.5, -2).
  Input::Scroll({0.5f, -3});
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0})) << "nothing before the frame";
  h.Step();
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0.5f, -2}));
  h.Step();
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
}
