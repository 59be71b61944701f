/*
 * Drives the bonus-level lesson through SetStep, which records the step, shows its panel and
 * changes the drawing order of the bonus node. Step 1 finds the node, raises it and attaches the
 * hand; step 2 uses those stored references to undo both, so it has an effect only after step 1.
 * FinishTutorialBonus records completion and switches the object off.
 */
#include "game/flow/TutorialBonus.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/LoadData.h"
#include "game/economy/StarterPackControler.h"
#include "game/flow/DragSelectLevel.h"
#include "game/flow/TutorialMap.h"

namespace ze {

namespace {

void SortAt(GameObject* g, int order) {
  if (!g) return;
  Canvas* c = g->GetComponent<Canvas>();
  // A sorting order belongs to a Canvas, so an object without one gets its own.
  if (!c) c = g->AddComponent<Canvas>();
  c->overrideSorting = true;
  c->sortingOrder = order;
}

}  // namespace

const TutorialSpec& TutorialBonus::Spec() {
  // Holds the addresses of the static flags, so whoever reads the spec sees their current values.
  static const TutorialSpec s{"TutorialBonus", 3, {}, {}, {}, &isTutorialBonus, &currentStep};
  return s;
}

void TutorialBonus::Start() {
  intance = this;
  mapRoot = GameObject::Find("Canvas/MapArea");
  LoadData::fromUgrade = false;
}

void TutorialBonus::Update() {
  // Repeated each frame, so a panel that something else switches on is hidden again.
  if (StarterPackControler* sp = StarterPackControler::intance.get()) sp->gameObject()->SetActive(false);
  if (TutorialMap* map = TutorialMap::instance.get()) map->gameObject()->SetActive(false);
}

void TutorialBonus::RaiseNode(int nodeOrder, int gemOrder) {
  GameObject* node = bonusNode.get();
  if (!node) return;
  SortAt(node, nodeOrder);
  SortAt(node->FindChild("Bonuslv/BonusGem"), gemOrder);
}

void TutorialBonus::SetStep(int n) {
  currentStep = n;
  isTutorialBonus = true;
  switch (n) {
    case 0:
    case 3:
      ActiveStep(n);
      break;
    case 1: {
      ActiveStep(1);
      LoadData* data = LoadData::instance.get();
      const int level = data ? data->levelBonusTutorial : 0;
      // Levels count from 1 and the list from 0: level 7 is entry 6. The fallback level 0 fails
      // this check.
      if (data && level >= 1 && level <= int(data->Drag_Level.size()))
        if (DragSelectLevel* node = data->Drag_Level[size_t(level - 1)].get()) bonusNode = node->gameObject();
      // The gem is drawn one order above its node, here and in step 2, so the node doesn't cover
      // it.
      RaiseNode(6, 7);
      GameObject* node = bonusNode.get();
      const Template* tpl = node ? Resources::LoadTemplate("Prefab/Tutorial/handBonus") : nullptr;
      // Parented to the node, so the hand's position is relative to it. Without a node or template
      // the step goes on with no hand.
      if (GameObject* hand = tpl ? GameObject::Instantiate(tpl, node->transform()) : nullptr) {
        hand->set_name("handBonus");
        hand->transform()->set_localScale({1, 1, 1});
        hand->transform()->set_localPosition({0, 15, 0});
        hand->SetActive(true);
        bonusHand = hand;
      }
      break;
    }
    case 2:
      ActiveStep(2);
      RaiseNode(1, 2);
      if (GameObject* hand = bonusHand.get()) hand->SetActive(false);
      break;
    default:
      break;
  }
}

void TutorialBonus::FinishTutorialBonus() {
  PlayerPrefs::SetInt(keyTutorialBonus, 1);
  isTutorialBonus = false;
  gameObject()->SetActive(false);
}

}  // namespace ze
