/*
 * Keeps response handlers in one process-wide map under rising ids, so Raise calls them in the
 * order they were added.
 */
#include "platform/SheetConnector.h"

#include <map>

namespace ze {

namespace {
std::map<int, SheetConnector::Handler>& Handlers() {
  static std::map<int, SheetConnector::Handler> h;
  return h;
}
int nextId = 1;
}  // namespace

int SheetConnector::AddResponseHandler(Handler h) {
  Handlers()[nextId] = std::move(h);
  return nextId++;
}

void SheetConnector::RemoveResponseHandler(int id) { Handlers().erase(id); }

int SheetConnector::HandlerCount() { return int(Handlers().size()); }

void SheetConnector::Raise(Kind kind, const std::vector<std::string>& tables, const std::vector<std::string>& jsonTexts) {
  // A copy lets handlers add or remove handlers during the loop; one removed meanwhile is still
  // called this time.
  auto copy = Handlers();
  for (auto& [id, h] : copy) h(kind, tables, jsonTexts);
}

}  // namespace ze
