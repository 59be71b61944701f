#pragma once
// The feedback mail: a subject and a body that says in plain words what it carries
// (device model, system, game version, highest level, install id), opened as a mail
// link with the desktop's opener. The support address is a setting of the build.
#include <string>
#include <string_view>

namespace ze {

class SendMail {
 public:
  // Where the mail goes; empty in a build without support (the mail is then not offered).
  static inline std::string supportAddress;

  // False when no address is set or the link could not be handed to the opener.
  static bool EmailUs();
  // The link EmailUs opens.
  static std::string MailLink();
  static std::string Body();
  // Form escape with blanks as "%20": letters, digits and "-_.*" stay, everything else
  // (a "+" too) becomes %XX of its UTF-8 bytes.
  static std::string EscapeUrl(std::string_view text);
};

}  // namespace ze
