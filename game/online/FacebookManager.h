#pragma once
// A ranking list with avatars shown from its cache in the data folder ("facebookdata.fb"
// and "ava<i>.png"): rank, coins, the first five characters of the name and the avatar's
// lower-left 128 x 128 square. Login and posting are empty in this build.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/Bitmap.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace ze {

class Image;
class Text;

class FacebookManager : public Component {
 public:
  Ref<GameObject> scrollView, btn_FB;
  Ref<Text> my_Coin, my_Name;
  Ref<Image> my_Ava;

  nlohmann::json rankRows = nlohmann::json::array();  // [{"score": .., "user": {"name": ..}}]
  std::vector<Bitmap> avatarTextures;
  std::vector<Bitmap> avatarCrops;  // what each row's avatar shows
  std::string nameFile = "facebookdata", extenFile = ".fb";

  void Awake() override;
  void OnEnable() override;

  void ShowRanking();
  void loadCacheFB();
  void cacheFB();
  void LoginFB() {}
  void postMyScore(int) {}

  std::string CachePath() const;
  static std::string AvatarPath(int i);
  // The square of up to 128 x 128 at the picture's lower-left corner.
  static Bitmap AvatarCrop(const Bitmap& texture);
  // The first `n` characters of a UTF-8 text.
  static std::string FirstChars(const std::string& text, size_t n);
};

}  // namespace ze
