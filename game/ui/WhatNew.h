#pragma once
// The two-page what's-new popup: page 1 announces an update, page 2 what is coming
// soon. It opens on page 2 unless a new version is known and the coming-soon form
// was not asked for.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace ze {

class Image;
class Scrollbar;
class Text;

class WhatNew : public Component {
 public:
  std::vector<Ref<Text>> Lable;  // entry 2 is the version label
  std::vector<Ref<Text>> ContentText;
  Ref<Text> title, txtNewlv;
  Ref<Scrollbar> Hori;
  Ref<Image> dot1, dot2;
  std::vector<Ref<GameObject>> icon;       // three
  std::vector<Ref<GameObject>> textLable;  // two
  Ref<GameObject> update, great, CancelUpdate, CancelComing;

  static inline bool isCommingSoon = false;
  static inline Ref<WhatNew> intance;
  static constexpr float kOpen = 0.4f;
  static constexpr float kClose = 0.3f;

  // 1 also counts the close under "click_ComingSoon".
  void Close(int count);
  // Opens the game's store page, remembers it and closes.
  void ClickOK(int unused);

  void Start() override;
  void OnEnable() override;
  void Update() override;

  static std::string StorePageLink();

 private:
  void ShowPage(bool comingSoon);
  GameObject* VersionLabel() const;
};

}  // namespace ze
