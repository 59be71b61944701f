// A served dish's flight against the same flight made of five separate tweens (the holder's
// move, the icon's hop, drop, grow and shrink): every frame the holder and the icon must be
// where the tweens would put them, bit for bit, also when frame times are uneven.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "game/play/DishFlight.h"
#include "game/play/PlayUnits.h"
#include "support/Harness.h"

using namespace ze;

namespace {

struct Pose {
  Vector3 holder, icon, iconLocal, scale;
  bool operator==(const Pose&) const = default;
};

Pose PoseOf(Transform* icon) {
  return {icon->parent()->position(), icon->position(), icon->localPosition(), icon->localScale()};
}

// The flight as five tweens, set up as DishFlight::Start sets up its holder.
Transform* TweenedTwin(Transform* parent, Vector3 at, Vector3 scale, Transform* target, float seconds) {
  GameObject* holder = GameObject::Create("Twin", parent);
  GameObject* icon = GameObject::Create("TwinIcon", parent);
  icon->transform()->set_position(at);
  icon->transform()->set_localScale(scale);
  holder->transform()->set_localPosition(icon->transform()->localPosition());
  icon->transform()->SetParent(holder->transform(), false);
  icon->transform()->set_localPosition({0, 0, 0});
  Transform* t = icon->transform();
  Vector3 to = target ? target->position() : t->position();
  to.x -= 0.15f * PlayUnits::kUnit;
  const float half = seconds / 2;
  Tweens::Move(holder->transform(), to, seconds).SetEase(Ease::OutQuad);
  Tweens::MoveY(t, 0.2f * PlayUnits::kUnit, half).SetRelative().SetEase(Ease::OutQuad);
  Tweens::LocalMoveY(t, 0, half).SetDelay(half).SetEase(Ease::Linear);
  Tweens::Scale(t, Vector3{scale.x * 1.2f, scale.y * 1.2f, scale.z}, half).SetEase(Ease::OutQuad);
  Tweens::Scale(t, scale, half).SetDelay(half).SetEase(Ease::InQuad);
  return t;
}

}  // namespace

TEST(DishFlight, PlaysEveryFrameAsItsFiveTweensWould) {
  struct Case {
    const char* name;
    bool target;
    float seconds;
    float scale;  // time scale pattern: 0 = fixed step, else uneven steps around it
  };
  const Case cases[] = {
      {"to a target, fixed step", true, 0.65f, 0},
      {"to a target, uneven steps", true, 0.65f, 1},
      {"no target, a longer flight, uneven steps", false, 1.1f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    Time::timeScale = 1;
    GameObject* root = GameObject::Create("Root");
    root->transform()->set_localScale({0.9f, 1.1f, 1});
    GameObject* bubble = GameObject::Create("Bubble", root->transform());
    bubble->transform()->set_position({413.7f, 288.25f, 0});
    const Vector3 at{-120.3f, -47.9f, 0}, scale{0.83f, 0.83f, 1};

    GameObject* icon = GameObject::Create("Icon", root->transform());
    icon->transform()->set_position(at);
    icon->transform()->set_localScale(scale);
    auto* flight = icon->AddComponent<DishFlight>();
    flight->flightSeconds = c.seconds;
    if (c.target) flight->_target = bubble->transform();
    Transform* twin = TweenedTwin(root->transform(), at, scale, c.target ? bubble->transform() : nullptr, c.seconds);

    Ref<GameObject> flying(icon);
    int frames = 0;
    for (; frames < 200 && flying; ++frames) {
      if (c.scale) Time::timeScale = 0.45f + 0.37f * float((frames * 5) % 7);
      h.Step();
      if (!flying) break;  // landed: the icon is gone
      ASSERT_EQ(PoseOf(icon->transform()), PoseOf(twin)) << "frame " << frames;
    }
    EXPECT_FALSE(flying) << "the flight lands";
    EXPECT_GT(frames, 3);
    Time::timeScale = 1;
  }
}

// Taking off moves nothing: in a frame that plays no time the icon, now in its holder,
// stands where it stood, turned and scaled as it was, under a scaled, turned parent.
TEST(DishFlight, TakesOffFromWhereTheIconStands) {
  Harness h;
  GameObject* root = GameObject::Create("Root");
  root->transform()->set_localScale({0.9f, 1.1f, 1});
  root->transform()->set_localRotationZ(12.f);
  GameObject* icon = GameObject::Create("Icon", root->transform(), true);
  icon->transform()->set_position({-120.3f, -47.9f, 2.f});
  icon->transform()->set_localScale({0.83f, 0.83f, 1});
  icon->transform()->set_localRotationZ(-7.f);
  const Vector3 at = icon->transform()->position(), lossy = icon->transform()->lossyScale();
  const float turn = icon->transform()->rotationZ();
  icon->AddComponent<DishFlight>();
  Time::timeScale = 0;
  h.Step();
  Time::timeScale = 1;
  Transform* t = icon->transform();
  ASSERT_NE(t->parent(), root->transform()) << "the icon flies in a holder";
  EXPECT_EQ(t->parent()->parent(), root->transform());
  const Vector3 now = t->position(), scale = t->lossyScale();
  EXPECT_NEAR(now.x, at.x, 1e-3f);
  EXPECT_NEAR(now.y, at.y, 1e-3f);
  EXPECT_NEAR(now.z, at.z, 1e-3f);
  EXPECT_NEAR(scale.x, lossy.x, 1e-5f);
  EXPECT_NEAR(scale.y, lossy.y, 1e-5f);
  EXPECT_NEAR(t->rotationZ(), turn, 1e-4f);
}
