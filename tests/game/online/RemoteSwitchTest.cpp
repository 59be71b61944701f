// The remote feature switch: a property list from the loopback server sets both
// switches from "Version", and anything doubtful on the way leaves them as they were.
#include "game/online/PaymentFB.h"

#include "engine/object/GameObject.h"
#include "engine/sys/Base64.h"
#include "game/core/GameSetting.h"
#include "game/online/PlistParser.h"
#include "tests/game/online/OnlineFixture.h"

namespace ze::test {
namespace {

// Entries go in unescaped, so a case can pass raw markup or a NUL byte. The document type names
// only an external identifier and has no internal subset, which is the form the pre-check accepts.
std::string List(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n";
}

class RemoteSwitchTest : public OnlineTest {
 protected:
  void TearDown() override {
    // The switches are static and outlive the harness, so a value left here would leak into later
    // tests.
    GameSetting::liveGame = GameSetting::gameControll = false;
    OnlineTest::TearDown();
  }
  // Starts a switch on `address` with both switches at `before`; waits for its fetch.
  void Fetch(const std::string& address, bool before) {
    // Starting both from a known value lets the caller tell "set" from "left alone".
    GameSetting::liveGame = GameSetting::gameControll = before;
    GameObject* obj = GameObject::Create("PaymentFB");
    PaymentFB* fb = obj->AddComponent<PaymentFB>();
    // The component takes its address as Base64, and it has to be in place before the first Step.
    fb->linkInfo = Base64::Encode(address);
    h->Step();
    // The answer comes in wall time, so frames are pumped until it does. A failed assertion leaves
    // only this helper; the calling test goes on to its checks.
    ASSERT_TRUE(Pump([&] { return !fb->fetching(); }, 15));
    h->Step();
  }
};

TEST_F(RemoteSwitchTest, VersionSetsBothSwitchesAndEveryFailureKeepsThem) {
  struct Case {
    const char* name;
    LocalHttpServer::Response response;
    bool before;
    bool after;
  };
  // The NUL is appended as a counted string, because a plain literal would be cut at it.
  const std::string nulInside = List("<key>Version</key><string>1") + std::string(1, '\0') + "2</string>";
  const std::string entity =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY v SYSTEM \"file:///etc/hostname\">]>\n"
      "<plist version=\"1.0\"><dict><key>Version</key><string>&v;</string></dict></plist>";
  // The filler alone is 1,048,576 characters. Version stands before it, so a reader that took just
  // the beginning of the body would already find the 1.
  const std::string big = List("<key>Version</key><string>1</string><key>Pad</key><string>" + std::string(1 << 20, 'x') + "</string>");
  // In the failure rows that carry a readable Version, "before" is the opposite of what it would
  // set: the 404 body says 0 and starts from true, so ignoring the status would show. The cut
  // reply stops after 30 bytes, inside the 38-character XML declaration.
  const Case cases[] = {
      {"version 0", Reply(200, List("<key>Version</key><string>0</string>")), true, false},
      {"version 1", Reply(200, List("<key>Version</key><string>1</string>")), false, true},
      {"integer 3", Reply(200, List("<key>Version</key><integer>3</integer>")), false, true},
      {"missing", Reply(200, List("<key>Other</key><string>0</string>")), true, true},
      {"garbage", Reply(200, "Version=0\n"), true, true},
      {"html", Reply(200, "<html><body>Version 0</body></html>"), true, true},
      {"NUL byte", Reply(200, nulInside), false, false},
      {"external entity", Reply(200, entity), false, false},
      {"1 MB body", Reply(200, big), false, false},
      {"404", Reply(404, List("<key>Version</key><string>0</string>")), true, true},
      {"cut short", Reply(200, List("<key>Version</key><string>0</string>"), 30), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new harness and data folder, while the server from SetUp keeps running and
    // just has its route set again.
    Boot();
    server.Route("/remote.plist", c.response);
    Fetch(server.Url("/remote.plist"), c.before);
    EXPECT_EQ(GameSetting::liveGame, c.after);
    EXPECT_EQ(GameSetting::gameControll, c.after);
  }
}

TEST_F(RemoteSwitchTest, AnAddressThatIsNotHttpsOrLoopbackIsNotFetched) {
  // Fetch encodes every entry, so the last one reaches the component as valid Base64 of a text
  // without a scheme.
  for (const std::string& address : {std::string(""), std::string("http://example.org/remote.plist"),
                                    std::string("file:///etc/hostname"), std::string("not base64 at all!")}) {
    SCOPED_TRACE(address);
    Boot();
    Fetch(address, true);
    EXPECT_TRUE(GameSetting::liveGame);
    EXPECT_TRUE(GameSetting::gameControll);
  }
}

TEST(PlistPreCheck, RefusesWhatTheParserMustNotSee) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  // A byte order mark, blanks or a closed comment may precede the declaration. An internal subset
  // is refused even when empty. The binary list contains no NUL, so the NUL rule alone would not
  // stop it.
  const Case cases[] = {
      {"standard list", List("<key>Version</key><string>1</string>"), true},
      {"with a BOM and blanks", "\xEF\xBB\xBF \n" + List(""), true},
      {"comment", "<!-- build 7 -->" + List(""), true},
      {"NUL byte", List("") + std::string(1, '\0'), false},
      {"binary list", std::string("bplist00\xd1\x01\x02", 11), false},
      {"not XML", "{\"Version\": \"1\"}", false},
      {"internal subset", "<?xml version=\"1.0\"?><!DOCTYPE plist [ ]><plist><dict/></plist>", false},
      {"entity", "<?xml version=\"1.0\"?><!ENTITY x \"y\"><plist><dict/></plist>", false},
      {"other doctype", "<?xml version=\"1.0\"?><!DOCTYPE html SYSTEM \"http://x/y.dtd\"><plist><dict/></plist>", false},
      {"unclosed comment", "<!-- " + List(""), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PlistParser::IsAcceptableText(c.text), c.accepted) << c.name;
  EXPECT_EQ(PlistParser::ReadPlistText(List("<key>Version</key><string>1</string>"))->at("Version"), "1");
}

}  // namespace
}  // namespace ze::test
