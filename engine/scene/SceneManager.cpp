/*
 * Switches scenes by name or build index through the World. LoadScene and LoadSceneAsync requests
 * made during a frame are only recorded; the World's activation hook, installed on first use,
 * later calls OnActivationStep to carry them out. Each load follows the same path: take the parsed
 * file, build its objects in an inactive scene, then activate it, and a failed build is discarded
 * with the old scene still active. Pending requests and parsed files live in one shared state.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"

namespace ze {

namespace {
struct State {
  // The position is the build index: "Map" is 2, "Restaurant1" 3, "Upgrade1" 4.
  std::vector<std::string> table = {"Loading",     "MainMenu",    "Map",         "Restaurant1", "Upgrade1",
                                    "Restaurant2", "Upgrade2",    "Restaurant3", "Upgrade3",    "Restaurant4",
                                    "Upgrade4",    "Restaurant5", "Upgrade5",    "Restaurant6", "Upgrade6",
                                    "Restaurant7", "Upgrade7"};
  std::string pendingName;  // a LoadScene waiting for the activation step
  std::vector<std::shared_ptr<AsyncOperation>> ops;
  // Scene files stay parsed: copies of scene objects rebuild from their nodes.
  std::map<std::string, std::unique_ptr<Template>> files;
  bool hooked = false;
};
State& S() {
  static State s;
  return s;
}

void Hook() {
  if (S().hooked) return;
  S().hooked = true;
  World::Get().sceneActivationHook = [] { SceneManager::OnActivationStep(); };
}

// Failures are not remembered, so a later request tries the file again; a returned pointer lasts
// until Reset.
const Template* SceneFile(const std::string& name) {
  auto& files = S().files;
  if (auto it = files.find(name); it != files.end()) return it->second.get();
  std::string file = Resources::SceneFile(name);
  if (file.empty()) {
    Log::Error("scene \"" + name + "\" has no file under scenes/");
    return nullptr;
  }
  auto t = Template::LoadFile(file, "scenes/" + name);
  if (!t) return nullptr;
  return (files[name] = std::move(t)).get();
}

std::string NameFor(int index) {
  const auto& t = S().table;
  if (index < 0 || index >= int(t.size())) {
    Log::Error("no scene with build index " + std::to_string(index));
    return {};
  }
  return t[size_t(index)];
}
}  // namespace

const std::vector<std::string>& SceneManager::BuildTable() { return S().table; }
void SceneManager::SetBuildTable(std::vector<std::string> names) { S().table = std::move(names); }

int SceneManager::IndexOf(std::string_view name) {
  const auto& t = S().table;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}

Scene& SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }

bool SceneManager::LoadImmediately(std::string_view nameView) {
  Hook();
  std::string name(nameView);
  const Template* file = SceneFile(name);
  if (!file) return false;
  World& w = World::Get();
  Scene* loading = w.CreateLoadingScene(name, IndexOf(name));
  if (!ContentLoader::BuildScene(*file, *loading)) {
    w.DiscardLoadingScene(loading);
    return false;
  }
  w.ActivateLoadedScene(loading);
  return true;
}

void SceneManager::LoadScene(int buildIndex) {
  std::string name = NameFor(buildIndex);
  if (!name.empty()) LoadScene(name);
}

void SceneManager::LoadScene(std::string_view name) {
  Hook();
  if (!World::Get().InFrame()) {
    LoadImmediately(name);
    return;
  }
  S().pendingName = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  std::string name = NameFor(buildIndex);
  // An unknown index still returns an operation, under the name "?", so callers need no null
  // check.
  auto op = LoadSceneAsync(name.empty() ? std::string_view("?") : std::string_view(name));
  if (name.empty()) op->buildIndex_ = buildIndex;
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  Hook();
  auto op = std::make_shared<AsyncOperation>();
  op->name_ = std::string(name);
  op->buildIndex_ = IndexOf(name);
  S().ops.push_back(op);
  return op;
}

void SceneManager::OnActivationStep() {
  State& s = S();
  World& w = World::Get();
  if (!s.pendingName.empty()) {
    // Taken out before loading, because waking objects may call LoadScene again and that request
    // must survive for the next step.
    std::string name = std::move(s.pendingName);
    s.pendingName.clear();
    LoadImmediately(name);
  }
  // One step per frame: build, then hold at 0.9, then activate.
  for (size_t i = 0; i < s.ops.size(); ++i) {
    // The copy keeps the operation alive while game code run below may add to the list.
    auto op = s.ops[i];
    if (!op->loading_ && !op->failed_) {
      const Template* file = SceneFile(op->name_);
      Scene* loading = file ? w.CreateLoadingScene(op->name_, op->buildIndex_) : nullptr;
      if (!loading || !ContentLoader::BuildScene(*file, *loading)) {
        if (loading) w.DiscardLoadingScene(loading);
        op->failed_ = true;
        op->done_ = true;
        continue;
      }
      op->loading_ = loading;
      op->progress_ = 0.9f;
      // Activation waits for the next visit: a load asked for in frame 10's updates is built in
      // that frame's step and activated in frame 11's, so progress can be seen at 0.9.
      continue;
    }
    if (op->loading_ && op->allowSceneActivation) {
      // Older loads still waiting are replaced by this one.
      w.ActivateLoadedScene(op->loading_);
      op->loading_ = nullptr;
      op->progress_ = 1;
      op->done_ = true;
    }
  }
  // Removed after the loop, which goes by index; callers holding an operation can still read its
  // result.
  std::erase_if(s.ops, [](auto& op) { return op->done_; });
}

// Scenes half way through an asynchronous load belong to the World and are not freed here.
void SceneManager::Reset() {
  S().pendingName.clear();
  S().ops.clear();
  S().files.clear();
}

}  // namespace ze
