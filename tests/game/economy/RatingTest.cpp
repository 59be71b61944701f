// The rating prompt, its counter after a level and the popups around it.
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameSetting.h"
#include "game/economy/ButtonRate.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/flow/MenuController.h"
#include "game/play/GameManage.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"
#include "platform/Reachability.h"
#include "platform/StorePage.h"
#include "tests/game/flow/FlowFixture.h"

namespace ze::test {
namespace {

// A bare level scene: a canvas with the level controller and its won screen.
class RatingPrompt : public FlowTest {
 protected:
  // Builds the smallest level that can show the prompt: a canvas, its controller and a hidden won
  // screen. The two static flags are cleared first, because they outlive a test and would carry
  // over from the one before.
  void SetUp() override {
    FlowTest::SetUp();
    RatingManager::showRateStand = false;
    RatingPopup::fromRate = false;
    Boot("");
    // Two distinct texts, so a test can tell from the prompt which of them was picked.
    PlayerPrefs::SetString("rateText", "plain");
    PlayerPrefs::SetString("rateTextStand", "stand");
    canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    gm = canvas->AddComponent<GameManage>();
    win = GameObject::Instantiate(Resources::LoadTemplate("Prefab/gamePlay/GameWin"), canvas->transform());
    // The won screen starts hidden because its state decides what closing the prompt does.
    win->SetActive(false);
    gm->_gameWin = win;
    h->Step();
    // Links are recorded instead of launched: the last argument is the link, and true reports
    // success. The function captures this fixture, so TearDown must remove it before the fixture
    // goes.
    LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
  }
  // Undoes the process-wide settings a test may have changed; a forced offline state or a store
  // address would otherwise reach the next test.
  void TearDown() override {
    LinkOpener::SetLauncher({});
    Reachability::SetForcedOffline(false);
    StorePage::Reset();
    RatingManager::showRateStand = false;
    RatingPopup::fromRate = false;
    FlowTest::TearDown();
  }
  GameObject* Prompt() const { return h->Find("Canvas/Rating(Clone)"); }

  // The scene owns these objects; the fixture only points at them.
  GameObject* canvas = nullptr;
  GameManage* gm = nullptr;
  GameObject* win = nullptr;
  std::vector<std::string> opened;
};

// Only the exact value YES lets the counter grant the prompt, and not once the game is marked as
// rated. RateSystem then sets the flag that chooses the text.
TEST_F(RatingPrompt, TheCounterGrantsThePromptAndRateSystemPicksItsText) {
  PlayerPrefs::SetString("CanRate_", "YES");
  // The prompt is due when the number passed in meets a counter: 7 does, 8 does not.
  MenuController::RateCounter1 = 7, MenuController::RateCounter2 = 12;
  struct Case {
    const char* system;
    bool before, after;
  };
  // ON clears the flag and OFF sets it, each starting from the opposite value so the change shows.
  // Another word leaves it alone, hence MAYBE is tried from both sides.
  for (Case c : {Case{"ON", true, false}, Case{"OFF", false, true}, Case{"MAYBE", false, false},
                 Case{"MAYBE", true, true}}) {
    RatingManager::showRateStand = c.before;
    PlayerPrefs::SetString("RateSystem", c.system);
    // Cleared on each pass, or a grant from the previous case would make the check succeed.
    gm->hasRate = false;
    gm->showRateCouter(7, 0, 0);
    EXPECT_TRUE(gm->hasRate) << c.system;
    EXPECT_EQ(RatingManager::showRateStand, c.after) << c.system << c.before;
  }
  gm->hasRate = false;
  gm->showRateCouter(8, 0, 0);
  EXPECT_FALSE(gm->hasRate) << "not due";
  // ON is a valid word for RateSystem but not for this key, so the prompt stays away even at 7.
  PlayerPrefs::SetString("CanRate_", "ON");
  gm->showRateCouter(7, 0, 0);
  EXPECT_FALSE(gm->hasRate);
  // Permission is given back, so the rated mark alone can explain the refusal that follows.
  PlayerPrefs::SetString("CanRate_", "YES");
  PlayerPrefs::SetInt("isAlreadyRateGame", 1);
  gm->showRateCouter(7, 0, 0);
  EXPECT_FALSE(gm->hasRate) << "never again once rated";

  for (bool stand : {false, true}) {
    RatingManager::showRateStand = stand;
    GameObject* p = GameSetting::RatingShow();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetComponent<RatingManager>()->TextRate->text, stand ? "stand" : "plain");
    // The prompt is removed and a frame passes before the other text is tried.
    GameObject::Destroy(p);
    h->Step();
  }
}

// Online, 7 brings the prompt and holds the starter pack back, while 8 lets the pack through.
// Offline, the same two numbers bring neither.
TEST_F(RatingPrompt, OfflineNeitherTheRatePromptNorTheStarterPackComes) {
  PlayerPrefs::SetString("CanRate_", "YES");
  MenuController::RateCounter1 = 7, MenuController::RateCounter2 = 12;
  MenuController::AdsCounter = 5, MenuController::SPCounter = 4;
  PlayerPrefs::SetInt("indexGameEnd", 4);  // the starter pack is due
  struct Case {
    bool offline;
    int n;  // 7: the rate prompt is due (it goes first), 8: it is not
    bool rate, pack;
  };
  for (Case c : {Case{false, 7, true, false}, Case{false, 8, false, true}, Case{true, 7, false, false},
                 Case{true, 8, false, false}}) {
    Reachability::SetForcedOffline(c.offline);
    // Both results are cleared, since showRateCouter is called on the same controller in each
    // case.
    gm->hasRate = gm->hasStaterPack = false;
    gm->showRateCouter(c.n, 0, 0);
    EXPECT_EQ(gm->hasRate, c.rate) << c.offline << c.n;
    EXPECT_EQ(gm->hasStaterPack, c.pack) << c.offline << c.n;
  }
}

TEST_F(RatingPrompt, WithAStorePageRateOpensItAndRemembersTheRating) {
  StorePage::SetAddress("https://store.example/");
  // This flag is what puts the stars on the prompt; with it off, as in the map's prompt, they are
  // absent.
  RatingPopup::fromRate = true;
  ASSERT_TRUE(GameSetting::RatingShow());
  h->Step();
  ASSERT_TRUE(h->Find("Canvas/Rating(Clone)/Panel/Stars")) << "after a level the stars rate too";
  Shot("rating-after-level");
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Stars"));
  ASSERT_EQ(opened.size(), 1u);
  // The address is the base, the store path and the escaped application identifier, with the
  // address's closing slash not doubled.
  EXPECT_EQ(opened[0], "https://store.example/store/apps/details?id=" + LinkOpener::EscapeForLink(DeviceInfo::Identifier()));
  EXPECT_EQ(PlayerPrefs::GetInt("isAlreadyRateGame"), 1);
  EXPECT_FALSE(h->Find("Canvas/Rating(Clone)/Panel/Stars"));

  // The stars have already set the mark. It is removed so that the Rate button must set it again
  // by itself.
  PlayerPrefs::DeleteKey("isAlreadyRateGame");
  const int gems = GameData::GetGems(), coins = GameData::GetCoins();
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Rate"));
  h->Step();
  // One link for the stars and one for the button; a tap that opened two would give 3.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(PlayerPrefs::GetInt("isAlreadyRateGame"), 1);
  EXPECT_FALSE(Prompt());
  EXPECT_EQ(GameData::GetGems(), gems) << "no reward for rating";
  EXPECT_EQ(GameData::GetCoins(), coins);
}

// Closing has two effects, depending on the won screen. While it is hidden the prompt just goes
// away; while it is showing, closing leads on to the map.
TEST_F(RatingPrompt, ClosingOverTheWonScreenGoesBackToTheMap) {
  const std::string scene = h->ActiveSceneName();
  ASSERT_TRUE(GameSetting::RatingShow());
  h->Step();
  ASSERT_FALSE(h->Find("Canvas/Rating(Clone)/Panel/Stars")) << "the map's prompt has no stars";
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Later"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(Prompt());
  EXPECT_EQ(h->ActiveSceneName(), scene) << "closing elsewhere only hides it";
  // Putting the prompt off is not remembered as a rating, so it may come again.
  EXPECT_FALSE(PlayerPrefs::HasKey("isAlreadyRateGame"));

  win->SetActive(true);
  h->Step();
  ASSERT_TRUE(GameSetting::RatingShow());
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/Rating(Clone)/Panel/Close"));
  EXPECT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "Map"; }, 10));
}

TEST_F(RatingPrompt, TheRateUsAndThankYouPopupsPayNothing) {
  const int gems = GameData::GetGems(), coins = GameData::GetCoins();
  const Vector3 one{1, 1, 1};
  GameObject* rateUs = GameObject::Instantiate(Resources::LoadTemplate(RatingPopup::kTemplate), canvas->transform());
  ASSERT_TRUE(rateUs);
  rateUs->transform()->set_localScale(one);
  h->Step();
  // Merely showing this popup sets the flag, which a prompt opened afterwards reads.
  EXPECT_TRUE(RatingPopup::fromRate);
  EXPECT_FALSE(PlayerPrefs::HasKey("Reward5gem_showrate"));
  ASSERT_TRUE(h->Tap("Canvas/RateUs(Clone)/Panel/Ok"));
  h->Step();
  EXPECT_FALSE(h->Find("Canvas/RateUs(Clone)"));
  EXPECT_TRUE(Prompt()) << "closing it opens the prompt";
  for (const char* path : {"Prefab/Rating/RewardRating", "Prefab/Rating/RewardRateControl"}) {
    GameObject* g = GameObject::Instantiate(Resources::LoadTemplate(path), canvas->transform());
    ASSERT_TRUE(g) << path;
    // The lookup path is built from the name the instance really has, so it does not depend on the
    // template's file name.
    const std::string name = g->name();
    h->Step();
    ASSERT_TRUE(h->Tap("Canvas/" + name + "/Panel/Ok")) << path;
    h->Step();
    EXPECT_FALSE(h->Find("Canvas/" + name)) << path;
  }
  // The balance was read before the first of the three popups, so this covers them together.
  EXPECT_EQ(GameData::GetGems(), gems);
  EXPECT_EQ(GameData::GetCoins(), coins);
}

// Based on FlowTest, not on the prompt's fixture, because the values must come from a real start
// through the loading scene. YES is the very value the counter requires.
TEST_F(FlowTest, ThePackagedSettingsLetTheAfterLevelPromptCome) {
  Boot("Loading");
  ASSERT_TRUE(h->RunUntil([&] { return h->ActiveSceneName() == "MainMenu"; }, 10));
  EXPECT_EQ(PlayerPrefs::GetString("CanRate_"), "YES");
  EXPECT_EQ(StorePage::Link(), "") << "this build has no store page";
}

}  // namespace
}  // namespace ze::test
