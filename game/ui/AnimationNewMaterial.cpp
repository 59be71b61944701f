#include "game/ui/AnimationNewMaterial.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/FoodManage1.h"

namespace ze {

void AnimationNewMaterial::ChooseReveal(std::initializer_list<Row> rows, int kind) {
  for (int menu : {1, 2}) {
    int value = menu == 1 ? GameSetting::FoodID1 : GameSetting::FoodID2;
    for (const Row& r : rows) {
      if (r.menu != menu || r.value != value || r.kind != kind || PlayerPrefs::HasKey(r.key)) continue;
      PlayerPrefs::SetInt(r.key, 1);
      BeginOwnReveal();
    }
  }
}

void AnimationNewMaterial::Pop(GameObject* target, GameObject* starHolder) {
  if (!target) return;
  Ref<GameObject> t(target), holder(starHolder);
  Tweens::Scale(target->transform(), Vector3{1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([t, holder] {
    if (!t) return;
    Tweens::Scale(t->transform(), Vector3::One(), 0.3f).SetEase(Ease::Linear).OnComplete([holder] {
      GameObject* h = holder.get();
      const Template* tpl = Resources::LoadTemplate(kStarTemplate);
      if (!h || !tpl) return;
      if (GameObject* star = GameObject::Instantiate(tpl, Vector3{1, 1, 1}, h->transform())) {
        star->transform()->set_localScale(Vector3::One());
        star->transform()->set_localPosition(Vector3::Zero());
        star->SetActive(true);
      }
    });
  });
}

Routine AnimationNewMaterial::Reveal(Ref<GameObject> target, Ref<GameObject> starHolder) {
  co_await WaitForSeconds{kWait};
  Pop(target.get(), starHolder.get());
}

Routine AnimationNewMaterial::RevealTwo(Ref<GameObject> a, Ref<GameObject> holderA, Ref<GameObject> b,
                                        Ref<GameObject> holderB) {
  co_await WaitForSeconds{kWait};
  Pop(a.get(), holderA.get());
  Pop(b.get(), holderB.get());
}

void AnimationNewMaterial::BeginOwnReveal() { StartCoroutine(Reveal(gameObject(), gameObject())); }

void AnimationNewMaterial::BeginNachoReveal() {
  FoodManage1* kitchen = FoodManage1::instance.get();
  StartCoroutine(Reveal(kitchen ? kitchen->MachineNacho : Ref<GameObject>(), gameObject()));
}

void AnimationNewMaterial::BeginTacoMeatReveal() {
  FoodManage1* kitchen = FoodManage1::instance.get();
  if (!kitchen) return;
  StartCoroutine(RevealTwo(kitchen->taco, gameObject(), kitchen->meat, kitchen->meat));
}

}  // namespace ze
