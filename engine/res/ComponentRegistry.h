#pragma once
// Component types by name, with their fields and callable methods, so that scene
// and template files can create and configure them:
//
//   ComponentRegistry::Register<Image>("Image")
//       .Field("sprite", &Image::sprite)
//       .Field("color", &Image::color);
//   ComponentRegistry::Register<MenuController>("MenuController")
//       .Field("playButton", &MenuController::playButton)   // Ref<Button>: an object path
//       .Method("OnPlay", &MenuController::OnPlay);         // bound from onClick lists
//
// Field values come from JSON through FieldCodec<T> (FieldCodec.h): numbers, texts,
// vectors, colours, enums, sprites and clips by resource path, templates by resource
// path, objects and components by path relative to the file's root, and lists of these.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/res/FieldCodec.h"

namespace ze {

class Component;

class ComponentRegistry {
 public:
  // Reads one JSON value into the field of a component; false with `err` set on failure.
  using FieldSetter = std::function<bool(Component&, const nlohmann::json&, LoadContext&, std::string& err)>;
  // Binds a method call from its JSON arguments; returns an empty function with `err` set on failure.
  using MethodBinder =
      std::function<std::function<void()>(Component&, const nlohmann::json& args, LoadContext&, std::string& err)>;

  struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldSetter, std::less<>> fields;
    std::map<std::string, MethodBinder, std::less<>> methods;
  };

  template <class T>
  class Builder {
   public:
    explicit Builder(TypeInfo& info) : info_(info) {}
    template <class V, class B>
    Builder& Field(std::string name, V B::*member) {
      static_assert(std::is_base_of_v<B, T>);
      info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j, LoadContext& ctx,
                                               std::string& err) {
        return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx, err);
      };
      return *this;
    }
    // A field set through a function, for values that need more than a plain store.
    template <class V>
    Builder& Setter(std::string name, std::function<void(T&, V)> set) {
      info_.fields[std::move(name)] = [set](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
        V v{};
        if (!FieldCodec<V>::Read(j, v, ctx, err)) return false;
        set(static_cast<T&>(c), std::move(v));
        return true;
      };
      return *this;
    }
    template <class B, class... A>
    Builder& Method(std::string name, void (B::*fn)(A...)) {
      static_assert(std::is_base_of_v<B, T>);
      info_.methods[std::move(name)] = [fn](Component& c, const nlohmann::json& args, LoadContext& ctx,
                                            std::string& err) -> std::function<void()> {
        std::tuple<std::decay_t<A>...> values;
        if (!ReadArgs(args, values, ctx, err, std::index_sequence_for<A...>{})) return {};
        Ref<T> self(&static_cast<T&>(c));
        return [self, fn, values]() {
          if (T* t = self.get()) std::apply([&](auto&... v) { (t->*fn)(v...); }, values);
        };
      };
      return *this;
    }
    // Takes over the fields and methods registered for a base type.
    Builder& Inherit(std::string_view baseName) {
      if (const TypeInfo* base = ComponentRegistry::Find(baseName)) {
        for (auto& [k, v] : base->fields) info_.fields.emplace(k, v);
        for (auto& [k, v] : base->methods) info_.methods.emplace(k, v);
      }
      return *this;
    }

   private:
    template <class Tuple, size_t... I>
    static bool ReadArgs(const nlohmann::json& args, Tuple& values, LoadContext& ctx, std::string& err,
                         std::index_sequence<I...>) {
      constexpr size_t n = sizeof...(I);
      if constexpr (n == 0) {
        return true;
      } else {
        nlohmann::json list = args;
        if (!list.is_array()) list = nlohmann::json::array({args});
        if (list.size() != n) {
          err = "expects " + std::to_string(n) + " argument(s)";
          return false;
        }
        return (FieldCodec<std::tuple_element_t<I, Tuple>>::Read(list[I], std::get<I>(values), ctx, err) && ...);
      }
    }
    TypeInfo& info_;
  };

  template <class T>
  static Builder<T> Register(std::string name) {
    TypeInfo& info = Add(name, typeid(T), [] { return std::unique_ptr<Component>(new T()); });
    return Builder<T>(info);
  }

  static const TypeInfo* Find(std::string_view name);
  static std::string_view NameOf(const Component& c);
  static std::vector<std::string> Names();

 private:
  static TypeInfo& Add(const std::string& name, std::type_index type, std::function<std::unique_ptr<Component>()> make);
};

// Registers the engine's own component types (UI, world sprites, animation stand-ins, audio).
void RegisterEngineComponents();

}  // namespace ze
