/*
 * Builds game objects from parsed JSON in two passes. TreeBuilder::Node makes the objects with
 * their transforms and empty components, then Fields fills the components in, so a reference may
 * point at an object that comes later in the file. After that Finish ends construction and the
 * active state is applied; on an error Abort destroys the roots recorded in the context. A nested
 * template runs through a builder of its own while its parent's first pass is still going. The
 * Instantiate functions at the end take a prepared spare or build anew through ContentLoader.
 */
#include "engine/res/ContentLoader.h"

#include <algorithm>

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/scene/World.h"
#include "engine/sys/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace ze {

using nlohmann::json;

namespace {
// A component made in pass 1 that waits for its values. node points into the template's JSON,
// which must stay alive and unchanged until Fields has run; path serves error messages only.
struct Pending {
  Component* component;
  const json* node;
  std::string path;
};

// Deeper trees than this are taken for broken or hostile content; the shipped ones stay
// far below it.
constexpr int kMaxNodeDepth = 100;

const char* TypeName(const json& j) {
  return j.is_string() ? "a text" : j.is_boolean() ? "true/false" : j.is_number() ? "a number"
         : j.is_array() ? "a list" : j.is_object() ? "an object" : "null";
}
}  // namespace

// Builds the content of one file. Each nested template gets a separate builder, so its references,
// pending components and error text do not mix with those of the file around it.
class TreeBuilder {
 public:
  TreeBuilder(const Template& file, Scene& scene, bool isScene) : file_(file), scene_(scene) {
    ctx_.file = file.file().empty() ? file.resourcePath() : file.file();
    // Tells Resolve how to read reference paths: below the single root of a template, or starting
    // with a root's name in a scene.
    ctx_.templateFile = !isScene;
    if (!isScene) chain_.push_back(&file);
  }

  // Pass 1: objects, transforms and empty components.
  GameObject* Node(const json& node, GameObject* parent, const std::string& parentPath) {
    if (!node.is_object()) return Fail(parentPath, "a node must be an object");
    // Level 100 is still built and level 101 fails. A nested template continues the count of the
    // file around it.
    if (depth_ >= kMaxNodeDepth)
      return Fail(parentPath, "objects nested deeper than " + std::to_string(kMaxNodeDepth) + " levels");
    struct Deeper {
      int& d;
      explicit Deeper(int& d) : d(++d) {}
      // Counts back down on every way out, including the early returns on errors.
      ~Deeper() { --d; }
    } deeper(depth_);
    if (node.contains("template")) return Instance(node, parent, parentPath);
    std::string name = "GameObject";
    if (!Text(node, "name", name, parentPath)) return nullptr;
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const bool rect = node.contains("rect");
    // Whether the object has a RectTransform is settled here; a later "rect" in an override cannot
    // add one.
    GameObject* g = Make(name, rect, parent);
    built_.push_back(g);
    // CopyOf rebuilds an object from these two, so the file's JSON must outlive the object.
    g->sourceNode = &node;
    g->sourceFile = &file_;
    if (!Header(node, g, path)) return nullptr;
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) return Fail(path, "\"components\" must be a list");
      for (const json& cj : *it) {
        if (!cj.is_object()) return Fail(path, "a component must be an object");
        std::string type;
        if (!Text(cj, "type", type, path)) return nullptr;
        const ComponentRegistry::TypeInfo* info = ComponentRegistry::Find(type);
        if (!info) return Fail(path, "unknown component type \"" + type + "\"");
        Component* c = g->AddComponentDetached(info->create());
        // The values wait, since they may refer to objects that are not built yet.
        pending_.push_back({c, &cj, path});
      }
    }
    if (!Children(node, g, path)) return nullptr;
    return g;
  }

  // Pass 2: fields, once every object of the file exists.
  bool Fields() {
    for (const Pending& p : pending_) {
      // Finds the description by the component's C++ type. The lookup succeeds because Node
      // created the component from the same registry.
      const auto* info = ComponentRegistry::Find(ComponentRegistry::NameOf(*p.component));
      // The object that the reference "." stands for.
      ctx_.self = p.component->gameObject();
      // json keeps object keys sorted, so fields are set in alphabetical order and not in the
      // order written in the file. A setter must not count on another key having been read before
      // it, unless it sorts earlier.
      for (auto it = p.node->begin(); it != p.node->end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        if (key == "enabled") {
          if (!it->is_boolean()) {
            Fail(p.path, info->name + ".enabled: expects true or false, not " + TypeName(*it));
            return false;
          }
          p.component->set_enabled(it->get<bool>());
          continue;
        }
        auto f = info->fields.find(key);
        // A misspelt key fails the whole build instead of being skipped.
        if (f == info->fields.end()) {
          Fail(p.path, "unknown field \"" + info->name + "." + key + "\"");
          return false;
        }
        std::string err;
        bool ok = false;
        // Setters that read structured values themselves may meet a value of the wrong
        // shape; that is bad content, not a reason to stop the game.
        try {
          ok = f->second(*p.component, *it, ctx_, err);
        } catch (const json::exception& e) {
          err = std::string("malformed value (") + e.what() + ")";
        }
        if (!ok) {
          Fail(p.path, info->name + "." + key + ": " + err);
          return false;
        }
      }
    }
    return true;
  }

  // Covers the objects of nested templates too, as Instance adds them to built_. It runs before
  // the active state is applied.
  void Finish() {
    for (GameObject* g : built_) g->constructing_ = false;
  }

  // Reaches only what is listed in ctx_.roots, so callers record a root as soon as Node returns
  // it.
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
    // Marked before the world takes the object in, and cleared by Finish once all its fields are
    // set.
    obj->constructing_ = true;
    // A child joins its parent's scene, whichever scene the builder was given.
    GameObject* g = w.Adopt(std::move(obj), parent ? parent->scene() : &scene_);
    if (parent) w.Reparent(g, parent);
    return g;
  }

  // An optional field of the given kind: absent keeps out, another kind is an error.
  bool Text(const json& node, const char* key, std::string& out, const std::string& path) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_string()) return Bad(path, std::string("\"") + key + "\" expects a text, not " + TypeName(*it));
    out = it->get<std::string>();
    return true;
  }
  bool Flag(const json& node, const char* key, bool& out, const std::string& path) {
    auto it = node.find(key);
    if (it == node.end()) return true;
    if (!it->is_boolean()) return Bad(path, std::string("\"") + key + "\" expects true or false, not " + TypeName(*it));
    out = it->get<bool>();
    return true;
  }

  // Used for a plain node and again for an instance's overrides on a built template. It therefore
  // writes only the keys that are present, and the rest keep the template's values.
  bool Header(const json& node, GameObject* g, const std::string& path) {
    std::string tag, name;
    bool active = g->activeSelf_;
    // All three are checked before the first is applied.
    if (!Text(node, "tag", tag, path) || !Text(node, "name", name, path) || !Flag(node, "active", active, path))
      return false;
    if (node.contains("tag")) g->set_tag(tag);
    if (node.contains("name")) g->set_name(name);
    g->activeSelf_ = active;
    if (auto it = node.find("layer"); it != node.end()) {
      // 2.0 is refused as well, since json parses it as a floating-point number.
      if (!it->is_number_integer()) return Bad(path, std::string("\"layer\" expects a whole number, not ") + TypeName(*it));
      g->layer = it->get<int>();
    }
    std::string err;
    if (auto it = node.find("transform"); it != node.end()) {
      if (!ReadTransform(*it, g, err)) return Bad(path, "transform: " + err);
    }
    if (auto it = node.find("rect"); it != node.end()) {
      // Happens when an instance gives a "rect" to a template whose root has a plain transform.
      if (!g->rectTransform()) return Bad(path, "\"rect\" on an object built without one");
      if (!ReadRect(*it, g, err)) return Bad(path, "rect: " + err);
    }
    return true;
  }

  bool ReadTransform(const json& t, GameObject* g, std::string& err) {
    if (!t.is_object()) {
      err = std::string("expects an object, not ") + TypeName(t);
      return false;
    }
    Transform* tr = g->transform();
    Vector3 v;
    if (auto it = t.find("position"); it != t.end()) {
      if (!FieldCodec<Vector3>::Read(*it, v, ctx_, err)) return false;
      tr->set_localPosition(v);
    }
    if (!ReadRotScale(t, tr, err)) return false;
    return true;
  }

  // Shared by "transform" and "rect", which accept the same two keys.
  bool ReadRotScale(const json& t, Transform* tr, std::string& err) {
    if (auto it = t.find("rotation"); it != t.end()) {
      // A single number turns about z, the usual case in 2D; anything else must read as three
      // Euler angles.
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
      // [2, 3] scales x and y only. z is set to 1 here whatever the codec left in it.
      if (it->is_array() && it->size() == 2) s.z = 1;
      tr->set_localScale(s);
    }
    return true;
  }

  bool ReadRect(const json& r, GameObject* g, std::string& err) {
    if (!r.is_object()) {
      err = std::string("expects an object, not ") + TypeName(r);
      return false;
    }
    RectTransform* rt = g->rectTransform();
    // Comes first, so anchors, position or size given beside it adjust the stretched rectangle
    // instead of being overwritten by it.
    if (auto it = r.find("stretch"); it != r.end()) {
      if (!it->is_boolean()) {
        err = "stretch: expects true or false";
        return false;
      }
      if (it->get<bool>()) rt->StretchOverParent();
    }
    // The keys apply in this order whatever their order in the file, and a setter runs only for a
    // key that is present.
    struct V2 { const char* key; Vector2 value; void (RectTransform::*set)(Vector2); } fields[] = {
        {"anchorMin", rt->anchorMin(), &RectTransform::set_anchorMin},
        {"anchorMax", rt->anchorMax(), &RectTransform::set_anchorMax},
        {"pivot", rt->pivot(), &RectTransform::set_pivot},
        {"pos", rt->anchoredPosition(), &RectTransform::set_anchoredPosition},
        {"size", rt->sizeDelta(), &RectTransform::set_sizeDelta}};
    for (auto& f : fields)
      if (auto it = r.find(f.key); it != r.end()) {
        if (!FieldCodec<Vector2>::Read(*it, f.value, ctx_, err)) {
          err = std::string(f.key) + ": " + err;
          return false;
        }
        (rt->*f.set)(f.value);
      }
    if (auto it = r.find("z"); it != r.end()) {
      if (!it->is_number()) {
        err = "z: expects a number";
        return false;
      }
      rt->set_z(it->get<float>());
    }
    return ReadRotScale(r, rt, err);
  }

  // Builds depth first in list order and stops at the first child that fails. Instance also uses
  // it to hang extra children under a template's root.
  bool Children(const json& node, GameObject* g, const std::string& path) {
    auto it = node.find("children");
    if (it == node.end()) return true;
    if (!it->is_array()) return Bad(path, "\"children\" must be a list");
    for (const json& ch : *it)
      if (!Node(ch, g, path)) return false;
    return true;
  }

  GameObject* Instance(const json& node, GameObject* parent, const std::string& parentPath) {
    std::string tplPath;
    if (!Text(node, "template", tplPath, parentPath)) return nullptr;
    const Template* tpl = Resources::LoadTemplate(tplPath);
    std::string label = parentPath.empty() ? tplPath : parentPath + "/" + tplPath;
    if (!tpl) return Fail(label, "template \"" + tplPath + "\" not found");
    // Templates are compared by address. If A includes B and B includes A, the chain holds A and B
    // when A comes up again, and the message reads A -> B -> A.
    if (std::find(chain_.begin(), chain_.end(), tpl) != chain_.end()) {
      std::string cycle;
      for (const Template* t : chain_) cycle += t->resourcePath() + " -> ";
      return Fail(label, "template includes itself: " + cycle + tpl->resourcePath());
    }
    // The template builds with its own paths; then the instance's overrides apply.
    TreeBuilder sub(*tpl, parent ? *parent->scene() : scene_, false);
    // The outer templates go in front of the one sub added for itself, keeping the chain outermost
    // first.
    sub.chain_.insert(sub.chain_.begin(), chain_.begin(), chain_.end());
    sub.depth_ = depth_;
    GameObject* g = sub.Node(tpl->root(), parent, "");
    // Must be set before sub.Fields, which resolves the template's references against this root.
    if (g) sub.ctx().roots = {g};
    // The template's fields are read before this node's overrides and extra children exist, so its
    // references can reach only its own objects.
    if (!g || !sub.Fields()) {
      sub.Abort();
      // The inner message already names its own file and path; the label adds where in this file
      // the template was used.
      return Fail(label, sub.error());
    }
    // sub never runs Finish itself; the outermost builder does it for all objects together.
    for (GameObject* b : sub.built_) built_.push_back(b);
    std::string name = g->name();
    if (!Text(node, "name", name, parentPath)) return nullptr;
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // An instance can change the header keys and add children; component values stay as the
    // template set them.
    if (!Header(node, g, path)) return nullptr;
    if (!Children(node, g, path)) return nullptr;
    return g;
  }

  GameObject* Fail(const std::string& path, const std::string& what) {
    // Only the first error is kept: it is the cause, and the failures reported while unwinding
    // would hide it.
    if (error_.empty()) error_ = ctx_.file + ": " + (path.empty() ? "<root>" : path) + ": " + what;
    return nullptr;
  }
  bool Bad(const std::string& path, const std::string& what) {
    Fail(path, what);
    return false;
  }

  const Template& file_;
  Scene& scene_;
  LoadContext ctx_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> built_;
  std::string error_;
  // Templates being built around this one, outermost first: a repeat is a cycle.
  std::vector<const Template*> chain_;
  int depth_ = 0;
};

static void Report(const std::string& err, std::string* out) {
  Log::Error(err);
  if (out) *out = err;
}

GameObject* TreeBuilder::BuildFrom(const Template& tpl, const json& node, Transform* parent, std::string* error) {
  World& w = World::Get();
  GameObject* parentObj = parent ? parent->gameObject() : nullptr;
  Scene& scene = parentObj ? *parentObj->scene() : w.ActiveScene();
  // Passing true leaves the include chain empty. The next line still makes references resolve as
  // in a template, below the one root built here.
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
  // An object without a parent takes its scene's state instead, so building into an inactive scene
  // activates nothing.
  g->UpdateActiveState(parentObj ? parentObj->activeInHierarchy() : scene.active);
  return g;
}

// Pictures and sounds are swapped as a level plays (a pan's stage, an order bubble's
// dishes, a station's cheese sound), mostly for longer paths than the placeholder the
// content names: every path of a scene or a spare gets room for a typical one as it is
// built, so a swap fills that room instead of making a new text.
static void RoomForPaths(GameObject* g) {
  constexpr size_t kPathRoom = 64;
  for (Image* img : g->GetComponentsInChildren<Image>(true)) img->sprite.path.reserve(kPathRoom);
  for (SpriteRenderer* sr : g->GetComponentsInChildren<SpriteRenderer>(true)) sr->sprite.path.reserve(kPathRoom);
  for (AudioSource* src : g->GetComponentsInChildren<AudioSource>(true)) src->clip.path.reserve(kPathRoom);
}

GameObject* ContentLoader::Build(const Template& tpl, Transform* parent, std::string* error) {
  GameObject* g = TreeBuilder::BuildFrom(tpl, tpl.root(), parent, error);
  // Lets CopyOf rebuild the object from the whole template later.
  if (g) g->sourceTemplate = &tpl;
  return g;
}

// Builds a copy ahead of time in a holding scene. It skips UpdateActiveState and already adds
// "(Clone)" to the name, so Instantiate can return a spare without renaming it.
GameObject* ContentLoader::BuildSpare(const Template& tpl, Scene& holding) {
  TreeBuilder b(tpl, holding, false);
  GameObject* g = b.Node(tpl.root(), nullptr, "");
  if (g) b.ctx().roots = {g};
  if (!g || !b.Fields()) {
    b.Abort();
    Log::Error(b.error());
    return nullptr;
  }
  b.Finish();
  g->sourceTemplate = &tpl;
  g->set_name(g->name() + "(Clone)");
  RoomForPaths(g);
  return g;
}

// node must point to a json value inside file, as GameObject::sourceNode does; the cast cannot
// check it.
GameObject* ContentLoader::BuildNode(const Template& file, const void* node, Transform* parent, std::string* error) {
  return TreeBuilder::BuildFrom(file, *static_cast<const json*>(node), parent, error);
}

bool ContentLoader::BuildScene(const Template& sceneFile, Scene& scene, std::string* error) {
  const json& root = sceneFile.root();
  TreeBuilder b(sceneFile, scene, true);
  auto it = root.find("roots");
  // find on a value that is not an object returns end(), so the lookup above is harmless for a
  // malformed root.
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
    // Recorded one by one, so that when a later root fails Abort also removes those already built.
    b.ctx().roots.push_back(g);
  }
  // Runs after the last root is built, so references may cross from one root to another.
  if (!b.Fields()) {
    b.Abort();
    Report(b.error(), error);
    return false;
  }
  b.Finish();
  for (GameObject* g : b.ctx().roots) RoomForPaths(g);
  // A scene that is not active yet is left complete but with its roots not activated.
  if (scene.active) TreeBuilder::ActivateRoots(b.ctx().roots);
  return true;
}

// Tries a file by really building it, fields and references included, in a scratch scene that is
// discarded whether or not it worked. error is written only on failure.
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
    // The root's own name is not part of the path: "Panel/Button" is looked up directly below the
    // root.
    if (templateFile) {
      if (!roots.empty()) {
        if (Transform* t = roots.front()->transform()->Find(p)) return t->gameObject();
      }
    } else {
      size_t slash = p.find('/');
      // In a scene "Canvas/Panel/Button" splits into the root "Canvas" and the rest
      // "Panel/Button"; without a slash the path names the root itself.
      std::string_view first = p.substr(0, slash);
      std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
      // Roots may share a name, so the search goes on until one of them also has the rest of the
      // path.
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
  // A copy of a copy gains a second suffix: "Fish(Clone)" becomes "Fish(Clone)(Clone)".
  g->set_name(name + "(Clone)");
  if (pos) g->transform()->set_position(*pos);
}

GameObject* GameObject::Instantiate(const Template* tpl, Transform* parent) {
  if (!tpl) return nullptr;
  // A spare carries its "(Clone)" name from BuildSpare, so AfterCopy is not needed.
  if (GameObject* spare = World::Get().TakeSpare(tpl, parent)) return spare;
  GameObject* g = ContentLoader::Build(*tpl, parent);
  if (g) AfterCopy(g, g->name(), nullptr);
  return g;
}

GameObject* GameObject::Instantiate(const Template* tpl, Vector3 position, Transform* parent) {
  if (!tpl) return nullptr;
  if (GameObject* spare = World::Get().TakeSpare(tpl, parent)) {
    // Set after the spare has its parent, because this is a world position and not one relative to
    // the parent.
    spare->transform()->set_position(position);
    return spare;
  }
  GameObject* g = ContentLoader::Build(*tpl, parent);
  if (g) AfterCopy(g, g->name(), &position);
  return g;
}

void GameObject::Prepare(const Template* tpl, int count) {
  if (tpl) World::Get().PrepareSpares(tpl, count);
}

// Builds the object again from its content instead of duplicating its present state. Field values
// changed since it was built are not carried over; only the active flag here, and the name in the
// callers, come from the original.
static GameObject* CopyOf(const GameObject* original, Transform* parent) {
  if (!original || !original->IsAlive()) return nullptr;
  GameObject* g = nullptr;
  // Tried first because it stands for the whole template; sourceNode covers an object that is part
  // of a scene or of a larger template.
  if (original->sourceTemplate) {
    g = ContentLoader::Build(*original->sourceTemplate, parent);
  } else if (original->sourceNode && original->sourceFile) {
    g = ContentLoader::BuildNode(*original->sourceFile, original->sourceNode, parent);
  } else {
    Log::Warning("cannot copy \"" + original->name() + "\": it was not built from content");
    return nullptr;
  }
  // The build applied the flag from the content, which the original may have changed since.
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
