#pragma once
// Frame-animation stand-in: named states, each a list of sprites played at a frame
// rate on the object's Image or SpriteRenderer; triggers move to a named state.
// Without frames a state only changes the current state name, which code can read.
#include <array>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/res/Assets.h"

namespace ze {

struct AnimatorState {
  std::string name;
  std::vector<Sprite> frames;
  float fps = 12;
  bool loop = true;
  std::string next;  // state to enter when a non-looping state ends ("" stays)
};

struct AnimatorTrigger {
  std::string name;
  std::string state;  // the state the trigger enters
};

class Animator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTrigger> triggers;
  std::string defaultState;
  float speed = 1;

  // Takes an animation set at run time: the states and triggers of the text asset at
  // `path` (JSON: {"states": [...], "triggers": {...}, "defaultState": ""}) replace the
  // current ones and its first state plays. False (nothing changed) when it is missing
  // or does not parse.
  bool UseSet(const std::string& path);
  // Reads the set at `path` ahead (as a level starts) for a later UseSet, changing nothing
  // now. False when it is missing or does not parse.
  bool PrepareSet(const std::string& path);
  // Drops the current set: no states, no triggers; the picture stays as it is.
  void DropSet();
  const std::string& set() const { return set_; }

  void Play(const std::string& state);
  void SetTrigger(const std::string& trigger);
  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name) const;
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }
  // True once a non-looping state has shown its last frame.
  bool finished() const { return finished_; }

  void Start() override;
  void Update() override;

 private:
  const AnimatorState* Find(const std::string& n) const;
  void Apply();
  std::string current_, set_;
  float time_ = 0;
  bool finished_ = false;
  std::vector<std::pair<std::string, bool>> bools_;
  // The last sets dropped or replaced, taken back without reading their files again (a
  // mat that rolls takes and drops its set at every roll; a cook switches among a few).
  struct KeptSet {
    std::string path, defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTrigger> triggers;
  };
  std::array<KeptSet, 4> kept_;
  size_t keptNext_ = 0;
  void KeepCurrentSet();
  void SwapWith(KeptSet& k);
  KeptSet* Kept(const std::string& path);
  KeptSet& OldestSlot();
  static bool ReadSet(const std::string& path, KeptSet& out);
};

}  // namespace ze
