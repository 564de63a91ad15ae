/*
 * Fills an attack-fleet record from one of eight byte layouts and answers questions about its
 * formations. A side can hold formations in two places, an indexed array that may be absent and a
 * dictionary. Index lookups and counts see the array alone, so a side whose formations sit in the
 * dictionary needs RebuildFormations before them.
 */
#include "battle/session/BattleSides.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "player/fleets/AtkFleet.h"
#include "player/fleets/Formation.h"

namespace {

bool hasShipToSend(const std::shared_ptr<Formation>& formation) {
  return formation && formation->GetRemainShipCount() >= 1;
}

}  // namespace

void BattleSide::Read(AtkFleet& side, Layout layout, Corvane::Net::ByteBuffer& b) {
  switch (layout) {
    case Layout::Defend: side.defendBytesRead(b); return;
    case Layout::Pvp: side.pvpBytesRead(b); return;
    case Layout::Attack: side.attackBytesRead(b); return;
    case Layout::ColonizeShip: side.colonizeShipBytesRead(b); return;
    case Layout::NewAttackFleet: side.newAttackFleetBytesRead(b); return;
    case Layout::FormationsWithType: side.AttackFleetBytesReadWithFormationType(b); return;
    case Layout::ShipsByType: side.bytesReadShips(b); return;
    case Layout::ShipsByKey: side.BytesReadShips(b); return;
  }
}

std::shared_ptr<Formation> BattleSide::FormationAt(const AtkFleet& side, std::int32_t index) {
  // With three entries, indexes 0 to 2 pass while -1 and 3 give null. An empty slot inside the
  // range gives null as well, so a caller cannot tell the two cases apart.
  if (!side.formations || index < 0 || index >= static_cast<std::int32_t>(side.formations->size())) return nullptr;
  return (*side.formations)[static_cast<std::size_t>(index)];
}

std::size_t BattleSide::FormationCount(const AtkFleet& side) { return side.formations ? side.formations->size() : 0; }

void BattleSide::RebuildFormations(AtkFleet& side) {
  auto array = std::make_shared<std::vector<std::shared_ptr<Formation>>>();
  for (const auto& [track, formation] : side.formationsDic) array->push_back(formation);
  side.formations = std::move(array);
}

bool BattleSide::SendOver(const AtkFleet& side) {
  // An array that exists but is empty counts as over, without a look at the dictionary.
  if (side.formations) {
    for (const auto& formation : *side.formations) {
      if (hasShipToSend(formation)) return false;
    }
    return true;
  }
  for (const auto& [track, formation] : side.formationsDic) {
    if (hasShipToSend(formation)) return false;
  }
  return true;
}
