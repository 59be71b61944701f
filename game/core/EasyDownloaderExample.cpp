/*
 * Runs a loading screen on a timer. Start applies the language, builds the tips and copies
 * property list entries into the preferences; LateUpdate then fills the bar and finally loads the
 * main menu. The bar shows elapsed time only, as the property list work is already done within
 * Start. The language must be set before the tips are built, because their texts are looked up
 * once and kept.
 */
#include "game/core/EasyDownloaderExample.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sys/Log.h"
#include "engine/sys/Random.h"
#include "engine/time/Time.h"
#include "game/core/CoreHooks.h"
#include "game/core/PrefKeys.h"
#include "game/online/PlistParser.h"

namespace ze {

namespace {

// Prefers the file named in the preferences; a missing key, an empty path, a path that is no
// regular file or a failed read falls back to the packaged text.
std::string ReadPlistText() {
  if (PlayerPrefs::HasKey(PrefKeys::PathPlist)) {
    std::string path = PlayerPrefs::GetString(PrefKeys::PathPlist);
    std::error_code ec;
    // The error_code overload reports file system errors as false instead of throwing.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      if (in) return s.str();
    }
  }
  Log::Info("Load raw file");
  return Resources::LoadText("Raw/ZestrelAndroid").value_or("");
}

}  // namespace

// Copies only the keys in PlistCopyList, so other entries of the list cannot overwrite
// preferences. A listed key that is absent keeps its stored value. The result counts the copied
// keys.
int EasyDownloaderExample::CopyPlistEntries(const std::string& plistText) {
  auto entries = PlistParser::ReadPlistText(plistText);
  if (!entries) {
    Log::Warning("remote property list does not parse; nothing copied");
    return 0;
  }
  int copied = 0;
  for (const char* key : PrefKeys::PlistCopyList) {
    auto it = entries->find(key);
    if (it == entries->end()) continue;
    PlayerPrefs::SetString(key, it->second);
    ++copied;
  }
  return copied;
}

void EasyDownloaderExample::Start() {
  // Content cannot name an image's "type" (it is the component key), so the bar is set here.
  if (process) process->type = ImageType::Filled;
  if (PlayerPrefs::HasKey(PrefKeys::DefaultLanguage)) {
    std::string code = PlayerPrefs::GetString(PrefKeys::DefaultLanguage);
    CoreHooks::SetLanguage(code);
    // Stores the index along with the language so that the two preferences agree.
    PlayerPrefs::SetInt(PrefKeys::IdCountry, CoreHooks::LanguageIndex(code));
  } else {
    CoreHooks::SetLanguage("EN");
    PlayerPrefs::SetInt(PrefKeys::IdCountry, 0);
  }
  CoreHooks::GetCurrentLanguage();

  // Tips 687..703 without 697.
  tips_.clear();
  const std::string head = CoreHooks::Text("623") + ": ";
  for (int id = 687; id <= 703; ++id)
    if (id != 697) tips_.push_back(head + CoreHooks::Text(std::to_string(id)));
  // Ids 687 to 703 are 17, less one skipped, so 16 tips and a random start from 0 to 15.
  nextTip_ = Random::RangeExclusive(0, int(tips_.size()));
  InvokeRepeating("ShowTip", 0, kTipPeriod, [this] { ShowTip(); });

  std::string text = ReadPlistText();
  PlayerPrefs::SetString(PrefKeys::KeyContentPlist, text);
  CopyPlistEntries(PlayerPrefs::GetString(PrefKeys::KeyContentPlist));
}

void EasyDownloaderExample::ShowTip() {
  if (tips_.empty()) return;
  if (loadingTxt) loadingTxt->text = tips_[size_t(nextTip_)];
  // Wraps around: after index 15 comes 0.
  nextTip_ = (nextTip_ + 1) % int(tips_.size());
}

void EasyDownloaderExample::LateUpdate() {
  elapsed_ += Time::deltaTime;
  float percent = float(elapsed_ / kSeconds * 100);
  if (process) process->fillAmount = std::clamp(percent / 100, 0.0f, 1.0f);
  // The fraction is cut off, so 41.9 shows as 41%. The cap is needed because elapsed_ runs past
  // kSeconds before the scene changes.
  if (processtxt) processtxt->text = std::to_string(std::min(int(percent), 100)) + "%";
  // leaving_ limits the scene load to one request, even if further frames run before the change.
  if (elapsed_ > kSeconds && !leaving_) {
    leaving_ = true;
    SceneManager::LoadScene("MainMenu");
  }
}

}  // namespace ze
