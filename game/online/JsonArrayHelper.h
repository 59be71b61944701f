#pragma once
// Reads a JSON array of records by wrapping it as the member "array" of an object, the
// shape record readers take. A record type gives a from_json overload.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ze {

struct JsonArrayHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> array;
  };

  // nullopt when the text is not an array of such records.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view text) {
    std::string wrapped = "{ \"array\": ";
    wrapped.append(text);
    wrapped += "}";
    nlohmann::json j = nlohmann::json::parse(wrapped, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j["array"].is_array()) return std::nullopt;
    Wrapper<T> w;
    try {
      w.array = j["array"].get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
    return w.array;
  }
};

}  // namespace ze
