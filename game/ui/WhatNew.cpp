/*
 * Runs a two-page popup whose page follows a scrollbar. Start picks the first page and ShowPage
 * sets up the whole content for it; from then on Update reads the scrollbar each frame and
 * switches only the version label, close buttons and dots. Close shrinks the popup and destroys
 * it, and ClickOK ends in Close once the store page has opened.
 */
#include "game/ui/WhatNew.h"

#include "engine/anim/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/flow/TutorialBonus.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/SoundManager.h"
#include "game/economy/RatingManager.h"
#include "platform/DeviceInfo.h"
#include "platform/StorePage.h"

namespace ze {

namespace {

constexpr Color kGrey{0.25f, 0.25f, 0.25f, 1};

void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void ShowAt(const std::vector<Ref<GameObject>>& list, size_t i, bool on) {
  if (i < list.size()) Show(list[i], on);
}

void Tint(const Ref<Image>& img, Color c) {
  if (img) img->color = c;
}

}  // namespace

GameObject* WhatNew::VersionLabel() const {
  // Null when the list has fewer than three entries or the third is empty; callers skip the label
  // then.
  return Lable.size() > 2 && Lable[2] ? Lable[2]->gameObject() : nullptr;
}

std::string WhatNew::StorePageLink() {
  return StorePage::Link();
}

void WhatNew::OnEnable() {
  Tweens::Scale(transform(), Vector3::One(), kOpen).SetEase(Ease::OutBack).SetUnscaled();
}

void WhatNew::Start() {
  intance = this;
  if (Lable.size() > 2 && Lable[2]) Lable[2]->text = "Version : " + DeviceInfo::Version();
  // Page 1 needs newVersionAvailable true and isCommingSoon false; the other three combinations
  // open page 2.
  ShowPage(!GameData::newVersionAvailable || isCommingSoon);
}

void WhatNew::ShowPage(bool comingSoon) {
  if (GameObject* v = VersionLabel()) v->SetActive(!comingSoon);
  ShowAt(icon, 0, !comingSoon);
  ShowAt(icon, 1, comingSoon);
  ShowAt(icon, 2, !comingSoon);
  ShowAt(textLable, 0, !comingSoon);
  ShowAt(textLable, 1, comingSoon);
  // Keeps the scrollbar in step with the chosen page; otherwise Update could read the old position
  // and switch the dots and close buttons back.
  if (Scrollbar* s = Hori.get()) s->set_value(comingSoon ? 1 : 0);
  Tint(dot1, comingSoon ? kGrey : Color::White());
  Tint(dot2, comingSoon ? Color::White() : kGrey);
  Show(update, !comingSoon);
  Show(CancelUpdate, !comingSoon);
  Show(CancelComing, comingSoon);
  Show(great, comingSoon);
  if (Text* t = title.get()) t->text = LanguageManager::GetText(comingSoon ? "599" : "599a");
  if (comingSoon)
    if (Text* t = txtNewlv.get()) {
      t->text.clear();
      t->gameObject()->SetActive(false);
    }
}

void WhatNew::Update() {
  if (Scrollbar* s = Hori.get()) {
    float v = s->value();
    // The middle range changes nothing, so the marks do not flicker during a drag: 0.5 keeps the
    // last state, 0.9 gives page 2 and 0.1 gives page 1.
    if (v < 0.15f || v > 0.85f) {
      bool page2 = v > 0.85f;
      if (GameObject* l = VersionLabel()) l->SetActive(!page2);
      Show(CancelUpdate, !page2);
      Show(CancelComing, page2);
      Tint(dot1, page2 ? kGrey : Color::White());
      Tint(dot2, page2 ? Color::White() : kGrey);
    }
  }
  // An active tutorial bonus takes precedence: the popup is hidden, not destroyed.
  if (TutorialBonus* tut = TutorialBonus::intance.get())
    if (tut->gameObject()->activeInHierarchy()) gameObject()->SetActive(false);
}

void WhatNew::Close(int count) {
  SoundManager::instance()->SoundButtonClick();
  // The flag is static and would outlive this popup, forcing the next one onto page 2 as well.
  isCommingSoon = false;
  if (count == 1) PlayerPrefs::SetInt("click_ComingSoon", PlayerPrefs::GetInt("click_ComingSoon", 0) + 1);
  Ref<GameObject> obj(gameObject());
  Tweens::Scale(transform(), Vector3::Zero(), kClose).SetEase(Ease::InBack).SetUnscaled().OnComplete([obj] {
    if (obj) GameObject::Destroy(obj.get());
  });
}

void WhatNew::ClickOK(int) {
  // If the store page does not open, the popup stays and the click is not recorded.
  if (!RatingManager::OpenStorePage()) return;
  PlayerPrefs::SetInt("click_what_new", 1);
  PlayerPrefs::Save();
  // Passing 0 keeps this close out of the "click_ComingSoon" count.
  Close(0);
}

}  // namespace ze
