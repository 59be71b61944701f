/*
 * Fills the ComponentRegistry with the engine components that content files can name, and with the
 * keys each one accepts. RegisterEngineComponents runs one chain per component: Register gives the
 * type name, Field ties a key to a member, Setter hands a parsed value to a lambda, and Method
 * makes a function callable from events. Event bindings look up their target's components in this
 * registry, so it has to be filled before content with such bindings is read.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/media/AudioSource.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/SceneLink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace ze {

using nlohmann::json;

// A new member of a component is not loadable until its chain here has an entry for it. Renaming a
// C++ member only touches the pointer, while changing the string changes the content format.
void RegisterEngineComponents() {
  using R = ComponentRegistry;
  R::Register<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder);
  R::Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  // The key is "imageType" although the member is type, because "type" in a component node already
  // holds the component's own name, here "Image".
  R::Register<Image>("Image")
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect);
  R::Register<Text>("Text")
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor)
      .Field("shadowOffset", &Text::shadowOffset);
  R::Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("targetGraphic", &Button::targetGraphic);
  // The value goes through SetValueWithoutNotify, not a member pointer, so the component's own
  // code applies it. The Scrollbar's value and the AudioSource's volume also go through their
  // setters.
  R::Register<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Setter<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
  R::Register<Scrollbar>("Scrollbar")
      .Field("size", &Scrollbar::size)
      .Field("interactable", &Scrollbar::interactable)
      .Field("handleRect", &Scrollbar::handleRect)
      .Setter<float>("value", [](Scrollbar& s, float v) { s.set_value(v); });
  R::Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("size", &SpriteRenderer::size);
  R::Register<BoxCollider2D>("BoxCollider2D")
      .Field("size", &BoxCollider2D::size)
      .Field("offset", &BoxCollider2D::offset);
  R::Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("mixerGroup", &AudioSource::mixerGroup)
      .Setter<float>("volume", [](AudioSource& a, float v) { a.set_volume(v); });
  // "states": [{ "name": "Idle", "frames": ["Chef/idle1", ...], "fps": 12, "loop": true, "next": "" }]
  R::Register<Animator>("Animator")
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Setter<json>("states", [](Animator& a, json j) {
        // The list replaces the states the animator held, so reading it twice does not double
        // them. States keep their file order, and a missing key takes the default given below: {
        // "name": "Idle", "frames": ["Chef/idle1"] } becomes one looping state with one frame, 12
        // fps and an empty next.
        a.states.clear();
        for (auto& s : j) {
          AnimatorState st;
          st.name = s.value("name", "");
          // value() returns the frame list by copy, and the range-for keeps that copy alive until
          // the loop ends. Without "frames" it is an empty array and the state gets no frames.
          for (auto& f : s.value("frames", json::array())) st.frames.push_back({f.get<std::string>()});
          st.fps = s.value("fps", 12.f);
          st.loop = s.value("loop", true);
          st.next = s.value("next", "");
          a.states.push_back(std::move(st));
        }
      })
      .Setter<json>("triggers", [](Animator& a, json j) {
        a.triggers.clear();
        // nlohmann::json keeps object keys sorted, so triggers are stored in key order, not file
        // order: { "walk": "Walk", "idle": "Idle" } puts idle first.
        for (auto it = j.begin(); it != j.end(); ++it) a.triggers.push_back({it.key(), it->get<std::string>()});
      });
  // "animations": { "idle": 1.0, "walk": 0.8 }
  R::Register<SkeletonAnimation>("SkeletonAnimation")
      .Field("skeletonPath", &SkeletonAnimation::skeletonPath)
      .Field("startingAnimation", &SkeletonAnimation::startingAnimation)
      .Field("startingLoop", &SkeletonAnimation::startingLoop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("skin", &SkeletonAnimation::skin)
      .Field("sortingOrder", &SkeletonAnimation::sortingOrder)
      .Setter<json>("animations", [](SkeletonAnimation& s, json j) {
        s.animations.clear();
        // Whole numbers convert too, so { "idle": 1 } stores idle with 1.0. The order is again by
        // key.
        for (auto it = j.begin(); it != j.end(); ++it) s.animations.push_back({it.key(), it->get<float>()});
      });
  // Open is the one method registered in this function, so an event call such as { "target":
  // "Canvas/Menu", "method": "Open" } can bind to a SceneLink on that object.
  R::Register<SceneLink>("SceneLink")
      .Field("autoScene", &SceneLink::autoScene)
      .Field("delay", &SceneLink::delay)
      .Method("Open", &SceneLink::Open);
  R::Register<ParticleSystem>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("loop", &ParticleSystem::loop)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burst", &ParticleSystem::burst)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("color", &ParticleSystem::color)
      .Field("size", &ParticleSystem::size);
}

}  // namespace ze
