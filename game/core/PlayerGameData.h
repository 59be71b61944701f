#pragma once
// The cloud-save request made after coin and gem changes. Without a connection, or without
// a cloud service (this build), it does nothing.
namespace ze {

struct PlayerGameData {
  static void SaveToCloud();
  static void OnCloudAuthenticated(bool success);
  // Save requests that got past the checks (tests).
  static inline int savesStarted = 0;
};

}  // namespace ze
