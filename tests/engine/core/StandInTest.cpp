/*
 * Exercises the sprite animator, the skeleton animation and the particle system by setting up
 * their public fields, running the harness clock for set times and looking at the visible state.
 * The animator is tried both with states filled in by hand and with sets read from files in a
 * temporary asset root. A last test runs a query with a bound parameter through the harness's
 * database helper.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/object/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/Harness.h"

using namespace ze;

TEST(StandIns, AnimatorTriggersAndFramesShowOnTheSprite) {
  Harness h;
  GameObject* g = GameObject::Create("Chef");
  auto* sr = g->AddComponent<SpriteRenderer>();
  auto* a = g->AddComponent<Animator>();
  // A state is its name, frames, frames per second, whether it loops, and the state that follows.
  // "Wave" has two frames at 10 a second and then goes to "Idle".
  a->states = {{"Idle", {{"Chef/idle"}}, 12, true, ""}, {"Wave", {{"Chef/w1"}, {"Chef/w2"}}, 10, false, "Idle"}};
  a->triggers = {{"hello", "Wave"}};
  h.Step();
  EXPECT_EQ(a->currentState(), "Idle");
  a->SetTrigger("hello");
  // No step has run since the trigger: the first frame of the new state shows at once.
  EXPECT_EQ(sr->sprite.path, "Chef/w1");
  // 0.15 s at 10 frames a second is 1.5 frames, so the second frame is up; 0.2 s more passes the
  // end of "Wave" at 0.2 s.
  h.RunSeconds(0.15f);
  EXPECT_EQ(sr->sprite.path, "Chef/w2");
  h.RunSeconds(0.2f);
  EXPECT_EQ(a->currentState(), "Idle") << "a finished one-shot state moves on";
}

TEST(StandIns, AnimatorTakesAndDropsAnimationSetsAtRunTime) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("zestrel-anim-test-" + std::to_string(::getpid()));
  fs::create_directories(root / "Anim");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // animator reads it.
  std::ofstream(root / "Anim" / "fryer.anim")
      << R"({"defaultState":"Fry","triggers":{"done":"Out"},)"
         R"("states":[{"name":"Fry","fps":10,"frames":["d/1","d/2"]},{"name":"Out","frames":["d/out"]}]})";
  std::ofstream(root / "Anim" / "broken.anim") << "{ not json";
  std::ofstream(root / "Anim" / "grill.anim") << R"({"states":[{"name":"Grill","frames":["g/1"]}]})";
  Harness::Options o;
  // The extra root goes into the options before the harness is built from them.
  o.extraAssetRoots = {root.string()};
  Harness h(o);
  GameObject* g = GameObject::Create("Fryer");
  auto* sr = g->AddComponent<SpriteRenderer>();
  auto* a = g->AddComponent<Animator>();
  ASSERT_TRUE(a->UseSet("Anim/fryer.anim"));
  EXPECT_EQ(a->currentState(), "Fry");
  EXPECT_EQ(sr->sprite.path, "d/1");
  h.RunSeconds(0.15f);
  EXPECT_EQ(sr->sprite.path, "d/2");
  a->SetTrigger("done");
  EXPECT_EQ(sr->sprite.path, "d/out");
  // A missing or broken set changes nothing.
  EXPECT_FALSE(a->UseSet("Anim/none.anim"));
  EXPECT_FALSE(a->UseSet("Anim/broken.anim"));
  // Both failed calls must leave the set in use, along with its name.
  EXPECT_EQ(a->set(), "Anim/fryer.anim");
  a->DropSet();
  EXPECT_TRUE(a->states.empty());
  // With no set and no states left, a trigger has nothing to act on and must pass without effect.
  a->SetTrigger("done");
  h.Step();
  EXPECT_EQ(sr->sprite.path, "d/out") << "the picture stays as it was";
  // Taken again after a drop, and between two sets, a set comes back whole from its first
  // state (without its file being read again).
  fs::remove(root / "Anim" / "fryer.anim");
  // The file is gone by now, so this can succeed only from what was kept of the first read.
  ASSERT_TRUE(a->UseSet("Anim/fryer.anim"));
  EXPECT_EQ(a->currentState(), "Fry");
  EXPECT_EQ(sr->sprite.path, "d/1");
  ASSERT_TRUE(a->UseSet("Anim/grill.anim"));
  EXPECT_EQ(sr->sprite.path, "g/1");
  ASSERT_TRUE(a->UseSet("Anim/fryer.anim"));
  // Two states, not one or three: the set replaces the states of the grill set instead of joining
  // them.
  EXPECT_EQ(a->states.size(), 2u);
  a->SetTrigger("done");
  EXPECT_EQ(sr->sprite.path, "d/out");
  ASSERT_TRUE(a->UseSet("Anim/fryer.anim"));
  EXPECT_EQ(sr->sprite.path, "d/1") << "the set in use starts over";
  fs::remove_all(root);
}

TEST(StandIns, SkeletonAnimationCompletesAndQueues) {
  Harness h;
  GameObject* g = GameObject::Create("Customer");
  auto* s = g->AddComponent<SkeletonAnimation>();
  s->animations = {{"eat", 0.5f}, {"idle", 1.0f}};
  std::vector<std::string> done;
  s->onComplete = [&](const std::string& n) { done.push_back(n); };
  s->SetAnimation(0, "eat", false);
  s->AddAnimation(0, "idle", true, 0);
  // At double speed 0.3 s plays 0.6 s, past the 0.5 s of "eat" and 0.1 s into the queued "idle".
  s->timeScale = 2;
  h.RunSeconds(0.3f);
  EXPECT_EQ(done, (std::vector<std::string>{"eat"}));
  EXPECT_EQ(s->GetCurrent(0)->animation, "idle");
  EXPECT_TRUE(s->GetCurrent(0)->loop);
}

TEST(StandIns, ParticlesLiveTheirLifetimeAfterStop) {
  Harness h;
  auto* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  p->burst = 10;
  p->startLifetime = 0.5f;
  // With no steady emission the burst of 10 is the whole count.
  p->emissionRate = 0;
  p->Play();
  EXPECT_EQ(p->particleCount(), 10);
  p->Stop();
  // After 0.3 s the particles are younger than their 0.5 s lifetime; after 0.6 s in total they are
  // past it.
  h.RunSeconds(0.3f);
  EXPECT_EQ(p->particleCount(), 10);
  EXPECT_FALSE(p->isPlaying());
  h.RunSeconds(0.3f);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST(HarnessDb, ReadsPackagedRowsWithBoundParameters) {
  // The parameter is bound as text, hence the CAST. COUNT(*) yields one row whatever matches, so
  // the value checked below is what shows that the binding worked.
  auto rows = Harness::DbRows("SELECT COUNT(*) FROM GamePlay1 WHERE LEVELS = CAST(? AS INTEGER)", {"1"});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "1");
}
