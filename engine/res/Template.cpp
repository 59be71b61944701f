#include "engine/res/Template.h"

#include <fstream>

#include "engine/sys/Log.h"

namespace ze {

std::unique_ptr<Template> Template::LoadFile(const std::string& file, std::string resourcePath) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read " + file);
    return nullptr;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
  if (j.is_discarded()) {
    Log::Error(file + ": not valid JSON");
    return nullptr;
  }
  return FromJson(std::move(j), file, std::move(resourcePath));
}

std::unique_ptr<Template> Template::FromJson(nlohmann::json root, std::string file, std::string resourcePath) {
  auto t = std::make_unique<Template>();
  t->root_ = std::move(root);
  t->file_ = std::move(file);
  t->resourcePath_ = std::move(resourcePath);
  return t;
}

}  // namespace ze
