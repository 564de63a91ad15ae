// Showing a colonize layout another player shared, as the defending side.
#include <algorithm>
#include <cmath>
#include <set>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/spawn/SpawnServices.h"
#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "ui/shell/UITopManager.h"

namespace {

using Unit = SharedLayout::Unit;

// A shared layout comes from another player: at most this many units of each kind.
constexpr std::size_t kMaxSharedUnits = 64;

// The units worth showing: of the first 64, those at a finite position; each cut is logged.
template <class Keep>
std::vector<Unit> checked(const std::vector<Unit>& units, const char* kind, Keep keep) {
  std::vector<Unit> kept;
  if (units.size() > kMaxSharedUnits) {
    KestrionDebug::LogWarning(fmt::format("shared layout: {} {}s, those past {} skipped", units.size(), kind,
                                          kMaxSharedUnits));
  }
  // The cap counts entries read, not entries kept, so a skipped unit among the first 64 is not
  // made up for by a later one.
  for (std::size_t i = 0; i < std::min(units.size(), kMaxSharedUnits); ++i) {
    const Unit& unit = units[i];
    if (!plat::isFinite(unit.position)) {
      KestrionDebug::LogWarning(fmt::format("shared layout: {} {} at a non-finite position skipped", kind, unit.sid));
      continue;
    }
    // The keep test runs last because it can claim a slot or a building type, and a unit at a
    // non-finite position must not claim one.
    if (keep(unit)) kept.push_back(unit);
  }
  return kept;
}

}  // namespace

SharedLayout BattleSceneBehaviour::CheckSharedLayout(const SharedLayout& layout) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  SharedLayout out;
  out.coloSid = layout.coloSid;
  out.skinSid = layout.skinSid;
  // Without tables no unit can be checked, so the result carries the two sids and empty unit
  // lists.
  if (!tables) return out;
  out.shipUnits = checked(layout.shipUnits, "ship", [tables](const Unit& unit) {
    if (tables->shipSample.get(unit.sid)) return true;
    KestrionDebug::LogError("分享的舰船有错误");
    return false;
  });
  // Whole-number division turns the shared ship level into an equipment level: 0 to 19 give 1, and
  // 45 gives 2 + 1 = 3. Passing a checked layout through again would divide a second time.
  for (Unit& ship : out.shipUnits) ship.level = ship.level / 20 + 1;
  std::set<std::int8_t> slots;
  out.turretUnits = checked(layout.turretUnits, "turret", [tables, &slots](const Unit& unit) {
    if (!tables->fortSample.get(unit.sid)) {
      KestrionDebug::LogError("分享的炮台有错误");
      return false;
    }
    // False for a slot already in the set, so the first turret with a known row keeps its slot and
    // later ones are dropped without a log line.
    return slots.insert(unit.index).second;
  });
  std::set<std::int8_t> buildingTypes;
  out.buildUnits = checked(layout.buildUnits, "building", [tables, &buildingTypes](const Unit& unit) {
    auto row = tables->buildingSample.get(unit.sid);
    if (!row || !dynamic_cast<const RefineBuilding*>(row.get())) {
      KestrionDebug::LogError("分享的精炼站有错误");
      return false;
    }
    // The type comes from the table row, not from the shared unit, so two different sids of one
    // type count as duplicates and the first stays.
    return buildingTypes.insert(row->type).second;
  });
  out.guardUnits = checked(layout.guardUnits, "guard", [tables](const Unit& unit) {
    if (tables->guardSatelliteSample.get(unit.sid)) return true;
    KestrionDebug::LogError("分享的守卫有错误");
    return false;
  });
  return out;
}

bool BattleSceneBehaviour::ShareReady(const SharedLayout& layout) {
  // This runs before any check, so the clearing happens even when the layout is then refused.
  clearBattleScene();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables || !tables->colonizeStation.get(layout.coloSid)) {
    Corvane::UI::UITopManager::popWarning("分享的殖民舰有误");
    return false;
  }
  SharedLayout shown = CheckSharedLayout(layout);
  const auto& create = spawnServices().createSharedStation;
  // True says that the station row is known, not that anything is shown: an empty hook and a
  // station that could not be made also end in true.
  if (!create) return true;
  plat::GameObject* point = colonizeshipPoint.get();
  std::optional<StationFight> fight =
      create(shown, gameObject(), point ? point->transform().position() : transform().position());
  FightBehavior* station = fight ? fight->station.get() : nullptr;
  if (!station) return true;
  defenderColonizeShip = plat::Ref<plat::Behaviour>(*station);
  Defenders.push_back(fight->station);
  if (plat::GameObject* range = fight->defendRange.get()) plat::Destroy(*range);
  for (const auto* units : {&fight->fightShips, &fight->fightGuards, &fight->fightTurrets, &fight->fightBuildings}) {
    for (const auto& unit : *units) Defenders.push_back(unit);
  }
  // Only shown: units list themselves for the tick as they come to life, so they leave it.
  for (const auto& unit : Defenders) {
    if (FightBehavior* live = unit.get()) RemoveFightInfo(*live);
  }
  return true;
}
