// Support: the mail's escaping and the support chat, whose service hears the player's
// identity only after the player agreed in the one-time consent popup.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/ui/Canvas.h"
#include "game/online/SendMail.h"
#include "game/online/SupportChatScript.h"
#include "game/ui/SettingControler.h"
#include "support/Harness.h"

namespace ze {
namespace {

TEST(SendMail, EscapeUrlIsTheFormEscapeWithBlanksAsPercent20) {
  // The text is escaped byte by byte, so the two UTF-8 bytes of an accented letter become %C3%A9.
  // A literal plus turns into %2B and can't be confused with a blank, while "-", "_", "." and "*"
  // pass unchanged.
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"a b", "a%20b"},           {"1+1", "1%2B1"},        {"line\nbreak", "line%0Abreak"},
      {"caf\xC3\xA9", "caf%C3%A9"}, {"\xE6\x97\xA5", "%E6%97%A5"}, {"a-b_c.d*e", "a-b_c.d*e"},
      {"FEEDBACK/SUGGESTION", "FEEDBACK%2FSUGGESTION"}, {"x&y=z?#", "x%26y%3Dz%3F%23"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SendMail::EscapeUrl(c.text), c.escaped) << c.text;
}

// Keeps the order of the calls and their repeats, so a comparison also fails when a call is made
// twice or too early.
std::vector<std::string> Names(const LocalSupportChat& chat) {
  std::vector<std::string> out;
  for (const auto& c : chat.calls()) out.push_back(c.name);
  return out;
}

// Gives the detail of the first call with this name; later calls of the same name are not looked
// at. "(none)" tells a call that was not made from one whose detail is empty.
std::string Detail(const LocalSupportChat& chat, const std::string& name) {
  for (const auto& c : chat.calls())
    if (c.name == name) return c.detail;
  return "(none)";
}

class SupportChat : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorded calls belong to a service shared by the tests, so they are cleared here and
    // again in TearDown.
    SupportChatScript::GetSupportChat().ClearCalls();
    // The stored address, name and purchase flag are the identity that the consent case later
    // expects in SetUser and SetUserProperty.
    PlayerPrefs::SetString("email", "pat@example.org");
    PlayerPrefs::SetString("username", "Pat");
    PlayerPrefs::SetInt("buyAnyThing", 1);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    screen = GameObject::Instantiate(Resources::LoadTemplate("Prefab/Setting"), canvas->transform())->GetComponent<SettingControler>();
    chat = &SupportChatScript::Instance();
    chat->appId = "app-id";
    chat->appKey = "app-key";
    h.Step(2);
  }
  void TearDown() override { SupportChatScript::GetSupportChat().ClearCalls(); }
  // Looks the panel up under the instantiated settings screen, whose object name ends in
  // "(Clone)".
  bool Shows(const std::string& panel) { return h.Find("Canvas/Setting(Clone)/Panel/" + panel) != nullptr; }

  Harness h;
  SettingControler* screen = nullptr;
  SupportChatScript* chat = nullptr;
};

TEST_F(SupportChat, TheIdentityGoesToTheServiceOnlyAfterConsent) {
  struct Case {
    const char* name;
    bool agree;
  } cases[] = {{"agrees", true}, {"declines", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SupportChatScript::GetSupportChat().ClearCalls();
    // Removing the stored answer brings the popup back, and clearing isInitialized makes the
    // set-up calls run again. Without both, the second case would start from the first one's
    // state.
    PlayerPrefs::DeleteKey(SupportChatScript::kConsentKey);
    chat->isInitialized = false;
    screen->SupportChat();
    h.RunSeconds(0.5f);
    ASSERT_TRUE(Shows("SupportConsent"));
    EXPECT_TRUE(SupportChatScript::GetSupportChat().calls().empty()) << "nothing reaches the service before the answer";
    c.agree ? screen->SupportConsentYes() : screen->SupportConsentNo();
    h.RunSeconds(0.5f);
    EXPECT_FALSE(Shows("SupportConsent"));
    EXPECT_TRUE(Shows("SupportNotice")) << "the stand-in service answers \"not available\"";
    const LocalSupportChat& service = SupportChatScript::GetSupportChat();
    // Install and the notification settings are expected after either answer; they carry the app's
    // own data and no player identity.
    EXPECT_EQ(Detail(service, "Install"), "appId=app-id key=set camera=on pictures=on inApp=on");
    EXPECT_EQ(Detail(service, "SetNotificationConfig"), "sound=on deepLink=on icon=support_chat_attachment");
    if (c.agree) {
      // The identity calls come between Install and the notification set-up. SetUserProperty
      // appears a second time after the conversation opens, and Detail below reads the first of
      // the two.
      EXPECT_EQ(Names(service), (std::vector<std::string>{"Install", "SetUser", "SetUserProperty", "SetNotificationConfig",
                                                          "RequestUnreadCount", "ShowConversation", "SetUserProperty"}));
      EXPECT_EQ(Detail(service, "SetUser"), "email=pat@example.org name=Pat");
      EXPECT_EQ(Detail(service, "SetUserProperty"), "Purchaser=True");
    } else {
      EXPECT_EQ(Names(service),
                (std::vector<std::string>{"Install", "SetNotificationConfig", "RequestUnreadCount", "ShowConversation"}));
    }
    screen->hideSupportNotice();
    h.RunSeconds(0.5f);
    EXPECT_FALSE(Shows("SupportNotice"));
  }
  // Asked once: the next tap goes straight to the chat.
  SupportChatScript::GetSupportChat().ClearCalls();
  // The last case declined, so this also shows that a refusal counts as an answer. The set-up is
  // not repeated either: ShowConversation is the one call recorded.
  screen->SupportChat();
  h.RunSeconds(0.5f);
  EXPECT_FALSE(Shows("SupportConsent"));
  EXPECT_EQ(Names(SupportChatScript::GetSupportChat()), (std::vector<std::string>{"ShowConversation"}));
}

TEST_F(SupportChat, TheFaqOpensUnfilteredAndTheUnreadCountArrivesLater) {
  EXPECT_FALSE(chat->showFaq());
  EXPECT_EQ(Detail(SupportChatScript::GetSupportChat(), "ShowFaq"), "grid=on contactFaq=on contactBar=on tags= title=");
  // The line count must stay the same right after the request and the answer appears one step
  // later, so code using the count can't expect it on return.
  const int lines = Log::InfoCount();
  chat->getUnreadCount();
  EXPECT_EQ(Log::InfoCount(), lines);
  h.Step();
  EXPECT_EQ(Log::LastLine(), "Your unread message count : 0");
}

TEST_F(SupportChat, WithoutAnAppIdOrKeyNoScreenIsAsked) {
  // Emptying the id is enough, even with the key still set. A false result alone would prove
  // little, since showFaq returns false with an id too; the call list shows that no conversation
  // was requested.
  chat->appId.clear();
  EXPECT_FALSE(chat->showConversation());
  EXPECT_FALSE(chat->showFaq());
  EXPECT_EQ(Detail(SupportChatScript::GetSupportChat(), "ShowConversation"), "(none)");
}

}  // namespace
}  // namespace ze
