#pragma once
// One restaurant customer, from its creation by the level controller until it destroys
// itself: walks to its order slot, builds its order and bubble, waits with a patience
// clock that drives its mood, is handed dishes one by one by the serving slots, leaves a
// tip when the order is complete, and walks off (angry when its patience ran out).
#include <array>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/time/Routine.h"

namespace ze {

class AudioSource;
class CountTimeOrder;
class GameManage;
class MenuOrder;
class SkeletonAnimation;

class PlayerController : public Component {
 public:
  // Template values.
  Ref<SkeletonAnimation> animationSkeleton;
  Ref<GameObject> _OrderBanner;
  Ref<Transform> MenuOrder;  // parent of the order bubble
  Ref<AudioSource> characterSound;
  AudioClip sound_move, sound_hello1, sound_showOrder3, sound_eatFood, sound_drink, sound_angry1, sound_angry2;
  bool isNoel = false;
  float _posiExpress = 200;

  // Run-time state.
  Ref<Transform> _targetSlot;
  int _indexChar = 0;
  int _idOrder = 0;
  std::array<int, 3> _orderFood{};
  Ref<GameObject> _orderBubble;
  float _timePatience = 0, _timeLastServe = 0;
  int _tipBonus = 0;
  bool _isHeart = false, _isWalk = false, _isSeated = false, _isDone = false, _isLeave = false;
  bool isStopTime = false;
  int _stateHappy = 0;
  float _timeHappy = 0;
  std::string _currentAnim;
  bool _playedHello = false, _playedShowOrder = false, _playedAngry = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OrderSussuce(int slot, int item);
  void OrderDone();
  // Completes and pays the whole order at once; the order is cleared at once, so a
  // second call pays nothing.
  void CompleteOder();
  void cupcakeEat();
  // The patience bar full again and the wait from zero (cupcake, a paid endless continue).
  void RestartPatience();
  void RemoveCharacter();
  void AddCoin(int amount, int unused);
  GameManage* GetGameManage();
  void PlayAnim(std::string_view name, bool loop);
  void CreateOrder();
  void ShowTutorialNoel();
  // Builds the bubble and items of catalogue entry n of the current restaurant.
  void BuildOrder(int n);
  bool HasOpenItems() const { return _orderFood[0] || _orderFood[1] || _orderFood[2]; }
#ifndef NDEBUG
  // Developer shortcut: refills the patience bar.
  void DebugRefillPatience();
#endif

 private:
  Routine ServeRoutine(int slot, int item);
  void Play(const AudioClip& clip);
  void MoodStep();
  void LeaveSequence();
  void FinishOrder();
  void DestroyCharacter();
  int ChooseOrderNumber();
  Ref<GameManage> _gameManage;
  bool _served = false;  // left with a completed order
  bool soundPaused_ = false;
  // A component looked up once per object it is found on, and again when that object
  // changes (a new banner or bubble).
  template <class T> struct FoundOn {
    Ref<GameObject> of;
    Ref<T> found;
    template <class Find> T* Get(GameObject* g, Find find) {
      if (!g) return nullptr;
      if (of.get() != g) {
        of = g;
        found = find(g);
      }
      return found.get();
    }
  };
  // The banner's patience bar and the order bubble's own component.
  CountTimeOrder* PatienceBar();
  ze::MenuOrder* Bubble();
  FoundOn<CountTimeOrder> bar_;
  FoundOn<ze::MenuOrder> bubble_;
};

}  // namespace ze
