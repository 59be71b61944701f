/*
 * Keeps a ranking as JSON rows plus PNG avatars and draws it as a column of "Friends" items.
 * loadCacheFB fills rankRows and avatarTextures from disk, ShowRanking builds the items from them,
 * and cacheFB writes both back. Loading does not draw by itself: the list appears at the next
 * OnEnable or a direct call of ShowRanking.
 */
#include "game/online/FacebookManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/gfx/PngFile.h"
#include "engine/object/Transform.h"
#include "engine/res/Resources.h"
#include "engine/sys/Log.h"
#include "engine/sys/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ze {

using nlohmann::json;

std::string FacebookManager::CachePath() const { return Paths::Join(Paths::DataDir(), nameFile + extenFile); }

std::string FacebookManager::AvatarPath(int i) { return Paths::Join(Paths::DataDir(), "ava" + std::to_string(i) + ".png"); }

Bitmap FacebookManager::AvatarCrop(const Bitmap& t) {
  const int w = std::min(128, std::max(0, t.w)), h = std::min(128, std::max(0, t.h));
  Bitmap out(w, h);
  // Rows run top-down in memory; the lower-left corner is the last rows' start.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.At(x, y) = t.At(x, t.h - h + y);
  return out;
}

std::string FacebookManager::FirstChars(const std::string& text, size_t n) {
  size_t i = 0, chars = 0;
  while (i < text.size() && chars < n) {
    const unsigned char c = text[i];
    // The lead byte tells the length of the character: 0xC3 >> 5 is 6, so two bytes. "Chloé" is
    // five characters but six bytes. A text cut off inside a character can push i past the end,
    // hence the min below.
    i += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    ++chars;
  }
  return text.substr(0, std::min(i, text.size()));
}

void FacebookManager::Awake() { Log::Info("ranking cache " + CachePath()); }

void FacebookManager::OnEnable() {
  if (!rankRows.empty()) ShowRanking();
}

void FacebookManager::ShowRanking() {
  if (GameObject* b = btn_FB.get()) b->SetActive(false);
  GameObject* view = scrollView.get();
  if (!view) return;
  view->SetActive(true);
  GameObject* box = view->GetChild(0);
  // Items built earlier stay, so enabling the object again adds no duplicate rows.
  if (!box || box->childCount() > 0) return;
  const Template* tpl = Resources::LoadTemplate("Friends");
  if (!tpl) return;
  avatarCrops.clear();
  // loadCacheFB skips pictures it cannot read, which shifts the later ones: without picture 3,
  // index 3 would hold the avatar of row 4. Avatars are therefore used only when the counts match.
  const bool withAvatars = avatarTextures.size() == rankRows.size();
  int rank = 0;
  for (const json& row : rankRows) {
    ++rank;
    GameObject* item = GameObject::Instantiate(tpl, box->transform());
    if (!item) continue;
    item->transform()->set_localScale({1, 1, 1});
    const float h = item->rectTransform() ? item->rectTransform()->sizeDelta().y : 80.0f;
    // Items stack downwards by their own height: at 80 high, rank 3 sits at y = -160.
    item->transform()->set_localPosition({0, -h * float(rank - 1), 0});
    auto text = [&](const char* path, std::string v) {
      if (Transform* t = item->transform()->Find(path))
        if (Text* tx = t->gameObject()->GetComponent<Text>()) tx->text = std::move(v);
    };
    std::string score, name;
    // Types are checked before get, which throws on a mismatch; a malformed row still appears,
    // with blank text.
    if (row.is_object()) {
      const json& s = row.value("score", json());
      score = s.is_string() ? s.get<std::string>() : s.is_number() ? s.dump() : "";
      const json& user = row.value("user", json::object());
      if (user.is_object() && user.value("name", json()).is_string()) name = user["name"].get<std::string>();
    }
    text("Image/rank", std::to_string(rank));
    text("coin", score);
    text("name", FirstChars(name, 5));
    if (withAvatars) avatarCrops.push_back(AvatarCrop(avatarTextures[size_t(rank - 1)]));
  }
}

void FacebookManager::loadCacheFB() {
  std::ifstream in(CachePath(), std::ios::binary);
  if (!in) {
    Log::Info("empty cache");
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
  // ends as an empty list.
  json j = json::parse(ss.str(), nullptr, false);
  rankRows = j.is_array() ? j : json::array();
  avatarTextures.clear();
  for (size_t i = 0; i < rankRows.size(); ++i) {
    Bitmap b;
    if (PngFile::Read(AvatarPath(int(i)), b)) avatarTextures.push_back(std::move(b));
  }
  Log::Info("ranking cache: " + std::to_string(avatarTextures.size()) + " avatars");
}

void FacebookManager::cacheFB() {
  if (rankRows.empty()) return;
  for (size_t i = 0; i < avatarTextures.size(); ++i) PngFile::Write(AvatarPath(int(i)), avatarTextures[i]);
  const std::string path = CachePath(), tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << rankRows.dump();
    // A write error seen here returns before the rename, so the earlier cache file stays in use.
    // The inner scope closes the stream before the file is renamed.
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
}

}  // namespace ze
