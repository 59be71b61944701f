/*
 * Keeps the component types in two tables: name to TypeInfo, for building from content, and C++
 * type to name, for finding a live component's description again.
 */
#include "engine/res/ComponentRegistry.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/object/Component.h"

namespace ze {

namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<ComponentRegistry::TypeInfo>, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> names;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

ComponentRegistry::TypeInfo& ComponentRegistry::Add(const std::string& name, std::type_index type,
                                                    std::function<std::unique_ptr<Component>()> make) {
  Registry& r = Reg();
  auto& slot = r.byName[name];
  // Registering a name again reuses its TypeInfo, so pointers from Find stay valid and fields
  // added earlier remain unless replaced.
  if (!slot) slot = std::make_unique<TypeInfo>();
  slot->name = name;
  slot->create = std::move(make);
  r.names[type] = name;
  return *slot;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) {
  auto& m = Reg().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second.get();
}

std::string_view ComponentRegistry::NameOf(const Component& c) {
  auto& m = Reg().names;
  // typeid of a reference to a polymorphic object gives its most derived type, so a derived
  // component needs its own registration.
  auto it = m.find(std::type_index(typeid(c)));
  return it == m.end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Reg().byName) out.push_back(k);
  return out;
}

}  // namespace ze
