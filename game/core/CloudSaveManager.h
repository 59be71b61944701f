#pragma once
// Cloud-save status. No cloud service is attached to this game, so nothing is ever sent:
// the status texts say so instead of pretending a save is under way.
#include <string>

namespace ze {

class CloudSaveManager {
 public:
  static constexpr const char* kSaveName = "Zestrel_Data";
  static constexpr const char* kNoService = "Cloud save is not available.";

  // The one manager, created on first use.
  static CloudSaveManager& Instance();

  // Whether a cloud service is attached (never, in this build).
  bool ServiceAvailable() const { return false; }
  bool IsAuthenticated() const { return false; }
  // The status of a save request; marks the manager busy only when a save really starts.
  std::string SaveProgress();
  // Clears the busy mark and returns the load status.
  std::string LoadProgress();
  void InitCloud() {}
  void ShowCloudUI() {}

  bool busy() const { return busy_; }

 private:
  bool busy_ = false;
  std::string text_;
};

}  // namespace ze
