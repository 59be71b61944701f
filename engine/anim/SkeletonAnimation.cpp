/*
 * Keeps one current animation and at most one queued one, and shows the current one as a picture
 * whose path is built from folder, skin and name. SetAnimation restarts the clock and shows the
 * picture; Update advances the clock, starts the queued animation when a non-looping one ends and
 * reports through onComplete. CurrentPose only reads the same clock.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace ze {

float SkeletonAnimation::AnimationDuration(std::string_view name) const {
  for (auto& a : animations)
    if (a.name == name) return a.duration;
  return 1;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (track != 0) return nullptr;
  current_.animation.assign(name);  // in place: the text keeps its room
  current_.loop = loop;
  current_.trackTime = 0;
  current_.duration = AnimationDuration(name);
  // A direct change of animation also cancels whatever was waiting.
  queued_.clear();
  completedFired_ = false;
  Show();
  return &current_;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float) {
  if (track != 0) return nullptr;
  if (current_.animation.empty()) return SetAnimation(track, name, loop);
  // There is one place in the queue, so a later call replaces an earlier one.
  queued_ = name;
  queuedLoop_ = loop;
  return &current_;
}

void SkeletonAnimation::SetSkin(const std::string& s) {
  skin = s;
  Show();
}

void SkeletonAnimation::Start() {
  if (current_.animation.empty() && !startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::Update() {
  if (current_.animation.empty()) return;
  const float before = current_.trackTime;
  current_.trackTime += Time::deltaTime * timeScale;
  // Keeps the divisions below away from a zero length.
  const float d = std::max(current_.duration, 1e-3f);
  if (current_.loop) {
    // With a length of 0.8, going from 0.79 to 0.81 changes the loop number from 0 to 1 and
    // reports once. A frame that spans several loops also reports once.
    if (int(current_.trackTime / d) != int(before / d) && onComplete) onComplete(current_.animation);
    return;
  }
  if (current_.trackTime >= d && !completedFired_) {
    completedFired_ = true;
    // SetAnimation overwrites the current name, so the finished one is copied for the callback.
    std::string done = current_.animation;
    if (!queued_.empty()) {
      // Moved out first because SetAnimation takes a view of the name and clears queued_.
      std::string next = std::move(queued_);
      SetAnimation(0, next, queuedLoop_);
    }
    // Called last, so an animation the callback starts is not replaced by the queued one.
    if (onComplete) onComplete(done);
  }
}

SkeletonAnimation::Pose SkeletonAnimation::CurrentPose() const {
  constexpr float kTau = 6.2831853f;
  const float t = current_.trackTime;
  const std::string& a = current_.animation;
  // At t = 0.2 the sine is 1: 2 degrees of tilt and 6 pixels of lift. The absolute value gives two
  // steps per 0.8 s sway.
  if (a == "walk") return {2.0f * std::sin(kTau * t / 0.8f), 6.0f * std::fabs(std::sin(kTau * t / 0.8f))};
  if (a == "angry") return {2.5f * std::sin(kTau * t / 0.25f), 0};
  if (a == "happy") return {0, 10.0f * std::fabs(std::sin(kTau * t / 1.0f))};
  if (a == "idle" || a == "wait" || a == "sad") return {1.5f * std::sin(kTau * t / 2.4f), 0};
  return {};
}

void SkeletonAnimation::Show() {
  if (skeletonPath.empty()) return;
  // The path is put together in the picture's own text, so a change of animation costs
  // no allocation once the longest name has been shown.
  auto compose = [this](std::string& out) {
    out.assign(skeletonPath).append("/");
    if (!skin.empty() && skin != std::string_view("default")) out.append(skin).append("/");
    out.append(current_.animation);
  };
  if (!spriteOut_ && !imageOut_) {
    spriteOut_ = GetComponent<SpriteRenderer>();
    if (!spriteOut_) imageOut_ = GetComponent<Image>();
  }
  if (SpriteRenderer* sr = spriteOut_.get()) {
    compose(sr->sprite.path);
    sr->sortingOrder = sortingOrder;
  } else if (Image* img = imageOut_.get()) {
    compose(img->sprite.path);
  }
}

}  // namespace ze
