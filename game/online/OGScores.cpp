/*
 * Reads scores in a chain of steps: OGScoresRead asks for the player's profile, OnMeRead and
 * ParseMe take the own scores from it, OnFriendsRead and ParseFriends collect the friends,
 * BuildLevelOrder ranks them per level, and LoadAllFriendsInfo gets the finished table after the
 * pictures. Requests to the score service go through Exchange, which hands its handler nullopt on
 * failure or timeout, and that ends the chain. readInFlight_ keeps a second read from starting
 * meanwhile. A pending post leaves the chain after the profile step.
 */
#include "game/online/OGScores.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/sys/Log.h"
#include "engine/time/Time.h"
#include "game/core/GameSetting.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LoadAllFriendsInfo.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScoresPost.h"
#include "game/online/PlenxFile.h"
#include "platform/LocalScoresService.h"
#include "platform/PictureLoader.h"

namespace ze {

using nlohmann::json;

namespace {

// The whole text must be the number: "12a", " 12" and "+12" give nullopt, as does a value too
// large for T.
template <class T>
std::optional<T> ParseNumber(std::string_view s) {
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// A missing key, a wrong type and a non-object all give an empty text, so answers of an odd shape
// do not throw here.
std::string Str(const json& o, const char* key) {
  if (!o.is_object()) return {};
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The entries of a "scores" member: {"scores": {"data": [...]}}.
const json* ScoreEntries(const json& o) {
  if (!o.is_object()) return nullptr;
  auto s = o.find("scores");
  if (s == o.end() || !s->is_object()) return nullptr;
  auto d = s->find("data");
  return d != s->end() && d->is_array() ? &*d : nullptr;
}

}  // namespace

std::optional<int> OGScores::LevelNumber(std::string_view name) {
  constexpr std::string_view kLevel = "level";
  if (name.substr(0, kLevel.size()) != kLevel) return std::nullopt;
  std::string_view digits = name.substr(kLevel.size());
  // Needed because from_chars would accept a minus sign: "level-3" is refused here, "level12"
  // gives 12, and a bare "level" fails in ParseNumber.
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return ParseNumber<int>(digits);
}

// Splits at colons into groups of four: level name, score, bonus, time. A group with a part that
// does not parse is dropped and the others are kept.
std::vector<std::pair<int, OGScores::LevelScore>> OGScores::ParseScoreRows(std::string_view text) {
  std::vector<std::string_view> f;
  for (size_t at = 0;;) {
    const size_t hit = text.find(':', at);
    f.push_back(text.substr(at, hit == std::string_view::npos ? std::string_view::npos : hit - at));
    if (hit == std::string_view::npos) break;
    at = hit + 1;
  }
  // A closing colon leaves an empty last field, which would upset the count below.
  if (f.back().empty()) f.pop_back();
  std::vector<std::pair<int, LevelScore>> out;
  out.reserve(f.size() / 4);
  // A remainder of 3 is taken as three leading fields before the groups: 7 fields start at 3 and
  // give one group, 8 start at 0 and give two.
  for (size_t i = f.size() % 4 == 3 ? 3 : 0; i + 4 <= f.size(); i += 4) {
    std::optional<int> level = LevelNumber(f[i]);
    std::optional<int32_t> score = ParseNumber<int32_t>(f[i + 1]), bonus = ParseNumber<int32_t>(f[i + 2]);
    std::optional<int64_t> time = ParseNumber<int64_t>(f[i + 3]);
    if (level && score && bonus && time) out.emplace_back(*level, LevelScore{*score, *bonus, *time});
  }
  return out;
}

OGScores::ParsedScores OGScores::ParseScoreText(std::string_view text) {
  ParsedScores out;
  for (const auto& [level, s] : ParseScoreRows(text)) out.emplace(level, s);
  return out;
}

std::string OGScores::Prefix() const {
  const FacebookSettingsEditor* s = fbset.get();
  return (s ? s->OGscoresID : std::string()) + ":";
}

// The colon in the prefix makes the match exact: with the id A1, "A1:level1:5:0:9" gives
// "level1:5:0:9", while a text that starts with "A12:" gives nullopt.
std::optional<std::string> OGScores::OwnText(const std::string& objectText) const {
  const std::string p = Prefix();
  if (objectText.compare(0, p.size(), p) != 0) return std::nullopt;
  return objectText.substr(p.size());
}

const OGScores::Picture* OGScores::PictureOf(const std::string& id) const {
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}

void OGScores::Awake() { listfriendsSc.clear(); }

// A read whose coroutine does not finish would otherwise leave the mark set and block later reads.
void OGScores::OnDisable() { readInFlight_ = false; }

// A requestOp that is set replaces the service. Without one, deliver runs before Send returns.
void OGScores::Send(const std::string& path, const TextMap& params, bool write, Deliver deliver) {
  if (requestOp) return requestOp(path, params, write, std::move(deliver));
  LocalScoresService::Answer a = write ? LocalScoresService::Post(path, params) : LocalScoresService::Get(path, params);
  deliver(Answer{std::move(a.result), std::move(a.error)});
}

Routine OGScores::Exchange(std::string path, TextMap params, bool write, std::string what,
                           std::function<void(std::optional<std::string>)> handler) {
  // Shared with the deliver callback, so an answer that comes after the timeout still writes to
  // live memory.
  auto answer = std::make_shared<Answer>();
  auto over = std::make_shared<bool>(false);
  Send(path, params, write, [answer, over](Answer a) {
    *answer = std::move(a);
    *over = true;
  });
  const double until = Time::realtimeSinceStartup + kRequestTimeout;
  const bool* answered = over.get();  // the frame keeps `over`; plain captures only in the wait
  co_await WaitUntil{[answered, until] { return *answered || Time::realtimeSinceStartup >= until; }};
  if (!*over)
    Log::Warning(what + ": no answer in 10 s");
  else if (!answer->result)
    Log::Info(what + " failed: " + answer->error);
  // Puts the handler at least a frame after the request, even when the service answered inside
  // Send.
  co_await NextFrame{};
  handler(*over ? answer->result : std::nullopt);
}

void OGScores::StartRead(std::string path, TextMap params, void (OGScores::*handler)(std::optional<std::string>)) {
  readInFlight_ = true;
  std::string what = "score read " + path;
  StartCoroutine(Exchange(std::move(path), std::move(params), false, std::move(what), [this, handler](auto answer) {
    // Cleared before the handler runs, as the handler may start the next read of the chain and
    // would find the mark still set.
    readInFlight_ = false;
    (this->*handler)(std::move(answer));
  }));
}

void OGScores::OGScoresRead() {
  if (readInFlight_) {
    Log::Info("score read skipped: one is under way");
    return;
  }
  const FacebookSettingsEditor* s = fbset.get();
  const std::string action = s ? s->OGactionType : std::string();
  scoreMarker = "\"source_token\":\"" + Prefix();
  lastAnswer.clear();
  loopCount = 0;
  offlinegame = false;
  StartRead("/me", {{"fields", "email,id,name," + action}}, &OGScores::OnMeRead);
}

void OGScores::OGFriendsScore() {
  loopCount = 0;
  offlinegame = false;
  lastAnswer.clear();
  const FacebookSettingsEditor* s = fbset.get();
  if (s && s->allGameUsers) return;
  if (readInFlight_) return;
  StartRead("/me/friends", {{"fields", "id,name," + (s ? s->OGactionType : std::string())}, {"limit", "10"}},
            &OGScores::OnFriendsRead);
}

void OGScores::OnMeRead(std::optional<std::string> answer) {
  lastAnswer = answer.value_or("");
  if (!answer) return;
  json me = json::parse(*answer, nullptr, false);
  if (!me.is_object()) {
    Log::Warning("score read: the profile answer is not a JSON object");
    return;
  }
  const json* own = nullptr;
  if (const json* entries = ScoreEntries(me))
    for (const json& e : *entries)
      if (OwnText(Str(e, "source_token"))) {
        own = &e;
        break;
      }
  LocalScores* local = localsScpt.get();
  const bool post = local && local->leaderbAction == "post";
  // The profile has no entry of this game: a post opens the panel with the local list, while a
  // read lets the local results stand in for the own scores.
  if (!own) {
    if (post) {
      hasOwnScores = false;
      if (OGScoresPost* p = ogscorespost.get()) p->openPanel(local->localScoresList);
      return;
    }
    hasOwnScores = local && PlenxFunc::noItemsTable(local->localScoresList, 4) >= 1;
    // Gives the local list the same text form that an entry carries, so that ranking treats both
    // alike.
    if (hasOwnScores && ogscorespost) fblevel_score = OwnText(ogscorespost->listToString(local->localScoresList, 4)).value_or("");
    OGFriendsScore();
    return;
  }
  hasOwnScores = true;
  ParseMe(me, *own);
}

void OGScores::ParseMe(const json& me, const json& entry) {
  OGlistMeScores.clear();
  fbusermail = kPlayerMail;
  fbuserid = Str(me, "id");
  fbusername = Str(me, "name");
  fblevel_score = OwnText(Str(entry, "source_token")).value_or("");
  // The entry is surely an object here, because its token was found; value would throw on anything
  // else.
  ogscoresId = Str(entry.value("object", json::object()), "id");
  ogscoresIdSecondary = Str(entry, "id");
  if (PlenxFile* f = plenxfile.get()) f->SaveFBUserInfo();
  for (const auto& [level, s] : ParseScoreRows(fblevel_score))
    OGlistMeScores.insert(OGlistMeScores.end(), {"level" + std::to_string(level), s.score, s.bonus, s.time});
  LocalScores* local = localsScpt.get();
  // While results are unsent the server's list may lack them, so it must not replace the local
  // one.
  if (!scoresToPost && local) {
    local->localScoresList = OGlistMeScores;
    if (PlenxFile* f = plenxfile.get()) f->SaveLocalMeScores();
  }
  if (local && local->leaderbAction == "post") {
    if (OGScoresPost* p = ogscorespost.get()) p->postScores();
    return;
  }
  const FacebookSettingsEditor* s = fbset.get();
  if (s && s->allGameUsers && regUseridOnRead)
    regUserId(true);
  else
    OGFriendsScore();
}

void OGScores::OnFriendsRead(std::optional<std::string> answer) {
  lastAnswer = answer.value_or("");
  if (!answer) return;
  offlinegame = false;
  json j = json::parse(*answer, nullptr, false);
  if (!j.is_object()) {
    Log::Warning("score read: the friends answer is not a JSON object");
    return;
  }
  ParseFriends(j);
}

// Builds rows of 4: id, name, score text, mail. Friends without an entry of this game are left
// out, and of two records with the same id the first stays.
void OGScores::ParseFriends(const json& answer) {
  listfriendsSc.clear();
  auto data = answer.find("data");
  if (data != answer.end() && data->is_array())
    for (const json& fr : *data) {
      const json* entries = ScoreEntries(fr);
      if (!entries) continue;
      std::optional<std::string> text;
      for (const json& e : *entries)
        if ((text = OwnText(Str(e, "source_token")))) break;
      if (!text) continue;
      const std::string id = Str(fr, "id");
      // The player's own row is added separately below; taking it here too would rank the player
      // twice.
      if (id == fbuserid) continue;
      bool known = false;
      for (int r = 0; r < PlenxFunc::noItemsTable(listfriendsSc, 4) && !known; ++r)
        known = PlenxFunc::Text(listfriendsSc[size_t(r) * 4]) == id;
      if (!known) listfriendsSc.insert(listfriendsSc.end(), {id, Str(fr, "name"), *text, std::string(kFriendMail)});
    }
  if (PlenxFile* f = plenxfile.get()) f->SaveAllScores();
  // Added after SaveAllScores, so the table holds friends only when that call runs.
  if (hasOwnScores) listfriendsSc.insert(listfriendsSc.end(), {fbuserid, fbusername, fblevel_score, fbusermail});
  BuildLevelOrder();
}

// Fills listOrderLevel in rising level order, which the cursor of LoadAllFriendsInfo relies on.
// PrepareRanking must come before RankLevel, as it sets up the candidates of each level.
void OGScores::BuildLevelOrder() {
  gotScores = true;
  listOrderLevel.clear();
  PrepareRanking();
  if (GameSetting::isGetAllLevels) {
    const int total = fbset ? fbset->totalNoLevels : 0;
    for (int i = 1; i <= total; ++i) RankLevel("level" + std::to_string(i));
  } else {
    RankLevel("level" + std::to_string(GameSetting::Num_Levels));
  }
  if (!offlinegame)
    for (int r = 0; r < PlenxFunc::noItemsTable(listOrderLevel, 8); ++r)
      RequestPicture(PlenxFunc::Text(listOrderLevel[size_t(r) * 8]));
  LoadPictures();
}

// Parses each score text once and files its entries under their level, so that ranking many levels
// does not parse the texts again.
void OGScores::PrepareRanking() {
  byLevel_.clear();
  const int rows = PlenxFunc::noItemsTable(listfriendsSc, 4);
  for (int r = 0; r < rows; ++r) {
    const std::string* text = std::get_if<std::string>(&listfriendsSc[size_t(r) * 4 + 2]);
    if (!text) continue;
    for (const auto& [level, s] : ParseScoreRows(*text)) {
      // The level is the index into byLevel_, so the limit also bounds how far a text can grow
      // that table.
      if (level <= 0 || level > kMaxLevel) continue;
      // Resizing can move the inner vectors, so the reference is taken after it.
      if (size_t(level) >= byLevel_.size()) byLevel_.resize(size_t(level) + 1);
      std::vector<Candidate>& c = byLevel_[size_t(level)];
      // Rows are visited in order, so an earlier group of the same row can only be the last
      // element.
      if (c.empty() || c.back().row != r) c.push_back({r, s});  // the first group of a level in a text counts
    }
  }
}

void OGScores::RankLevel(const std::string& levelName) {
  std::optional<int> level = LevelNumber(levelName);
  if (!level || size_t(*level) >= byLevel_.size()) return;
  candidates_ = byLevel_[size_t(*level)];
  if (candidates_.empty()) return;
  // Best first; of equal scores the later friend first. This is the order of picking the
  // highest again and again where a later equal score wins, without its n-squared scans.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    // Rows 0, 1 and 2 with scores 50, 80 and 80 come out as 2, 1, 0.
    return a.s.score != b.s.score ? a.s.score > b.s.score : a.row > b.row;
  });
  for (const Candidate& c : candidates_) {
    const size_t at = size_t(c.row) * 4;
    // The columns are id, name, score, bonus, time, level name, 0 and mail; LoadAllFriendsInfo
    // reads them by these positions.
    listOrderLevel.insert(listOrderLevel.end(), {listfriendsSc[at], listfriendsSc[at + 1], c.s.score, c.s.bonus, c.s.time,
                                                 levelName, int32_t(0), listfriendsSc[at + 3]});
  }
}

void OGScores::RequestPicture(const std::string& id) {
  // One friend can stand in many levels, so a picture already listed is not requested again.
  if (PictureOf(id)) return;
  pictures.push_back({id, Sprite{"Friends/avatar"}, PictureLoader::Picture(id)});
}

void OGScores::LoadPictures() {
  loopCount = 0;
  if (offlinegame) return;
  StartCoroutine(WaitForPictures());
}

Routine OGScores::WaitForPictures() {
  // Pictures are made at once here; the board is built on the next frame, as a loader would.
  co_await NextFrame{};
  OnPicturesLoaded(true);
}

void OGScores::OnPicturesLoaded(bool) {
  if (PlenxFile* f = plenxfile.get()) f->SaveFBImages();
  if (LoadAllFriendsInfo* b = _loadAllFriendsInfo.get()) {
    // Picks the builder that fits how the table was ranked; Init clears the flag afterwards.
    if (GameSetting::isGetAllLevels)
      b->Init();
    else
      b->InitSingleLevel();
  }
}

void OGScores::regUserId(bool thenReadFriends) {
  // Later profile reads then go on to OGFriendsScore instead of coming here.
  regUseridOnRead = false;
  if (readInFlight_) return;
  TextMap params;
  if (!allScoresKey.empty()) params.emplace_back(allScoresKey, allScoresValue);
  readInFlight_ = true;
  StartCoroutine(Exchange("/app/objects/game.achievement", std::move(params), false, "all-users read",
                          [this, thenReadFriends](std::optional<std::string> answer) {
                            readInFlight_ = false;
                            if (!answer) return;
                            offlinegame = false;
                            Log::Info("***** regUserID executing *******");
                            const FacebookSettingsEditor* s = fbset.get();
                            // With the list id ALL, the title "ALL,12,34" leaves "12,34", which is
                            // split into user ids.
                            const std::string head = (s ? s->OGallUsersID : std::string()) + ",";
                            bool registered = false;
                            json j = json::parse(*answer, nullptr, false);
                            if (j.is_object() && j.contains("data") && j["data"].is_array())
                              for (const json& o : j["data"]) {
                                std::string title = Str(o, "title");
                                if (title.compare(0, head.size(), head) != 0) continue;
                                for (const std::string& id : PlenxFunc::Split(title.substr(head.size()), ","))
                                  registered = registered || (!id.empty() && id == ogscoresId);
                                break;
                              }
                            const bool allUsers = s && s->allGameUsers;
                            // True when the list and the setting disagree: the player is listed
                            // while allGameUsers is off, or is missing while it is on and has an
                            // id of more than 6 characters.
                            if ((registered && !allUsers) || (!registered && allUsers && ogscoresId.size() > 6)) {
                              // Every client rewrites that one shared list: only a server can keep it honest.
                              Log::Warning("changing the all-users list needs a server");
                            } else if (PlenxFile* f = plenxfile.get()) {
                              f->SaveAllScoresBool();
                              f->SaveGrantedPermBool();
                            }
                            if (thenReadFriends) OGFriendsScore();
                          }));
}

void OGScores::getAllIds() { regUserId(false); }

void OGScores::createDataIds() { Log::Warning("creating the all-users list needs a server"); }

}  // namespace ze
