#pragma once
// The card that opens a level: level number, goal and first-star target with their icons;
// it slides in, plays the goal sound, flies copies of its icons to the top bar and slides
// out after 5 s. Hidden at once in levels with a tutorial.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Routine.h"

namespace ze {

class Image;
class Text;

class GoalPopup : public Component {
 public:
  Ref<Image> imgFinish, imgCoin, imgRequired;
  Ref<GameObject> imgPlus, desFinish, desCoin, desIcon;
  Ref<Text> levelText, goldText, finish;
  Vector3 finishPosition{-40, -69, 0};
  float flyIndex = 0;

  void OnEnable() override;
  void Start() override;
  void FlyIcon(Image* icon, GameObject* destination);

 private:
  Routine ScalePopRoutine(Ref<GameObject> obj, float wait);
  void ScheduleFlights();
  // The three icons (coin, finish, required) with where each flies to.
  Image* Icon(int k) const;
  GameObject* Destination(int k) const;
  // The holder that flies for each icon, made (hidden) as the card opens.
  Ref<GameObject> flyer_[3];
  static GameObject* MakeFlyer(Transform* beside);
  GameObject* TakeFlyer(int k, Image* icon);
  void Fly(Image* icon, GameObject* destination, GameObject* holder);
};

}  // namespace ze
