/*
 * Converts JSON values into C++ field values, with the codec chosen at compile time from the
 * field's type. Plain values are checked and copied, while object and component fields go through
 * ResolveAs, which turns a path into a pointer by way of LoadContext::Resolve. Lists call the
 * codec of their element type for each item, so they can nest. The same LoadContext is handed down
 * through these calls, so its self must be set to the right object before fields are read.
 */
#pragma once
// How content files spell field values. FieldCodec<T>::Read(json, out, ctx, err)
// returns false with a reason in err. Object references are paths resolved by the
// LoadContext: "." is the object being configured, "/" the file's root object, a
// relative path "A/B" starts at the template root (for scenes: at a root named A);
// null is an empty reference.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/res/Assets.h"
#include "engine/res/Event.h"
#include "engine/sys/Math.h"

namespace ze {

class Template;

struct LoadContext {
  std::string file;
  std::vector<GameObject*> roots;
  bool templateFile = true;  // paths start below the single root
  GameObject* self = nullptr;
  // The object at `path`, or nullptr with err set.
  GameObject* Resolve(std::string_view path, std::string& err) const;
};

// Declared without a body, so reading a type that has no codec fails to compile instead of being
// skipped at load. The second parameter exists for the enable_if conditions below, which match
// whole families of types.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& out, LoadContext&, std::string& err) {
    if (j.is_boolean()) { out = j.get<bool>(); return true; }
    // Whole numbers count as booleans, 0 as false and others as true; 1.0 is a float to the parser
    // and is refused.
    if (j.is_number_integer()) { out = j.get<int>() != 0; return true; }
    err = "expects true or false";
    return false;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const nlohmann::json& j, T& out, LoadContext&, std::string& err) {
    if (!j.is_number() && !j.is_boolean()) { err = "expects a number"; return false; }
    if constexpr (std::is_integral_v<T>) {
      // An integer field refuses even 2.0, because the parser stores it as a float. A float field
      // takes both 2 and 2.0.
      if (j.is_number_float()) { err = "expects a whole number"; return false; }
    }
    out = j.is_boolean() ? T(j.get<bool>()) : j.get<T>();
    return true;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(const nlohmann::json& j, T& out, LoadContext&, std::string& err) {
    if (!j.is_number_integer()) { err = "expects an enum number"; return false; }
    // Content stores the enumerator's number, so reordering an enum changes what existing files
    // mean.
    out = static_cast<T>(j.get<int>());
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, LoadContext&, std::string& err) {
    if (!j.is_string()) { err = "expects a text"; return false; }
    out = j.get<std::string>();
    return true;
  }
};

bool ReadFloats(const nlohmann::json& j, float* out, size_t minN, size_t maxN, std::string& err);

template <>
struct FieldCodec<Vector2> {
  static bool Read(const nlohmann::json& j, Vector2& v, LoadContext&, std::string& err) {
    float f[2] = {0, 0};
    if (!ReadFloats(j, f, 2, 2, err)) return false;
    v = {f[0], f[1]};
    return true;
  }
};

template <>
struct FieldCodec<Vector3> {
  static bool Read(const nlohmann::json& j, Vector3& v, LoadContext&, std::string& err) {
    float f[3] = {0, 0, 0};
    // The z may be left out and is then 0: [3, 4] reads as (3, 4, 0).
    if (!ReadFloats(j, f, 2, 3, err)) return false;
    v = {f[0], f[1], f[2]};
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& j, Color& c, LoadContext&, std::string& err);
};

template <>
struct FieldCodec<Sprite> {
  static bool Read(const nlohmann::json& j, Sprite& s, LoadContext&, std::string& err) {
    if (j.is_null()) { s = {}; return true; }
    if (!j.is_string()) { err = "expects a sprite path"; return false; }
    s.path = j.get<std::string>();
    // Each path read is reported to the ledger; a null sprite has returned by now and reports
    // nothing.
    SpriteLedger::Note(s.path);
    return true;
  }
};

template <>
struct FieldCodec<AudioClip> {
  static bool Read(const nlohmann::json& j, AudioClip& s, LoadContext&, std::string& err) {
    if (j.is_null()) { s = {}; return true; }
    if (!j.is_string()) { err = "expects a clip path"; return false; }
    s.path = j.get<std::string>();
    return true;
  }
};

template <>
struct FieldCodec<const Template*> {
  static bool Read(const nlohmann::json& j, const Template*& t, LoadContext&, std::string& err);
};

template <>
struct FieldCodec<Event> {
  static bool Read(const nlohmann::json& j, Event& e, LoadContext& ctx, std::string& err);
};

// Objects, transforms and components by path.
template <class T>
T* ResolveAs(const nlohmann::json& j, LoadContext& ctx, std::string& err, bool& ok) {
  // A returned nullptr can mean an empty reference or a failure, so ok tells them apart: null
  // gives nullptr with ok true, a path that does not resolve gives nullptr with ok false and the
  // reason in err.
  ok = true;
  if (j.is_null()) return nullptr;
  if (!j.is_string()) { err = "expects an object path"; ok = false; return nullptr; }
  GameObject* g = ctx.Resolve(j.get<std::string>(), err);
  if (!g) { ok = false; return nullptr; }
  // The exact field type picks the lookup: the object itself, its transform, its rectangle, or
  // else a component found with GetComponent.
  if constexpr (std::is_same_v<T, GameObject>) {
    return g;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return g->transform();
  } else if constexpr (std::is_same_v<T, RectTransform>) {
    if (!g->rectTransform()) { err = "\"" + j.get<std::string>() + "\" has no rectangle"; ok = false; }
    return g->rectTransform();
  } else {
    static_assert(std::is_base_of_v<Component, T>);
    T* c = g->GetComponent<T>();
    if (!c) { err = "\"" + j.get<std::string>() + "\" lacks the component this field needs"; ok = false; }
    return c;
  }
}

template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject> ||
                                       std::is_base_of_v<Transform, T>>> {
  static bool Read(const nlohmann::json& j, T*& out, LoadContext& ctx, std::string& err) {
    bool ok;
    out = ResolveAs<T>(j, ctx, err, ok);
    return ok;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx, std::string& err) {
    bool ok;
    out = Ref<T>(ResolveAs<T>(j, ctx, err, ok));
    return ok;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, std::string& err) {
    if (!j.is_array()) { err = "expects a list"; return false; }
    // A value that is not a list leaves out untouched, but a bad item leaves it holding the items
    // read before it.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T v{};
      if (!FieldCodec<T>::Read(j[i], v, ctx, err)) {
        // Prefixes build up through nested lists: a text where the second list's first number
        // belongs gives "item 1: item 0: expects a number".
        err = "item " + std::to_string(i) + ": " + err;
        return false;
      }
      out.push_back(std::move(v));
    }
    return true;
  }
};

}  // namespace ze

namespace ze {
// Raw JSON, for fields that read structured values themselves.
template <>
struct FieldCodec<nlohmann::json> {
  // This read accepts any value, so a setter that takes json gets whatever shape the file has.
  static bool Read(const nlohmann::json& j, nlohmann::json& out, LoadContext&, std::string&) {
    out = j;
    return true;
  }
};
}  // namespace ze
