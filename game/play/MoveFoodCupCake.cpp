/*
 * Puts the cupcake under a new holder at the same spot and moves the holder to the target;
 * destroying the holder then takes the cupcake with it. Without a target it waits out the half
 * second in place.
 */
#include "game/play/MoveFoodCupCake.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"

namespace ze {

void MoveFoodCupCake::Start() {
  GameObject* holder = GameObject::Create("Parent", transform()->parent());
  holder->transform()->set_localScale({1, 1, 1});
  holder->transform()->set_position(transform()->position());
  transform()->SetParent(holder->transform(), true);
  transform()->set_localScale({1, 1, 1});
  if (_target) Tweens::Move(holder->transform(), _target->position(), 0.5f).SetEase(Ease::Linear);
  GameObject::Destroy(holder, 0.5f);
}

}  // namespace ze
