/*
 * Fills the goal card from the level's GameSetting values when enabled; Start then drives it by
 * timers and tweens. The 1 s slide ends first, ScheduleFlights runs 0.5 s later, and the way out
 * starts at 5 s. Start makes hidden holders for the flying copies; TakeFlyer hands each out once,
 * Fly animates it or makes a new one, and ScalePopRoutine destroys it.
 */
#include "game/play/GoalPopup.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/play/GameManage.h"
#include "game/play/LevelRules.h"
#include "game/play/PlayNeighbours.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

using S = GameSetting;

void GoalPopup::OnEnable() {
  // The endless run has no goal to show.
  if (S::HasTutorial() || GameManage::IsEndlessRun()) gameObject()->SetActive(false);
  finishPosition = {-40, -69, 0};
  const int g = S::isFinish;
  // For a goal outside 1 to 15 the texts, icons and plus sign stay as they were.
  if (g < 1 || g > 15) return;
  const bool timed = LevelRules::IsTimedGoal(g);
  if (finish) finish->text = "x" + std::to_string(timed ? S::TIME_LEVEL : S::CUS_NUM);
  if (timed && imgFinish) imgFinish->sprite.Set("Icon/timer");
  if (imgCoin) {
    if (LevelRules::CountsHearts(g)) imgCoin->sprite.Set("Icon/heart");
    if (LevelRules::CountsOrders(g)) imgCoin->sprite.Set("Icon/dish-spoon");
  }
  const char* req = LevelRules::RequirementIcon(g);
  if (imgRequired) {
    imgRequired->gameObject()->SetActive(req != nullptr);
    if (req) imgRequired->sprite = {req};
  }
  // The icon's parent is moved, not the icon, so whatever else hangs under that parent moves
  // along.
  if (!req) {
    if (imgPlus) imgPlus->SetActive(false);
    if (imgFinish && imgFinish->transform()->parent()) imgFinish->transform()->parent()->set_localPosition(finishPosition);
  }
}

void GoalPopup::Start() {
  if (levelText) levelText->text = std::to_string(S::Num_Levels);
  if (goldText) goldText->text = "x" + std::to_string(S::STAR1);
  // The flying copies of the icons are made now, hidden, not as they take off.
  for (int k = 0; k < 3; ++k)
    if (Image* icon = Icon(k)) {
      GameObject* f = MakeFlyer(icon->transform()->parent());
      f->SetActive(false);
      flyer_[k] = Ref<GameObject>(f);
    }
  // The slide may end after the card is destroyed, so its callback holds a Ref and checks it.
  Ref<GoalPopup> self(this);
  Tweens::LocalMove(transform(), {0, 0, 0}, 1.f).SetEase(Ease::InBack).OnComplete([self] {
    if (GoalPopup* p = self.get()) p->Invoke("FlyIcons", 0.5f, [p] { p->ScheduleFlights(); });
  });
  Tweens::Rotate(transform(), {0, 0, 0}, 1.f);
  // The jingle's source and clip are made now, as the level starts; it plays a little later.
  AudioSource* jingle = gameObject()->AddComponent<AudioSource>();
  jingle->clip = {S::isFinish <= 4 ? "Music/goal_screen_1" : "Music/goal_screen_2"};
  AudioSource::Preload(jingle->clip);
  Invoke("GoalSound", 0.6f, [a = Ref<AudioSource>(jingle)] {
    if (!a) return;
    a->loop = false;
    a->set_volume(SettingSoundMusic::volumSound);
    a->Play();
  });
  // The card tilts for 0.3 s, slides off for 0.5 s and is hidden at about 5.8 s. SetStep stands
  // outside the null check, so the last callback reaches it even if the card is gone.
  Invoke("Exit", 5.f, [this] {
    Ref<GoalPopup> me(this);
    Tweens::Rotate(transform(), {0, 0, 8}, 0.3f).OnComplete([me] {
      GoalPopup* p = me.get();
      if (!p) return;
      Tweens::LocalMove(p->transform(), {1024, 768, 0}, 0.5f).SetEase(Ease::InBack).OnComplete([me] {
        if (GoalPopup* q = me.get()) q->gameObject()->SetActive(false);
        PlayNeighbours::SetStep("", -1);  // the running tutorial shows its current step again
      });
    });
  });
}

Image* GoalPopup::Icon(int k) const { return (k == 0 ? imgCoin : k == 1 ? imgFinish : imgRequired).get(); }
GameObject* GoalPopup::Destination(int k) const { return (k == 0 ? desCoin : k == 1 ? desFinish : desIcon).get(); }

// What flies is a holder beside the icon with a copy of its picture.
GameObject* GoalPopup::MakeFlyer(Transform* beside) {
  GameObject* holder = GameObject::Create("parente", beside, true);
  // Fly expects this Image on child 0. The reserved room lets it copy a picture path of up to 64
  // characters without growing the string.
  GameObject::Create("clone", holder->transform(), true)->AddComponent<Image>()->sprite.path.reserve(64);
  return holder;
}

// The holder made for icon k as the card opened, while it still hangs beside the icon.
GameObject* GoalPopup::TakeFlyer(int k, Image* icon) {
  GameObject* f = flyer_[k].get();
  // The slot is emptied first, so a holder that will be destroyed after its flight is not handed
  // out twice. On null, Fly makes a new one.
  flyer_[k] = Ref<GameObject>();
  if (!f || f->transform()->parent() != icon->transform()->parent()) return nullptr;
  f->transform()->SetAsLastSibling();
  f->SetActive(true);
  return f;
}

void GoalPopup::ScheduleFlights() {
  for (int k = 0; k < 3; ++k) {
    Image* icon = Icon(k);
    if (!icon || !icon->gameObject()->activeSelf()) continue;
    // flyIndex counts the visible icons, not k: three take off at 0, 0.5 and 1 s, but with the
    // coin icon hidden the finish icon leaves at 0.
    const float delay = 0.5f * flyIndex;
    Tweens::ShakeRotation(icon->transform(), 0.5f, Vector3{0, 0, 15}).SetDelay(delay);
    static const char* const kNames[3] = {"FlyIcon0", "FlyIcon1", "FlyIcon2"};
    Invoke(kNames[std::min(int(flyIndex), 2)], delay, [this, k] {
      if (Image* i = Icon(k)) Fly(i, Destination(k), TakeFlyer(k, i));
    });
    flyIndex += 1;
  }
  flyIndex = 0;
}

void GoalPopup::FlyIcon(Image* icon, GameObject* destination) { Fly(icon, destination, nullptr); }

void GoalPopup::Fly(Image* icon, GameObject* destination, GameObject* parente) {
  Transform* it = icon->transform();
  if (!parente) parente = MakeFlyer(it->parent());
  // The holder is placed at takeoff, since MakeFlyer gives it no position over the icon.
  parente->transform()->set_position(it->position());
  parente->transform()->set_localScale({1, 1, 1});
  GameObject* clone = parente->transform()->GetChild(0)->gameObject();
  auto* img = clone->GetComponent<Image>();
  img->sprite = icon->sprite;
  clone->transform()->set_localScale(it->localScale());
  // The clone sways inside the holder while the holder travels, so the two moves do not overwrite
  // each other. It goes 0.2 left, then back by 0.5 s, as the flight ends.
  Tweens::LocalMoveX(clone->transform(), -0.2f, 0.3f).SetRelative();
  Tweens::LocalMoveX(clone->transform(), 0.2f, 0.2f).SetRelative().SetDelay(0.3f).SetEase(Ease::InCubic);
  Vector3 s = it->localScale();
  Tweens::Scale(clone->transform(), Vector3{s.x * 0.7f, s.y * 0.7f, s.z}, 0.5f);
  if (destination) Tweens::Move(parente->transform(), destination->transform()->position(), 0.5f).SetEase(Ease::Linear);
  StartCoroutine(ScalePopRoutine(Ref<GameObject>(parente), 0.5f));
}

Routine GoalPopup::ScalePopRoutine(Ref<GameObject> obj, float wait) {
  co_await WaitForSeconds{wait};
  // The holder can be destroyed during either wait, so the Ref is read again after each. A holder
  // at scale 1 jumps to 1.3 and shrinks back; with its clone at 0.7 of the icon's scale, that
  // shows as 0.91 down to 0.7.
  if (GameObject* g = obj.get()) {
    Vector3 s = g->transform()->localScale();
    g->transform()->set_localScale({s.x * 1.3f, s.y * 1.3f, s.z});
    Tweens::Scale(g->transform(), s, 0.5f);
  }
  co_await WaitForSeconds{0.5f};
  if (GameObject* g = obj.get()) GameObject::Destroy(g);
}

}  // namespace ze
