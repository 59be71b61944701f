/*
 * Checks how JSON templates become game objects and how mistakes in them are reported. A test-only
 * component with one field of each supported kind is registered by name, so the JSON can fill it,
 * point it at other objects and bind a click to its method. Good input goes through Build and is
 * inspected, while bad input goes through Check and its message is compared. The last test runs
 * the same check over the JSON files the resource lookup lists.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/ContentLoader.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

using namespace ze;

namespace {
// Test component whose members cover the value kinds the loader converts: numbers, text, colour,
// vector, references to an object or a component, a list of references, and a template.
struct Panel : Component {
  int count = 0;
  float speed = 0;
  std::string title;
  Color tint;
  Vector3 offset;
  Ref<GameObject> target;
  Ref<Image> icon;
  std::vector<Ref<Transform>> slots;
  const Template* prefab = nullptr;
  // Starts at -1 so a click that never arrives differs from one that passes an argument.
  int opened = -1;
  void Open(int which) { opened = which; }
};

void RegisterPanel() {
  // Registration outlives a single test, so the flag keeps later tests in the same process from
  // registering the type again.
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<Panel>("TestPanel")
      .Field("count", &Panel::count)
      .Field("speed", &Panel::speed)
      .Field("title", &Panel::title)
      .Field("tint", &Panel::tint)
      .Field("offset", &Panel::offset)
      .Field("target", &Panel::target)
      .Field("icon", &Panel::icon)
      .Field("slots", &Panel::slots)
      .Field("prefab", &Panel::prefab)
      .Method("Open", &Panel::Open);
}

// Expects the check to fail and returns its message. The `false` says the JSON is a template and
// not a scene.
std::string BuildError(const char* json) {
  auto t = Template::FromJson(nlohmann::json::parse(json), "test.json", "test");
  std::string err;
  EXPECT_FALSE(ContentLoader::Check(*t, false, err));
  return err;
}
}  // namespace

TEST(Content, FieldsReferencesAndClickBindings) {
  Harness h;
  RegisterPanel();
  // The root's references name children that appear later in the text, so they can resolve only
  // once the whole tree exists. Paths start from the object holding the component, and "/" means
  // the root, which is how the button under Icon reaches the panel.
  auto t = Template::FromJson(nlohmann::json::parse(R"({
    "name": "Root", "rect": {"size": [400, 300]},
    "components": [{"type": "TestPanel", "count": 3, "speed": 1.5, "title": "Hi", "tint": "#ff000080",
                    "offset": [1, 2, 3], "target": "Slots/B", "icon": "Icon", "slots": ["Slots/A", "Slots/B"]}],
    "children": [
      {"name": "Icon", "rect": {}, "components": [{"type": "Image", "sprite": "UI/x"},
        {"type": "Button", "onClick": [{"target": "/", "method": "Open", "args": [4]}]}]},
      {"name": "Slots", "children": [{"name": "A"}, {"name": "B"}]}
    ]})"), "test.json", "test");
  GameObject* g = ContentLoader::Build(*t, nullptr);
  ASSERT_NE(g, nullptr);
  auto* p = g->GetComponent<Panel>();
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 1.5f);
  EXPECT_EQ(p->title, "Hi");
  // Alpha 0x80 is 128/255, about 0.502, hence the tolerance.
  EXPECT_NEAR(p->tint.a, 0.5f, 0.01f);
  EXPECT_EQ(p->offset, (Vector3{1, 2, 3}));
  EXPECT_EQ(p->target.get(), g->FindChild("Slots/B"));
  // The JSON names only the object "Icon"; the field's type decides that its Image component is
  // what gets stored.
  EXPECT_EQ(p->icon.get(), g->FindChild("Icon")->GetComponent<Image>());
  ASSERT_EQ(p->slots.size(), 2u);
  EXPECT_EQ(p->slots[0].get(), g->FindChild("Slots/A")->transform());
  // Runs the binding from the JSON: the loader found Open on the root's panel and passes the
  // listed argument 4.
  g->FindChild("Icon")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(p->opened, 4);
}

TEST(Content, ErrorsNameTheFileTheObjectAndTheField) {
  Harness h;
  RegisterPanel();
  struct Case { const char* json; const char* expected; };
  // Messages are matched in full as file, object path, then the field and the problem. A component
  // on child C of R is reported at "R/C", so a mistake can be found in a deep tree.
  const Case cases[] = {
      {R"({"name":"R","children":[{"name":"C","components":[{"type":"NoSuchThing"}]}]})",
       "test.json: R/C: unknown component type \"NoSuchThing\""},
      {R"({"name":"R","components":[{"type":"TestPanel","colour":"#fff"}]})",
       "test.json: R: unknown field \"TestPanel.colour\""},
      {R"({"name":"R","components":[{"type":"TestPanel","target":"Missing/Child"}]})",
       "test.json: R: TestPanel.target: reference \"Missing/Child\" does not resolve"},
      {R"({"name":"R","components":[{"type":"TestPanel","count":"three"}]})",
       "test.json: R: TestPanel.count: expects a number"},
      {R"({"name":"R","components":[{"type":"TestPanel","prefab":"Prefab/none"}]})",
       "test.json: R: TestPanel.prefab: template \"Prefab/none\" not found"},
      {R"({"name":"R","children":[{"name":"B","components":[{"type":"Button","onClick":[{"target":"/","method":"Nope"}]}]}]})",
       "test.json: R/B: Button.onClick: no component on \"/\" has a method \"Nope\""},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildError(c.json), c.expected) << c.json;
}

// A missing template gives null and a missing sprite or clip gives an empty path, so callers test
// for these values.
TEST(Content, MissingResourcesFollowTheirRules) {
  Harness h;
  EXPECT_EQ(Resources::LoadTemplate("Prefab/does-not-exist"), nullptr);
  EXPECT_EQ(Resources::SpriteFile("UI/none"), "");
  EXPECT_EQ(Resources::ClipFile("Sound/none"), "");
  EXPECT_NE(Resources::SceneFile("mainmenu"), "") << "lookups ignore case";
}

TEST(Content, EveryTemplateAndSceneUnderAssetsLoads) {
  Harness h;
  int checked = 0;
  for (auto& [rel, file] : Resources::ListFiles(".json")) {
    // rfind with position 0 can match only at the start, so "scenes/a.json" is a scene and
    // "prefab/scenes/a.json" is not.
    const bool isScene = rel.rfind("scenes/", 0) == 0;
    auto t = Template::LoadFile(file, rel);
    ASSERT_NE(t, nullptr) << file;
    std::string err;
    // EXPECT lets the loop go on, so one run reports every file that fails the check. A file that
    // does not load stops the test above, because the pointer is used here.
    EXPECT_TRUE(ContentLoader::Check(*t, isScene, err)) << err;
    ++checked;
  }
  // Keeps the test from passing without checking anything when the listing comes back empty.
  EXPECT_GE(checked, 2);
}
