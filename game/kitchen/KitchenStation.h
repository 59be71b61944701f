#pragma once
// A tappable kitchen station: its kind selects the rule a tap runs, from its restaurant's
// StationTable; what no table row covers goes to the restaurant's NamedRule. The
// restaurants' station classes (DragButton, ...) are thin classes over this one.
#include "engine/object/Component.h"
#include "game/kitchen/StationRules.h"

namespace ze {

class GameManage;

class KitchenStation : public Component {
 public:
  int FoodID = 0;              // the restaurant's kind enumeration
  int PanMeatID = 0;           // index of this round pan
  int PanSucsageID = 0;        // index of this square pan
  bool MeatCompletel = false;  // the item on this round pan is cooked
  bool SucsageComplete = false;
  bool BurritoComplete = false;  // grills: the burrito is grilled
  bool CheeseComplete = false;   // grills: its cheese is melted
  bool burn = false;           // the item on this pan is burnt
  int _price = 0;              // the last price read

  unsigned PointerHandlers() const override { return kPointerDown; }
  void OnPointerDown(const PointerEvent&) override { Tap(); }
  void Start() override;

  // Runs the rule of FoodID.
  virtual void Tap();
  // Writes this kind's sale price into its settings field (kept when the lookup fails).
  void LoadPrice();
  // Reads the station's price from the database now (as the level starts), so a station
  // that wakes later in the level finds it read; nothing of the game changes.
  void ReadPriceAhead() const;
  GameManage* GetGameManage();
  const StationTable& table() const { return table_; }
  int PanIndex(SlotLine pan) const { return pan == SlotLine::RoundPan ? PanMeatID : PanSucsageID; }

 protected:
  explicit KitchenStation(const StationTable& t) : table_(t) {}
  // Kinds no table row covers (machines, drinks); false when the kind does nothing.
  virtual bool NamedRule(int /*kind*/) { return false; }
  bool TutorialRuns() const { return table_.tutorial && *table_.tutorial; }
  void TutorialStep(int step) const {
    if (step >= 0 && TutorialRuns() && table_.setStep) table_.setStep(step);
  }

 protected:
  // One assembly step by a rule (also for named rules that build a rule of their own).
  bool Assemble(const AssemblyRule& r);
  // Bins the burnt item of a pan rule's pan.
  void ThrowBurnt(const PanTapRule& r);

 private:
  bool StartPan(const PanStartRule& r);
  void TapPan(const PanTapRule& r);
  const StationTable& table_;
  Ref<GameManage> gameManage_;
};

}  // namespace ze
