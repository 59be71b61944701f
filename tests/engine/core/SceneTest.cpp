/*
 * Loads two small scenes from files written to a scratch folder and checks what changes over and
 * what survives. The fixture writes the files and registers the Counter type before its Harness
 * starts in the scene First. A load takes effect at once when called between frames, but waits for
 * the activation step when called from an Update. Asynchronous loads can also be held back by the
 * caller.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "support/Harness.h"

using namespace ze;

namespace {
struct Counter : Component {
  // Static because the instances go away with their scene, while the count has to be read across a
  // load.
  static inline int awakes = 0;
  int calls = 0;
  void Awake() override { ++awakes; }
};

// Two tiny scenes in a scratch assets folder.
class Scenes : public ::testing::Test {
 protected:
  static std::string Root() {
    // Runs once per process, at the first call. Later tests reuse the same files and the one
    // registration.
    static std::string root = [] {
      // One folder per process: test binaries run side by side would rewrite each other's files.
      auto dir = std::filesystem::temp_directory_path() / ("zestrel-scenes-test-" + std::to_string(::getpid()));
      std::filesystem::create_directories(dir / "scenes");
      std::ofstream(dir / "scenes" / "First.json")
          << R"({"name":"First","roots":[{"name":"One","components":[{"type":"TestCounter"}]}]})";
      std::ofstream(dir / "scenes" / "Second.json")
          << R"({"name":"Second","roots":[{"name":"Two","components":[{"type":"TestCounter"}]}]})";
      ComponentRegistry::Register<Counter>("TestCounter");
      return dir.string();
    }();
    return root;
  }
  static Harness::Options Opts() {
    Harness::Options o;
    o.extraAssetRoots = {Root()};
    o.scene = "First";
    return o;
  }
  // Opts calls Root first, so the scene files and the component type exist by the time the harness
  // loads First.
  Harness h{Opts()};
};
}  // namespace

TEST_F(Scenes, AsyncLoadHoldsAtNinetyUntilAllowed) {
  Ref<GameObject> one(GameObject::Find("One"));
  auto* c = one->GetComponent<Counter>();
  int calls = 0;
  c->Invoke("Late", 5, [&] { ++calls; });
  // Forgets the Awake of the first scene's own object, so that the next one counted can only come
  // from Second.
  Counter::awakes = 0;
  auto op = SceneManager::LoadSceneAsync("Second");
  op->allowSceneActivation = false;
  // However many frames pass, progress stops at 0.9 until activation is allowed.
  h.Step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Counter::awakes, 0) << "the new scene's objects do not run before activation";
  EXPECT_EQ(GameObject::Find("Two"), nullptr);
  EXPECT_EQ(h.ActiveSceneName(), "First");
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(h.ActiveSceneName(), "Second");
  EXPECT_FALSE(one) << "handles into the old scene read empty";
  EXPECT_NE(GameObject::Find("Two"), nullptr);
  EXPECT_EQ(Counter::awakes, 1);
  // Goes past the 5 seconds of the delayed call, which would have fired by now had it outlived its
  // scene.
  h.RunSeconds(6);
  EXPECT_EQ(calls, 0) << "the old scene's delayed calls died with it";
}

TEST_F(Scenes, PersistentObjectsSurviveLoads) {
  GameObject* keep = GameObject::Create("Keeper");
  GameObject::DontDestroyOnLoad(keep);
  Ref<GameObject> ref(keep);
  SceneManager::LoadScene("Second");  // outside a frame: at once
  EXPECT_EQ(h.ActiveSceneName(), "Second");
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("Keeper"), keep);
}

TEST_F(Scenes, ADelayedDestroyOfAnObjectGoneWithItsSceneIsDropped) {
  SceneManager::LoadScene("First");
  GameObject* doomed = GameObject::Find("One");
  ASSERT_TRUE(doomed);
  GameObject::Destroy(doomed, 1.0f);
  SceneManager::LoadScene("Second");  // frees the object before its delayed destroy is due
  h.RunSeconds(2);
  EXPECT_EQ(h.ActiveSceneName(), "Second");
  EXPECT_TRUE(GameObject::Find("Two")) << "the pending destroy touched nothing else";
}

TEST_F(Scenes, LoadInsideAFrameWaitsForTheActivationStep) {
  static bool sawOld = false;  // outlives the component, which goes with the old scene
  struct Loader : Component {
    void Update() override {
      if (!fired) {
        fired = true;
        SceneManager::LoadScene(2);  // index of "Second" in the test table
        // Looked up right after the load call in the same Update: One is still there, so the old
        // scene has not been torn down under the running component.
        sawOld = GameObject::Find("One") != nullptr;
      }
    }
    bool fired = false;
  };
  // Other only fills a slot, so that Second sits at index 2 and is loaded by number.
  SceneManager::SetBuildTable({"First", "Other", "Second"});
  GameObject::Create("L")->AddComponent<Loader>();
  h.Step();
  EXPECT_TRUE(sawOld);
  EXPECT_EQ(h.ActiveSceneName(), "Second");
  EXPECT_EQ(SceneManager::IndexOf("Second"), 2);
  // The build table is shared by the whole process, and the test below expects these 17 entries.
  SceneManager::SetBuildTable({"Loading", "MainMenu", "Map", "Restaurant1", "Upgrade1", "Restaurant2", "Upgrade2",
                               "Restaurant3", "Upgrade3", "Restaurant4", "Upgrade4", "Restaurant5", "Upgrade5",
                               "Restaurant6", "Upgrade6", "Restaurant7", "Upgrade7"});
}

TEST(BuildTable, HasSeventeenScenesWithTheMenuAtOne) {
  // A failed ASSERT ends the test here, so the next line does not index into a table that is too
  // short.
  ASSERT_EQ(SceneManager::BuildTable().size(), 17u);
  EXPECT_EQ(SceneManager::BuildTable()[1], "MainMenu");
}
