#pragma once
// The support-chat service of this desktop build: there is none, so every screen answers
// "not available" and the unread count is 0. It records every call in order, so the
// game's use of the service can be checked. Main thread only; the unread count arrives
// through the main-thread dispatcher, as a real service's answer would.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ze {

class LocalSupportChat {
 public:
  struct Config {
    std::string appId, appKey;
    bool cameraCapture = false;
    bool pictureMessaging = false;
    bool inAppNotifications = false;
  };
  struct User {
    std::string email, name;
  };
  struct NotificationConfig {
    bool sound = false;
    bool openDeepLinkOnTap = false;
    std::string icon;
  };
  struct FaqOptions {
    bool categoriesAsGrid = false;
    bool contactUsOnFaqScreens = false;
    bool contactUsOnAppBar = false;
    std::vector<std::string> tags;  // empty: every FAQ
    std::string filterTitle;
  };
  enum class Answer { Shown, NotAvailable };
  struct Call {
    std::string name;    // "Install", "SetUser", "SetUserProperty", ...
    std::string detail;  // the call's arguments as text
  };

  void Install(const Config& config);
  void SetUser(const User& user);
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetNotificationConfig(const NotificationConfig& config);
  Answer ShowFaq(const FaqOptions& options);
  Answer ShowConversation();
  void RequestUnreadCount(std::function<void(int)> answer);
  void ClearUserData();
  // True when the payload is the service's own push (it never is here).
  bool HandlePush(const std::map<std::string, std::string>& payload);

  bool installed() const { return installed_; }
  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  void Record(std::string name, std::string detail = {});
  bool installed_ = false;
  std::vector<Call> calls_;
};

}  // namespace ze
