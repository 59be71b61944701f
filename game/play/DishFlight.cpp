#include "game/play/DishFlight.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/flow/TutorialController.h"
#include "game/flow/TutorialRestaurant1.h"
#include "game/play/PlayUnits.h"

namespace ze {

void DishFlight::Start() {
  Transform* icon = transform();
  GameObject* holder = GameObject::Create("Parent", icon->parent());
  holder->transform()->set_position(icon->position());
  icon->SetParent(holder->transform(), true);
  Canvas* own = gameObject()->GetComponent<Canvas>();
  if (!own) own = gameObject()->AddComponent<Canvas>();
  own->overrideSorting = true;
  own->sortingOrder = 4;
  // Drawn above the kitchen, the flying icon must not take the taps meant for the stations.
  for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
  if (TutorialController::isTutorial || TutorialRestaurant1::isTutorial) holder->transform()->SetAsFirstSibling();
  Vector3 to = _target ? _target->position() : icon->position();
  to.x -= 0.15f * PlayUnits::kUnit;
  const float half = flightSeconds / 2;
  Tweens::Move(holder->transform(), to, flightSeconds).SetEase(Ease::OutQuad);
  Tweens::MoveY(icon, 0.2f * PlayUnits::kUnit, half).SetRelative().SetEase(Ease::OutQuad);
  Tweens::LocalMoveY(icon, 0, half).SetDelay(half).SetEase(Ease::Linear);
  Vector3 s = icon->localScale();
  Tweens::Scale(icon, Vector3{s.x * 1.2f, s.y * 1.2f, s.z}, half).SetEase(Ease::OutQuad);
  Tweens::Scale(icon, s, half).SetDelay(half).SetEase(Ease::InQuad);
  // The holder goes with the icon, so served dishes leave nothing behind.
  GameObject::Destroy(holder, flightSeconds);
}

}  // namespace ze
