// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AchievementControl.h"
#include "game/economy/AchievementData.h"
#include "game/economy/AchievementItem.h"
#include "game/economy/ButtonRate.h"
#include "game/economy/DailyData.h"
#include "game/economy/DailyItem.h"
#include "game/economy/DailyTaskControl.h"
#include "game/economy/MisionManage.h"
#include "game/economy/RatingManager.h"
#include "game/economy/RatingPopup.h"
#include "game/economy/RewardPromote.h"
#include "game/economy/RewardRateControl.h"
#include "game/economy/RewardRating.h"
#include "game/economy/missionBtnController.h"

namespace ze {

namespace {

void RegisterGoals() {
  using R = ComponentRegistry;
  R::Register<AchievementData>("AchievementData")
      .Field("achievementPopup", &AchievementData::achievementPopup)
      .Field("achievementActive", &AchievementData::achievementActive)
      .Method("ClickButton", &AchievementData::ClickButton);
  R::Register<AchievementControl>("AchievementControl")
      .Field("gridView", &AchievementControl::gridView)
      .Field("iconNote", &AchievementControl::iconNote)
      .Field("visibleRows", &AchievementControl::visibleRows)
      .Method("ClosedPopup", &AchievementControl::ClosedPopup)
      .Method("ScrollUp", &AchievementControl::ScrollUp)
      .Method("ScrollDown", &AchievementControl::ScrollDown);
  R::Register<AchievementItem>("AchievementItem")
      .Field("txtName", &AchievementItem::txtName)
      .Field("txtContent", &AchievementItem::txtContent)
      .Field("txtReward", &AchievementItem::txtReward)
      .Field("process", &AchievementItem::process)
      .Field("txtProcess", &AchievementItem::txtProcess)
      .Field("star", &AchievementItem::star)
      .Field("btnClaim", &AchievementItem::btnClaim)
      .Field("txtClaim", &AchievementItem::txtClaim)
      .Field("gemIcon", &AchievementItem::gemIcon)
      .Method("ClickBtnClaim", &AchievementItem::ClickBtnClaim);
  R::Register<DailyData>("DailyData")
      .Field("achievementActive", &DailyData::achievementActive)
      .Field("achievemenNormal", &DailyData::achievemenNormal);
  R::Register<DailyTaskControl>("DailyTaskControl")
      .Field("gridView", &DailyTaskControl::gridView)
      .Field("achivement", &DailyTaskControl::achivement)
      .Field("dailyTask", &DailyTaskControl::dailyTask)
      .Field("btnActive", &DailyTaskControl::btnActive)
      .Field("iconNote", &DailyTaskControl::iconNote)
      .Method("ClickTabDaily", &DailyTaskControl::ClickTabDaily)
      .Method("ClickTabAchievement", &DailyTaskControl::ClickTabAchievement);
  R::Register<DailyItem>("DailyItem")
      .Field("txtName", &DailyItem::txtName)
      .Field("txtReward", &DailyItem::txtReward)
      .Field("iconReward", &DailyItem::iconReward)
      .Field("process", &DailyItem::process)
      .Field("txtProcess", &DailyItem::txtProcess)
      .Field("btnClaim", &DailyItem::btnClaim)
      .Field("txtClaim", &DailyItem::txtClaim)
      .Field("bgProgress", &DailyItem::bgProgress)
      .Field("background", &DailyItem::background)
      .Field("watting", &DailyItem::watting)
      .Field("imgTypeReward", &DailyItem::imgTypeReward)
      .Method("ClickBtnClaim", &DailyItem::ClickBtnClaim);
  R::Register<missionBtnController>("missionBtnController")
      .Field("misson", &missionBtnController::misson)
      .Method("missonClick", &missionBtnController::missonClick)
      .Method("ClosePopup", &missionBtnController::ClosePopup);
  R::Register<MisionManage>("MisionManage")
      .Field("_misson", &MisionManage::_misson)
      .Field("_Grid", &MisionManage::_Grid);
}

void RegisterRating() {
  using R = ComponentRegistry;
  R::Register<RatingManager>("RatingManager")
      .Field("TextRate", &RatingManager::TextRate)
      .Method("SendRate", &RatingManager::SendRate)
      .Method("closeRate", &RatingManager::closeRate);
  R::Register<ButtonRate>("ButtonRate").Method("SendRate", &ButtonRate::SendRate);
  R::Register<RatingPopup>("RatingPopup").Method("closeRate", &RatingPopup::closeRate);
  R::Register<RewardRating>("RewardRating").Method("ButtonOk", &RewardRating::ButtonOk);
  R::Register<RewardRateControl>("RewardRateControl").Method("ButtonOk", &RewardRateControl::ButtonOk);
}

}  // namespace

void RegisterEconomyComponents() {
  ComponentRegistry::Register<RewardPromote>("RewardPromote")
      .Field("numberCoins", &RewardPromote::numberCoins)
      .Field("numberGems", &RewardPromote::numberGems)
      .Field("keySave", &RewardPromote::keySave);
  RegisterGoals();
  RegisterRating();
}

}  // namespace ze
