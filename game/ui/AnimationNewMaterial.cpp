/*
 * Decides which reveals a station button owes and plays them. Start hands a table to ChooseReveal,
 * which filters the rows by button kind, level condition and stored key; Begin then picks the
 * objects to animate by the row's form. The coroutines wait and call Pop, which scales the target,
 * saves the key and spawns the star. Subclasses replace only Start, with their own button type and
 * table.
 */
#include "game/ui/AnimationNewMaterial.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "game/core/GameSetting.h"
#include "game/kitchen/DragButton.h"
#include "game/kitchen/FoodManage.h"
#include "game/kitchen/FoodManage1.h"

namespace ze {

namespace {
using S = GameSetting;
bool Holds(const AnimationNewMaterial::Row& r) {
  switch (r.menu) {
    case 0: return S::Num_Levels == r.value;
    case 1: return S::FoodID1 == r.value;
    case 2: return S::FoodID2 == r.value;
    default: return S::FoodID3 == r.value;
  }
}
}  // namespace

void AnimationNewMaterial::Start() {
  auto* button = GetComponent<DragButton>();
  if (!button) return;
  using D = DragButton;
  ChooseReveal({{0, 3, D::Sausage, "OpenHotdog", Form::Pair},
                {0, 6, D::TuongCa, "OpenTuongCa"},
                {0, 7, D::Lectuce, "OpenLectuce"},
                {0, 8, D::Potato, "OpenPotato"},
                {0, 9, D::Chesse, "OpenChesse"}},
               button->FoodID);
}

void AnimationNewMaterial::ChooseReveal(std::initializer_list<Row> rows, int kind) {
  // On level 6, for example, only the TuongCa row holds, so only that button starts a reveal, and
  // only while OpenTuongCa is absent.
  for (const Row& r : rows)
    if (r.kind == kind && Holds(r) && !PlayerPrefs::HasKey(r.key)) Begin(r);
}

void AnimationNewMaterial::Begin(const Row& r) {
  Ref<GameObject> self(gameObject());
  switch (r.form) {
    case Form::Own: StartCoroutine(Reveal(self, self, r.key)); return;
    // The machine pops while the star shows on this button. Without a kitchen the target is empty,
    // so Pop does nothing and the key stays unwritten.
    case Form::Machine: {
      FoodManage1* kitchen = FoodManage1::instance.get();
      StartCoroutine(Reveal(kitchen ? kitchen->MachineNacho : Ref<GameObject>(), self, r.key));
      return;
    }
    case Form::Pair: {
      // The hot dog bun and sausage trays, or the taco shells and the meat.
      Ref<GameObject> a, b;
      if (FoodManage* burger = FoodManage::instance.get(); burger && S::Num_Levels <= 30) {
        a = burger->_hotdog1;
        b = burger->hotdog2;
      } else if (FoodManage1* tacos = FoodManage1::instance.get()) {
        a = tacos->taco;
        b = tacos->meat;
      }
      // The first object's star lands on this button and the second's on the second object itself.
      StartCoroutine(RevealTwo(a, self, b, b, r.key));
      return;
    }
  }
}

void AnimationNewMaterial::Pop(GameObject* target, GameObject* starHolder, const char* key) {
  if (!target) return;
  // Either object may be destroyed while the tweens run, so both are held as Refs and checked in
  // the callbacks.
  Ref<GameObject> t(target), holder(starHolder);
  Tweens::Scale(target->transform(), Vector3{1.2f, 1.2f, 1}, 0.3f).SetEase(Ease::InBack).SetUnscaled().OnComplete([t, holder, key] {
    if (!t) return;
    Tweens::Scale(t->transform(), Vector3::One(), 0.3f).SetEase(Ease::Linear).OnComplete([holder, key] {
      GameObject* h = holder.get();
      if (!h) return;
      // Saved before the template is loaded, so a missing star template does not make the reveal
      // repeat. An empty key saves nothing.
      if (*key) PlayerPrefs::SetInt(key, 1);
      const Template* tpl = Resources::LoadTemplate(kStarTemplate);
      if (!tpl) return;
      if (GameObject* star = GameObject::Instantiate(tpl, Vector3{1, 1, 1}, h->transform())) {
        star->transform()->set_localScale(Vector3::One());
        star->transform()->set_localPosition(Vector3::Zero());
        star->SetActive(true);
      }
    });
  });
}

Routine AnimationNewMaterial::Reveal(Ref<GameObject> target, Ref<GameObject> starHolder, const char* key) {
  co_await WaitForSeconds{kWait};
  Pop(target.get(), starHolder.get(), key);
}

Routine AnimationNewMaterial::RevealTwo(Ref<GameObject> a, Ref<GameObject> holderA, Ref<GameObject> b,
                                        Ref<GameObject> holderB, const char* key) {
  co_await WaitForSeconds{kWait};
  Pop(a.get(), holderA.get(), key);
  // The empty key leaves the saving to the first pop.
  Pop(b.get(), holderB.get(), "");
}

}  // namespace ze
