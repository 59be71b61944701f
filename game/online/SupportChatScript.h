#pragma once
// Glue to the support-chat service: configuration, the player's identity, the FAQ and
// conversation screens and the unread count. The player's e-mail, name and purchaser flag
// reach the service only once the player agreed to share them ("SupportChatConsent" = 1,
// asked once by the settings screen). The app id and key are settings of the build;
// without them, or without a service, the screens answer "not available". Lives across
// scenes, from scene 0.
#include <map>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "platform/LocalSupportChat.h"

namespace ze {

class SupportChatScript : public Component {
 public:
  static constexpr const char* kConsentKey = "SupportChatConsent";

  std::string appId, appKey;
  Ref<GameObject> animationObject;
  bool isInitialized = false;

  // The live script; else one found in the scenes; else a new persistent one.
  static SupportChatScript& Instance();
  // The service, made on first use and kept for the run.
  static LocalSupportChat& GetSupportChat();
  // The player agreed to share their identity with the service.
  static bool HasConsent();

  void InitSupportChat();
  void UpdateUser();
  void UpdateUserProperties();
  void SetNotificationConfig();
  // False when the screen could not be shown (the game then says so).
  bool showFaq();
  bool showConversation();
  void getUnreadCount();
  void ProcessCount(int count);
  void clearUserdata();
  void handleNotification(const std::map<std::string, std::string>& payload);

  void Awake() override;

 private:
  static inline Ref<SupportChatScript> current_;
};

}  // namespace ze
