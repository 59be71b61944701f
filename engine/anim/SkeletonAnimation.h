#pragma once
// Skeletal-animation stand-in: named animations with lengths, played on track 0 with a
// loop flag; a time scale, a skin and a sorting order. It shows the sprite
// "<skeletonPath>/<animation>" (or "<skeletonPath>/<skin>/<animation>" with a skin)
// on its object's SpriteRenderer or Image, so the screen shows what plays.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class SpriteRenderer;

struct SkeletonClip {
  std::string name;
  float duration = 1;
};

struct TrackEntry {
  std::string animation;
  bool loop = false;
  float trackTime = 0;
  float duration = 0;
  bool IsComplete() const { return !loop && trackTime >= duration; }
};

class SkeletonAnimation : public Component {
 public:
  std::string skeletonPath;          // resource folder of the pictures
  std::vector<SkeletonClip> animations;
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  std::string skin;
  int sortingOrder = 0;

  // Plays `name` on track 0 (only track 0 exists); unknown names play for one second.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues `name` after the current one ends.
  TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
  TrackEntry* GetCurrent(int track) { return track == 0 && !current_.animation.empty() ? &current_ : nullptr; }
  void SetSkin(const std::string& s);
  float AnimationDuration(std::string_view name) const;
  // Runs when a non-looping animation ends (and at each loop end for looping ones).
  std::function<void(const std::string&)> onComplete;

  void Start() override;
  void Update() override;

  // How the stand-in moves its picture while an animation plays, drawn only (hit tests and
  // positions are untouched): a step bob while walking, a slow sway while idle or waiting,
  // a shake when angry and a hop when happy.
  struct Pose {
    float angleDegrees = 0;  // about the picture's bottom centre
    float lift = 0;          // canvas pixels up
  };
  Pose CurrentPose() const;

 private:
  void Show();
  // The picture the animation is shown in (a sprite or an image on the same object),
  // found at the first show.
  Ref<SpriteRenderer> spriteOut_;
  Ref<Image> imageOut_;
  TrackEntry current_;
  std::string queued_;
  bool queuedLoop_ = false;
  bool completedFired_ = false;
};

}  // namespace ze
