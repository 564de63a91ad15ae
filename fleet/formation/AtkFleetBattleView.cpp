/*
 * Wraps attack fleets and their formations in the interfaces the battle reads, so that battle code
 * needs neither record type. A fleet view hands out formation views by index, and both forward to
 * the live record, so changes made through a view land in the record itself. The installed hooks
 * build these views on demand.
 */
#include "fleet/formation/AtkFleetBattleView.h"

#include <utility>

#include "battle/session/BattleFleetView.h"
#include "battle/session/BattleManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"

namespace {

// Shares ownership of the formation and forwards without null checks, so it must be built on a
// real formation; FleetView::formation sees to that. The reference from ships() points into the
// formation and is good only while that formation lives.
class FormationView final : public BattleFormationView {
 public:
  explicit FormationView(std::shared_ptr<Formation> formation) : formation_(std::move(formation)) {}

  std::int8_t H() const override { return formation_->H; }
  std::int8_t L() const override { return formation_->L; }
  std::int8_t W() const override { return formation_->W; }
  std::shared_ptr<CombatUnit> Cell(int h, int l, int w) const override { return formation_->Cell(h, l, w); }
  std::int8_t bindBldType() const override { return formation_->bindBldType; }
  std::int32_t getUnitCount() const override { return formation_->getUnitCount(); }
  std::int32_t fleetCount() const override { return formation_->fleetCount; }
  bool IsMasterMode() const override { return formation_->IsMasterMode(); }
  void setInBattle(bool inBattle) override { formation_->inBattle = inBattle; }
  void ResetShips(const std::vector<plat::Ref<ShipBehaviour>>& ships) override { formation_->ResetShips(ships); }
  std::int32_t index() const override { return formation_->index; }
  std::int8_t useShipType() const override { return formation_->useShipType; }
  const std::vector<plat::Ref<ShipBehaviour>>& ships() const override { return formation_->m_ships; }
  std::shared_ptr<Blueprint> blueprint() const override { return formation_->useBluemap; }
  void fleetCount(std::int32_t count) override { formation_->fleetCount = count; }

 private:
  std::shared_ptr<Formation> formation_;
};

class FleetView final : public BattleFleetView {
 public:
  explicit FleetView(std::shared_ptr<AtkFleet> fleet) : fleet_(std::move(fleet)) {}

  std::int32_t uid() const override { return fleet_->uid; }
  std::size_t formationCount() const override { return fleet_->formations ? fleet_->formations->size() : 0; }
  // Gives none for a missing array, an index past the end or an empty entry. Each call makes a new
  // view, so two views of one formation differ as pointers.
  std::shared_ptr<BattleFormationView> formation(std::size_t index) const override {
    if (!fleet_->formations || index >= fleet_->formations->size()) return nullptr;
    std::shared_ptr<Formation> formation = (*fleet_->formations)[index];
    return formation ? std::make_shared<FormationView>(std::move(formation)) : nullptr;
  }
  void rebuildFormations() override {
    // Builds a fresh array from the dictionary, in its iteration order, and swaps it in. Whoever
    // still holds the old array keeps its old contents.
    auto array = std::make_shared<std::vector<std::shared_ptr<Formation>>>();
    for (const auto& [track, formation] : fleet_->formationsDic) array->push_back(formation);
    fleet_->formations = std::move(array);
  }
  std::shared_ptr<Ship> getShip(std::int8_t key) const override { return fleet_->getShip(key); }

 private:
  std::shared_ptr<AtkFleet> fleet_;
};

}  // namespace

std::shared_ptr<BattleFleetView> MakeBattleFleetView(std::shared_ptr<AtkFleet> fleet) {
  // FleetView uses its fleet unchecked, so an absent fleet must end here as no view.
  return fleet ? std::make_shared<FleetView>(std::move(fleet)) : nullptr;
}

void InstallBattleFleetViews() {
  BattleFleets& fleets = battleFleets();
  // The session's side is looked up at each call, not at installation, so a later battle gets its
  // own fleets.
  fleets.attacker = [] { return MakeBattleFleetView(BattleManager::attacker()); };
  fleets.defender = [] { return MakeBattleFleetView(BattleManager::defender()); };
  fleets.view = [](const std::shared_ptr<AtkFleet>& fleet) { return MakeBattleFleetView(fleet); };
}
