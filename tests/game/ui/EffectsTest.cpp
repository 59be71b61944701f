// Shared effects: the purchase reward overlay's timeline while paused, flying coins
// and claim icons, press feedback, popup helpers, colours, and the unlock reveals.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/economy/UIRewardIAP.h"
#include "game/flow/TopBarMap.h"
#include "game/kitchen/DragButton2.h"
#include "game/ui/AnimationNewMaterial2.h"
#include "game/ui/AnimationTest.h"
#include "game/ui/BackgroudMusic.h"
#include "game/ui/ClaimEffect.h"
#include "game/ui/ClosePopup.h"
#include "game/ui/CommingSoon.h"
#include "game/ui/DataManager.h"
#include "game/ui/DragCorrector.h"
#include "game/ui/HexColorParser.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/TranslateUtility.h"
#include "game/ui/UIEffectCoin.h"
#include "game/ui/UIEffectCoinGem.h"
#include "support/Harness.h"

namespace ze {
namespace {

// Gives the tests below a running world, a canvas and a clock origin. The harness is a member, so
// it exists before SetUp creates the first object and is still there during TearDown. The canvas
// must be called Canvas, because tests look objects up by paths such as Canvas/TopBarMap/imgCoin.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
  }
  // The time scale and the current language are static, so a test that ends paused or in another
  // language would otherwise hand that state to the next test in the same process.
  void TearDown() override {
    Time::timeScale = 1;
    LanguageManager::Reset();
  }
  // A map-style top bar with its two counter icons.
  TopBarMap* MakeTopBar() {
    GameObject* bar = GameObject::Create("TopBarMap", canvas->transform(), true);
    GameObject* coin = GameObject::Create("imgCoin", bar->transform(), true);
    GameObject* gem = GameObject::Create("imgGem", bar->transform(), true);
    // The two counters stand far apart, so a landing at (600, 480) can only mean the gem counter.
    coin->transform()->set_position({-600, 480, 0});
    gem->transform()->set_position({600, 480, 0});
    auto* t = bar->AddComponent<TopBarMap>();
    t->imgCoin = coin;
    t->imgGem = gem;
    return t;
  }
  // Steps until `seconds` of real time have passed since `t0`.
  void At(double seconds) {
    while (Time::unscaledTime - t0 < seconds - 1e-6) h.Step();
  }
  Harness h;
  GameObject* canvas = nullptr;
  // Zero point for At, which counts from here and not from its previous call: At(3.6) after
  // At(3.4) runs only about 0.2 s more. A test sets it before its first At.
  double t0 = 0;
};

// Moments of the timeline are bracketed: the burst is still off at 3.4 s and on at 3.6 s, which
// pins it to within 0.1 s of 3.5 s. A delay changed in the overlay or its template therefore needs
// both checks around it moved.
TEST_F(Effects, CoinGemOverlayRunsItsWholeTimelineWhilePaused) {
  TopBarMap* bar = MakeTopBar();
  GameObject* musicObj = GameObject::Create("Music");
  AudioSource* music = musicObj->AddComponent<AudioSource>();
  musicObj->AddComponent<BackgroudMusic>()->audioSouce = music;
  // The music has to be playing before the overlay appears, or the later check that it is paused
  // would pass on a source that never started.
  h.Step();
  ASSERT_TRUE(music->isPlaying());
  // Cleared here so that the true found at the end must have been set while the overlay ran.
  TopBarMap::isUpdateTopBar = false;

  // Game time stops before the overlay is created, so no step of its timeline can depend on it.
  Time::timeScale = 0;
  GameObject* overlay = GameObject::Instantiate(Resources::LoadTemplate("Prefab/UIEffectCoinGem"), canvas->transform());
  ASSERT_NE(overlay, nullptr);
  auto* fx = overlay->GetComponent<UIEffectCoinGem>();
  fx->onSetText(1500, 20);
  EXPECT_EQ(h.TextOf("Canvas/UIEffectCoinGem(Clone)/Box/CoinQuantity"), "1500");
  EXPECT_EQ(h.TextOf("Canvas/UIEffectCoinGem(Clone)/Box/GemQuantity"), "20");
  // The overlay gets its first frame before the origin is taken. The scale is read right after,
  // while it is still close to zero.
  h.Step();
  t0 = Time::unscaledTime;
  // The reference turns false once the overlay is destroyed, which a raw pointer cannot show. Past
  // that point overlay, fx, burst and trail must not be followed.
  Ref<GameObject> alive(overlay);
  GameObject* burst = fx->volcanoParticle.get();
  GameObject* trail = fx->volcanoParticle2.get();

  // 0 s: scales in; the music behind it pauses.
  EXPECT_LT(overlay->transform()->localScale().x, 0.1f);
  EXPECT_FALSE(music->isPlaying());
  At(0.55);
  EXPECT_EQ(overlay->transform()->localScale(), Vector3::One());
  // 3.5 s: the box bursts.
  At(3.4);
  EXPECT_FALSE(burst->activeSelf());
  At(3.6);
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_EQ(h.audio().CountPlayed("Sound/open_box_iap.wav"), 1);
  // 6.5 s: the groups fly.
  At(6.4);
  EXPECT_FALSE(trail->activeSelf());
  At(6.6);
  EXPECT_TRUE(trail->activeSelf());
  // The two particle effects swap over: the burst goes off by the time the trail is on.
  EXPECT_FALSE(burst->activeSelf());
  EXPECT_FALSE(h.Find("Canvas/UIEffectCoinGem(Clone)/Box/CoinQuantity"));
  // 8 s: the gems land and the reward line shows both amounts.
  At(7.9);
  EXPECT_EQ(fx->gemEffectParent->childCount(), 0);
  At(8.1);
  // One child is the whole reward: coins and gems share a single line instead of getting one each.
  ASSERT_EQ(fx->gemEffectParent->childCount(), 1);
  auto* line = fx->gemEffectParent->GetChild(0)->GetComponentInChildren<UIRewardIAP>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->coins, 1500);
  EXPECT_EQ(line->gems, 20);
  EXPECT_FLOAT_EQ(line->yPosition, 10);
  EXPECT_EQ(fx->gemEffectParent->transform()->position(), bar->gameObject()->FindChild("imgGem")->transform()->position());
  // 9.5 s: counters roll, the overlay hides.
  At(9.4);
  EXPECT_TRUE(overlay->activeSelf());
  // Counted on both sides of 9.5 s, so a refresh that comes early fails here and a doubled one
  // fails below.
  EXPECT_EQ(bar->coinGemRefreshes, 0);
  At(9.6);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(bar->coinGemRefreshes, 1);
  EXPECT_EQ(h.audio().CountPlayed("Sound/completed_iap.wav"), 1);
  // 11.5 s: gone, and the level's music plays again.
  At(11.4);
  // Hidden since about 9.5 s, the overlay lives on for two more seconds. The music stays paused
  // until the object is really gone, not just until it is out of sight.
  EXPECT_TRUE(alive);
  EXPECT_FALSE(music->isPlaying());
  At(11.6);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(fx == nullptr || !alive);
  EXPECT_TRUE(TopBarMap::isUpdateTopBar);
  EXPECT_TRUE(music->isPlaying());
}

// The run adds up to 0.45, 0.55, 0.8 and 1.2 s. With a flight of 0.5 s the icon is still there at
// the first stop and gone at the second; the last two look at the counter's pulse after the
// landing.
TEST_F(Effects, ClaimIconFliesPulsesTheCounterAndIsRemoved) {
  MakeTopBar();
  GameObject* icon = GameObject::Find("Canvas/TopBarMap/imgCoin");
  GameObject* fly = GameObject::Create("Claim", canvas->transform(), true);
  fly->AddComponent<ClaimEffect>()->time = 0.5f;
  Ref<GameObject> flying(fly);
  h.RunSeconds(0.45f);
  EXPECT_TRUE(flying);
  h.RunSeconds(0.1f);
  EXPECT_FALSE(flying);
  h.RunSeconds(0.25f);
  // Read about 0.3 s after the landing, near the top of the pulse. The tolerance allows for the
  // frame not falling exactly on the peak.
  EXPECT_NEAR(icon->transform()->localScale().x, 1.21f, 0.03f);
  h.RunSeconds(0.4f);
  EXPECT_EQ(icon->transform()->localScale(), Vector3::One());
  // Paused, nothing flies.
  Time::timeScale = 0;
  GameObject* stuck = GameObject::Create("Claim2", canvas->transform(), true);
  stuck->AddComponent<ClaimEffect>()->time = 0.5f;
  // Twice the flight time: a flight on real time would have ended and removed the icon by now.
  h.RunSeconds(1);
  EXPECT_TRUE(stuck->IsAlive());
  EXPECT_EQ(stuck->transform()->position(), Vector3::Zero());
}

// The coin hangs under a traveller object, and the swing is read from the coin's local position,
// so movement of the parent cannot be mistaken for it. The target lies to the left, hence the
// negative offset. On landing the traveller goes, and the coin with it.
TEST_F(Effects, CoinSwingsTowardsItsTargetsSideAndIsRemovedOnLanding) {
  GameObject* target = GameObject::Create("Target", canvas->transform(), true);
  target->transform()->set_position({-500, 0, 0});
  GameObject* traveller = GameObject::Create("Flight", canvas->transform(), true);
  GameObject* coin = GameObject::Create("Coin", traveller->transform(), true);
  auto* c = coin->AddComponent<UIEffectCoin>();
  c->_target = target;
  c->time = 1;
  Ref<GameObject> flight(traveller);
  h.RunSeconds(0.25f);
  // A quarter of the way through the one-second flight the coin must be at least nine tenths of
  // the full swing out.
  EXPECT_LT(coin->transform()->localPosition().x, -UIEffectCoin::kSwing * 0.9f);
  h.RunSeconds(0.7f);
  EXPECT_TRUE(flight);
  h.RunSeconds(0.1f);
  EXPECT_FALSE(flight);
}

TEST_F(Effects, PressFeedbackStopsOnlyItsOwnTweens) {
  GameObject* popup = GameObject::Create("Popup", canvas->transform(), true);
  popup->transform()->set_localScale(Vector3::Zero());
  Tweens::Scale(popup->transform(), Vector3::One(), 0.5f);
  GameObject* btn = GameObject::Create("Btn", canvas->transform(), true);
  auto* anim = btn->AddComponent<AnimationTest>();
  // Lets the popup's own half-second tween get under way, so the press arrives in the middle of
  // it.
  h.RunSeconds(0.1f);
  anim->OnPointerDown(PointerEvent{});
  EXPECT_TRUE(anim->isPressed);
  h.RunSeconds(0.5f);
  // By now 0.6 s have passed and the popup is at full size. Had the press stopped every tween, it
  // would have stuck at a size in between.
  EXPECT_EQ(popup->transform()->localScale(), Vector3::One());
  EXPECT_NEAR(btn->transform()->localScale().x, 0.88f, 1e-4f);
  // Leaving without a press does nothing; release then tap recovers to the idle loop.
  anim->OnPointerUp(PointerEvent{});
  // The press has already ended, so this exit must not touch the scale. No time passes between the
  // release and the check, which is why the button is still at 0.88.
  anim->OnPointerExit(PointerEvent{});
  EXPECT_NEAR(btn->transform()->localScale().x, 0.88f, 1e-4f);
  anim->OnPointerClick(PointerEvent{});
  h.RunSeconds(0.35f);
  EXPECT_NEAR(btn->transform()->localScale().x, 1.f, 0.03f);
  // The scale is back near 1 but a tween is still running on the button: that is the idle loop,
  // and the reason the check above is loose.
  EXPECT_TRUE(Tweens::IsTweening(btn));
}

TEST_F(Effects, PopupsOpenAndCloseOnRealTime) {
  Time::timeScale = 0;
  GameObject* popup = GameObject::Create("Popup", canvas->transform(), true);
  popup->transform()->set_localScale(Vector3::Zero());
  auto* cp = popup->AddComponent<ClosePopup>();
  h.RunSeconds(0.25f);
  EXPECT_EQ(popup->transform()->localScale(), Vector3::One());
  cp->closePopup();
  h.RunSeconds(0.25f);
  // This kind of popup is only switched off and can be shown again, while the one below is
  // destroyed when it closes.
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(popup->IsAlive());

  GameObject* soon = GameObject::Instantiate(Resources::LoadTemplate(CommingSoon::kTemplate), canvas->transform());
  ASSERT_NE(soon, nullptr);
  h.Step();
  soon->GetComponent<CommingSoon>()->Click_closeBTN();
  Ref<GameObject> alive(soon);
  h.RunSeconds(0.25f);
  EXPECT_FALSE(alive);
}

TEST(HexColor, ReadsPairsAndTheOptionalAlpha) {
  struct Case {
    const char* text;
    Color c;
  };
  // Pairs are hexadecimal, so F8 is 248 and 80 is 128. Six digits give full alpha. In ff000000EE
  // the fourth pair, 00, is the alpha and the EE after it is ignored; a pair that is not
  // hexadecimal, such as zz, counts as 0.
  for (Case k : {Case{"FFF800FF", {1, 248 / 255.f, 0, 1}}, Case{"00000080", {0, 0, 0, 128 / 255.f}},
                 Case{"FF0000", {1, 0, 0, 1}}, Case{"ff000000EE", {1, 0, 0, 0}}, Case{"", {0, 0, 0, 1}},
                 Case{"zz0000", {0, 0, 0, 1}}}) {
    Color c = HexColorParser::ParseHexColor(k.text);
    EXPECT_NEAR(c.r, k.c.r, 1e-6) << k.text;
    EXPECT_NEAR(c.g, k.c.g, 1e-6) << k.text;
    EXPECT_NEAR(c.b, k.c.b, 1e-6) << k.text;
    EXPECT_NEAR(c.a, k.c.a, 1e-6) << k.text;
  }
}

TEST(DragThreshold, TruncatesLikeTheDevice) {
  // The second argument is scaled by the first over the third: 6 * 420 / 210 is 12, and 6 * 160 /
  // 210 is 4.57, which is cut to 4 where rounding would give 5.
  EXPECT_EQ(DragCorrector::ThresholdFor(420, 6, 210), 12);
  EXPECT_EQ(DragCorrector::ThresholdFor(160, 6, 210), 4);
  EXPECT_EQ(DragCorrector::ThresholdFor(160.9f, 6, 210), 4);
}

TEST_F(Effects, HeaderLabelsFollowTheLanguage) {
  GameObject* fonts = GameObject::Create("Fonts");
  auto* dm = fonts->AddComponent<DataManager>();
  dm->headerFont = "header";
  dm->segoeFont = "segoe";
  struct Case {
    const char* code;
    FontUse use;
    const char* font;
    bool outline, shadow, bestFit;
    int size;
    Color color;
  };
  const Color yellow = HexColorParser::ParseHexColor("FFF800FF");
  // Only English gets the header font and the bitmap size of 50; the others fall back to segoe at
  // 30 with a shadow. The NICE use turns the label yellow, and Japanese switches best fit off.
  for (Case c : {Case{"EN", FontUse::HEADER, "header", true, false, true, 50, Color::White()},
                 Case{"DE", FontUse::HEADER, "segoe", true, true, true, 30, Color::White()},
                 Case{"DE", FontUse::NICE, "segoe", true, true, true, 30, yellow},
                 Case{"JA", FontUse::HEADER, "segoe", true, true, false, 30, Color::White()}}) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(LanguageManager::SetLanguage(c.code));
    GameObject* g = GameObject::Create("Label", canvas->transform(), true);
    // Kept inactive while the fields are filled in, so that activation sees the complete set. No
    // step follows SetActive, so the label has to be finished inside that call.
    g->SetActive(false);
    auto* t = g->AddComponent<Text>();
    auto* tu = g->AddComponent<TranslateUtility>();
    tu->keyTranslate = "556";
    tu->enableAutoBitmapHeader = true;
    tu->fontUse = c.use;
    tu->fontSizeBitmap = 50;
    tu->fontSizeNormal = 30;
    g->SetActive(true);
    EXPECT_EQ(t->text, LanguageManager::GetText("556"));
    EXPECT_EQ(t->font, c.font);
    EXPECT_EQ(t->outline, c.outline);
    EXPECT_EQ(t->shadow, c.shadow);
    EXPECT_EQ(t->bestFit, c.bestFit);
    EXPECT_EQ(t->fontSize, c.size);
    EXPECT_EQ(t->color, c.color);
  }
  GameObject::Destroy(fonts);
  h.Step();
}

// Adds the menu values that choose which button is revealed. They are static too, so they go back
// to 0 before the base class cleans up.
class Reveal : public Effects {
 protected:
  void TearDown() override {
    GameSetting::FoodID1 = GameSetting::FoodID2 = 0;
    Effects::TearDown();
  }
  GameObject* Button(DragButton2::Kind kind) {
    // Every button has the same name, so tests hold on to the returned pointer instead of
    // searching by path.
    GameObject* b = GameObject::Create("Station", canvas->transform(), true);
    b->AddComponent<DragButton2>()->FoodID = kind;
    b->AddComponent<AnimationNewMaterial2>();
    return b;
  }
};

// The stages use different clocks: the wait and the way back need game time, the pop runs on real
// time. Pausing and resuming between them shows which is which. The key is saved only at the end,
// when the stars appear.
TEST_F(Reveal, ANewToppingPopsOncePerPlayer) {
  GameSetting::FoodID2 = 3;  // the first level with strawberry
  GameObject* first = Button(DragButton2::Kind::Strawberry);
  h.Step();
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenStrawberry")) << "written as the stars show";
  // Paused, the 5.5 s wait stands still.
  Time::timeScale = 0;
  h.RunSeconds(6);
  EXPECT_EQ(first->transform()->localScale(), Vector3::One());
  Time::timeScale = 1;
  // Just past the 5.5 s wait, so the pop has begun when the pause comes.
  h.RunSeconds(5.6f);
  // The pop plays on real time even when paused again; the way back waits for game time.
  Time::timeScale = 0;
  h.RunSeconds(0.4f);
  EXPECT_NEAR(first->transform()->localScale().x, 1.2f, 1e-4f);
  // The button is at its largest but has no star yet; the star belongs to the way back.
  EXPECT_EQ(first->childCount(), 0);
  Time::timeScale = 1;
  h.RunSeconds(0.4f);
  EXPECT_EQ(first->transform()->localScale(), Vector3::One());
  EXPECT_TRUE(first->FindChild("starUpgrade(Clone)"));
  EXPECT_EQ(PlayerPrefs::GetInt("OpenStrawberry"), 1);

  // The menu value still matches, so only the saved key can hold this second button back. Seven
  // seconds is longer than the whole reveal above.
  GameObject* again = Button(DragButton2::Kind::Strawberry);
  h.RunSeconds(7);
  EXPECT_EQ(again->childCount(), 0);
}

TEST_F(Reveal, OnlyTheMatchingButtonAndMenuValueReveal) {
  GameSetting::FoodID1 = 2;  // topping 1 of the donut
  GameSetting::FoodID2 = 1;  // no row for 1
  // Neither of these two may react: strawberry needs a FoodID2 of 3, and Topping1 is a different
  // kind from the donut's topping 1.
  Button(DragButton2::Kind::Strawberry);
  Button(DragButton2::Kind::Topping1);
  GameObject* topping = Button(DragButton2::Kind::DonutTopping1);
  h.Step();
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenStrawberry"));
  EXPECT_FALSE(PlayerPrefs::HasKey("OpenTopping1"));
  h.RunSeconds(6.3f);
  EXPECT_TRUE(topping->FindChild("starUpgrade(Clone)"));
  EXPECT_TRUE(PlayerPrefs::HasKey("OpenDonutTopping1"));
}

}  // namespace
}  // namespace ze
