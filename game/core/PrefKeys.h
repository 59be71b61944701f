#pragma once
// Preference keys and shared names used across the game, spelled as the store holds them.
// Per-item upgrade and cook-time keys are in KeyUpgrade; the start-up copy table is in
// SetData.
namespace ze::PrefKeys {

// Wallet and boosters.
inline constexpr const char* PlayerCoins = "PlayerCoins";
inline constexpr const char* PlayerGems = "PlayerGems1";
inline constexpr const char* PlayerHeart = "PlayerHeart";
inline constexpr const char* BoostShopHeart = "BoostShopHeart";
inline constexpr const char* NumberFastCook = "numberFastCook";
inline constexpr const char* NumberDoubleCoin = "numberDoubleCoin";
inline constexpr const char* NumberNotFire = "numberNotFire";
inline constexpr const char* MissionsDone = "Text_mission_done";
inline constexpr const char* IsBuyStarterPack = "is_buy_starter_pack";
inline constexpr const char* IsBuyLife = "is_buy_life";
inline constexpr const char* NumberCupCake = "numberCupCake";

// Settings and progress.
inline constexpr const char* IdCountry = "IdCountry";
inline constexpr const char* SpinTime = "SpinTime";
inline constexpr const char* Levels = "Levels";
inline constexpr const char* DefaultLanguage = "DEFAULT_LANGUAGE";
inline constexpr const char* PathDatabase = "PATH_DATABASE";
inline constexpr const char* PathDatabasePromote = "PATH_DATABASE_PROMOTE";
inline constexpr const char* PathPlist = "PATH_PLIST";
inline constexpr const char* PathAudio = "PATH_AUDIO";
inline constexpr const char* PathAssetBundle = "PATH_ASSETBUNDLE";
inline constexpr const char* KeyContentPlist = "KEY_CONTENT_PLIST";
inline constexpr const char* DownloadPart = "DOWNLOAD_PART";
inline constexpr const char* PromotionKey = "PRC_UQID";
inline constexpr const char* HasOffer1 = "HasOffer1";
inline constexpr const char* NumberStar = "numberStar";  // + level
inline constexpr const char* OpenNewLevel = "openNewLevel";
inline constexpr const char* Congrat = "Congrat";        // + level
inline constexpr const char* TutorialUpgrade = "TutorialUpgrade";
inline constexpr const char* TutorialSubHeart = "TutorialSubHeart";
inline constexpr const char* TimeBurger = "TimeBurger";
inline constexpr const char* TimeHotdog = "TimeHotdog";
inline constexpr const char* IndexGameEnd = "indexGameEnd";
inline constexpr const char* IndextGameLost = "indextGameLost";
inline constexpr const char* IndextGameWin = "IndextGameWin";
inline constexpr const char* HighScoreLevelMe = "highScoreLevelMe";  // + level
inline constexpr const char* SoundSetting = "SoundSetting";
inline constexpr const char* MusicSetting = "MusicSetting";

// Daily tasks fed by booster use, in the order they are tried.
inline constexpr const char* TaskEasyType1 = "TaskEasyType1";
inline constexpr const char* TaskNormalType7 = "TaskNormalType7";
inline constexpr const char* TaskHardType13 = "TaskHardType13";
inline constexpr const char* Active = "Active";

// Remote list entries copied at start-up, in copy order.
inline constexpr const char* PlistCopyList[] = {
    "TestMode_PN", "TestModeBuild", "TestModeVersion", "AdsOnPause", "AdsOnMenu",
    "rateCounter1", "rateCounter2", "CanRate_", "RateSystem", "AdsShowEvery",
    "SPShowEvery", "rateText", "rateTextStand", "custom_popup_name", "custom_popup_text",
    "custom_popup_url", "CanshowCustomPopup", "Version", "WhatNewText", "ComingSoonText",
    "ClickComingSoons", "LableWhatNew", "LableComingSoon", "numberGemReward", "numberCoinReward"};

}  // namespace ze::PrefKeys
