/*
 * Holds the one stack of running listeners that all EventOf types share, with room for 64
 * reserved.
 */
#include "engine/res/Event.h"

namespace ze::detail {
namespace {
std::vector<std::shared_ptr<const void>> running = [] {
  std::vector<std::shared_ptr<const void>> v;
  v.reserve(64);
  return v;
}();
}  // namespace

std::vector<std::shared_ptr<const void>>& RunningListeners() { return running; }

}  // namespace ze::detail
