/*
 * Builds its panel in Start and keeps the texts in step with the language. Label records each
 * localised Text with its key in labels_; SetLanguage switches through LanguageManager, then
 * Refresh rewrites the recorded texts and the screen's TranslateUtilities are told to update. The
 * statistics box is kept in stats_ for ToggleStats and statsShown.
 */
#include "game/ui/GuiButtons.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/TranslateUtilities.h"

namespace ze {

namespace {
constexpr const char* kStats[] = {"lblStrength", "lblAgility", "lblIntelligence"};
constexpr int kSampleValues[] = {12, 9, 15};
}  // namespace

void GuiButtons::Start() {
  GameObject* box = gameObject();
  // When nothing is built, stats_ stays empty, so ToggleStats does nothing and statsShown returns
  // false.
  if (!shown || !box->rectTransform()) return;
  Label(box, "lblLanguage", {0, 110}, {420, 60});
  ButtonFor(box, "btnEnglish", {-105, 30}, &GuiButtons::English);
  ButtonFor(box, "btnGerman", {105, 30}, &GuiButtons::German);
  ButtonFor(box, "btnStats", {0, -50}, &GuiButtons::ToggleStats);
  GameObject* stats = GameObject::Create("Stats", box->transform(), true);
  stats->rectTransform()->set_anchoredPosition({0, -190});
  stats->rectTransform()->SetSize({420, 180});
  stats->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  // Rows are 55 units apart around the box's centre: y is 55, 0 and -55 for i = 0, 1 and 2.
  for (int i = 0; i < 3; ++i) {
    Label(stats, kStats[i], {-60, 55.f - 55.f * float(i)}, {260, 50});
    GameObject* value = GameObject::Create("Value", stats->transform(), true);
    value->rectTransform()->set_anchoredPosition({150, 55.f - 55.f * float(i)});
    value->rectTransform()->SetSize({100, 50});
    // The numbers are not added to labels_, since a language switch does not change them.
    value->AddComponent<Text>()->text = std::to_string(kSampleValues[i]);
  }
  // The labels of the hidden box are in labels_ too, so they are already right when it is shown
  // after a switch.
  stats->SetActive(false);
  stats_ = stats;
}

GameObject* GuiButtons::Label(GameObject* parent, const std::string& key, Vector2 pos, Vector2 size) {
  GameObject* g = GameObject::Create(key, parent->transform(), true);
  g->rectTransform()->set_anchoredPosition(pos);
  g->rectTransform()->SetSize(size);
  Text* t = g->AddComponent<Text>();
  t->bestFit = true;
  t->minSize = 14;
  t->maxSize = 32;
  t->text = LanguageManager::GetText(key);
  // The Ref lets Refresh skip a text that has been destroyed.
  labels_.emplace_back(t, key);
  return g;
}

GameObject* GuiButtons::ButtonFor(GameObject* parent, const std::string& key, Vector2 pos, void (GuiButtons::*onClick)()) {
  GameObject* g = GameObject::Create(key, parent->transform(), true);
  g->rectTransform()->set_anchoredPosition(pos);
  g->rectTransform()->SetSize({200, 64});
  g->AddComponent<Image>()->color = Color{0.24f, 0.5f, 0.7f, 1};
  Ref<GuiButtons> self(this);
  // The listener tests its Ref, so a click after this component is gone does nothing.
  g->AddComponent<Button>()->onClick.AddListener([self, onClick] {
    if (self) (self.get()->*onClick)();
  });
  // The caption is an ordinary label with the button's key, so Refresh translates buttons as well.
  Label(g, key, {0, 0}, {190, 60});
  return g;
}

void GuiButtons::SetLanguage(const std::string& code) {
  // A language that cannot be loaded leaves every text as it was.
  if (!LanguageManager::SetLanguage(code)) return;
  Refresh();
  // The rest of the screen follows as well.
  for (TranslateUtilities* t : GameObject::FindObjectsOfType<TranslateUtilities>(true)) t->SetFont();
}

void GuiButtons::ToggleStats() {
  if (GameObject* s = stats_.get()) s->SetActive(!s->activeSelf());
}

bool GuiButtons::statsShown() const { return stats_ && stats_->activeSelf(); }

void GuiButtons::Refresh() {
  for (auto& [text, key] : labels_)
    if (text) text->text = LanguageManager::GetText(key);
}

}  // namespace ze
