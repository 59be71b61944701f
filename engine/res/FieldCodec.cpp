/*
 * Reads number lists, colours, template references and event bindings out of JSON. ReadFloats does
 * the checking for colours and for the vector codecs in the header. An event binding resolves its
 * target through the LoadContext, then asks the ComponentRegistry for a binder by method name and
 * stores the resulting function in the event.
 */
#include "engine/res/FieldCodec.h"

#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"

namespace ze {

bool ReadFloats(const nlohmann::json& j, float* out, size_t minN, size_t maxN, std::string& err) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) {
    err = "expects a list of " + std::to_string(minN) + (minN == maxN ? "" : "-" + std::to_string(maxN)) + " numbers";
    return false;
  }
  // Slots past the end of the list keep what the caller put there, which is how a short list gets
  // its defaults.
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      err = "expects numbers";
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& j, Color& c, LoadContext&, std::string& err) {
  if (j.is_string()) {
    if (Color::FromHex(j.get<std::string>(), c)) return true;
    err = "expects a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
  }
  // Alpha starts at 1, so [1, 0, 0] reads as opaque red and [1, 0, 0, 0.5] as half transparent.
  float f[4] = {1, 1, 1, 1};
  if (!ReadFloats(j, f, 3, 4, err)) return false;
  c = {f[0], f[1], f[2], f[3]};
  return true;
}

bool FieldCodec<const Template*>::Read(const nlohmann::json& j, const Template*& t, LoadContext&, std::string& err) {
  if (j.is_null()) {
    t = nullptr;
    return true;
  }
  if (!j.is_string()) {
    err = "expects a template path";
    return false;
  }
  t = Resources::LoadTemplate(j.get<std::string>());
  if (!t) err = "template \"" + j.get<std::string>() + "\" not found";
  return t != nullptr;
}

// [{ "target": "Canvas/Menu", "method": "OnPlay", "args": [...] }]; the target's
// components are searched in order for the method.
bool FieldCodec<Event>::Read(const nlohmann::json& j, Event& e, LoadContext& ctx, std::string& err) {
  if (!j.is_array()) {
    err = "expects a list of calls";
    return false;
  }
  for (const auto& call : j) {
    if (!call.is_object()) {
      err = "a call must be an object";
      return false;
    }
    // Without "target" the call goes to the object being configured. Without "method" the name
    // stays empty and is looked up like any other.
    std::string method, target = ".";
    if (auto m = call.find("method"); m != call.end() && !m->is_string()) {
      err = "\"method\" expects a text";
      return false;
    } else if (m != call.end()) {
      method = m->get<std::string>();
    }
    if (auto t = call.find("target"); t != call.end() && !t->is_string()) {
      err = "\"target\" expects an object path";
      return false;
    } else if (t != call.end()) {
      target = t->get<std::string>();
    }
    GameObject* g = ctx.Resolve(target, err);
    if (!g) return false;
    std::function<void()> bound;
    bool found = false;
    for (auto& c : g->components()) {
      const auto* info = ComponentRegistry::Find(ComponentRegistry::NameOf(*c));
      if (!info) continue;
      auto m = info->methods.find(method);
      if (m == info->methods.end()) continue;
      found = true;
      static const nlohmann::json kNone = nlohmann::json::array();
      // The first component that has the method decides: if its binder returns an empty function,
      // the read fails and later components are not tried.
      bound = m->second(*c, call.contains("args") ? call["args"] : kNone, ctx, err);
      if (!bound) {
        err = method + ": " + err;
        return false;
      }
      break;
    }
    if (!found) {
      err = "no component on \"" + target + "\" has a method \"" + method + "\"";
      return false;
    }
    // Calls are added after those the event already holds, in list order; an empty list adds none.
    e.AddPersistent(std::move(bound));
  }
  return true;
}

}  // namespace ze
