/*
 * Picks a box for the level, rolls its content and pays it on enable; everything after that is
 * presentation. OnEnable runs BoxFor, Roll and Credit in that order because each needs the result
 * before it, and Credit also fills the reward labels while the reward icon is still hidden.
 * ShowReward and ClosePopup change no balance, and the flags opened and closing_ let each of them
 * run its animation once. The animations are chained tween callbacks on unscaled time that hold a
 * Ref to the popup and stop when it is gone.
 */
#include "game/economy/LuckyBox.h"

#include "engine/anim/Tweens.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/ui/SettingSoundMusic.h"

namespace ze {

namespace {

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* x = t.get()) x->text = s;
}

// An unset sprite leaves the picture already on the image instead of blanking it.
void SetSprite(const Ref<Image>& i, const Sprite& s) {
  if (Image* x = i.get(); x && s) x->sprite = s;
}

// The volume is read at each play, so a changed sound setting applies to the next clip.
void Play(const Ref<AudioSource>& a, const AudioClip& clip) {
  if (AudioSource* s = a.get()) {
    s->clip = clip;
    s->set_volume(SettingSoundMusic::volumSound);
    s->Play();
  }
}

}  // namespace

// The first band whose last level is not below the given one decides. Level 45 falls in the band
// starting at 31 with step 13: it is past 44 but not past 57, so it gets box 2, while 44 gets box
// 1 and 58 gets box 3.
int LuckyBox::BoxFor(int level) {
  struct Band {
    int last, start, step;
  };
  // Bands must stay in ascending order of last, since the search stops at the first match. The
  // final entry is open-ended: 281 to 301 give box 1, 302 to 321 box 2, and higher levels box 3.
  static constexpr Band bands[] = {{30, 0, 10},   {70, 31, 13},  {110, 71, 13}, {160, 111, 16},
                                   {220, 161, 20}, {280, 221, 20}, {1 << 30, 281, 20}};
  for (const Band& b : bands)
    if (level <= b.last) {
      if (level <= b.start + b.step) return 1;
      if (level > b.start + 2 * b.step) return 3;
      return 2;
    }
  return 3;
}

// The limits are inclusive and r starts at 0, so each first branch covers one roll more than its
// number. Box 1 splits 100 rolls into 71, 25 and 4; box 2 into 61, 30 and 9; any other box into
// 26, 20, 20, 20 and 14.
LuckyBox::Content LuckyBox::Roll(int box, int r, int r2, const std::array<int, 12>& a) {
  Content c;
  if (box == 1) {
    if (r <= 70) c.coins = a[0];
    else if (r <= 95) c.coins = a[1];
    else c.gems = a[2];
  } else if (box == 2) {
    if (r <= 60) c.coins = a[3];
    else if (r <= 90) c.coins = a[4];
    else c.gems = a[5];
  } else if (r <= 25) {
    c.coins = a[6];
  } else if (r <= 45) {
    c.coins = a[7];
  } else if (r <= 65) {
    c.gems = a[8];
  } else if (r <= 85) {
    // The one outcome that holds both gems and coins; Credit has a separate label layout for it.
    c.gems = a[10];
    c.coins = a[9];
  } else {
    // r2 matters only here: 0 to 33 gives DoubleCoin, 34 to 66 FastCook and 67 to 99 NotFire.
    c.booster = r2 <= 33 ? Booster::DoubleCoin : r2 <= 66 ? Booster::FastCook : Booster::NotFire;
    c.boosterUses = a[11];
  }
  return c;
}

void LuckyBox::OnEnable() {
  // credited_ is never cleared, so enabling the same object again can't roll or pay a second time.
  if (credited_) return;
  opened = closing_ = false;
  // The key is written in ShowReward, so the hint comes back with later boxes until one has been
  // opened while it was showing.
  if (!PlayerPrefs::HasKey("TutorialLuckyBox")) Show(Tutorial, true);
  Play(audio, soundActive);
  // While the box is shut only the box itself takes taps; ShowReward swaps the two buttons.
  if (Button* b = popupTrigger.get()) b->interactable = false;
  if (Button* b = boxTrigger.get()) b->interactable = true;
  Show(btnClaim, false);
  if (Image* r = iconReward.get()) r->gameObject()->SetActive(false);
  const int level = GameSetting::Num_Levels;
  boxKind = BoxFor(level);
  SetSprite(iconLuckyBox, boxKind == 1 ? box1 : boxKind == 2 ? box2 : box3);
  Show(flare1, boxKind == 1);
  Show(flare2, boxKind != 1);
  const int r = Random::RangeInclusive(0, 99);
  const int r2 = Random::RangeInclusive(0, 99);
  content = Roll(boxKind, r, r2, GameSetting::rewardLuckyBox);
  Credit();
  if (Image* box = iconLuckyBox.get()) {
    Transform* t = box->transform();
    // Starts at zero size and overshoots to 1.2, dips to 0.9 and settles at 1 over 0.9 s; the idle
    // wobble follows 0.2 s later.
    t->set_localScale({0, 0, 1});
    Ref<LuckyBox> self(this);
    Tweens::Scale(t, {1.2f, 1.2f, 1}, 0.5f).SetUnscaled().OnComplete([self, t] {
      if (!self) return;
      Tweens::Scale(t, {0.9f, 0.9f, 1}, 0.2f).SetUnscaled().OnComplete([self, t] {
        if (!self) return;
        Tweens::Scale(t, {1, 1, 1}, 0.2f).SetUnscaled().OnComplete([self] {
          if (LuckyBox* b = self.get()) b->Invoke("Idle", 0.2f, [b] { b->Idle(true); }, true);
        });
      });
    });
  }
}

void LuckyBox::Credit() {
  // Credited as soon as the box shows, once: the label then tells what was paid.
  credited_ = true;
  // Coins and gems are tested separately, not as alternatives, because one roll can hold both.
  if (content.gems > 0) GameData::AddGems(content.gems);
  if (content.coins > 0) GameData::AddCoins(content.coins);
  switch (content.booster) {
    case Booster::DoubleCoin: GameData::AddDoubleCoin(content.boosterUses); break;
    case Booster::FastCook: GameData::AddFastCook(content.boosterUses); break;
    case Booster::NotFire: GameData::AddNotFire(content.boosterUses); break;
    case Booster::None: break;
  }
  // Cleared first, since only the gems-and-coins case below fills the second label.
  SetText(numberClaim2, "");
  if (content.booster != Booster::None) {
    SetSprite(iconReward, content.booster == Booster::DoubleCoin ? boostX2
                          : content.booster == Booster::FastCook ? boostTime
                                                                 : boostNoFire);
    SetText(numberClaim, "x" + std::to_string(content.boosterUses));
  } else if (content.coins > 0 && content.gems > 0) {
    SetSprite(iconReward, imgCoinGem);
    SetText(numberClaim, "x" + std::to_string(content.gems));
    SetText(numberClaim2, "x" + std::to_string(content.coins));
  } else {
    SetSprite(iconReward, content.gems > 0 ? imgGem : imgCoin);
    SetText(numberClaim, "x" + std::to_string(content.gems > 0 ? content.gems : content.coins));
  }
  PlayerPrefs::Save();
}

// Each finished tween calls Idle again with the opposite shape, giving an endless wobble of 0.7 s
// per half. The test of opened ends the loop, and also keeps it from starting if the box was
// tapped during its entrance.
void LuckyBox::Idle(bool stretched) {
  Image* box = iconLuckyBox.get();
  if (opened || !box) return;
  const Vector3 to = stretched ? Vector3{1.02f, 0.97f, 1} : Vector3{0.97f, 1.02f, 1};
  Ref<LuckyBox> self(this);
  Tweens::Scale(box->transform(), to, 0.7f).SetUnscaled().OnComplete([self, stretched] {
    if (LuckyBox* b = self.get()) b->Idle(!stretched);
  });
}

void LuckyBox::ShowReward() {
  if (opened) return;
  opened = true;
  if (Tutorial && Tutorial->activeSelf()) {
    Tutorial->SetActive(false);
    PlayerPrefs::SetInt("TutorialLuckyBox", 1);
  }
  Play(audio, soundOpen);
  SetSprite(iconLuckyBox, boxKind == 1 ? open1 : boxKind == 2 ? open2 : open3);
  if (Button* b = boxTrigger.get()) b->interactable = false;
  if (Button* b = popupTrigger.get()) b->interactable = true;
  if (Image* box = iconLuckyBox.get()) {
    // A tween still running on the box would overwrite the scale set next, so it is stopped first.
    Tweens::Kill(box->gameObject());
    box->transform()->set_localScale({1, 1, 1});
  }
  if (Image* r = iconReward.get()) {
    Transform* t = r->transform();
    r->gameObject()->SetActive(true);
    // Zero width at full height makes the reward unfold sideways while it rises out of the box.
    t->set_localScale({0, 1, 1});
    Tweens::LocalMove(t, {0, 150, 0}, 0.3f).SetUnscaled();
    Ref<LuckyBox> self(this);
    Tweens::Scale(t, {1.2f, 1.2f, 1}, 0.3f).SetUnscaled().OnComplete([self, t] {
      if (!self) return;
      Tweens::Scale(t, {0.9f, 0.9f, 1}, 0.2f).SetUnscaled().OnComplete([self, t] {
        if (self) Tweens::Scale(t, {1, 1, 1}, 0.25f).SetUnscaled();
      });
    });
  }
  // The button starts to appear after 0.2 s, while the reward's first 0.3 s of growth is still
  // running.
  Invoke("Claim", 0.2f, [this] {
    GameObject* c = btnClaim.get();
    if (!c) return;
    c->SetActive(true);
    Transform* t = c->transform();
    t->set_localScale({0, 0, 1});
    Ref<LuckyBox> self(this);
    Tweens::Scale(t, {1.2f, 1.2f, 1}, 0.15f).SetUnscaled().OnComplete([self, t] {
      if (!self) return;
      Tweens::Scale(t, {0.9f, 0.9f, 1}, 0.2f).SetUnscaled().OnComplete([self, t] {
        if (self) Tweens::Scale(t, {1, 1, 1}, 0.25f).SetUnscaled();
      });
    });
  }, true);
}

void LuckyBox::ClosePopup() {
  // Opens first when the box is still shut: the player always sees what was paid.
  if (!opened) return ShowReward();
  if (closing_) return;
  // Set before any tween starts, so a second tap can't begin another closing chain.
  closing_ = true;
  Show(btnClaim, false);
  Ref<LuckyBox> self(this);
  Ref<Image> reward = iconReward, box = iconLuckyBox;
  // Last stage of closing: the box swells, shrinks to nothing, and the popup is then deactivated.
  // With no box image to animate, the popup is deactivated at once so it can't stay open.
  auto shrinkBox = [self, box] {
    LuckyBox* b = self.get();
    if (!b) return;
    if (!box) return b->gameObject()->SetActive(false);
    Tweens::Scale(box->transform(), {1.4f, 1.4f, 1}, 0.2f).SetUnscaled().OnComplete([self, box] {
      if (!self || !box) return;
      Tweens::Scale(box->transform(), {0, 0, 1}, 0.2f).SetUnscaled().OnComplete([self] {
        if (LuckyBox* x = self.get()) x->gameObject()->SetActive(false);
      });
    });
  };
  if (!reward) return shrinkBox();
  Tweens::LocalMoveY(reward->transform(), 330, 0.2f).SetUnscaled().OnComplete([self, reward, shrinkBox] {
    if (!self) return;
    if (reward) reward->gameObject()->SetActive(false);
    shrinkBox();
  });
}

}  // namespace ze
