// The defence editor's operations on all its placed units of a kind, which the station
// panel and the stage call: colliders, dredgers, stock bars and collecting.
#include <vector>

#include "base/refinery/RefineBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "platform/phys/Collider.h"

namespace {

// Runs the action on each placed refinery still there. It walks a copy: a collect may
// change the editor's lists.
template <class Action>
void eachPlacedRefinery(const std::vector<plat::Ref<RefineBehaviour>>& placed, Action action) {
  const std::vector<plat::Ref<RefineBehaviour>> held = placed;
  for (const auto& ref : held) {
    if (RefineBehaviour* refinery = ref.get()) action(*refinery);
  }
}

}  // namespace

void DefendEditBehaviour::SetShipCollider(bool isActive) {
  for (const auto& ref : ShipUnits) {
    ShipBehaviour* ship = ref.get();
    if (plat::phys::Collider* collider = ship ? ship->m_colider.get() : nullptr) collider->setEnabled(isActive);
  }
  eachPlacedRefinery(BuildUnits, [isActive](RefineBehaviour& r) { r.SetDredgesTBOribit(isActive); });
}

void DefendEditBehaviour::SetDredgesEngine(bool enable) {
  eachPlacedRefinery(BuildUnits, [enable](RefineBehaviour& r) { r.SetDredgesEngineEffect(enable); });
}

void DefendEditBehaviour::HideRefinesBar() {
  eachPlacedRefinery(BuildUnits, [](RefineBehaviour& r) {
    if (DUIAdapter* bar = r.refinebar.get()) bar->IsVisiable(false);
  });
}

void DefendEditBehaviour::CollectAllRes() {
  eachPlacedRefinery(BuildUnits, [](RefineBehaviour& r) { r.collect(); });
}

void DefendEditBehaviour::CollectAllHulk() {
  eachPlacedRefinery(BuildUnits, [](RefineBehaviour& r) { r.collectSpaceHulk(); });
}

void DefendEditBehaviour::CollectkindOfRes(std::int32_t refineType) {
  eachPlacedRefinery(BuildUnits, [refineType](RefineBehaviour& r) {
    if (r.m_refine && r.m_refine->refineType == refineType) r.collect();
  });
}
