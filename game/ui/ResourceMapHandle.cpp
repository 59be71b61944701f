/*
 * Keeps the map's captions in the stored language. Start applies it once, and SettingControler
 * calls OnSetButton through Instance after each language change, once the new index is stored.
 */
#include "game/ui/ResourceMapHandle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSetting.h"
#include "game/core/PrefsReader.h"
#include "game/flow/TimeOffer.h"
#include "game/ui/LanguageId.h"
#include "game/ui/LanguageManager.h"

namespace ze {

void ResourceMapHandle::Awake() {
  // The first one awake stays registered; a second does not replace it while the reference is set.
  if (!Instance) Instance = this;
}

void ResourceMapHandle::Start() { OnSetButton(); }

void ResourceMapHandle::OnSetButton() {
  int i = PrefsReader::GetInt(kIdCountryKey, 0);
  auto pick = [i](Image* img, const std::vector<Sprite>& pictures) {
    // A missing image or a list shorter than the index keeps the old picture instead of reading
    // past the end.
    if (img && i >= 0 && size_t(i) < pictures.size()) img->sprite = pictures[size_t(i)];
  };
  if (i >= 0 && i < kLanguageCount) {
    pick(imgTextShop.get(), spriteTextShop);
    pick(imgTextSpin.get(), spriteTextSpin);
    pick(imgTextFree.get(), spriteTextFree);
  }
  // Both offer captions are skipped while no TimeOffer exists.
  if (TimeOffer* offer = TimeOffer::intance.get()) {
    if (Text* t = txtStarterPack.get()) t->text = LanguageManager::GetText("592");
    if (GameSetting::isShowLastChange)
      if (Text* t = offer->timeoOffer.get()) t->text = LanguageManager::GetText("941");
  }
}

}  // namespace ze
