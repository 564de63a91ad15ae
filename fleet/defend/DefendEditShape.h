#pragma once
// The defence editor as the colonize ship's shape switch sees it: the editor sits on the
// model's range marker and hands the switch its placed units, its save and the rebuild
// of the units 10 lower behind the hull (the records lowered with them).
#include <functional>
#include <memory>
#include <vector>

#include "battle/units/ColonizeShipBehaviour.h"
#include "platform/core/Ref.h"

class DefendEditBehaviour;

// Rebuilds the editor's refinery objects under the model from the station's refinery
// records (those at (0, 0, 0) are not placed); with `lowered` each record's z is lowered
// by 10 first and the object stands there; with `releaseDredgers` the refineries send
// out their dredgers.
void InitEditorBuildings(DefendEditBehaviour& editor, plat::GameObject& model, ColonizeStation& station, bool lowered,
                         bool releaseDredgers = false);

class DefendEditShape : public ColonizeShipEditor {
 public:
  // Whether the defence editor is on screen (the colonize manager's flag, installed with
  // it); empty: the editor's range marker is active.
  static inline std::function<bool()> editorShown;

  DefendEditShape(DefendEditBehaviour& editor, ColonizeShipBehaviour& model);

  bool IsShown() const override;
  std::vector<plat::Ref<plat::GameObject>> Units() const override;
  void ClearUnits() override;
  void EditEnd(bool send, std::int32_t colonizeState) override;
  void RebuildLowered() override;
  void ShowStationUnits(bool releaseDredgers) override;
  void fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& units, bool lowered) override;
  void GuardsChange(const std::vector<std::shared_ptr<GuardSatellite>>& guards, bool lowered) override;
  void ClearGuards() override;
  void AddGuard(GuardBehaviour& guard) override;
  std::vector<ColonizeRefinery*> Refineries() const override;
  void HideRefinesBar() override;
  void SetDredgesEngine(bool enable) override;
  void InitBuildings(bool releaseDredgers) override;
  void ClearStack() override;
  std::vector<UnitPlace> ShipAndRefineryPlaces() const override;

  // The editor behind the shape; null once its object has gone.
  DefendEditBehaviour* Editor() const;

 private:
  plat::Ref<DefendEditBehaviour> editor_;
  plat::Ref<ColonizeShipBehaviour> model_;
};
