#pragma once
// The start-up loading screen (scene 0): sets the display language, shows a five-second
// progress bar with rotating loading tips, copies the remote property list into the
// preferences and then loads "MainMenu". The list is the file named under "PATH_PLIST"
// when it exists, else the packaged "Raw/ZestrelAndroid". An entry the list lacks is
// skipped (its preference keeps its value); a list that does not parse copies nothing.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ze {

class EasyDownloaderExample : public Component {
 public:
  Ref<Text> loadingTxt;  // the tip
  Ref<Text> processtxt;  // the percent
  Ref<Image> process;    // filled 0..1 over the five seconds

  static constexpr float kSeconds = 5;
  static constexpr float kTipPeriod = 6;

  void Start() override;
  void LateUpdate() override;

  // Copies the entries of the copy list found in `plistText`; returns how many.
  static int CopyPlistEntries(const std::string& plistText);

  const std::vector<std::string>& tips() const { return tips_; }
  int nextTip() const { return nextTip_; }
  float elapsed() const { return float(elapsed_); }

 private:
  void ShowTip();
  std::vector<std::string> tips_;
  int nextTip_ = 0;
  double elapsed_ = 0;  // double, so 150 frames of 1/60 s reach 2.5 s exactly
  bool leaving_ = false;
};

}  // namespace ze
