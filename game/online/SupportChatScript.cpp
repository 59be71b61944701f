/*
 * Configures one shared chat service and passes the player's data, screens and pushes through to
 * it. InitSupportChat installs the configuration first, then sends identity, purchaser flag and
 * notification settings, and last asks for the unread count. HasConsent guards both calls that
 * send player data.
 */
#include "game/online/SupportChatScript.h"

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/sys/Log.h"
#include "game/core/PrefsReader.h"
#include "game/online/PersistentOne.h"

namespace ze {

SupportChatScript& SupportChatScript::Instance() { return FindOrMakePersistentOne(current_, "SupportChatScript"); }

LocalSupportChat& SupportChatScript::GetSupportChat() {
  // Allocated once and not deleted here, so the reference stays usable even while other static
  // objects are being destroyed at exit.
  static LocalSupportChat* service = new LocalSupportChat;
  return *service;
}

// A key that was not set reads as 0, so nothing is shared until the value is exactly 1.
bool SupportChatScript::HasConsent() { return PrefsReader::GetInt(kConsentKey, 0) == 1; }

void SupportChatScript::Awake() { AdoptPersistentOne(current_, this); }

void SupportChatScript::InitSupportChat() {
  LocalSupportChat::Config config;
  config.appId = appId;
  config.appKey = appKey;
  config.cameraCapture = config.pictureMessaging = config.inAppNotifications = true;
  GetSupportChat().Install(config);
  UpdateUser();
  UpdateUserProperties();
  SetNotificationConfig();
  isInitialized = true;
  getUnreadCount();
}

void SupportChatScript::UpdateUser() {
  if (!HasConsent()) return;
  GetSupportChat().SetUser({PlayerPrefs::GetString("email"), PlayerPrefs::GetString("username")});
}

void SupportChatScript::UpdateUserProperties() {
  if (!HasConsent()) return;
  // The presence of the key decides, not its value: a stored 0 would also send "True".
  GetSupportChat().SetUserProperty("Purchaser", PlayerPrefs::HasKey("buyAnyThing") ? "True" : "False");
}

void SupportChatScript::SetNotificationConfig() {
  GetSupportChat().SetNotificationConfig({true, true, "support_chat_attachment"});
}

bool SupportChatScript::showFaq() {
  LocalSupportChat::FaqOptions options;
  options.categoriesAsGrid = true;
  options.contactUsOnFaqScreens = options.contactUsOnAppBar = true;
  if (appId.empty() || appKey.empty()) return false;
  return GetSupportChat().ShowFaq(options) == LocalSupportChat::Answer::Shown;
}

bool SupportChatScript::showConversation() {
  if (appId.empty() || appKey.empty()) return false;
  const bool shown = GetSupportChat().ShowConversation() == LocalSupportChat::Answer::Shown;
  // Sent again after each attempt, shown or not, so a purchase made since the start reaches the
  // service.
  UpdateUserProperties();
  return shown;
}

void SupportChatScript::getUnreadCount() {
  // The answer may come after this script is gone; the Ref then yields null and the count is
  // dropped.
  Ref<SupportChatScript> self(this);
  GetSupportChat().RequestUnreadCount([self](int count) {
    if (SupportChatScript* s = self.get()) s->ProcessCount(count);
  });
}

void SupportChatScript::ProcessCount(int count) { Log::Info("Your unread message count : " + std::to_string(count)); }

void SupportChatScript::clearUserdata() { GetSupportChat().ClearUserData(); }

void SupportChatScript::handleNotification(const std::map<std::string, std::string>& payload) {
  GetSupportChat().HandlePush(payload);
}

}  // namespace ze
