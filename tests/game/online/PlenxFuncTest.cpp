// The score board's flat tables and text helpers, and the JSON array reader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/online/JsonArrayHelper.h"
#include "game/online/LogScoreGG.h"
#include "game/online/PlenxFunc.h"
#include "platform/DeviceInfo.h"
#include "platform/Reachability.h"
#include "support/Harness.h"

namespace ze {
namespace {

using F = PlenxFunc;

// Nine values make three rows of three. Rows count from 0 but columns count from 1, so a cell sits
// at row * 3 + column - 1: row 1, column 1 is index 3, the text "b".
TEST(PlenxFunc, FlatTables) {
  FlatTable t{std::string("a"), 1, int64_t(2), std::string("b"), 3, int64_t(4), std::string("c"), 5, int64_t(6)};
  EXPECT_EQ(F::noItemsTable(t, 3), 3);
  EXPECT_EQ(F::noItemsTable(t, 4), 2);  // 9 values, rows of 4
  // A width of zero has to be answered before any division, since integer division by zero is
  // undefined in C++.
  EXPECT_EQ(F::noItemsTable(t, 0), 0);
  EXPECT_EQ(F::Text(*F::getTable(t, 3, 1, 1)), "b");
  // Row 3 is one past the last row. Column 4 of row 0 would compute to index 3, a valid element of
  // the next row, so the column needs its own range check besides the one on the vector's size.
  EXPECT_EQ(F::getTable(t, 3, 3, 1), nullptr);
  EXPECT_EQ(F::getTable(t, 3, 0, 4), nullptr);
  F::replaceTable(t, 3, 2, 2, 50);
  EXPECT_EQ(F::Number(*F::getTable(t, 3, 2, 2)), 50);
  // The front becomes "b" and not 1, so the whole first row goes, not just its first cell.
  F::removeTable(t, 3, 0);
  EXPECT_EQ(F::Text(t.front()), "b");
  F::insertTable(t, 3, 0, 1, std::string("z"));
  EXPECT_EQ(F::Text(t.front()), "z");
  // Leading digits are not enough: the text must be a number as a whole, or the answer is nullopt.
  EXPECT_EQ(F::Number(FlatValue(std::string("12x"))), std::nullopt);
}

// The optional keeps two answers apart: an empty part is "", a part that does not exist is
// nullopt. "a::b:" splits into "a", "", "b" and "", so index 3 is still an empty text and index 4
// is nothing. A negative index also gives nullopt.
TEST(PlenxFunc, ItemsOfATextCutBySeparators) {
  struct Case {
    const char *text, *sep;
    int index;
    std::optional<std::string> item;
    int parts;
  } cases[] = {
      {"plain", ":", 0, "plain", 1},
      {"plain", ":", 1, std::nullopt, 1},  // past the last part
      {"a::b:", ":", 1, "", 4},            // empty parts are kept
      {"a::b:", ":", 3, "", 4},
      {"a::b:", ":", 4, std::nullopt, 4},
      {"x--y--z", "--", 2, "z", 3},
      {"whole", "", 0, "whole", 1},  // an empty separator leaves the text whole
      {"whole", "", 1, std::nullopt, 1},
      {"a:b", ":", -1, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.sep + " / " + std::to_string(c.index));
    EXPECT_EQ(F::getItem(c.text, c.sep, c.index), c.item);
    EXPECT_EQ(F::lengthSplit(c.text, c.sep), c.parts);
  }
}

// The exact texts also pin the order of the pairs: "og:type" stays ahead of "og:title", although
// sorting by key would swap them.
TEST(PlenxFunc, MapsToTextsAndEscapes) {
  EXPECT_EQ(F::dictToString({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
  EXPECT_EQ(F::dictToString({}), "");
  EXPECT_EQ(F::dictToOGobj({}), "{}");
  const std::string obj = F::dictToOGobj({{"og:type", "game.scores"}, {"og:title", "say \"hi\" \\ bye"}});
  EXPECT_EQ(obj, R"({"og:type":"game.scores","og:title":"say \"hi\" \\ bye"})");
  // What was written reads back as the very same text.
  EXPECT_EQ(nlohmann::json::parse(obj)["og:title"], "say \"hi\" \\ bye");
  // The raw literal hands the escapes to the decoder untouched. The surrogate pair must join into
  // one code point, four bytes in UTF-8. The expected literal is split after \xa9 because the
  // following "e" would otherwise be read as another hex digit.
  EXPECT_EQ(F::unicodeDec(R"(Ren\u00e9e \"R\" \\ \n\/ \ud83d\ude00)"), "Ren\xc3\xa9" "e \"R\" \\ \n/ \xf0\x9f\x98\x80");
  EXPECT_EQ(F::unicodeDec(R"(bad \u12 end\)"), "bad u12 end\\");
  // Start 0 returns the whole text whatever the length says; otherwise start is zero-based and
  // followed by a length. A start past the end gives "", where std::string::substr would throw.
  EXPECT_EQ(F::subStringOjya("abcdef", 0, 2), "abcdef");
  EXPECT_EQ(F::subStringOjya("abcdef", 2, 3), "cde");
  EXPECT_EQ(F::subStringOjya("abc", 9, 3), "");
}

TEST(PlenxFunc, JsonParseToInEveryMode) {
  // The user's "id" pair stands before the marker, the object's after it.
  const std::string answer = R"({"id":"111","name":"Ann","x":{"id":"222","source_token":"P:level1:5:0:9:","id":"333"}})";
  // The table below stores marker.c_str(), so this string must stay alive and unchanged until the
  // loop is done.
  const std::string marker = R"("source_token":"P:)";
  struct Case {
    const char *mode, *key;
    int keyIndex;
    const char *cut;
    int cutIndex;
    const char* needle;
    int occ;
    const char* want;
  } cases[] = {
      {"backfind", marker.c_str(), 1, "", 0, "\"id\"", 1, "222"},
      {"backfind", marker.c_str(), 1, "", 0, "\"id\"", 2, "111"},
      {"backfind", "\"nothere\"", 1, "", 0, "\"id\"", 1, ""},  // a missing key reads as empty
      {"", marker.c_str(), 1, "", 0, "\"id\"", 1, "333"},
      {"", "\"nothere\"", 1, "", 0, "\"id\"", 1, "111"},
      {"", marker.c_str(), 1, "", 0, "\"id\"", 2, "NULL"},  // no second id after the marker
      {"forward", "\"name\"", 1, "", 0, "", 1, "Ann"},
      {"back", marker.c_str(), 1, "", 0, "", 1, "222"},
      {"backfind2", marker.c_str(), 1, "", 0, "\"id\"", 1, "222"},
      {"backfind2", marker.c_str(), 1, "", 0, "\"id\"", 2, "111"},
  };
  // The "backfind" rows count occurrences backwards from the marker: the first "id" is 222, the
  // second 111. The empty mode counts forwards from the marker, and from the start of the text
  // when the key is missing, hence 111. Too few matches there give the text "NULL", while a
  // missing key in "backfind" gives "".
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.key + " occ " + std::to_string(c.occ));
    EXPECT_EQ(F::jsonParseTo(answer, c.mode, c.key, c.keyIndex, c.cut, c.cutIndex, c.needle, c.occ), c.want);
  }
}

// An empty array is a success with no rows, unlike bad input, which yields no result. A number in
// a text field is refused, not converted.
TEST(PlenxFunc, JsonArrayOfRecords) {
  EXPECT_EQ(JsonArrayHelper::FromJson<ScoreInfo>("[]")->size(), 0u);
  auto rows = JsonArrayHelper::FromJson<ScoreInfo>(R"([{"deviceID":"d1","plat":"Linux"},{"deviceID":"d2","plat":"x"}])");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[1].deviceID, "d2");
  for (const char* bad : {"", "{}", "[1,2]", R"([{"deviceID":3,"plat":"x"}])", "[", "] , {"})
    EXPECT_FALSE(JsonArrayHelper::FromJson<ScoreInfo>(bad)) << bad;
}

TEST(DeviceRegistration, AFoundRecordIsKeptAndAnEmptyOneCreatesNothingHere) {
  Harness h;
  PlayerPrefs::SetString("deviceID", "abc");
  LogScoreGG::ParseData(SheetConnector::Kind::GetObjects, {"Score"}, {R"([{"deviceID":"abc","plat":"Linux"}])"});
  EXPECT_EQ(PlayerPrefs::GetInt("HasDevice", 0), 1);
  EXPECT_EQ(LogScoreGG::record.deviceID, "abc");
  PlayerPrefs::DeleteKey("HasDevice");
  // The last two inputs carry a well-formed record, so only the table name or the kind of call can
  // be what rules them out. HasDevice was deleted beforehand, so one check after the loop covers
  // all four.
  for (auto [kind, table, text] : std::vector<std::tuple<SheetConnector::Kind, std::string, std::string>>{
           {SheetConnector::Kind::GetObjects, "Score", "[]"},
           {SheetConnector::Kind::GetObjects, "Score", "not json"},
           {SheetConnector::Kind::GetObjects, "Other", R"([{"deviceID":"abc","plat":"x"}])"},
           {SheetConnector::Kind::CreateObject, "Score", R"([{"deviceID":"abc","plat":"x"}])"}})
    LogScoreGG::ParseData(kind, {table}, {text});
  EXPECT_FALSE(PlayerPrefs::HasKey("HasDevice"));

  // Offline nothing is stored; online the install's random id, never the machine's name.
  PlayerPrefs::DeleteKey("deviceID");
  // This must be set before the component exists, so that its first frames already run offline.
  // The handler is registered even then.
  Reachability::SetForcedOffline(true);
  GameObject* g = GameObject::Create("Sheet");
  g->AddComponent<LogScoreGG>();
  h.Step(2);
  EXPECT_FALSE(PlayerPrefs::HasKey("deviceID"));
  EXPECT_EQ(SheetConnector::HandlerCount(), 1);
  Reachability::SetForcedOffline(false);
  // Lifting the forced state only brings back the real routing table, as this test sets no route
  // files; on a machine without a network the online half is skipped.
  if (Reachability::IsReachable()) {
    GameObject::Create("Sheet2")->AddComponent<LogScoreGG>();
    h.Step(2);
    EXPECT_EQ(PlayerPrefs::GetString("deviceID"), DeviceInfo::UniqueDeviceId());
  }
  GameObject::Destroy(g);
  h.Step();
}

}  // namespace
}  // namespace ze
