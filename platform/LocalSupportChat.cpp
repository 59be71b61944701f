/*
 * Turns each service call into a name and a line of text, appended to calls_ in call order.
 * Screens answer NotAvailable at once, while the unread count is answered later through the
 * dispatcher. No call requires Install to have run first.
 */
#include "platform/LocalSupportChat.h"

#include "engine/sys/MainThreadDispatcher.h"

namespace ze {

namespace {

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void LocalSupportChat::Record(std::string name, std::string detail) { calls_.push_back({std::move(name), std::move(detail)}); }

void LocalSupportChat::Install(const Config& c) {
  installed_ = true;
  // The key is a credential: only whether one is set is kept.
  Record("Install", "appId=" + c.appId + " key=" + (c.appKey.empty() ? "none" : "set") + " camera=" + OnOff(c.cameraCapture) +
                        " pictures=" + OnOff(c.pictureMessaging) + " inApp=" + OnOff(c.inAppNotifications));
}

void LocalSupportChat::SetUser(const User& u) { Record("SetUser", "email=" + u.email + " name=" + u.name); }

void LocalSupportChat::SetUserProperty(const std::string& key, const std::string& value) {
  Record("SetUserProperty", key + "=" + value);
}

void LocalSupportChat::SetNotificationConfig(const NotificationConfig& c) {
  Record("SetNotificationConfig",
         std::string("sound=") + OnOff(c.sound) + " deepLink=" + OnOff(c.openDeepLinkOnTap) + " icon=" + c.icon);
}

LocalSupportChat::Answer LocalSupportChat::ShowFaq(const FaqOptions& o) {
  std::string tags;
  // The comma goes before every tag but the first: "a" and "b" give "a,b".
  for (const std::string& t : o.tags) tags += (tags.empty() ? "" : ",") + t;
  Record("ShowFaq", std::string("grid=") + OnOff(o.categoriesAsGrid) + " contactFaq=" + OnOff(o.contactUsOnFaqScreens) +
                        " contactBar=" + OnOff(o.contactUsOnAppBar) + " tags=" + tags + " title=" + o.filterTitle);
  return Answer::NotAvailable;
}

LocalSupportChat::Answer LocalSupportChat::ShowConversation() {
  Record("ShowConversation");
  return Answer::NotAvailable;
}

void LocalSupportChat::RequestUnreadCount(std::function<void(int)> answer) {
  Record("RequestUnreadCount");
  // Posted so that the caller returns before its answer runs. An empty function is recorded but
  // nothing is queued.
  if (answer) MainThreadDispatcher::Post([answer = std::move(answer)] { answer(0); });
}

// Earlier records, including the email and name from SetUser, stay in calls_ until ClearCalls.
void LocalSupportChat::ClearUserData() { Record("ClearUserData"); }

bool LocalSupportChat::HandlePush(const std::map<std::string, std::string>& payload) {
  // Keeps the number of entries, not their contents.
  Record("HandlePush", std::to_string(payload.size()) + " entries");
  return false;
}

}  // namespace ze
