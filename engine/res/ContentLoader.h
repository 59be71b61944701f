#pragma once
// Builds objects from content files (templates and scenes; format in FieldCodec.h
// and below). A node:
//   { "name": "Button", "tag": "Untagged", "active": true, "layer": 0,
//     "transform": { "position": [x,y,z], "rotation": z, "scale": [x,y,z] },
//  or "rect": { "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y], "pos": [x,y],
//               "size": [w,h], "stretch": true, "rotation": z, "scale": [x,y,z] },
//     "components": [ { "type": "Image", "enabled": true, "<field>": value, ... } ],
//     "children": [ node, ... ] }
// or an instance of a template: { "template": "Prefab/x", "name": ..., "active": ...,
// "transform"/"rect": overrides, "children": extra children }.
// A scene file is { "name": "MainMenu", "roots": [ node, ... ] }.
// Every error names the file, the object path and the field.
#include <string>

namespace ze {

class GameObject;
class Template;
class Transform;
struct Scene;

class ContentLoader {
 public:
  // Builds a copy of the template under parent (or as a root of the active scene),
  // named as the template's root. nullptr on error, with the reason logged and in *error.
  static GameObject* Build(const Template& tpl, Transform* parent, std::string* error = nullptr);
  // Builds a copy of one node of a loaded file (a scene object being copied).
  static GameObject* BuildNode(const Template& file, const void* node, Transform* parent,
                               std::string* error = nullptr);
  // Builds a scene file's roots into `scene` (objects stay inactive until the scene is).
  static bool BuildScene(const Template& sceneFile, Scene& scene, std::string* error = nullptr);
  // Builds a copy of the template into `holding` (an inactive scene), ready for a later
  // Instantiate: nothing of it runs until it is taken. nullptr on error.
  static GameObject* BuildSpare(const Template& tpl, Scene& holding);
  // Builds and discards, to validate content; false with the first error.
  static bool Check(const Template& file, bool isScene, std::string& error);
};

}  // namespace ze
