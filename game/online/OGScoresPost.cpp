/*
 * Turns the score tables into one text, sends it through the request coroutine of OGScores and
 * acts on the answer. createScores and postScores both go through WaitThenCallback, and each
 * answer comes back to a handler that ends in Finish, directly or after a second write. OnCreated
 * keeps the id that postScores later writes to. scoreText is shared: OnPosted may send it again,
 * so it must still hold the merged text by then.
 */
#include "game/online/OGScoresPost.h"

#include <nlohmann/json.hpp>

#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScores.h"
#include "game/online/PlenxFile.h"

namespace ze {

void OGScoresPost::Start() {
  if (const FacebookSettingsEditor* s = fbset.get()) postSecondary = s->panelPermAllGameUsers;
}

// Rows count from 0 and columns from 1; a row level3, 1200, 50, 99 adds "level3:1200:50:99:". A
// cell getTable does not give adds nothing, not even its colon, and without settings the text
// starts with a bare colon.
std::string OGScoresPost::listToString(const FlatTable& t, int width) const {
  const FacebookSettingsEditor* s = fbset.get();
  std::string out = (s ? s->OGscoresID : std::string()) + ":";
  const int rows = PlenxFunc::noItemsTable(t, 4);
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c <= 4; ++c)
      if (const FlatValue* v = PlenxFunc::getTable(t, width, r, c)) out += PlenxFunc::Text(*v) + ":";
  return out;
}

std::string OGScoresPost::ScoreObject(const std::string& title) const {
  const FacebookSettingsEditor* s = fbset.get();
  return PlenxFunc::dictToOGobj({{"fb:app_id", s ? s->fbAppID : ""}, {"og:type", s ? s->OGobjectType : ""}, {"og:title", title}});
}

void OGScoresPost::openPanel(const FlatTable& t) {
  panelScores = t;
  createScores();
}

void OGScoresPost::WaitThenCallback(std::string target, TextMap params,
                                    std::function<void(std::optional<std::string>)> handler) {
  loopCount = 0;
  StartCoroutine(OGScores::Exchange(std::move(target), std::move(params), true, "score write", std::move(handler)));
}

void OGScoresPost::createScores() {
  const FacebookSettingsEditor* s = fbset.get();
  scoreText = listToString(panelScores, 4);
  TextMap params{{"no_feed_story", "true"}, {s ? s->OGobjectType : "", ScoreObject(scoreText)}, {"source_token", scoreText}};
  WaitThenCallback("/me/" + (s ? s->OGactionType : std::string()), std::move(params),
                   [this](std::optional<std::string> a) { OnCreated(std::move(a)); });
}

void OGScoresPost::OnCreated(std::optional<std::string> answer) {
  lastAnswer = answer.value_or("");
  OGScores* og = ogscores.get();
  if (answer && og) {
    const bool allUsers = fbset && fbset->allGameUsers;
    // The false argument makes the parser return a discarded value instead of throwing, so text
    // that is no JSON object leaves ogscoresId as it was.
    nlohmann::json j = nlohmann::json::parse(*answer, nullptr, false);
    if (j.is_object()) {
      const nlohmann::json& id = allUsers ? j["id"] : j["object"]["id"];
      if (id.is_string()) og->ogscoresId = id.get<std::string>();
    }
    if (allUsers) og->regUseridOnRead = true;
  }
  Finish(answer.has_value());
}

void OGScoresPost::MergeInto(FlatTable& network, const FlatTable& local, bool timestamp, bool keephighest) {
  const int localRows = PlenxFunc::noItemsTable(local, 4);
  for (int r = 0; r < localRows; ++r) {
    const size_t l = size_t(r) * 4;
    const std::string name = PlenxFunc::Text(local[l]);
    bool found = false;
    for (int n = 0; n < PlenxFunc::noItemsTable(network, 4) && !found; ++n) {
      const size_t at = size_t(n) * 4;
      if (PlenxFunc::Text(network[at]) != name) continue;
      found = true;
      const int64_t netTime = PlenxFunc::Number(network[at + 3]).value_or(0);
      const int64_t localTime = PlenxFunc::Number(local[l + 3]).value_or(0);
      const int64_t netScore = PlenxFunc::Number(network[at + 1]).value_or(0);
      const int64_t localScore = PlenxFunc::Number(local[l + 1]).value_or(0);
      // With both rules on, both must pass: local strictly newer and scoring at least as much.
      // Network 1200 at time 50 against local 1000 at time 60 is replaced under timestamp alone,
      // but stays once keephighest is on.
      if ((!timestamp || netTime < localTime) && (!keephighest || localScore >= netScore))
        for (size_t c = 1; c < 4; ++c) network[at + c] = local[l + c];
    }
    // network has grown by the next pass, so a level repeated in local meets the row appended
    // here.
    if (!found) network.insert(network.end(), local.begin() + long(l), local.begin() + long(l + 4));
  }
}

void OGScoresPost::postScores() {
  OGScores* og = ogscores.get();
  LocalScores* local = localsScpt.get();
  if (!og || !local) return;
  MergeInto(og->OGlistMeScores, local->localScoresList, local->timestamp, local->keephighest);
  scoreText = listToString(og->OGlistMeScores, 4);
  // The merged table is copied back and saved before the request starts, so a failed write does
  // not undo the merge.
  local->localScoresList = og->OGlistMeScores;
  if (PlenxFile* f = plenxfile.get()) f->SaveLocalMeScores();
  const bool allUsers = fbset && fbset->allGameUsers;
  TextMap params{{"no_feed_story", "true"}};
  if (allUsers)
    params.emplace_back("object", ScoreObject(scoreText));
  else
    params.emplace_back("source_token", scoreText);
  // The handler holds its own copy of params, because OnPosted builds the second write from them.
  WaitThenCallback(og->ogscoresId, params, [this, params](std::optional<std::string> a) { OnPosted(std::move(a), params); });
}

void OGScoresPost::OnPosted(std::optional<std::string> answer, const TextMap& params) {
  lastAnswer = answer.value_or("");
  OGScores* og = ogscores.get();
  if (answer && postSecondary && og) {
    // The second write carries both fields: the one already sent and the one the allGameUsers
    // setting left out.
    TextMap both = params;
    if (fbset && fbset->allGameUsers)
      both.emplace_back("source_token", scoreText);
    else
      both.emplace_back("object", ScoreObject(scoreText));
    WaitThenCallback(og->ogscoresIdSecondary, std::move(both), [this](std::optional<std::string> a) { OnSecondPosted(std::move(a)); });
    return;
  }
  Finish(answer.has_value());
}

void OGScoresPost::OnSecondPosted(std::optional<std::string> answer) {
  lastAnswer = answer.value_or("");
  Finish(answer.has_value());
}

void OGScoresPost::Finish(bool answered) {
  failedToPost = !answered;
  OGScores* og = ogscores.get();
  if (LocalScores* l = localsScpt.get()) l->leaderbAction = "get";
  // Without an answer scoresToPost keeps its value; the read below starts either way.
  if (answered && og) {
    og->scoresToPost = false;
    if (PlenxFile* f = plenxfile.get()) f->SavePostBool();
  }
  if (og) og->OGScoresRead();
}

}  // namespace ze
