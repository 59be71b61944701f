// From an empty data folder by taps: the first music part arrives on the map, level 1
// plays the downloaded track, and after a restart on the same folder the menu plays the
// downloaded menu track. Then the support buttons of the settings screen, opened from
// the map: the mail link, and the support chat with its consent popup and notice.
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/net/LocalHttpServer.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Paths.h"
#include "game/flow/GameWin.h"
#include "game/online/DownloadManager.h"
#include "game/play/GameManage.h"
#include "game/online/SendMail.h"
#include "game/online/SupportChatScript.h"
#include "platform/LinkOpener.h"
#include "platform/Reachability.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/kitchen/BurgerPlayer.h"
#include "tests/game/online/OnlineFixture.h"
#include "support/RewardPopups.h"
#include "support/MapLesson.h"

namespace ze::test {
namespace {

namespace fs = std::filesystem;
using DM = DownloadManager;

class OnlinePlayThrough : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    ASSERT_TRUE(server.Start());
    for (const DM::MusicFile& f : DM::kFiles)
      server.Route(std::string("/music/") + f.fileName,
                   Reply(200, std::string(f.fileName).ends_with(".mp3") ? Mp3Body() : OggBody(f.fileName, 4000, 30)));
    LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return true;
    });
  }
  void TearDown() override {
    LinkOpener::SetLauncher({});
    SendMail::supportAddress.clear();
    FlowTest::TearDown();
    WebRequest::CancelAllAndWait(3000);
    Reachability::SetRouteFiles("", "");
    server.Stop();
  }
  // The build's settings: music on the loopback server, a support address.
  void Configure() {
    DownloadManager& m = DM::Instance();
    for (const DM::MusicFile& f : DM::kFiles) m.urls[size_t(f.urlIndex)] = server.Url(std::string("/music/") + f.fileName);
    SendMail::supportAddress = "help@zestrel.example";
  }
  void Online() { GoOnline(h->dataDir()); }
  bool RunUntilScene(const std::string& name, float seconds = 10) {
    return h->RunUntil([&] { return h->ActiveSceneName() == name; }, seconds);
  }
  template <class Fn>
  bool Pump(Fn condition) {
    return PumpRealTime(*h, condition);
  }
  void PressEscape() {
    Input::PressKey(Key::Escape);
    h->RunSeconds(0.5f);
  }

  LocalHttpServer server;
  std::vector<std::string> opened;
  BurgerPlayer bot{h};
};

TEST_F(OnlinePlayThrough, MusicArrivesOnTheMapAndPlaysInTheLevelAndTheMenu) {
  Boot("Loading");
  Online();
  Configure();
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  EXPECT_EQ(h->audio().CountPlayed("PATH_AUDIO/GameMenu.ogg"), 0) << "nothing downloaded yet: the packaged menu track";
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  ASSERT_TRUE(Pump([] { return PlayerPrefs::GetInt("DOWNLOAD_PART", 0) == 1; }));
  EXPECT_TRUE(DM::FileInPlace("GameMenu.ogg"));
  EXPECT_TRUE(DM::FileInPlace("GamePlay1.ogg"));
  EXPECT_FALSE(fs::exists(DM::FilePath("GamePlay2.ogg"))) << "part 2 is not due at level 1";

  // The first visit's lesson leads to level 1 and its Play.
  ASSERT_TRUE(TapThroughFirstMapVisit(*h));
  ASSERT_TRUE(TapLessonPanel(*h));
  ASSERT_TRUE(RunUntilScene("Restaurant1"));
  h->RunSeconds(1);
  EXPECT_EQ(h->audio().CountPlayed("PATH_AUDIO/GamePlay1.ogg"), 1) << "level 1 plays the downloaded track";
  EXPECT_EQ(h->audio().CountPlayed("Download/GamePlay1.ogg"), 0);

  // Played and won by taps, back to the map.
  bot.PlayFirstDay();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(bot.PlayToTheEnd(200));
  GameManage* gm = GameManage::instance.get();
  ASSERT_TRUE(gm && gm->_gameWin->activeSelf());
  GameWin* win = gm->_gameWin->GetComponent<GameWin>();
  ASSERT_TRUE(h->RunUntil([&] { return win->finished(); }, 10));
  ClaimLuckyBox(*h);
  ASSERT_TRUE(h->Tap("Canvas/GameWin/Panel/btnGreat"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(1);
  CloseDailyWheel(*h);

  // The app closes and opens again on the same folder: the menu plays the downloaded track.
  const std::string prefs = Paths::Join(h->dataDir(), "PlayerPrefs.sqlite");
  PlayerPrefs::Close();
  ResetFlowState();
  ASSERT_TRUE(PlayerPrefs::Open(prefs));
  h->audio().ClearPlayed();
  Load("Loading");
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  h->Step();
  EXPECT_EQ(h->audio().CountPlayed("PATH_AUDIO/GameMenu.ogg"), 1);
}

TEST_F(OnlinePlayThrough, SettingsFromTheMapMailUsAndTheSupportChat) {
  Boot("Loading");
  Online();
  ASSERT_TRUE(RunUntilScene("MainMenu"));
  Configure();
  // Past the map tutorial, which holds the level popup open on purpose.
  for (const char* k : {"TutorialDay1", "TutorialMap1", "TutorialMap2"}) PlayerPrefs::SetInt(k, 1);
  h->Step();
  ASSERT_TRUE(h->Tap("Canvas/PlayButton"));
  ASSERT_TRUE(RunUntilScene("Map"));
  h->RunSeconds(0.5f);
  CloseDailyWheel(*h);

  ASSERT_TRUE(h->Tap("Canvas/BtnSetting"));
  h->RunSeconds(0.6f);
  ASSERT_TRUE(h->Find("Canvas/Setting/Panel/BtnSupportChat"));
  EXPECT_EQ(h->TextOf("Canvas/Setting/Panel/BtnSupport/Label"), "Mail us");
  EXPECT_EQ(h->TextOf("Canvas/Setting/Panel/BtnSupportChat/Label"), "Support chat");
  Shot("online-settings");

  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnSupport"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], SendMail::MailLink());
  EXPECT_EQ(opened[0].rfind("mailto:help@zestrel.example?subject=FEEDBACK%2FSUGGESTION&body=", 0), 0u);

  SupportChatScript::GetSupportChat().ClearCalls();
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnSupportChat"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/Setting/Panel/SupportConsent"));
  Shot("online-consent");
  // Esc leaves the question open: it comes again at the next tap.
  PressEscape();
  EXPECT_FALSE(h->Find("Canvas/Setting/Panel/SupportConsent"));
  EXPECT_FALSE(PlayerPrefs::HasKey(SupportChatScript::kConsentKey));
  EXPECT_TRUE(SupportChatScript::GetSupportChat().calls().empty());
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/BtnSupportChat"));
  h->RunSeconds(0.5f);
  ASSERT_TRUE(h->Find("Canvas/Setting/Panel/SupportConsent"));
  ASSERT_TRUE(h->Tap("Canvas/Setting/Panel/SupportConsent/BtnNo"));
  h->RunSeconds(0.5f);
  EXPECT_FALSE(h->Find("Canvas/Setting/Panel/SupportConsent"));
  ASSERT_TRUE(h->Find("Canvas/Setting/Panel/SupportNotice"));
  EXPECT_EQ(h->TextOf("Canvas/Setting/Panel/SupportNotice/Text"), "Not available right now. Please try again later.");
  EXPECT_EQ(PlayerPrefs::GetInt(SupportChatScript::kConsentKey, -1), 0);
  for (const auto& call : SupportChatScript::GetSupportChat().calls())
    EXPECT_TRUE(call.name != "SetUser" && call.name != "SetUserProperty") << call.name << " without consent";
  Shot("online-notice");

  // Esc closes the notice, then the settings screen.
  PressEscape();
  EXPECT_FALSE(h->Find("Canvas/Setting/Panel/SupportNotice"));
  ASSERT_TRUE(h->Find("Canvas/Setting"));
  PressEscape();
  EXPECT_FALSE(h->Find("Canvas/Setting"));
  EXPECT_EQ(h->ActiveSceneName(), "Map");
  EXPECT_TRUE(h->Find("Canvas/BtnSetting"));
}

}  // namespace
}  // namespace ze::test
