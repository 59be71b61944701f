/*
 * Answers score requests from a JSON file in the data folder, shaped like the network's replies.
 * Get() and Post() read the file afresh on each call and refuse when Me() finds no valid profile,
 * so the file alone decides who is signed in. Post() changes the parsed document in memory and
 * writes it back whole, which keeps the fields it does not touch.
 */
#include "platform/LocalScoresService.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sys/Paths.h"

namespace ze {

using nlohmann::json;

namespace {

json ReadFile() {
  std::ifstream in(LocalScoresService::FilePath(), std::ios::binary);
  if (!in) return json::object();
  std::stringstream ss;
  ss << in.rdbuf();
  // The false turns off exceptions: malformed text gives a discarded value, which is no object, so
  // callers get {} just as for a missing file.
  json j = json::parse(ss.str(), nullptr, false);
  return j.is_object() ? j : json::object();
}

bool WriteFile(const json& j) {
  const std::string path = LocalScoresService::FilePath();
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << j.dump(1);
    if (!out) return false;
  }
  // The rename replaces the old file in one step, so a reader finds the old text or the new, never
  // half of one. The block above has closed the stream by now.
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

std::string Str(const json& o, const char* key) {
  // A value that is missing or not a string reads as empty: an id stored as the number 42 gives
  // "", which Me() then treats as signed out.
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const std::string* Param(const LocalScoresService::Params& p, const std::string& key) {
  // The first of several equal keys wins.
  for (const auto& [k, v] : p)
    if (k == key) return &v;
  return nullptr;
}

LocalScoresService::Answer Fail(std::string why) { return {std::nullopt, std::move(why)}; }
LocalScoresService::Answer Ok(const json& j) { return {j.dump(), {}}; }

// A score object as the network lists it: the entry's id, its text and the object's id.
json ScoreEntry(const std::string& entry, const std::string& text, const std::string& object) {
  return json{{"id", entry}, {"source_token", text}, {"object", {{"id", object}}}};
}

}  // namespace

std::string LocalScoresService::FilePath() { return Paths::Join(Paths::DataDir(), kFileName); }

bool LocalScoresService::AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

namespace {
std::string mePath = [] {
  std::string s;
  s.reserve(512);
  return s;
}();
}  // namespace

std::optional<LocalScoresService::Profile> LocalScoresService::Me() {
  // Signed out is the usual case (no file); the path is kept, so finding that out costs
  // no allocation on the screens that ask.
  Paths::DataDirInto(mePath);
  Paths::Append(mePath, kFileName);
  if (::access(mePath.c_str(), F_OK) != 0) return std::nullopt;
  json j = ReadFile();
  auto it = j.find("profile");
  if (it == j.end() || !it->is_object()) return std::nullopt;
  Profile p{Str(*it, "id"), Str(*it, "name"), {}};
  if (!AllDigits(p.id)) return std::nullopt;
  if (auto so = it->find("scoreObject"); so != it->end() && so->is_object()) p.scoreObjectId = Str(*so, "id");
  return p;
}

LocalScoresService::Answer LocalScoresService::Get(const std::string& path, const Params&) {
  json j = ReadFile();
  std::optional<Profile> me = Me();
  if (!me) return Fail("signed out");
  if (path == "/me") {
    json scores = json::array();
    // Me() has seen that the profile is an object. A missing scoreObject is added here as null, in
    // memory alone, and leaves the list empty.
    const json& so = j["profile"]["scoreObject"];
    if (so.is_object() && !Str(so, "id").empty())
      scores.push_back(ScoreEntry(Str(so, "entry"), Str(so, "text"), Str(so, "id")));
    return Ok(json{{"id", me->id}, {"name", me->name}, {"scores", {{"data", scores}}}});
  }
  if (path == "/me/friends") {
    json data = json::array();
    if (auto f = j.find("friends"); f != j.end() && f->is_array())
      for (const json& fr : *f) {
        if (!fr.is_object()) continue;
        json scores = json::array();
        if (std::string text = Str(fr, "score"); !text.empty())
          scores.push_back(ScoreEntry(Str(fr, "id") + "2", text, Str(fr, "id") + "1"));
        data.push_back(json{{"id", Str(fr, "id")}, {"name", Str(fr, "name")}, {"scores", {{"data", scores}}}});
      }
    return Ok(json{{"data", data}});
  }
  if (path == "/app/objects/game.achievement") {
    json data = json::array();
    if (auto a = j.find("achievements"); a != j.end() && a->is_array())
      for (const json& o : *a)
        if (o.is_object()) data.push_back(json{{"id", Str(o, "id")}, {"title", Str(o, "title")}});
    return Ok(json{{"data", data}});
  }
  return Fail("unknown path " + path);
}

LocalScoresService::Answer LocalScoresService::Post(const std::string& path, const Params& params) {
  json j = ReadFile();
  std::optional<Profile> me = Me();
  if (!me) return Fail("signed out");
  const std::string* text = Param(params, "source_token");
  // A reference into j, so the assignments below change the document that WriteFile() saves.
  json& so = j["profile"]["scoreObject"];
  if (path.rfind("/me/", 0) == 0) {
    if (!text) return Fail("no score text");
    // The first score makes the object: profile "42" gets object "42001" and entry "42002". Later
    // ones keep these ids and replace the text.
    if (!so.is_object() || Str(so, "id").empty()) so = json{{"id", me->id + "001"}, {"entry", me->id + "002"}};
    so["text"] = *text;
  } else {
    // Any other path must be the id of the player's own object, such as "42001".
    if (!so.is_object() || path != Str(so, "id")) return Fail("not the owner of " + path);
    if (text) so["text"] = *text;
  }
  if (!WriteFile(j)) return Fail("cannot write " + FilePath());
  return Ok(ScoreEntry(Str(so, "entry"), Str(so, "text"), Str(so, "id")));
}

}  // namespace ze
