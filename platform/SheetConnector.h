#pragma once
// The remote spreadsheet connector of device registration. This build has no spreadsheet
// service: requests are neither sent nor kept, so no response ever arrives from it.
// Response handlers are held so a connector with a transport could raise its event.
#include <functional>
#include <string>
#include <vector>

namespace ze {

class SheetConnector {
 public:
  enum class Kind { GetObjects, CreateObject };
  using Handler =
      std::function<void(Kind, const std::vector<std::string>& tables, const std::vector<std::string>& jsonTexts)>;

  static void GetObjectsByField(const std::string&, const std::string&, const std::string&, bool) {}
  static void CreateObject(const std::string&, const std::string&, bool) {}

  static int AddResponseHandler(Handler h);
  static void RemoveResponseHandler(int id);
  static int HandlerCount();
  // Hands a response to every handler (what a transport would do on an answer).
  static void Raise(Kind kind, const std::vector<std::string>& tables, const std::vector<std::string>& jsonTexts);
};

}  // namespace ze
