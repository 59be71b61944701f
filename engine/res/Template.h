#pragma once
// A parsed object tree from a JSON file: a template (one root node) or a scene
// (a list of roots). Instantiating it builds fresh objects each time.
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ze {

class Template {
 public:
  // nullptr (logged) when the file cannot be read or is not JSON.
  static std::unique_ptr<Template> LoadFile(const std::string& file, std::string resourcePath);
  // Parses content text; nullopt with the reason when it is not JSON or nests deeper
  // than kMaxJsonDepth.
  static std::optional<nlohmann::json> ParseText(std::istream& in, std::string& error);
  static constexpr int kMaxJsonDepth = 256;
  static std::unique_ptr<Template> FromJson(nlohmann::json root, std::string file, std::string resourcePath);

  const std::string& file() const { return file_; }
  const std::string& resourcePath() const { return resourcePath_; }
  const nlohmann::json& root() const { return root_; }

 private:
  std::string file_;
  std::string resourcePath_;
  nlohmann::json root_;
};

}  // namespace ze
