#pragma once
// What the game knows about itself and the machine it runs on: shown in the
// support mail and sent with scores. All functions are safe to call from any thread.
#include <string>

namespace ze {

class DeviceInfo {
 public:
  // Application.
  static std::string ProductName();  // "Zestrel"
  static std::string Identifier();   // reverse-domain application id
  // Project version of the build, e.g. "1.0.0".
  static std::string Version();
  // The build's ZESTREL_BUILD_NUMBER; 0 when it is not a number.
  static int BuildNumber();

  // Machine.
  static std::string Platform();    // "Linux"
  static std::string DeviceType();  // "Desktop"
  // Board product name from DMI (e.g. "ThinkPad X1"); "PC" when the firmware
  // gives none or a placeholder.
  static std::string DeviceModel();
  // Host name; "localhost" when it cannot be read.
  static std::string DeviceName();
  // Distribution and kernel, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64";
  // the kernel part alone when no os-release file exists.
  static std::string OperatingSystem();

  // 32 lowercase hex digits (128 random bits) made on first use and kept in
  // "device-id" in the data folder, so it survives restarts but not a wiped
  // data folder. A damaged file is replaced. When the folder cannot be written
  // the id still holds for this run. Follows Paths::SetDataDir changes.
  static std::string UniqueDeviceId();

  // Screen, as the backend reports it; 1920x1080 at 160 dpi until it does.
  static int ScreenWidth();
  static int ScreenHeight();
  static float ScreenDpi();
  // Non-positive values leave that field unchanged.
  static void SetScreen(int width, int height, float dpi);

  // Root under which /sys/devices/virtual/dmi/id/product_name,
  // /etc/os-release and /usr/lib/os-release are read (tests); "" means "/".
  static void SetSystemRoot(const std::string& root);
};

}  // namespace ze
