/*
 * Builds the store link from the address given to SetAddress or, without one, from
 * ZESTREL_STORE_PAGE.
 */
#include "platform/StorePage.h"

#include <optional>

#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"

#if __has_include("ZestrelBuildInfo.h")
#include "ZestrelBuildInfo.h"
#endif
#ifndef ZESTREL_STORE_PAGE
#define ZESTREL_STORE_PAGE ""
#endif

namespace ze {

namespace {

// An optional tells an address set to empty text, which yields an empty Link, from no override at
// all.
std::optional<std::string>& Override() {
  static std::optional<std::string> address;
  return address;
}

}  // namespace

std::string StorePage::Address() { return Override() ? *Override() : std::string(ZESTREL_STORE_PAGE); }

std::string StorePage::Link() {
  // Trailing slashes are cut so the joined path has no double slash.
  std::string base = Address();
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.empty()) return {};
  return base + "/store/apps/details?id=" + LinkOpener::EscapeForLink(DeviceInfo::Identifier());
}

void StorePage::SetAddress(const std::string& address) { Override() = address; }

void StorePage::Reset() { Override().reset(); }

}  // namespace ze
