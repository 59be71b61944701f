#include "engine/res/ContentLoader.h"

#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"

namespace ze {

using nlohmann::json;

namespace {
struct Pending {
  Component* component;
  const json* node;
  std::string path;
};
}  // namespace

class TreeBuilder {
 public:
  TreeBuilder(const Template& file, Scene& scene, bool isScene) : file_(file), scene_(scene) {
    ctx_.file = file.file().empty() ? file.resourcePath() : file.file();
    ctx_.templateFile = !isScene;
  }

  // Pass 1: objects, transforms and empty components.
  GameObject* Node(const json& node, GameObject* parent, const std::string& parentPath) {
    if (!node.is_object()) return Fail(parentPath, "a node must be an object");
    if (node.contains("template")) return Instance(node, parent, parentPath);
    std::string name = node.value("name", "GameObject");
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const bool rect = node.contains("rect");
    GameObject* g = Make(name, rect, parent);
    built_.push_back(g);
    g->sourceNode = &node;
    g->sourceFile = &file_;
    if (!Header(node, g, path)) return nullptr;
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) return Fail(path, "\"components\" must be a list");
      for (const json& cj : *it) {
        std::string type = cj.is_object() ? cj.value("type", "") : "";
        const ComponentRegistry::TypeInfo* info = ComponentRegistry::Find(type);
        if (!info) return Fail(path, "unknown component type \"" + type + "\"");
        Component* c = g->AddComponentDetached(info->create());
        pending_.push_back({c, &cj, path});
      }
    }
    if (!Children(node, g, path)) return nullptr;
    return g;
  }

  // Pass 2: fields, once every object of the file exists.
  bool Fields() {
    for (const Pending& p : pending_) {
      const auto* info = ComponentRegistry::Find(ComponentRegistry::NameOf(*p.component));
      ctx_.self = p.component->gameObject();
      for (auto it = p.node->begin(); it != p.node->end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
          p.component->set_enabled(it->is_boolean() ? it->get<bool>() : true);
          continue;
        }
        auto f = info->fields.find(key);
        if (f == info->fields.end()) {
          Fail(p.path, "unknown field \"" + info->name + "." + key + "\"");
          return false;
        }
        std::string err;
        if (!f->second(*p.component, *it, ctx_, err)) {
          Fail(p.path, info->name + "." + key + ": " + err);
          return false;
        }
      }
    }
    return true;
  }

  void Finish() {
    for (GameObject* g : built_) g->constructing_ = false;
  }

  void Abort() {
    for (GameObject* r : ctx_.roots) World::Get().MarkDestroyed(r);
  }

  LoadContext& ctx() { return ctx_; }
  static GameObject* BuildFrom(const Template& tpl, const json& node, Transform* parent, std::string* error);
  static void ActivateRoots(const std::vector<GameObject*>& roots) {
    for (GameObject* g : roots) g->UpdateActiveState(true);
  }
  const std::string& error() const { return error_; }

 private:
  GameObject* Make(const std::string& name, bool rect, GameObject* parent) {
    World& w = World::Get();
    auto obj = std::make_unique<GameObject>(name, rect);
    obj->constructing_ = true;
    GameObject* g = w.Adopt(std::move(obj), parent ? parent->scene() : &scene_);
    if (parent) w.Reparent(g, parent);
    return g;
  }

  bool Header(const json& node, GameObject* g, const std::string& path) {
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) g->set_tag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) g->layer = it->get<int>();
    if (auto it = node.find("active"); it != node.end()) g->activeSelf_ = it->is_boolean() ? it->get<bool>() : true;
    if (auto it = node.find("name"); it != node.end() && it->is_string()) g->set_name(it->get<std::string>());
    std::string err;
    if (auto it = node.find("transform"); it != node.end()) {
      if (!ReadTransform(*it, g, err)) return !Fail(path, "transform: " + err);
    }
    if (auto it = node.find("rect"); it != node.end()) {
      if (!g->rectTransform()) return !Fail(path, "\"rect\" on an object built without one");
      if (!ReadRect(*it, g, err)) return !Fail(path, "rect: " + err);
    }
    return true;
  }

  bool ReadTransform(const json& t, GameObject* g, std::string& err) {
    Transform* tr = g->transform();
    Vector3 v;
    if (auto it = t.find("position"); it != t.end()) {
      if (!FieldCodec<Vector3>::Read(*it, v, ctx_, err)) return false;
      tr->set_localPosition(v);
    }
    if (!ReadRotScale(t, tr, err)) return false;
    return true;
  }

  bool ReadRotScale(const json& t, Transform* tr, std::string& err) {
    if (auto it = t.find("rotation"); it != t.end()) {
      if (it->is_number()) {
        tr->set_localRotationZ(it->get<float>());
      } else {
        Vector3 e;
        if (!FieldCodec<Vector3>::Read(*it, e, ctx_, err)) return false;
        tr->set_localEulerAngles(e);
      }
    }
    if (auto it = t.find("scale"); it != t.end()) {
      Vector3 s{1, 1, 1};
      if (it->is_number()) {
        float f = it->get<float>();
        s = {f, f, f};
      } else if (!FieldCodec<Vector3>::Read(*it, s, ctx_, err)) {
        return false;
      }
      if (it->is_array() && it->size() == 2) s.z = 1;
      tr->set_localScale(s);
    }
    return true;
  }

  bool ReadRect(const json& r, GameObject* g, std::string& err) {
    RectTransform* rt = g->rectTransform();
    if (r.value("stretch", false)) rt->StretchOverParent();
    struct V2 { const char* key; Vector2* out; } fields[] = {
        {"anchorMin", &rt->anchorMin}, {"anchorMax", &rt->anchorMax}, {"pivot", &rt->pivot},
        {"pos", &rt->anchoredPosition}, {"size", &rt->sizeDelta}};
    for (auto& f : fields)
      if (auto it = r.find(f.key); it != r.end())
        if (!FieldCodec<Vector2>::Read(*it, *f.out, ctx_, err)) {
          err = std::string(f.key) + ": " + err;
          return false;
        }
    if (auto it = r.find("z"); it != r.end() && it->is_number()) rt->z = it->get<float>();
    return ReadRotScale(r, rt, err);
  }

  bool Children(const json& node, GameObject* g, const std::string& path) {
    auto it = node.find("children");
    if (it == node.end()) return true;
    if (!it->is_array()) return !Fail(path, "\"children\" must be a list");
    for (const json& ch : *it)
      if (!Node(ch, g, path)) return false;
    return true;
  }

  GameObject* Instance(const json& node, GameObject* parent, const std::string& parentPath) {
    std::string tplPath = node["template"].is_string() ? node["template"].get<std::string>() : "";
    const Template* tpl = Resources::LoadTemplate(tplPath);
    std::string label = parentPath.empty() ? tplPath : parentPath + "/" + tplPath;
    if (!tpl) return Fail(label, "template \"" + tplPath + "\" not found");
    // The template builds with its own paths; then the instance's overrides apply.
    TreeBuilder sub(*tpl, parent ? *parent->scene() : scene_, false);
    GameObject* g = sub.Node(tpl->root(), parent, "");
    if (g) sub.ctx().roots = {g};
    if (!g || !sub.Fields()) {
      sub.Abort();
      return Fail(label, sub.error());
    }
    for (GameObject* b : sub.built_) built_.push_back(b);
    std::string name = node.value("name", g->name());
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (!Header(node, g, path)) return nullptr;
    if (!Children(node, g, path)) return nullptr;
    return g;
  }

  GameObject* Fail(const std::string& path, const std::string& what) {
    if (error_.empty()) error_ = ctx_.file + ": " + (path.empty() ? "<root>" : path) + ": " + what;
    return nullptr;
  }

  const Template& file_;
  Scene& scene_;
  LoadContext ctx_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> built_;
  std::string error_;
};

static void Report(const std::string& err, std::string* out) {
  Log::Error(err);
  if (out) *out = err;
}

GameObject* TreeBuilder::BuildFrom(const Template& tpl, const json& node, Transform* parent, std::string* error) {
  World& w = World::Get();
  GameObject* parentObj = parent ? parent->gameObject() : nullptr;
  Scene& scene = parentObj ? *parentObj->scene() : w.ActiveScene();
  TreeBuilder b(tpl, scene, true);
  b.ctx().templateFile = true;
  GameObject* g = b.Node(node, parentObj, "");
  if (g) b.ctx().roots = {g};
  if (!g || !b.Fields()) {
    if (g) b.ctx().roots = {g};
    b.Abort();
    Report(b.error(), error);
    return nullptr;
  }
  b.Finish();
  g->UpdateActiveState(parentObj ? parentObj->activeInHierarchy() : scene.active);
  return g;
}

GameObject* ContentLoader::Build(const Template& tpl, Transform* parent, std::string* error) {
  GameObject* g = TreeBuilder::BuildFrom(tpl, tpl.root(), parent, error);
  if (g) g->sourceTemplate = &tpl;
  return g;
}

GameObject* ContentLoader::BuildNode(const Template& file, const void* node, Transform* parent, std::string* error) {
  return TreeBuilder::BuildFrom(file, *static_cast<const json*>(node), parent, error);
}

bool ContentLoader::BuildScene(const Template& sceneFile, Scene& scene, std::string* error) {
  const json& root = sceneFile.root();
  TreeBuilder b(sceneFile, scene, true);
  auto it = root.find("roots");
  if (!root.is_object() || it == root.end() || !it->is_array()) {
    Report(sceneFile.file() + ": a scene needs a \"roots\" list", error);
    return false;
  }
  for (const json& node : *it) {
    GameObject* g = b.Node(node, nullptr, "");
    if (!g) {
      b.Abort();
      Report(b.error(), error);
      return false;
    }
    b.ctx().roots.push_back(g);
  }
  if (!b.Fields()) {
    b.Abort();
    Report(b.error(), error);
    return false;
  }
  b.Finish();
  if (scene.active) TreeBuilder::ActivateRoots(b.ctx().roots);
  return true;
}

bool ContentLoader::Check(const Template& file, bool isScene, std::string& error) {
  World& w = World::Get();
  Scene* scratch = w.CreateLoadingScene("check", -1);
  bool ok;
  if (isScene) {
    ok = BuildScene(file, *scratch, &error);
  } else {
    TreeBuilder b(file, *scratch, false);
    GameObject* g = b.Node(file.root(), nullptr, "");
    if (g) b.ctx().roots = {g};
    ok = g && b.Fields();
    if (!ok) error = b.error();
  }
  w.DiscardLoadingScene(scratch);
  return ok;
}

// --- reference paths

GameObject* LoadContext::Resolve(std::string_view path, std::string& err) const {
  if (path == ".") {
    if (self) return self;
  } else if (path == "/" || path.empty()) {
    if (!roots.empty()) return roots.front();
  } else {
    std::string_view p = path;
    if (templateFile) {
      if (!roots.empty()) {
        if (Transform* t = roots.front()->transform()->Find(p)) return t->gameObject();
      }
    } else {
      size_t slash = p.find('/');
      std::string_view first = p.substr(0, slash);
      std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
      for (GameObject* r : roots)
        if (r->IsAlive() && r->name() == first) {
          Transform* t = rest.empty() ? r->transform() : r->transform()->Find(rest);
          if (t) return t->gameObject();
        }
    }
  }
  err = "reference \"" + std::string(path) + "\" does not resolve";
  return nullptr;
}

// --- instantiation

static void AfterCopy(GameObject* g, const std::string& name, const Vector3* pos) {
  g->set_name(name + "(Clone)");
  if (pos) g->transform()->set_position(*pos);
}

GameObject* GameObject::Instantiate(const Template* tpl, Transform* parent) {
  if (!tpl) return nullptr;
  GameObject* g = ContentLoader::Build(*tpl, parent);
  if (g) AfterCopy(g, g->name(), nullptr);
  return g;
}

GameObject* GameObject::Instantiate(const Template* tpl, Vector3 position, Transform* parent) {
  if (!tpl) return nullptr;
  GameObject* g = ContentLoader::Build(*tpl, parent);
  if (g) AfterCopy(g, g->name(), &position);
  return g;
}

static GameObject* CopyOf(const GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  GameObject* g = nullptr;
  if (original->sourceTemplate) {
    g = ContentLoader::Build(*original->sourceTemplate, parent);
  } else if (original->sourceNode && original->sourceFile) {
    g = ContentLoader::BuildNode(*original->sourceFile, original->sourceNode, parent);
  } else {
    Log::Warning("cannot copy \"" + original->name() + "\": it was not built from content");
    return nullptr;
  }
  if (g) g->SetActive(original->activeSelf());
  return g;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
  GameObject* g = CopyOf(original, parent);
  if (g) AfterCopy(g, original->name(), nullptr);
  return g;
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Transform* parent) {
  GameObject* g = CopyOf(original, parent);
  if (g) AfterCopy(g, original->name(), &position);
  return g;
}

}  // namespace ze
