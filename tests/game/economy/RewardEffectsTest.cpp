// Purchase rewards on screen: the single-currency effects' 9.5 s timeline in a paused level,
// the reward line's layout, the overlay's choice of effect and its queue, the in-progress bar.
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/LoadingIAP.h"
#include "game/economy/UIEffectCoinIAP.h"
#include "game/economy/UIEffectGem.h"
#include "game/economy/UIIAPHandle.h"
#include "game/economy/UIRewardIAP.h"
#include "game/ui/BackgroudMusic.h"
#include "tests/game/economy/StoreFixture.h"

namespace ze::test {
namespace {

// Spawns the reward prefabs on a bare canvas, lets simulated frames pass and checks which objects
// are active, where they sit and when they are gone. Boot() must run first in a test, because it
// makes both the harness and the canvas that Spawn() parents to. The timeline test reads its
// moments with At(), counted from t0 in unscaled time, since it runs with the time scale at zero.
// The other tests use RunSeconds(), whose durations add up from one call to the next.
class RewardEffects : public StoreTest {
 protected:
  // The argument is a moment counted from t0, not a duration, so calls must go in rising order; a
  // moment already past steps nothing. The 1e-6 slack keeps rounding in the summed frame times
  // from costing one extra frame.
  void At(double seconds) {
    while (Time::unscaledTime - t0 < seconds - 1e-6) h->Step();
  }
  // EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function that
  // returns a value. A null result is reported here and still handed to the caller.
  GameObject* Spawn(const char* path) {
    GameObject* g = GameObject::Instantiate(Resources::LoadTemplate(path), canvas->transform());
    EXPECT_NE(g, nullptr) << path;
    return g;
  }
  double t0 = 0;
};

TEST_F(RewardEffects, SingleCurrencyEffectsPlayTheirWholeTimelineInAPausedLevel) {
  struct Case {
    const char* path;
    int coins, gems;
    const char* target;
  };
  // One amount is zero in each case, so coins + gems is simply the amount bought: 0 + 45 must show
  // as "45".
  for (const Case& c : {Case{"Prefab/UIEffectGem", 0, 45, "Canvas/TopBarMap/imgGem"},
                        Case{"Prefab/UIEffectCoinIAP", 4000, 0, "Canvas/TopBarMap/imgCoin"}}) {
    SCOPED_TRACE(c.path);
    Boot();
    TopBarMap* bar = MakeTopBar();
    // The two icons stand far apart, so the landing check below can tell a flight to the gem icon
    // from one to the coin icon.
    GameObject::Find("Canvas/TopBarMap/imgCoin")->transform()->set_position({-600, 480, 0});
    GameObject::Find("Canvas/TopBarMap/imgGem")->transform()->set_position({600, 480, 0});
    GameObject* musicObj = GameObject::Create("Music");
    AudioSource* music = musicObj->AddComponent<AudioSource>();
    musicObj->AddComponent<BackgroudMusic>()->audioSouce = music;
    // The music has to be heard playing first, or finding it silent during the effect would prove
    // nothing.
    h->Step();
    ASSERT_TRUE(music->isPlaying());
    // Set before the spawn, so the effect lives wholly in stopped game time and its timeline can
    // only pass on unscaled time.
    Time::timeScale = 0;
    GameObject* g = Spawn(c.path);
    auto* fx = g->GetComponent<UIEffectCoinGem>();
    ASSERT_TRUE(fx);
    fx->onSetText(c.coins, c.gems);
    EXPECT_EQ(fx->txtGemQuantity->text, std::to_string(c.coins + c.gems));
    h->Step();
    t0 = Time::unscaledTime;
    // A Ref tests false once its object is destroyed, so it can still be asked after the effect
    // has removed itself; the raw pointer g cannot.
    Ref<GameObject> alive(g);
    EXPECT_FALSE(music->isPlaying());
    // Checks sit 0.1 s around or just after each event. The burst comes at about 1.5 s, the flight
    // at 1.5 + 3 = 4.5, the landing at 6, the counters at 6 + 1.5 = 7.5 and the end at 9.5.
    At(1.4);
    EXPECT_FALSE(fx->volcanoParticle->activeSelf());
    At(1.6);
    EXPECT_TRUE(fx->volcanoParticle->activeSelf()) << "bursts 1 s after the scale-in";
    At(4.6);
    EXPECT_TRUE(fx->volcanoParticle2->activeSelf()) << "flies 3 s later";
    EXPECT_FALSE(fx->txtGemQuantity->gameObject()->activeSelf());
    At(6.1);
    ASSERT_EQ(fx->gemEffectParent->childCount(), 1);
    EXPECT_EQ(fx->gemEffectParent->transform()->position(), GameObject::Find(c.target)->transform()->position());
    auto* line = fx->gemEffectParent->GetChild(0)->GetComponent<UIRewardIAP>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->coins, c.coins);
    EXPECT_EQ(line->gems, c.gems);
    At(7.4);
    EXPECT_EQ(bar->coinGemRefreshes, 0);
    At(7.6);
    EXPECT_EQ(bar->coinGemRefreshes, 1) << "counters roll 1.5 s after landing";
    At(9.4);
    EXPECT_TRUE(alive);
    At(9.6);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(music->isPlaying()) << "the level's music plays again";
    // The time scale is global. If an ASSERT leaves the test early, ResetStoreState() in the
    // account's destructor puts it back instead.
    Time::timeScale = 1;
  }
}

TEST_F(RewardEffects, TheRewardLineShowsWhatWasBoughtAndRemovesItself) {
  Boot();
  struct Case {
    int coins, gems;
    bool coinPart, gemPart;
    float coinX;
  };
  // The coin part moves to x = 100 only when it stands alone; with gems in the purchase it stays
  // at -100, even while hidden.
  for (const Case& c : {Case{1500, 0, true, false, 100}, Case{0, 20, false, true, -100}, Case{1500, 20, true, true, -100}}) {
    GameObject* g = Spawn("Prefab/RewardLine");
    auto* line = g->GetComponent<UIRewardIAP>();
    line->yPosition = 10;
    line->onSetData(c.coins, c.gems);
    EXPECT_EQ(line->txtCoin->gameObject()->activeSelf(), c.coinPart);
    EXPECT_EQ(line->txtGem->gameObject()->activeSelf(), c.gemPart);
    // Both texts are filled whichever part is shown, so the hidden one reads "+0".
    EXPECT_EQ(line->txtCoin->text, "+" + std::to_string(c.coins));
    EXPECT_EQ(line->txtGem->text, "+" + std::to_string(c.gems));
    EXPECT_FLOAT_EQ(line->txtCoin->rectTransform()->anchoredPosition().x, c.coinX);
    Ref<GameObject> alive(g);
    // The line rests at yPosition and still exists after 2.1 s, as g is read there; by 2.1 + 0.6 =
    // 2.7 s it has destroyed itself.
    h->RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(g->transform()->localPosition().y, 10);
    h->RunSeconds(0.6f);
    EXPECT_FALSE(alive);
  }
}

TEST_F(RewardEffects, TheOverlayPicksTheEffectByAmountsAndQueuesShowings) {
  Boot(true);
  UIIAPHandle* overlay = UIIAPHandle::EnsureInstance();
  ASSERT_TRUE(overlay);
  struct Case {
    int coins, gems;
    const char* effect;
  };
  // Gems alone pick the gem effect, coins alone the coin effect, both together the combined one.
  // Nothing at all falls back to the gem effect.
  for (const Case& c : {Case{0, 15, "UIEffectGem(Clone)"}, Case{1500, 0, "UIEffectCoinIAP(Clone)"},
                        Case{20000, 100, "UIEffectCoinGem(Clone)"}, Case{0, 0, "UIEffectGem(Clone)"}}) {
    overlay->OnPlayEffect(c.coins, c.gems);
    EXPECT_TRUE(overlay->overlayBottom->gameObject()->activeSelf());
    h->RunSeconds(1.1f);
    ASSERT_EQ(overlay->parentEffect->childCount(), 1);
    EXPECT_EQ(overlay->parentEffect->GetChild(0)->name(), c.effect);
    // Ends the showing early, so the next case finds the overlay idle and is not queued behind a
    // 9.5 s effect.
    overlay->DesestroyEffect();
    h->Step(2);
    EXPECT_EQ(overlay->parentEffect->childCount(), 0);
    EXPECT_FALSE(overlay->Busy());
  }
  overlay->DesestroyEffect();  // nothing to end: nothing happens
  h->Step();

  // Two credits close together: the second waits for the first to finish.
  overlay->OnPlayEffect(0, 15);
  overlay->OnPlayEffect(4000, 0);
  EXPECT_EQ(overlay->Queued(), 1u);
  h->RunSeconds(1.1f);
  ASSERT_EQ(overlay->parentEffect->childCount(), 1);
  EXPECT_EQ(overlay->parentEffect->GetChild(0)->name(), "UIEffectGem(Clone)");
  // 1.1 + 9.3 = 10.4 s after the call the first effect is still there; 1.3 s later, at 11.7 s, the
  // second has taken its place. The effect being played does not count in Queued().
  h->RunSeconds(9.3f);
  EXPECT_EQ(overlay->parentEffect->GetChild(0)->name(), "UIEffectGem(Clone)") << "still playing";
  h->RunSeconds(1.3f);
  ASSERT_EQ(overlay->parentEffect->childCount(), 1);
  EXPECT_EQ(overlay->parentEffect->GetChild(0)->name(), "UIEffectCoinIAP(Clone)");
  EXPECT_EQ(overlay->Queued(), 0u);
}

TEST_F(RewardEffects, TheInProgressBarFillsInTwoSecondsAndGivesUpAfterSeven) {
  Boot();
  GameObject* g = GameObject::Create("Loading", canvas->transform(), true);
  GameObject* bar = GameObject::Create("Bar", g->transform(), true);
  auto* loading = g->AddComponent<LoadingIAP>();
  loading->LoadBar = bar->AddComponent<Image>();
  // LoadBar was assigned after the component joined an active object. Switching off and on starts
  // the bar afresh with its image in place, and the seven seconds count from here.
  g->SetActive(false);
  g->SetActive(true);
  h->RunSeconds(1);
  EXPECT_NEAR(loading->LoadBar->fillAmount, 0.5f, 0.02f);
  // Stops at 1.98 s, just short of the wrap, where the fill is 0.99. Another 0.5 s gives 2.48 s,
  // which is 0.48 s into the second round and a fill near 0.24.
  h->RunSeconds(0.98f);
  EXPECT_NEAR(loading->LoadBar->fillAmount, 1.0f, 0.02f);
  h->RunSeconds(0.5f);
  EXPECT_LT(loading->LoadBar->fillAmount, 0.5f) << "starts again";
  // 1 + 0.98 + 0.5 + 4.4 = 6.88 s, still showing; the next 0.2 s crosses seven and the object
  // switches itself off.
  h->RunSeconds(4.4f);
  EXPECT_TRUE(g->activeSelf());
  h->RunSeconds(0.2f);
  EXPECT_FALSE(g->activeSelf());
}

}  // namespace
}  // namespace ze::test
