#pragma once
// Scenes by build index and name. Files are assets/scenes/<name>.json.
//
// LoadScene switches at the scene-activation step of the current frame (at once when
// called outside a frame). LoadSceneAsync builds the new scene's objects inactive
// during the next frame; its progress then reads 0.9 and holds there while
// allowSceneActivation is false; once allowed, the switch happens at the following
// scene-activation step, after that frame's updates: the old scene's objects,
// routines, delayed calls and tweens die, persistent objects stay, the new scene's
// objects wake, progress reads 1 and isDone turns true. A scene that cannot be built
// ends its operation done and failed at the step where it would have been built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ze {

struct Scene;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // The scene could not be built (no file, a broken file, an unknown build index); the
  // operation is then done with the old scene still active.
  bool failed() const { return failed_; }

 private:
  friend class SceneManager;
  std::string name_;
  int buildIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  Scene* loading_ = nullptr;
};

class SceneManager {
 public:
  // The build table: index -> scene name. Index 0 is the start-up scene, 1 "MainMenu".
  static const std::vector<std::string>& BuildTable();
  static void SetBuildTable(std::vector<std::string> names);
  static int IndexOf(std::string_view name);  // -1 when unknown

  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static Scene& GetActiveScene();
  // Loads a scene right now, whatever the frame is doing; for start-up and tests.
  static bool LoadImmediately(std::string_view name);

  // Called by the World at the scene-activation step.
  static void OnActivationStep();
  // Drops pending loads (World reset).
  static void Reset();
};

}  // namespace ze
