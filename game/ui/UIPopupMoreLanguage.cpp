/*
 * Pops the language popup in from scale zero each time it is enabled, after bringing the flags in
 * line with the stored choice. OnRefreshFlagPopup can also run alone to update the pictures
 * without replaying the animation.
 */
#include "game/ui/UIPopupMoreLanguage.h"

#include "engine/anim/Tweens.h"
#include "engine/object/GameObject.h"
#include "game/core/PrefsReader.h"
#include "game/ui/ModelLanguage.h"
#include "game/ui/SettingControler.h"

namespace ze {

void UIPopupMoreLanguage::OnEnable() {
  OnRefreshFlagPopup();
  transform()->set_localScale(Vector3::Zero());
  Tweens::Scale(transform(), Vector3::One(), kPopIn).SetEase(Ease::OutBack).SetUnscaled();
}

void UIPopupMoreLanguage::OnRefreshFlagPopup() {
  // With nothing stored the choice is 0, so the flag whose language value is 0 shows as selected.
  int chosen = PrefsReader::GetInt(kIdCountryKey, 0);
  SettingControler* screen = SettingControler::intance.get();
  for (auto& m : modelLanguage) {
    ModelLanguage* flag = m.get();
    if (!flag) continue;
    // The language value is the index into kLanguageCodes, so each language on a flag needs an
    // entry there.
    std::string_view code = kLanguageCodes[size_t(flag->language)];
    // The pictures come from the settings screen; without it the flags stay as they are.
    if (!screen) continue;
    flag->OnSetStatus(int(flag->language) == chosen ? screen->OnGetFlagSelected(code)
                                                     : screen->OnGetFlagDeSelected(code));
  }
}

}  // namespace ze
