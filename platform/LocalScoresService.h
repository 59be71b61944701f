#pragma once
// The social network of this build: a local file, "scores-service.json" in the data folder,
// answers the score board's requests. It holds the player's profile (an id of digits and a
// name), the player's own score object and the friends with their score texts:
//
//   {"version": 1,
//    "profile": {"id": "1000001", "name": "Sam Cook",
//                "scoreObject": {"id": "1000001001", "text": "...", "entry": "1000001002"}},
//    "friends": [{"id": "1000002", "name": "Ann Lee", "score": "..."}],
//    "achievements": [{"id": "9000001", "title": "..."}]}
//
// Without a profile (the desktop default: no file) it is signed out and every request
// fails with "signed out". Answers are JSON texts; the file is read again on every request
// and rewritten whole (through a temporary file) by a write. Only the player's own score
// object can be written. Main thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ze {

class LocalScoresService {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;
  struct Answer {
    std::optional<std::string> result;  // absent when the request failed
    std::string error;
  };
  struct Profile {
    std::string id, name, scoreObjectId;
  };

  static constexpr const char* kFileName = "scores-service.json";
  static std::string FilePath();

  // The signed-in player; nullopt when signed out (no file, no profile, or an id that is
  // not all digits).
  static std::optional<Profile> Me();
  static bool SignedIn() { return Me().has_value(); }

  // Reads: "/me" (id, name and the player's score objects under "scores"), "/me/friends"
  // (friends with their score objects under "scores"), "/app/objects/game.achievement".
  static Answer Get(const std::string& path, const Params& params);
  // Writes: "/me/<action>" creates the player's score object from "source_token"; the id of
  // the player's own object rewrites its text. Any other object is refused.
  static Answer Post(const std::string& path, const Params& params);

  static bool AllDigits(const std::string& s);
};

}  // namespace ze
