/*
 * Answers guide conditions from live game state: buildings, missions, stocks, fleets, the battle,
 * the map, the open screen and the camera. Each checkCondition works out the actual value at the
 * moment of the call and compares it with the condition's own fields, through Compare or against a
 * boolean that picks the wanted answer; no result is kept between checks. Missing data is treated
 * per condition: some fail outright, others take zero or "no" as the actual value and still
 * compare. The field tables describe the members to reflection, and RegisterStateConditions ties
 * the classes to their tags.
 */
#include "guide/trigger/StateConditions.h"

#include <cmath>

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/list/Building_Model.h"
#include "base/guards/GuardManager.h"
#include "base/refinery/RefineRules.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/ShipFactoryPipeline.h"
#include "base/turrets/TurretManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "fleet/defend/DefendEditBehaviour.h"
#include "core/tables/rows/ColonizeStation.h"
#include "fleet/formation/FormatManager.h"
#include "platform/core/GameObject.h"
#include "player/fleets/Formation.h"
#include "scene/camera/TBOrbit.h"
#include "battle/ammo/AmmoManager.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/missions/MissionManager.h"
#include "player/production/PipelineData.h"
#include "ui/shell/UIManager.h"

namespace {

// Null both when the player has no building table and when the type has no entry, so callers need
// a single test. The pointer is returned by value, which keeps the building alive while the caller
// reads it, even if the table drops it meanwhile.
std::shared_ptr<Building> buildingOf(const Player& player, std::int8_t type) {
  if (!player.Buildings()) return nullptr;
  const auto it = player.Buildings()->find(type);
  return it == player.Buildings()->end() ? nullptr : it->second;
}

// 0 with no player; type 0 counts the manager's whole stock; a type not held counts 0.
std::int32_t ammoCount(std::int8_t type) {
  // The stock lives in AmmoManager statics and is not reached through the player, so this test is
  // what makes the count 0 when there is none.
  if (!Player::player) return 0;
  if (type == 0) return AmmoManager::currentCount;
  // find gives a pointer to the stored entry here, not an iterator. Two nulls are ruled out before
  // Count is read: no entry for the type, and an entry that holds a null pointer.
  const auto* ammo = AmmoManager::ammos.find(type);
  return ammo && *ammo ? (*ammo)->Count : 0;
}

// 0 with no player or shipyard; type 0 sums every ship row; a type not held counts 0.
std::int32_t shipCount(std::int8_t type) {
  // Find runs only when there is a player, so a null yard stands for either one missing. The next
  // line adds the third case, a yard without a ship table.
  const ShipFactoryManager* yard = Player::player ? ShipFactoryManager::Find() : nullptr;
  if (!yard || !yard->Ships()) return 0;
  std::int32_t count = 0;
  for (const auto& [kind, ship] : *yard->Ships()) {
    // With 3 ships of type 1 and 5 of type 2, type 0 gives 8, type 2 gives 5 and type 7 gives 0.
    if (ship && (type == 0 || kind == type)) count += ship->Count();
  }
  return count;
}

// The units of that type queued in every shipyard queue; 0 with no player.
std::int32_t queuedShips(std::int8_t type) {
  // Unlike shipCount and ammoCount, there is no "any" value here: type 0 matches just the entries
  // whose m_type is 0.
  const ShipFactoryManager* yard = Player::player ? ShipFactoryManager::Find() : nullptr;
  if (!yard) return 0;
  std::int32_t count = 0;
  for (const auto& [index, queue] : yard->Pipelines()) {
    if (!queue) continue;
    for (const auto& entry : queue->buildList) {
      // The units of an entry are added, not the entries themselves: one entry of 2 in the first
      // queue and one of 3 in another give 5. Null queues and null entries add nothing.
      if (entry && entry->m_type == type) count += entry->m_buildCount;
    }
  }
  return count;
}

// Used for the ToString texts alone, so a wrong name here cannot change a check. Without a default
// label the compiler can warn about an enumerator added later; the return after the switch covers
// a number outside the three that was cast to the enum.
const char* comparName(Corvane::Trigger::Condition::ComparType type) {
  using C = Corvane::Trigger::Condition::ComparType;
  switch (type) {
    case C::less: return "less";
    case C::equal: return "equal";
    case C::greater: return "greater";
  }
  return "equal";
}

}  // namespace

// False while there is no UIManager, whatever tag is asked for. The local carries the trailing
// underscore because ui is the field it is compared with.
bool CurrentUIComparison::checkCondition() {
  const Corvane::UI::UIManager* ui_ = Corvane::UI::UIManager::Instance();
  return ui_ && ui_->currentTag == ui;
}
std::string CurrentUIComparison::ToString() const { return "CurrentUI is" + Corvane::UI::UiTagName(ui); }
// The table is a static local: built at the first call, with an initialisation that C++ makes
// thread-safe, and then returned by reference for the rest of the run. Each quoted name is tied to
// its member here, so renaming the member leaves the name as it was, and a new member stays out of
// the table until it gets its own line. The other tables below are built the same way.
const plat::refl::Fields<CurrentUIComparison>& CurrentUIComparison::fields() {
  static const auto f = plat::refl::Fields<CurrentUIComparison>("CurrentUIComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("ui", &CurrentUIComparison::ui);
  return f;
}

bool BuildingStateComparison::checkCondition() {
  const Player* player = Player::player.get();
  // No player means false for both values of boolCompar, so the "not" form does not turn missing
  // data into a match.
  if (!player) return false;
  const std::shared_ptr<Building> building = buildingOf(*player, buildingType);
  // The upgrade event decides, not the level: a building that stands and is being raised to its
  // next level is inBuild, and it counts as buildOver only when it has no event.
  const state actual = !building ? state::noBuild : building->UpgradeEvent() ? state::inBuild : state::buildOver;
  // Comparing the match with boolCompar gives the negated form. With bldState inBuild and
  // boolCompar false, a finished building holds: buildOver == inBuild is false, and false == false
  // is true.
  return (actual == bldState) == boolCompar;
}
std::string BuildingStateComparison::ToString() const { return fmt::format("[Building({})State({}){}]", buildingType, boolCompar ? "is" : "not", static_cast<int>(bldState)); }
const plat::refl::Fields<BuildingStateComparison>& BuildingStateComparison::fields() {
  static const auto f = plat::refl::Fields<BuildingStateComparison>("BuildingStateComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("buildingType", &BuildingStateComparison::buildingType)
                            .field("boolCompar", &BuildingStateComparison::boolCompar)
                            .field("bldState", &BuildingStateComparison::bldState);
  return f;
}

// With no building selected, buildingType 0 is the value that matches, so 0 with boolCompar true
// asks for "nothing selected". With a building of type 4 selected, 4 with true holds, and so does
// 0 with false. The player is not consulted, so this can hold without one.
bool SelectedBuildingComparison::checkCondition() {
  const std::shared_ptr<Building>& selected = BuildingManager::currentBuilding;
  return (selected ? selected->type == buildingType : buildingType == 0) == boolCompar;
}
std::string SelectedBuildingComparison::ToString() const { return fmt::format("[SelectedBuildingComparison]type {}[{}]", boolCompar ? "is" : "not", buildingType); }
const plat::refl::Fields<SelectedBuildingComparison>& SelectedBuildingComparison::fields() {
  static const auto f = plat::refl::Fields<SelectedBuildingComparison>("SelectedBuildingComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("buildingType", &SelectedBuildingComparison::buildingType)
                            .field("boolCompar", &SelectedBuildingComparison::boolCompar);
  return f;
}

bool MissionStateComparison::checkCondition() {
  const Player* player = Player::player.get();
  // find gives a pointer to the stored entry, so held can be null because the player, the mission
  // table or the entry is missing. The && binds tighter than ?:, so both tests guard the lookup.
  const auto* held = player && player->Missions() ? player->Missions()->find(missionSid) : nullptr;
  // A mission the player does not hold fails for each missionState, so absence cannot be asked for
  // here; HasNotMission does that.
  if (!held || !*held) return false;
  using S = Mission::MissionState;
  const S actual = (*held)->State();
  switch (missionState) {
    // Holding the mission is enough, whatever its state; the test above has already settled that.
    case S::havemission: return true;
    // A mission whose award was taken still counts as finished, so the condition stays true after
    // the award is collected. The reverse is not so: gotAward goes to the default branch, which
    // needs an exact match, and a finished mission with its award still waiting fails it.
    case S::finished: return actual == S::finished || actual == S::gotAward;
    default: return actual == missionState;
  }
}
std::string MissionStateComparison::ToString() const { return fmt::format("[Mission{}]{}", missionSid, static_cast<int>(missionState)); }
const plat::refl::Fields<MissionStateComparison>& MissionStateComparison::fields() {
  static const auto f = plat::refl::Fields<MissionStateComparison>("MissionStateComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("missionSid", &MissionStateComparison::missionSid)
                            .field("missionState", &MissionStateComparison::missionState)
                            .field("isDebug", &MissionStateComparison::isDebug);
  return f;
}

// An exact match on the static scene state; no state is taken to include another, as finished does
// for missions.
bool BattleStatesComparison::checkCondition() {
  return BattleManager::sceneState == state;
}
const plat::refl::Fields<BattleStatesComparison>& BattleStatesComparison::fields() {
  static const auto f = plat::refl::Fields<BattleStatesComparison>("BattleStatesComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("state", &BattleStatesComparison::state);
  return f;
}

bool SelectFleetComparison::checkCondition() {
  return BattleManager::SelectFleetIndex() == fleetIndex;
}
const plat::refl::Fields<SelectFleetComparison>& SelectFleetComparison::fields() {
  static const auto f = plat::refl::Fields<SelectFleetComparison>("SelectFleetComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("fleetIndex", &SelectFleetComparison::fleetIndex);
  return f;
}

// The building has to exist. One that was never built fails under each comparType and is not
// treated as level 0, so "less than 2" does not hold for an empty plot. Compare gets the actual
// level before the wanted one, and swapping them would reverse less and greater.
bool BuildingLevelComparison::checkCondition() {
  const Player* player = Player::player.get();
  const std::shared_ptr<Building> building = player ? buildingOf(*player, buildingType) : nullptr;
  return building && Compare(comparType, building->level, level);
}
const plat::refl::Fields<BuildingLevelComparison>& BuildingLevelComparison::fields() {
  static const auto f = plat::refl::Fields<BuildingLevelComparison>("BuildingLevelComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("buildingType", &BuildingLevelComparison::buildingType)
                            .field("level", &BuildingLevelComparison::level)
                            .field("comparType", &BuildingLevelComparison::comparType);
  return f;
}

// The mode is compared as a plain number, hence the cast. The static must be written with its
// class name, because the field of the same name hides nothing of BattleManager but reads alike.
// BattleComparison makes the same test with the enum value itself.
bool BattleModeComparison::checkCondition() {
  return static_cast<std::int32_t>(BattleManager::battleMode) == battleMode;
}
const plat::refl::Fields<BattleModeComparison>& BattleModeComparison::fields() {
  static const auto f = plat::refl::Fields<BattleModeComparison>("BattleModeComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("battleMode", &BattleModeComparison::battleMode);
  return f;
}

// There is no early false here: without a player, or for a type not held, the count is 0 and goes
// into Compare like any other number. A condition asking for fewer than 5 can therefore hold
// before a player exists.
bool AmmoCountComparison::checkCondition() {
  return Compare(type, ammoCount(ammoType), value);
}
// Both branches of ?: have to give one type, so the literal is made a std::string to match what
// std::to_string returns.
std::string AmmoCountComparison::ToString() const { return fmt::format("ammo type[{}]{}:{}", ammoType == 0 ? std::string("any") : std::to_string(ammoType), comparName(type), value); }
const plat::refl::Fields<AmmoCountComparison>& AmmoCountComparison::fields() {
  static const auto f = plat::refl::Fields<AmmoCountComparison>("AmmoCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("type", &AmmoCountComparison::type)
                            .field("ammoType", &AmmoCountComparison::ammoType)
                            .field("value", &AmmoCountComparison::value);
  return f;
}

// DetailIsShow is the wanted answer and not a switch: false holds while the detail panel is
// closed.
bool DetailPanelStatComparison::checkCondition() {
  return Building_Model::isInDetailPanel == DetailIsShow;
}
const plat::refl::Fields<DetailPanelStatComparison>& DetailPanelStatComparison::fields() {
  static const auto f = plat::refl::Fields<DetailPanelStatComparison>("DetailPanelStatComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("DetailIsShow", &DetailPanelStatComparison::DetailIsShow);
  return f;
}

bool BattleComparison::checkCondition() {
  return BattleManager::battleMode == battleType;
}
std::string BattleComparison::ToString() const { return fmt::format("CurrentType is{}", static_cast<int>(battleType)); }
const plat::refl::Fields<BattleComparison>& BattleComparison::fields() {
  static const auto f = plat::refl::Fields<BattleComparison>("BattleComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("battleType", &BattleComparison::battleType)
                            .field("battleState", &BattleComparison::battleState);
  return f;
}

bool NewPlayerGuideOver::checkCondition() {
  return !MissionManager::IsNewPlayerGuide();
}
const plat::refl::Fields<NewPlayerGuideOver>& NewPlayerGuideOver::fields() {
  static const auto f = plat::refl::Fields<NewPlayerGuideOver>("NewPlayerGuideOver")
                            .base<Corvane::Trigger::Condition>();
  return f;
}

// A missing player or mission table counts as not having the mission, so this holds before the
// player's data is there, where MissionStateComparison would be false. As an example of the
// narrowing below, sid 65541 is looked up as 65541 - 65536 = 5.
bool HasNotMission::checkCondition() {
  const Player* player = Player::player.get();
  // The mission id is 16 bits: a larger number is looked up as the value it wraps to.
  return !(player && player->Missions() && player->Missions()->contains(static_cast<std::int16_t>(sid)));
}
std::string HasNotMission::ToString() const { return plat::text::Format("HasNotMission {0}", sid); }
const plat::refl::Fields<HasNotMission>& HasNotMission::fields() {
  static const auto f = plat::refl::Fields<HasNotMission>("HasNotMission")
                            .base<Corvane::Trigger::Condition>()
                            .field("sid", &HasNotMission::sid);
  return f;
}

// The ! binds tighter than ==, so this reads "there is an attack march" == needFleet. With an
// empty table, needFleet false holds and true fails. The table alone is read; whether a solo war
// is running is the question InSoloWar asks.
bool HasAttackFleetInSolo::checkCondition() {
  return !Slg::instance().slgAtkMarth.empty() == needFleet;
}
std::string HasAttackFleetInSolo::ToString() const { return plat::text::Format("HasAttackFleetInSolo {0}", needFleet); }
const plat::refl::Fields<HasAttackFleetInSolo>& HasAttackFleetInSolo::fields() {
  static const auto f = plat::refl::Fields<HasAttackFleetInSolo>("HasAttackFleetInSolo")
                            .base<Corvane::Trigger::Condition>()
                            .field("needFleet", &HasAttackFleetInSolo::needFleet);
  return f;
}

// Looks in MissionManager's static dictionary of local guide missions, not in the player's
// missions that HasNotMission and MissionStateComparison read. A mission present in one need not
// be in the other, so choose the condition by where the mission is kept.
bool HasLocalMission::checkCondition() {
  return MissionManager::localGuideMissionDic.contains(sid);
}
std::string HasLocalMission::ToString() const { return plat::text::Format("HasLocalMission {0}", sid); }
const plat::refl::Fields<HasLocalMission>& HasLocalMission::fields() {
  static const auto f = plat::refl::Fields<HasLocalMission>("HasLocalMission")
                            .base<Corvane::Trigger::Condition>()
                            .field("sid", &HasLocalMission::sid);
  return f;
}

bool InSoloWar::checkCondition() {
  return Slg::instance().InSoloWar();
}
const plat::refl::Fields<InSoloWar>& InSoloWar::fields() {
  static const auto f = plat::refl::Fields<InSoloWar>("InSoloWar")
                            .base<Corvane::Trigger::Condition>();
  return f;
}

// The cell goes to the map as two separate numbers, unlike CurPlotIsMine, which packs them into
// one. needFleet false holds for a cell where the map reports no attack fleet of the player.
bool CurPlotHasFleet::checkCondition() {
  return Slg::instance().GridHasMyAtkFleet(x, y) == needFleet;
}
std::string CurPlotHasFleet::ToString() const { return plat::text::Format("CurPlotHasFleet x:{0} y:{1} needFleet{2}", x, y, needFleet); }
const plat::refl::Fields<CurPlotHasFleet>& CurPlotHasFleet::fields() {
  static const auto f = plat::refl::Fields<CurPlotHasFleet>("CurPlotHasFleet")
                            .base<Corvane::Trigger::Condition>()
                            .field("x", &CurPlotHasFleet::x)
                            .field("y", &CurPlotHasFleet::y)
                            .field("needFleet", &CurPlotHasFleet::needFleet);
  return f;
}

// The same test as CurPlotHasFleet with another map query: needFleet here means a colonize ship on
// the cell, and an attack fleet there is not what is asked about.
bool CurPlotHasColonizeShip::checkCondition() {
  return Slg::instance().GridHasColonizeShip(x, y) == needFleet;
}
std::string CurPlotHasColonizeShip::ToString() const { return plat::text::Format("CurPlotHasColonizeShip x:{0} y:{1} needFleet{2}", x, y, needFleet); }
const plat::refl::Fields<CurPlotHasColonizeShip>& CurPlotHasColonizeShip::fields() {
  static const auto f = plat::refl::Fields<CurPlotHasColonizeShip>("CurPlotHasColonizeShip")
                            .base<Corvane::Trigger::Condition>()
                            .field("x", &CurPlotHasColonizeShip::x)
                            .field("y", &CurPlotHasColonizeShip::y)
                            .field("needFleet", &CurPlotHasColonizeShip::needFleet);
  return f;
}

// The exact opposite of HasLocalMission over the same dictionary: for one sid, exactly one of the
// two holds at a given moment.
bool HasNotLocalMission::checkCondition() {
  return !MissionManager::localGuideMissionDic.contains(sid);
}
std::string HasNotLocalMission::ToString() const { return plat::text::Format("HasNotLocalMission sid{0}", sid); }
const plat::refl::Fields<HasNotLocalMission>& HasNotLocalMission::fields() {
  static const auto f = plat::refl::Fields<HasNotLocalMission>("HasNotLocalMission")
                            .base<Corvane::Trigger::Condition>()
                            .field("sid", &HasNotLocalMission::sid);
  return f;
}

// Each guide from 1 to 4 has its own static flag, and the condition holds while that flag is
// unset. The check reads the flag without setting it, so it goes on holding until other code does.
// Any other index, such as 0 or 5, never holds.
bool CanGuideDriveShip::checkCondition() {
  switch (guideIndex) {
    case 1: return !BattleManager::driveShipguide1;
    case 2: return !BattleManager::driveShipguide2;
    case 3: return !BattleManager::driveShipguide3;
    case 4: return !BattleManager::driveShipguide4;
    default: return false;
  }
}
std::string CanGuideDriveShip::ToString() const { return plat::text::Format("CanGuideDriveShip guideIndex{0}", guideIndex); }
const plat::refl::Fields<CanGuideDriveShip>& CanGuideDriveShip::fields() {
  static const auto f = plat::refl::Fields<CanGuideDriveShip>("CanGuideDriveShip")
                            .base<Corvane::Trigger::Condition>()
                            .field("guideIndex", &CanGuideDriveShip::guideIndex);
  return f;
}

// The parameter has no name because its type alone picks the overload; the value passed is
// ignored. A state added to the enum needs its own pair in this list to have a name in the table.
const plat::refl::EnumInfo& reflEnum(BuildingStateComparison::state) {
  using S = BuildingStateComparison::state;
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<S>(
      "BuildingStateComparison+state", {{"noBuild", S::noBuild}, {"inBuild", S::inBuild}, {"buildOver", S::buildOver}});
  return info;
}

// A missing player or shipyard is compared as 0 ships and does not fail the condition by itself.
// shipType 0 compares the sum over all types.
bool ShipCountComparison::checkCondition() { return Compare(type, shipCount(shipType), value); }
std::string ShipCountComparison::ToString() const {
  return fmt::format("ship type[{}]{}:{}", shipType == 0 ? std::string("any") : std::to_string(shipType), comparName(type), value);
}
const plat::refl::Fields<ShipCountComparison>& ShipCountComparison::fields() {
  static const auto f = plat::refl::Fields<ShipCountComparison>("ShipCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("type", &ShipCountComparison::type)
                            .field("shipType", &ShipCountComparison::shipType)
                            .field("value", &ShipCountComparison::value);
  return f;
}

// Only the three known comparisons reach Compare. A number outside them gives false before any
// queue is read. As with the ship stock, a missing player or shipyard is compared as 0 queued
// units.
bool ShipBuildComparison::checkCondition() {
  switch (type) {
    case ComparType::less:
    case ComparType::equal:
    case ComparType::greater: return Compare(type, queuedShips(shipType), value);
  }
  return false;
}
std::string ShipBuildComparison::ToString() const {
  return fmt::format("ship build type[{}]{}:{}", shipType, comparName(type), value);
}
const plat::refl::Fields<ShipBuildComparison>& ShipBuildComparison::fields() {
  static const auto f = plat::refl::Fields<ShipBuildComparison>("ShipBuildComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("shipType", &ShipBuildComparison::shipType)
                            .field("type", &ShipBuildComparison::type)
                            .field("value", &ShipBuildComparison::value);
  return f;
}

bool SelectedshipComparison::checkCondition() {
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  // Without a shipyard the selection counts as type 0. Then shipType 0 with boolCompar true holds,
  // and so does shipType 3 with boolCompar false, since 0 == 3 is false and matches the flag.
  const std::int8_t selected = yard ? yard->selectedShipType : std::int8_t{0};
  return (selected == shipType) == boolCompar;
}
std::string SelectedshipComparison::ToString() const {
  return fmt::format("[SelectedshipComparison]type {}[{}]", boolCompar ? "is" : "not", shipType);
}
const plat::refl::Fields<SelectedshipComparison>& SelectedshipComparison::fields() {
  static const auto f = plat::refl::Fields<SelectedshipComparison>("SelectedshipComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("shipType", &SelectedshipComparison::shipType)
                            .field("boolCompar", &SelectedshipComparison::boolCompar);
  return f;
}

// The threshold is the level field, not a fixed 2, and a higher station also satisfies it: with
// level 3, stations at 1 and 4 hold and stations at 1 and 2 do not. An empty list gives false even
// for level 0, because some station has to exist.
bool HaveTwoLevelColonizeShip::checkCondition() {
  if (!Player::player) return false;
  for (const auto& station : Player::player->ColonizeStationList()) {
    if (station && station->level >= level) return true;
  }
  return false;
}
std::string HaveTwoLevelColonizeShip::ToString() const { return plat::text::Format("Level {0}", level); }
const plat::refl::Fields<HaveTwoLevelColonizeShip>& HaveTwoLevelColonizeShip::fields() {
  static const auto f = plat::refl::Fields<HaveTwoLevelColonizeShip>("HaveTwoLevelColonizeShip")
                            .base<Corvane::Trigger::Condition>()
                            .field("level", &HaveTwoLevelColonizeShip::level);
  return f;
}

bool HomeDefendComparison::checkCondition() {
  // Without a player the result is false for both values of boolCompar. A player with no stations
  // is different: defending stays false, so boolCompar false holds.
  if (!Player::player) return false;
  bool defending = false;
  for (const auto& station : Player::player->ColonizeStationList()) {
    // A null station gets -1. The remainder takes the sign of the dividend in C++, so -1 % 10 is
    // still -1 and does not turn into 9 in the test below.
    const auto state = station ? static_cast<std::int32_t>(station->state) : -1;
    // The state matches as a whole or by its last decimal digit. For a DEFEND_HOME below 10, a
    // state exactly 10 or 20 above it therefore matches too. One matching station is enough, and
    // later ones cannot reset the answer.
    if (state == ColonizeStation::DEFEND_HOME || state % 10 == ColonizeStation::DEFEND_HOME) defending = true;
  }
  return defending == boolCompar;
}
const plat::refl::Fields<HomeDefendComparison>& HomeDefendComparison::fields() {
  static const auto f = plat::refl::Fields<HomeDefendComparison>("HomeDefendComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("boolCompar", &HomeDefendComparison::boolCompar);
  return f;
}

// turretSid 0 counts each turret, a positive one counts the turrets with that sid, and a negative
// one counts none. With sids 5, 5 and 8 in the list, 0 gives 3, 5 gives 2 and -1 gives 0. A
// missing manager also leaves 0, which is still compared.
bool TurretCountComparison::checkCondition() {
  std::int32_t turrets = 0;
  if (TurretManager* manager = TurretManager::Find(); manager && turretSid >= 0) {
    for (const auto& fort : manager->FortList()) {
      if (fort && (turretSid == 0 || fort->sid == turretSid)) ++turrets;
    }
  }
  return Compare(comparType, turrets, count);
}
const plat::refl::Fields<TurretCountComparison>& TurretCountComparison::fields() {
  static const auto f = plat::refl::Fields<TurretCountComparison>("TurretCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("turretSid", &TurretCountComparison::turretSid)
                            .field("count", &TurretCountComparison::count)
                            .field("comparType", &TurretCountComparison::comparType);
  return f;
}

bool BattleTimeStateComparison::checkCondition() { return BattleSceneBehaviour::PauseTime() == State; }
const plat::refl::Fields<BattleTimeStateComparison>& BattleTimeStateComparison::fields() {
  static const auto f = plat::refl::Fields<BattleTimeStateComparison>("BattleTimeStateComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("State", &BattleTimeStateComparison::State);
  return f;
}

bool CameraRotateComparison::checkCondition() {
  const TBOrbit* orbit = TBOrbit::mainOrbit.get();
  // State works as a switch here, not as the wanted answer: with State false the condition fails
  // whatever the camera does, and it does not ask for a camera at rest. A missing main orbit fails
  // as well.
  if (!State || !orbit) return false;
  // Both axes must be more than 0.1 away from their ideal angles: yaw off by 5 with pitch off by
  // 0.05 fails. The overloads of std::abs from <cmath> keep the fraction; an integer abs would cut
  // 0.5 to 0.
  return std::abs(orbit->yaw - orbit->IdealYaw()) > 0.1f && std::abs(orbit->pitch - orbit->IdealPitch()) > 0.1f;
}
const plat::refl::Fields<CameraRotateComparison>& CameraRotateComparison::fields() {
  static const auto f = plat::refl::Fields<CameraRotateComparison>("CameraRotateComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("State", &CameraRotateComparison::State);
  return f;
}

namespace {

// Serves the two formation conditions below. Null stands for a missing manager as well as for no
// current formation, and the returned copy keeps the formation alive until the comparison is done.
std::shared_ptr<Formation> formationInEdit() {
  const FormatManager* formations = FormatManager::Find();
  return formations ? formations->currentFormation : nullptr;
}

}  // namespace

// No current formation fails under each comparType, while a formation without units is compared as
// 0. "Less than 1" therefore tells an empty formation from a missing one.
bool FormationCountComparison::checkCondition() {
  const std::shared_ptr<Formation> formation = formationInEdit();
  return formation && Compare(comparType, formation->getUnitCount(), count);
}
const plat::refl::Fields<FormationCountComparison>& FormationCountComparison::fields() {
  static const auto f = plat::refl::Fields<FormationCountComparison>("FormationCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("count", &FormationCountComparison::count)
                            .field("comparType", &FormationCountComparison::comparType);
  return f;
}

// count holds a type number here, not an amount: it is compared with the formation's bindBldType
// as an integer. less and greater thus follow the numeric order of the enum, so renumbering it
// would change what they select.
bool FormationtypeComparison::checkCondition() {
  const std::shared_ptr<Formation> formation = formationInEdit();
  return formation && Compare(comparType, static_cast<std::int32_t>(formation->bindBldType), count);
}
const plat::refl::Fields<FormationtypeComparison>& FormationtypeComparison::fields() {
  static const auto f = plat::refl::Fields<FormationtypeComparison>("FormationtypeComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("count", &FormationtypeComparison::count)
                            .field("comparType", &FormationtypeComparison::comparType);
  return f;
}

// The selection is tested first, so with no formation selected the condition is false and no
// remaining-ship count is asked for. The answer follows the player's selection;
// FormationAttackCountComparison takes a fixed index instead.
bool SelectFleetnumComparison::checkCondition() {
  return BattleManager::GetSelFormation() && Compare(comparType, BattleManager::GetSelFormationShipRemain(), fleetnum);
}
const plat::refl::Fields<SelectFleetnumComparison>& SelectFleetnumComparison::fields() {
  static const auto f = plat::refl::Fields<SelectFleetnumComparison>("SelectFleetnumComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("fleetnum", &SelectFleetnumComparison::fleetnum)
                            .field("comparType", &SelectFleetnumComparison::comparType);
  return f;
}

// An object that is found but switched off counts as absent. There is no flag for the opposite
// question, so this condition cannot wait for an object to disappear.
bool ScenesHasThisObject::checkCondition() {
  const plat::GameObject* found = plat::GameObject::Find(objName);
  return found && found->activeSelf();
}
const plat::refl::Fields<ScenesHasThisObject>& ScenesHasThisObject::fields() {
  static const auto f = plat::refl::Fields<ScenesHasThisObject>("ScenesHasThisObject")
                            .base<Corvane::Trigger::Condition>()
                            .field("objName", &ScenesHasThisObject::objName);
  return f;
}

bool DefendUnitCountComparison::checkCondition() {
  // Outside a current colonize ship the condition is false, even if both comparisons would accept
  // zero.
  if (!ColonizeShipBehaviour::current) return false;
  const DefendEditBehaviour* editor = DefendEditBehaviour::Current();
  // With a ship but no editor, both numbers are 0 and still go into the comparisons below, unlike
  // the missing ship above.
  const std::int32_t ships = editor ? editor->getDeployShipCount(shipType) : 0;
  const std::int32_t refineries = editor ? editor->getDeployRefineCount() : 0;
  // Both comparisons must hold, each with its own kind. With "equal 4" for ships and "greater 0"
  // for refineries, 4 ships and 1 refinery hold, while 4 ships and no refinery fail.
  return Compare(comparType, ships, count) && Compare(refineCompar, refineries, refineCount);
}
const plat::refl::Fields<DefendUnitCountComparison>& DefendUnitCountComparison::fields() {
  static const auto f = plat::refl::Fields<DefendUnitCountComparison>("DefendUnitCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("shipType", &DefendUnitCountComparison::shipType)
                            .field("refineCount", &DefendUnitCountComparison::refineCount)
                            .field("count", &DefendUnitCountComparison::count)
                            .field("comparType", &DefendUnitCountComparison::comparType)
                            .field("refineCompar", &DefendUnitCountComparison::refineCompar)
                            .field("isDebug", &DefendUnitCountComparison::isDebug);
  return f;
}

// The UI manager, the shipyard view and its model may each be missing, and then the result is
// false for both values of EquipShow. EquipShow false therefore means that the shipyard view is
// there with its equipment info hidden, not that the shipyard is absent.
bool EquipShowComparison::checkCondition() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  const ShipFactory_View* view = ui ? ui->GetView<ShipFactory_View>(Corvane::UI::UiTag::Shipyard) : nullptr;
  return view && view->model && view->model->ShowEquipInfo() == EquipShow;
}
const plat::refl::Fields<EquipShowComparison>& EquipShowComparison::fields() {
  static const auto f = plat::refl::Fields<EquipShowComparison>("EquipShowComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("EquipShow", &EquipShowComparison::EquipShow);
  return f;
}

// The attacker is tested before the remaining ships are asked for, so without one the condition is
// false and the count is not treated as 0. index picks the formation, whichever one the player has
// selected.
bool FormationAttackCountComparison::checkCondition() {
  return BattleManager::attacker() && Compare(comparType, BattleManager::GetFormationShipRemain(index), count);
}
const plat::refl::Fields<FormationAttackCountComparison>& FormationAttackCountComparison::fields() {
  static const auto f = plat::refl::Fields<FormationAttackCountComparison>("FormationAttackCountComparison")
                            .base<Corvane::Trigger::Condition>()
                            .field("count", &FormationAttackCountComparison::count)
                            .field("comparType", &FormationAttackCountComparison::comparType)
                            .field("index", &FormationAttackCountComparison::index);
  return f;
}

// A missing manager and an empty guard list give the same false.
bool HaveOneGuard::checkCondition() {
  GuardManager* guards = GuardManager::Find();
  return guards && !guards->GuardList().empty();
}
const plat::refl::Fields<HaveOneGuard>& HaveOneGuard::fields() {
  static const auto f = plat::refl::Fields<HaveOneGuard>("HaveOneGuard").base<Corvane::Trigger::Condition>();
  return f;
}

bool CanColloectRes::checkCondition() {
  bool collectable = false;
  const ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  // Each link is checked in order before the next is followed. When one is missing the loop is
  // skipped and collectable stays false; the function does not return early, because that false
  // still has to be weighed against the flag.
  if (Player::player && ship && ship->colonizeStation) {
    for (const auto& refinery : ship->colonizeStation->buildings.values()) {
      // needCollect takes the refinery by reference, so the null test has to come before the
      // dereference. One collectable refinery is enough.
      if (refinery && RefineRules::needCollect(*refinery)) collectable = true;
    }
  }
  // The flag is worded negatively, hence != where other conditions use ==. canNotCollect false
  // holds when at least one refinery can be collected; true holds when none can, which includes
  // having no player, current ship or station.
  return collectable != canNotCollect;
}
std::string CanColloectRes::ToString() const { return plat::text::Format("CanColloectRes {0}", canNotCollect); }
const plat::refl::Fields<CanColloectRes>& CanColloectRes::fields() {
  static const auto f = plat::refl::Fields<CanColloectRes>("CanColloectRes")
                            .base<Corvane::Trigger::Condition>()
                            .field("canNotCollect", &CanColloectRes::canNotCollect);
  return f;
}

bool CurPlotIsMine::checkCondition() {
  const Slg& map = Slg::instance();
  // The cell is packed into one number: x 3 and y 7 give 307. y has to stay between 0 and 99 for
  // the number to name one cell, since x 3 with y 107 gives 407, the same as x 4 with y 7. Outside
  // a solo war the map is not asked about the cell.
  const bool mine = map.InSoloWar() && map.GridIsSelf(x * 100 + y);
  // A cell outside a solo war counts as not the player's, so needIsMine false holds there for any
  // x and y.
  return mine == needIsMine;
}
std::string CurPlotIsMine::ToString() const { return plat::text::Format("CurPlotIsMine x:{0} y:{1} needIsMine{2}", x, y, needIsMine); }
const plat::refl::Fields<CurPlotIsMine>& CurPlotIsMine::fields() {
  static const auto f = plat::refl::Fields<CurPlotIsMine>("CurPlotIsMine")
                            .base<Corvane::Trigger::Condition>()
                            .field("x", &CurPlotIsMine::x)
                            .field("y", &CurPlotIsMine::y)
                            .field("needIsMine", &CurPlotIsMine::needIsMine);
  return f;
}

// Ties each condition class of this file to its kTag in the factory. A new class compiles without
// a line here, but nothing else in this file registers it, so the class and its line belong in the
// same change. The two colonize march conditions are not in this list; RegisterMapGuideConditions
// adds them, and both functions have to be called to have the full set.
void RegisterStateConditions() {
  using Corvane::Trigger::ConditionFactory;
  ConditionFactory::Register<CurrentUIComparison>(CurrentUIComparison::kTag);
  ConditionFactory::Register<BuildingStateComparison>(BuildingStateComparison::kTag);
  ConditionFactory::Register<SelectedBuildingComparison>(SelectedBuildingComparison::kTag);
  ConditionFactory::Register<MissionStateComparison>(MissionStateComparison::kTag);
  ConditionFactory::Register<BattleStatesComparison>(BattleStatesComparison::kTag);
  ConditionFactory::Register<SelectFleetComparison>(SelectFleetComparison::kTag);
  ConditionFactory::Register<BuildingLevelComparison>(BuildingLevelComparison::kTag);
  ConditionFactory::Register<BattleModeComparison>(BattleModeComparison::kTag);
  ConditionFactory::Register<AmmoCountComparison>(AmmoCountComparison::kTag);
  ConditionFactory::Register<DetailPanelStatComparison>(DetailPanelStatComparison::kTag);
  ConditionFactory::Register<BattleComparison>(BattleComparison::kTag);
  ConditionFactory::Register<NewPlayerGuideOver>(NewPlayerGuideOver::kTag);
  ConditionFactory::Register<HasNotMission>(HasNotMission::kTag);
  ConditionFactory::Register<HasAttackFleetInSolo>(HasAttackFleetInSolo::kTag);
  ConditionFactory::Register<HasLocalMission>(HasLocalMission::kTag);
  ConditionFactory::Register<InSoloWar>(InSoloWar::kTag);
  ConditionFactory::Register<CurPlotHasFleet>(CurPlotHasFleet::kTag);
  ConditionFactory::Register<ShipCountComparison>(ShipCountComparison::kTag);
  ConditionFactory::Register<FormationCountComparison>(FormationCountComparison::kTag);
  ConditionFactory::Register<FormationtypeComparison>(FormationtypeComparison::kTag);
  ConditionFactory::Register<SelectFleetnumComparison>(SelectFleetnumComparison::kTag);
  ConditionFactory::Register<ScenesHasThisObject>(ScenesHasThisObject::kTag);
  ConditionFactory::Register<HomeDefendComparison>(HomeDefendComparison::kTag);
  ConditionFactory::Register<TurretCountComparison>(TurretCountComparison::kTag);
  ConditionFactory::Register<BattleTimeStateComparison>(BattleTimeStateComparison::kTag);
  ConditionFactory::Register<CameraRotateComparison>(CameraRotateComparison::kTag);
  ConditionFactory::Register<ShipBuildComparison>(ShipBuildComparison::kTag);
  ConditionFactory::Register<SelectedshipComparison>(SelectedshipComparison::kTag);
  ConditionFactory::Register<HaveTwoLevelColonizeShip>(HaveTwoLevelColonizeShip::kTag);
  ConditionFactory::Register<CurPlotHasColonizeShip>(CurPlotHasColonizeShip::kTag);
  ConditionFactory::Register<HasNotLocalMission>(HasNotLocalMission::kTag);
  ConditionFactory::Register<CanGuideDriveShip>(CanGuideDriveShip::kTag);
  ConditionFactory::Register<DefendUnitCountComparison>(DefendUnitCountComparison::kTag);
  ConditionFactory::Register<EquipShowComparison>(EquipShowComparison::kTag);
  ConditionFactory::Register<FormationAttackCountComparison>(FormationAttackCountComparison::kTag);
  ConditionFactory::Register<HaveOneGuard>(HaveOneGuard::kTag);
  ConditionFactory::Register<CanColloectRes>(CanColloectRes::kTag);
  ConditionFactory::Register<CurPlotIsMine>(CurPlotIsMine::kTag);
}
