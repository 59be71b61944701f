/*
 * Builds a mailto link from a fixed subject and a body of device and progress details, then hands
 * it to the link opener. EmailUs starts the chain; MailLink escapes subject and body separately,
 * so the link's own separators stay intact.
 */
#include "game/online/SendMail.h"

#include "game/core/PrefKeys.h"
#include "game/core/PrefsReader.h"
#include "game/online/LinkWatch.h"
#include "platform/DeviceInfo.h"
#include "platform/LinkOpener.h"

namespace ze {

std::string SendMail::EscapeUrl(std::string_view text) { return LinkOpener::EscapeForLink(text); }

std::string SendMail::Body() {
  const std::string rule = "________";
  return "Please Enter your message here\n\n\n\n" + rule +
         "\n\nPlease Do Not Modify This\n\nThese details help us find what went wrong:\n\nModel: " +
         DeviceInfo::DeviceModel() + "\n\nOS: " + DeviceInfo::OperatingSystem() + "\n\nGame version: " +
         DeviceInfo::Version() + " (build " + std::to_string(DeviceInfo::BuildNumber()) + ")\n\nHighest level: " +
         std::to_string(PrefsReader::GetInt(PrefKeys::Levels, 0)) + "\n\nInstall id: " + DeviceInfo::UniqueDeviceId() +
         "\n\n" + rule;
}

std::string SendMail::MailLink() {
  return "mailto:" + supportAddress + "?subject=" + EscapeUrl("FEEDBACK/SUGGESTION") + "&body=" + EscapeUrl(Body());
}

bool SendMail::EmailUs() {
  // The address is tested first, so without one no link is built; the watch starts only after the
  // opener took the link.
  if (supportAddress.empty() || !LinkOpener::Open(MailLink())) return false;
  LinkWatch::Watch();
  return true;
}

}  // namespace ze
