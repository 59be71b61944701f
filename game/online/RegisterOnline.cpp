// Component types of this folder, by the names content files use.
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/AdsController.h"
#include "game/online/AdsOstrid.h"
#include "game/online/AdsUlvane.h"
#include "game/online/DownloadAudio.h"
#include "game/online/DownloadManager.h"
#include "game/online/DownloadResource.h"
#include "game/online/FBController.h"
#include "game/online/FacebookManager.h"
#include "game/online/FacebookSettingsEditor.h"
#include "game/online/GameAnalytics.h"
#include "game/online/GameScoreItem.h"
#include "game/online/ItemLeader.h"
#include "game/online/LoadAllFriendsInfo.h"
#include "game/online/LoadingLeade.h"
#include "game/online/LocalScores.h"
#include "game/online/LocalVideo.h"
#include "game/online/LogEventController.h"
#include "game/online/LogScoreGG.h"
#include "game/online/OGScores.h"
#include "game/online/OGScoresPost.h"
#include "game/online/PaymentFB.h"
#include "game/online/PlenxFile.h"
#include "game/online/PlenxFunc.h"
#include "game/online/SendMail.h"
#include "game/online/SupportChatScript.h"

namespace ze {

// Ties each type and its listed members to the text names that content files use. The compiler
// checks the member pointers but not the strings, so renaming a C++ member means changing the
// pointer alone; the string must stay as it is unless the content changes with it. Odd spellings
// and leading underscores are part of those names.
void RegisterOnlineComponents() {
  using R = ComponentRegistry;
  // Entries without Field, Method or Setter calls make the type known by name but list no members
  // for content to fill or call.
  R::Register<AdsController>("AdsController");
  R::Register<AdsUlvane>("AdsUlvane");
  R::Register<AdsOstrid>("AdsOstrid");
  R::Register<LogEventController>("LogEventController");
  R::Register<GameAnalytics>("GameAnalytics");
  // Field lists a data member and Method a function, both on the same chained entry; Skip can be
  // named by content only because it is listed here.
  R::Register<LocalVideo>("LocalVideo").Field("txtSeconds", &LocalVideo::txtSeconds).Method("Skip", &LocalVideo::Skip);
  R::Register<DownloadManager>("DownloadManager").Field("urls", &DownloadManager::urls);
  R::Register<DownloadResource>("DownloadResource");
  R::Register<DownloadAudio>("DownloadAudio");
  R::Register<PaymentFB>("PaymentFB").Field("linkInfo", &PaymentFB::linkInfo);
  // Three settings land in the component itself, while supportAddress goes through a setter
  // because its target lives in another class.
  R::Register<SupportChatScript>("SupportChatScript")
      .Field("appId", &SupportChatScript::appId)
      .Field("appKey", &SupportChatScript::appKey)
      .Field("animationObject", &SupportChatScript::animationObject)
      // The feedback mail's address is a setting of the build kept beside the chat's.
      .Setter<std::string>("supportAddress", [](SupportChatScript&, std::string address) {
        // The target is a static member and the component argument is unused, so the address is
        // shared: if several of these components set it, the last one wins.
        SendMail::supportAddress = std::move(address);
      });
  // _localScore is listed under the same name for FBController as well; the two entries are
  // separate, so changing one leaves the other as it was.
  R::Register<FacebookSettingsEditor>("FacebookSettingsEditor")
      .Field("OGactionType", &FacebookSettingsEditor::OGactionType)
      .Field("OGobjectType", &FacebookSettingsEditor::OGobjectType)
      .Field("totalNoLevels", &FacebookSettingsEditor::totalNoLevels)
      .Field("allGameUsers", &FacebookSettingsEditor::allGameUsers)
      .Field("panelPermAllGameUsers", &FacebookSettingsEditor::panelPermAllGameUsers)
      .Field("_localScore", &FacebookSettingsEditor::_localScore)
      .Method("getMeInfo", &FacebookSettingsEditor::getMeInfo);
  // The class has only static functions and no data, so there is nothing to list; the entry lets
  // content create one for the plenxfunc fields below to refer to.
  R::Register<PlenxFunc>("PlenxFunc");
  // These are all the data members the class declares. They are references to other components, so
  // content has to connect them; the class does not create them.
  R::Register<PlenxFile>("PlenxFile")
      .Field("ogscores", &PlenxFile::ogscores)
      .Field("localsScpt", &PlenxFile::localsScpt)
      .Field("fbset", &PlenxFile::fbset);
  // OGScores lists plenxfile while PlenxFile lists ogscores, so the two point at each other, and
  // neither can count on the other having been set up first.
  R::Register<OGScores>("OGScores")
      .Field("fbset", &OGScores::fbset)
      .Field("plenxfunc", &OGScores::plenxfunc)
      .Field("plenxfile", &OGScores::plenxfile)
      .Field("localsScpt", &OGScores::localsScpt)
      .Field("ogscorespost", &OGScores::ogscorespost)
      .Field("_loadAllFriendsInfo", &OGScores::_loadAllFriendsInfo)
      .Field("allScoresKey", &OGScores::allScoresKey)
      .Field("allScoresValue", &OGScores::allScoresValue);
  // The names match those used by OGScores and LocalScores, but each entry holds its own pointers:
  // a helper must be connected once per component, not once for the group.
  R::Register<OGScoresPost>("OGScoresPost")
      .Field("fbset", &OGScoresPost::fbset)
      .Field("ogscores", &OGScoresPost::ogscores)
      .Field("localsScpt", &OGScoresPost::localsScpt)
      .Field("plenxfunc", &OGScoresPost::plenxfunc)
      .Field("plenxfile", &OGScoresPost::plenxfile);
  // Besides its references this entry lists two methods whose names differ only by the ending Get,
  // so content must spell out the one it means.
  R::Register<LocalScores>("LocalScores")
      .Field("LstItems", &LocalScores::LstItems)
      .Field("userInfo", &LocalScores::userInfo)
      .Field("ogscores", &LocalScores::ogscores)
      .Field("ogscorespost", &LocalScores::ogscorespost)
      .Field("fbset", &LocalScores::fbset)
      .Field("plenxfunc", &LocalScores::plenxfunc)
      .Field("plenxfile", &LocalScores::plenxfile)
      .Method("localScoresbutton", &LocalScores::localScoresbutton)
      .Method("localScoresbuttonGet", &LocalScores::localScoresbuttonGet);
  R::Register<LoadAllFriendsInfo>("LoadAllFriendsInfo")
      .Field("fbset", &LoadAllFriendsInfo::fbset)
      .Field("plenxfunc", &LoadAllFriendsInfo::plenxfunc)
      .Field("ogscores", &LoadAllFriendsInfo::ogscores);
  // txtName and txtScore also appear under GameScoreItem. Names belong to their type's entry, so
  // the repeat causes no clash.
  R::Register<ItemLeader>("ItemLeader")
      .Field("txtName", &ItemLeader::txtName)
      .Field("txtScore", &ItemLeader::txtScore)
      .Field("txtRank", &ItemLeader::txtRank)
      .Field("imgPic", &ItemLeader::imgPic);
  R::Register<GameScoreItem>("GameScoreItem")
      .Field("txtName", &GameScoreItem::txtName)
      .Field("txtScore", &GameScoreItem::txtScore)
      .Method("AssignValues", &GameScoreItem::AssignValues);
  R::Register<LoadingLeade>("LoadingLeade").Field("LoadBar", &LoadingLeade::LoadBar).Field("scoreMe", &LoadingLeade::scoreMe);
  // Mixes screen parts such as btnLogin and gridLeader with references to the score components, so
  // the content that builds this screen has to supply both kinds.
  R::Register<FBController>("FBController")
      .Field("btnLogin", &FBController::btnLogin)
      .Field("textHighScore", &FBController::textHighScore)
      .Field("bubble5Gem", &FBController::bubble5Gem)
      .Field("gridLeader", &FBController::gridLeader)
      .Field("txtScoreMe", &FBController::txtScoreMe)
      .Field("ogscores", &FBController::ogscores)
      .Field("plenxfile", &FBController::plenxfile)
      .Field("plenxfunc", &FBController::plenxfunc)
      .Field("_localScore", &FBController::_localScore)
      .Field("fbset", &FBController::fbset);
  // Every name here is separate from FBController's, even where the words look alike: btn_FB is
  // not btnLogin, and content for one type does not fit the other.
  R::Register<FacebookManager>("FacebookManager")
      .Field("scrollView", &FacebookManager::scrollView)
      .Field("btn_FB", &FacebookManager::btn_FB)
      .Field("my_Coin", &FacebookManager::my_Coin)
      .Field("my_Name", &FacebookManager::my_Name)
      .Field("my_Ava", &FacebookManager::my_Ava);
  R::Register<LogScoreGG>("LogScoreGG");
}

}  // namespace ze
