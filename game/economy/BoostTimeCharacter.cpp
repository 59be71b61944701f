#include "game/economy/BoostTimeCharacter.h"

#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PrefsReader.h"
#include "game/play/GameManage.h"
#include "game/play/PlayerController.h"

namespace ze {

namespace {
void ShowNumber(const Ref<Text>& t, int n) {
  if (Text* x = t.get()) x->text = std::to_string(n);
}
}  // namespace

void BoostTimeCharacter::Start() {
  numberStopTime = PrefsReader::GetInt(kKey, 5);
  ShowNumber(txtNumber, numberStopTime);
  seated_.reserve(8);  // room for a full counter and more, made before the first use
  frozen_.reserve(8);
}

void BoostTimeCharacter::StopTimeCharacter() {
  if (numberStopTime < 1) return;
  running_ = true;
  left_ = timeStop;
  --numberStopTime;
  ShowNumber(txtNumber, numberStopTime);
  if (Text* t = txtTimer.get()) {
    t->gameObject()->SetActive(true);
    t->text = GameData::FormatMinutesSeconds(left_);
  }
  PlayerPrefs::SetInt(kKey, numberStopTime);
  PlayerPrefs::Save();
  // A new use releases nobody early: it re-collects who sits at the counter now.
  for (auto& c : frozen_)
    if (PlayerController* p = c.get()) p->isStopTime = false;
  frozen_.clear();
  GameManage* gm = GameManage::instance.get();
  if (!gm || !gm->Background) return;
  gm->Background->GetComponentsInChildren<PlayerController>(seated_);
  for (PlayerController* p : seated_)
    if (p->_isSeated) {
      p->isStopTime = true;
      frozen_.emplace_back(p);
    }
}

void BoostTimeCharacter::Update() {
  if (left_ > 0) {
    left_ -= Time::deltaTime;
    if (Text* t = txtTimer.get()) t->text = GameData::FormatMinutesSeconds(std::max(0.0f, left_));
  } else if (running_) {
    running_ = false;
    RunTimeCharacter();
  }
}

void BoostTimeCharacter::RunTimeCharacter() {
  if (Text* t = txtTimer.get()) t->gameObject()->SetActive(false);
  // Customers served or gone meanwhile are skipped: their handles read empty.
  for (auto& c : frozen_)
    if (PlayerController* p = c.get()) p->isStopTime = false;
  frozen_.clear();
}

}  // namespace ze
