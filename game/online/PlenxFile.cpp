/*
 * Keeps the score state between runs as JSON files in the data directory. Files go through
 * WriteRecord and ReadRecord, which stamp and check a record name and a version, while converters
 * turn flat tables, flags and pictures into JSON and back. Own names the per-player files after
 * the current fbuserid, so that id must be set, for example by LoadFBUserinfo from its fixed file,
 * before their loaders run. Loaders treat a missing or refused file as no data and return nothing
 * to tell the caller.
 */
#include "game/online/PlenxFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/LocalScores.h"
#include "game/online/OGScores.h"
#include "platform/LocalScoresService.h"
#include "platform/PictureLoader.h"

namespace ze {

using nlohmann::json;

// An id that is not all digits gets no path, which keeps separators and dots out of the file name.
std::optional<std::string> PlenxFile::FileOf(const std::string& kind, const std::string& id) {
  if (!LocalScoresService::AllDigits(id)) return std::nullopt;
  return Paths::Join(Paths::DataDir(), kind + "-" + id + ".dat");
}

bool PlenxFile::WriteRecord(const std::string& path, const std::string& record, json fields) {
  fields["record"] = record;
  fields["version"] = kVersion;
  // The record is written beside the target and then renamed to it, so an error seen while opening
  // or writing leaves the previous file in place. The inner block closes the stream, which flushes
  // it, before the rename.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << fields.dump();
    if (!out) return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Warning("cannot write " + path);
    return false;
  }
  return true;
}

std::optional<json> PlenxFile::ReadRecord(const std::string& path, const std::string& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  json j = json::parse(ss.str(), nullptr, false);
  // The object test comes first because value() throws on other JSON types. A file that cannot be
  // opened has already returned quietly; one with unexpected contents is logged.
  if (!j.is_object() || j.value("record", "") != record || !j.contains("version") || !j["version"].is_number_integer() ||
      j["version"].get<int>() != kVersion) {
    Log::Warning("ignoring a damaged score file " + path);
    return std::nullopt;
  }
  return j;
}

// A cell that does not read as a number is stored as 0, so the row still has the three integers
// ScoresFromJson demands.
json PlenxFile::ScoresToJson(const FlatTable& t) {
  json rows = json::array();
  for (int r = 0; r < PlenxFunc::noItemsTable(t, 4); ++r) {
    const size_t at = size_t(r) * 4;
    rows.push_back({PlenxFunc::Text(t[at]), PlenxFunc::Number(t[at + 1]).value_or(0), PlenxFunc::Number(t[at + 2]).value_or(0),
                    PlenxFunc::Number(t[at + 3]).value_or(0)});
  }
  return rows;
}

// One bad row refuses the whole table, so a caller never gets part of it.
std::optional<FlatTable> PlenxFile::ScoresFromJson(const json& rows) {
  if (!rows.is_array()) return std::nullopt;
  FlatTable t;
  for (const json& r : rows) {
    if (!r.is_array() || r.size() != 4 || !r[0].is_string() || !r[1].is_number_integer() || !r[2].is_number_integer() ||
        !r[3].is_number_integer())
      return std::nullopt;
    const int64_t score = r[1].get<int64_t>(), bonus = r[2].get<int64_t>();
    // Casting and comparing catches values outside 32 bits: 3000000000 would become -1294967296,
    // which differs, so the table is refused.
    if (score != int32_t(score) || bonus != int32_t(bonus)) return std::nullopt;
    t.insert(t.end(), {r[0].get<std::string>(), int32_t(score), int32_t(bonus), r[3].get<int64_t>()});
  }
  return t;
}

json PlenxFile::TextsToJson(const FlatTable& t, int width) {
  json rows = json::array();
  for (int r = 0; r < PlenxFunc::noItemsTable(t, width); ++r) {
    json row = json::array();
    for (int c = 0; c < width; ++c) row.push_back(PlenxFunc::Text(t[size_t(r) * size_t(width) + size_t(c)]));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The width must match the one used for saving, since the flat result holds no row boundaries.
std::optional<FlatTable> PlenxFile::TextsFromJson(const json& rows, int width) {
  if (!rows.is_array()) return std::nullopt;
  FlatTable t;
  for (const json& r : rows) {
    if (!r.is_array() || int(r.size()) != width) return std::nullopt;
    for (const json& v : r) {
      if (!v.is_string()) return std::nullopt;
      t.emplace_back(v.get<std::string>());
    }
  }
  return t;
}

static constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters of 6 bits each. "Ma" is one byte short: its bits give indexes
// 19, 22 and 4, then one equals sign, so the result is "TWE=".
std::string PlenxFile::Base64Encode(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
    out += kB64[(n >> 18) & 63];
    out += kB64[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kB64[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kB64[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> PlenxFile::Base64Decode(const std::string& text) {
  if (text.size() % 4) return std::nullopt;
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      // An equals sign is accepted only as the third or fourth character of the last group, and
      // nothing but another one may follow it. "TWE=" gives pad 1 and so two bytes; "TQ=A" is
      // refused.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
      } else if ((v[k] = val(c)) < 0 || pad) {
        return std::nullopt;
      }
    }
    uint32_t n = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | uint32_t(v[3]);
    out += char(n >> 16);
    if (pad < 2) out += char((n >> 8) & 0xFF);
    if (pad < 1) out += char(n & 0xFF);
  }
  return out;
}

std::optional<std::string> PlenxFile::Own(const std::string& kind) const {
  const OGScores* og = ogscores.get();
  return og ? FileOf(kind, og->fbuserid) : std::nullopt;
}

void PlenxFile::SaveLocalMeScores() {
  const LocalScores* l = localsScpt.get();
  if (auto path = Own("localMeScores"); path && l) WriteRecord(*path, "PlayerData1", {{"localScoresList", ScoresToJson(l->localScoresList)}});
}

void PlenxFile::LoadLocalMeScores() {
  LocalScores* l = localsScpt.get();
  if (!l) return;
  // Cleared before the file is looked up, so a player without a readable file starts empty instead
  // of with the previous rows.
  l->localScoresList.clear();
  auto path = Own("localMeScores");
  if (!path) return;
  // A missing key reads as JSON null through [], which the converter refuses, so the list stays
  // empty.
  if (auto j = ReadRecord(*path, "PlayerData1"))
    if (auto t = ScoresFromJson((*j)["localScoresList"])) l->localScoresList = std::move(*t);
}

void PlenxFile::SaveAllScores() {
  const OGScores* og = ogscores.get();
  if (auto path = Own("allscores"); path && og) WriteRecord(*path, "PlayerData", {{"listfriendsSc", TextsToJson(og->listfriendsSc, 4)}});
}

void PlenxFile::LoadAllScores() {
  OGScores* og = ogscores.get();
  if (!og) return;
  og->listfriendsSc.clear();
  auto path = Own("allscores");
  if (!path) return;
  if (auto j = ReadRecord(*path, "PlayerData"))
    if (auto t = TextsFromJson((*j)["listfriendsSc"], 4)) og->listfriendsSc = std::move(*t);
}

namespace {

void SaveFlag(const std::optional<std::string>& path, const char* record, const char* field, bool value) {
  if (path) PlenxFile::WriteRecord(*path, record, {{field, value}});
}

// nullopt covers no path, no valid record and a field that is not a boolean; the caller picks the
// fallback.
std::optional<bool> LoadFlag(const std::optional<std::string>& path, const char* record, const char* field) {
  if (!path) return std::nullopt;
  auto j = PlenxFile::ReadRecord(*path, record);
  if (!j || !(*j)[field].is_boolean()) return std::nullopt;
  return (*j)[field].get<bool>();
}

}  // namespace

void PlenxFile::SavePostBool() {
  if (const OGScores* og = ogscores.get()) SaveFlag(Own("postbool"), "PlayerData4", "scoresToPost", og->scoresToPost);
}

void PlenxFile::LoadPostBool() {
  if (OGScores* og = ogscores.get())
    if (auto v = LoadFlag(Own("postbool"), "PlayerData4", "scoresToPost")) og->scoresToPost = *v;
}

void PlenxFile::SaveAllScoresBool() {
  if (const FacebookSettingsEditor* s = fbset.get()) SaveFlag(Own("allscoresbool"), "PlayerData5", "allGameUsers", s->allGameUsers);
}

void PlenxFile::LoadAllScoresBool() {
  if (FacebookSettingsEditor* s = fbset.get())
    if (auto v = LoadFlag(Own("allscoresbool"), "PlayerData5", "allGameUsers")) s->allGameUsers = *v;
}

void PlenxFile::SaveGrantedPermBool() {
  if (const FacebookSettingsEditor* s = fbset.get()) SaveFlag(Own("grantedperm"), "PlayerData6", "grantedPerm", s->grantedPerm);
}

void PlenxFile::LoadGrantedPermBool() {
  // The other flags keep their current value when nothing was stored; this one falls back to
  // false, so an earlier player's grant does not carry over.
  if (FacebookSettingsEditor* s = fbset.get()) s->grantedPerm = LoadFlag(Own("grantedperm"), "PlayerData6", "grantedPerm").value_or(false);
}

// The file name has no id because this record is what supplies the id at loading. The digit test
// is made here, as FileOf is not involved.
void PlenxFile::SaveFBUserInfo() {
  const OGScores* og = ogscores.get();
  if (!og || !LocalScoresService::AllDigits(og->fbuserid)) return;
  WriteRecord(Paths::Join(Paths::DataDir(), "fbuserinfo.dat"), "PlayerData3",
              {{"fbuserid", og->fbuserid}, {"fbusername", og->fbusername}, {"fbusermail", og->fbusermail}});
}

void PlenxFile::LoadFBUserinfo() {
  OGScores* og = ogscores.get();
  if (!og) return;
  auto j = ReadRecord(Paths::Join(Paths::DataDir(), "fbuserinfo.dat"), "PlayerData3");
  // All three fields are checked before the first is assigned, so the identity is replaced whole
  // or left alone.
  if (!j || !(*j)["fbuserid"].is_string() || !(*j)["fbusername"].is_string() || !(*j)["fbusermail"].is_string()) return;
  og->fbuserid = (*j)["fbuserid"].get<std::string>();
  og->fbusername = (*j)["fbusername"].get<std::string>();
  og->fbusermail = (*j)["fbusermail"].get<std::string>();
}

void PlenxFile::SaveFBImages() {
  const OGScores* og = ogscores.get();
  auto path = Own("fbimages");
  if (!og || !path) return;
  json rows = json::array();
  // PNG bytes are not valid UTF-8, which JSON strings need, so they are stored as Base64.
  for (const OGScores::Picture& p : og->pictures) rows.push_back({p.id, Base64Encode(PictureLoader::PngBytes(p.pixels))});
  WriteRecord(*path, "PlayerData2", {{"plenxList2", rows}});
}

void PlenxFile::LoadFBImages() {
  OGScores* og = ogscores.get();
  if (!og) return;
  og->pictures.clear();
  auto path = Own("fbimages");
  if (!path) return;
  auto j = ReadRecord(*path, "PlayerData2");
  if (!j) return;
  auto t = TextsFromJson((*j)["plenxList2"], 2);
  if (!t) return;
  for (size_t i = 0; i + 1 < t->size(); i += 2) {
    Bitmap pixels;
    auto bytes = Base64Decode(PlenxFunc::Text((*t)[i + 1]));
    // A picture that does not decode is skipped and the rest still load, while a malformed list
    // was refused whole above.
    if (bytes && PictureLoader::FromPngBytes(*bytes, pixels))
      og->pictures.push_back({PlenxFunc::Text((*t)[i]), Sprite{"Friends/avatar"}, std::move(pixels)});
  }
}

}  // namespace ze
