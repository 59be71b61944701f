#pragma once
// The game's page in the store: the build's store address plus the details path with the
// application id. Builds without a store address have no page, and callers say so.
#include <string>

namespace ze {

class StorePage {
 public:
  // "" when this build has no store page.
  static std::string Link();
  static std::string Address();
  // Tests set another address; Reset() restores the build's own.
  static void SetAddress(const std::string& address);
  static void Reset();
};

}  // namespace ze
