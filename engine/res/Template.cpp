/*
 * Reads a JSON file into an owned Template. LoadFile opens the stream, ParseText turns it into a
 * tree or a reason for failure, and FromJson wraps the tree with its origin; LoadFile logs either
 * failure and returns null.
 */
#include "engine/res/Template.h"

#include <fstream>
#include <istream>

#include "engine/sys/Log.h"

namespace ze {

std::unique_ptr<Template> Template::LoadFile(const std::string& file, std::string resourcePath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read " + file);
    return nullptr;
  }
  std::string error;
  std::optional<nlohmann::json> j = ParseText(in, error);
  if (!j) {
    Log::Error(file + ": " + error);
    return nullptr;
  }
  return FromJson(std::move(*j), file, std::move(resourcePath));
}

std::optional<nlohmann::json> Template::ParseText(std::istream& in, std::string& error) {
  // Too deep a file is cut off while it is read, so no deep tree is ever built.
  bool tooDeep = false;
  auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    if (depth > kMaxJsonDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                  event == nlohmann::json::parse_event_t::array_start)) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  // Exceptions are off, so bad input comes back as a discarded value, and comments in the JSON are
  // accepted.
  nlohmann::json j = nlohmann::json::parse(in, limit, false, true);
  // Tested before the discarded check, because refusing one deep branch need not discard the whole
  // tree.
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  if (j.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  return j;
}

std::unique_ptr<Template> Template::FromJson(nlohmann::json root, std::string file, std::string resourcePath) {
  auto t = std::make_unique<Template>();
  t->root_ = std::move(root);
  t->file_ = std::move(file);
  t->resourcePath_ = std::move(resourcePath);
  return t;
}

}  // namespace ze
