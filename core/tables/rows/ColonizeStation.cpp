/*
 * Implements a colonize station: its population, level chain, repair and destroy costs,
 * refineries, state and display names. A station begins as a table row; Clone gives a copy with
 * empty collections, which the methods here then fill and sum. Costs and resource totals are
 * summed from those collections on demand, while the current population is stored and has to be
 * recomputed by RefreshPopNum after a change. The free functions at the end change a turret slot,
 * refresh the population and then broadcast, in that order.
 */
#include "core/tables/rows/ColonizeStation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "core/timer/TimeEventManager.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/text/Trim.h"
#include "platform/ui/Localization.h"

namespace {

// The equipment type whose addValue counts as extra population.
constexpr std::int32_t kPopEquipType = 6;

// The letter of a station kind 1 to 3; null for another kind.
const char* kindMark(std::int8_t type) {
  switch (type) {
    case 1: return "H";
    case 2: return "R";
    case 3: return "K";
    default: return nullptr;
  }
}

// Comma-separated integers; a piece that is no number is logged and left out.
std::vector<std::int32_t> parseIntList(std::string_view text, std::int16_t sid, const char* field) {
  // Pieces are trimmed before parsing, so "101, 102,x" gives 101 and 102 and logs an error for x.
  // The sid and field name serve the log line alone.
  std::vector<std::int32_t> list;
  if (text.empty()) return list;
  for (const std::string& piece : plat::text::Split(text, U',')) {
    if (auto value = plat::text::TryParse<std::int32_t>(plat::text::Trim(piece))) {
      list.push_back(*value);
    } else {
      KestrionDebug::LogError(fmt::format("colonize station {} {}: \"{}\" is no number", sid, field, piece));
    }
  }
  return list;
}

// Each item is rounded down before it is added: values of 2.7 and 1.5 give 2 + 1 = 3, not 4. Empty
// slots and other equipment types add nothing.
std::int32_t equipPopBonus(const ColonizeStation::EquipMap& equipments) {
  std::int32_t bonus = 0;
  for (const auto& item : equipments.values()) {
    if (item && item->type == kPopEquipType) bonus += static_cast<std::int32_t>(std::floor(item->addValue));
  }
  return bonus;
}

// Gives the last part of the localization key used by GetStateLable. The ranking variants share
// the name of their plain state, so the label does not show that a station is ranking.
const char* stateName(ColonizeStation::State state) {
  switch (state) {
    case ColonizeStation::FREE:
    case ColonizeStation::RANKING_Free: return "FREE";
    case ColonizeStation::DEFEND_HOME:
    case ColonizeStation::RANKING_DH: return "DEFEND_HOME";
    case ColonizeStation::SLGMAP: return "SLGMAP";
    case ColonizeStation::BROKEN: return "BROKEN";
    case ColonizeStation::REPAIRING: return "REPAIRING";
    case ColonizeStation::UPGRADING: return "UPGRADING";
    case ColonizeStation::CANCELUPGRADE: return "CANCELUPGRADE";
    default: return "NONE";
  }
}

}  // namespace

const plat::refl::Fields<ColonizeStation>& ColonizeStation::fields() {
  // Two members are registered with a separate xml name: _popNum as "popNum" and unlockRefineStr
  // as "unLockRefineStr". Keep those spellings in step with the data when renaming a member.
  static const plat::refl::Fields<ColonizeStation> f =
      plat::refl::Fields<ColonizeStation>(std::string(kClassName)).base<Buildable>()
      .field("level", &ColonizeStation::level)
      .field("unlockAmm", &ColonizeStation::unlockAmm)
      .field("_popNum", &ColonizeStation::_popNum, {.xml = "popNum"})
      .field("resourceProduce", &ColonizeStation::resourceProduce)
      .field("unlockEquip", &ColonizeStation::unlockEquip)
      .field("unlockRefineStr", &ColonizeStation::unlockRefineStr, {.xml = "unLockRefineStr"})
      .field("unlockType", &ColonizeStation::unlockType)
      .field("icon", &ColonizeStation::icon)
      .field("exp", &ColonizeStation::exp)
      .field("fixCrystal", &ColonizeStation::fixCrystal)
      .field("fixTime", &ColonizeStation::fixTime)
      .field("destroyCrystal", &ColonizeStation::destroyCrystal)
      .field("totalexp", &ColonizeStation::totalexp)
      .field("allFixCrystal", &ColonizeStation::allFixCrystal);
  return f;
}

std::shared_ptr<Sample> ColonizeStation::Clone() const {
  // The member-wise copy also takes the row's collections, which must not carry over, so they are
  // emptied below.
  auto copy = std::make_shared<ColonizeStation>(*this);
  copy->buildings.clear();
  // forts is held by pointer, so the copy still points at the source's map here. It needs a new
  // map; clearing the shared one would remove the source's turrets as well.
  copy->forts = std::make_shared<FortMap>();
  copy->guards.clear();
  copy->equipments.clear();
  copy->fleets.clear();
  copy->unlockBlds = parseIntList(unlockType, sid, "unlockType");
  return copy;
}

// ---- population ----

std::int32_t ColonizeStation::popNum() const { return _popNum + equipPopBonus(equipments); }

// The next row supplies the base and this station's own equipment supplies the bonus: a next base
// of 12 with a bonus of 3 gives 15. At the top level, or when the row can't be found, the present
// base is used. The const_cast is there because nextColonize fills a cache.
std::int32_t ColonizeStation::nextPopNum() const {
  auto next = const_cast<ColonizeStation*>(this)->nextColonize();
  return (next ? next->_popNum : _popNum) + equipPopBonus(equipments);
}

// Recomputes the stored totals from the collections. Code that adds or removes turrets, guards or
// fleets directly must call this afterwards, or the totals stay at their old values.
void ColonizeStation::RefreshPopNum() {
  m_currentPopNum = m_currentFortPopNum = m_currentFleetPopNum = m_currentGuardPopNum = 0;
  // Without the fleetCellPop hook the fleet share stays 0, and turrets and guards are still
  // counted.
  if (fleetCellPop) {
    for (const auto& cell : fleets) {
      if (cell) m_currentFleetPopNum += fleetCellPop(*cell);
    }
  }
  for (const auto& fort : forts->values()) {
    if (fort) m_currentFortPopNum += fort->needPop;
  }
  for (const auto& guard : guards) {
    if (guard) m_currentGuardPopNum += guard->needPop;
  }
  m_currentPopNum = m_currentFleetPopNum + m_currentFortPopNum + m_currentGuardPopNum;
}

// Sums the turrets afresh instead of reading m_currentFortPopNum, so the result holds even before
// RefreshPopNum has run.
std::int32_t ColonizeStation::getTurretPop() const {
  std::int32_t pop = 0;
  for (const auto& fort : forts->values()) {
    if (fort) pop += fort->needPop;
  }
  return pop;
}

// ---- levels and unlocks ----

std::shared_ptr<const ColonizeStation> ColonizeStation::nextColonize() {
  // Null means either the top level or a row that could not be fetched. A failed lookup is not
  // remembered, so the next call tries again, while a found row is kept.
  if (nextLevelSid == 0) return nullptr;
  if (!m_nextColonize) {
    if (auto tables = SampleFactoryComponent::Tables()) m_nextColonize = tables->colonizeStation.get(nextLevelSid);
  }
  return m_nextColonize;
}

// The experience needed for a level is stored on the row being reached, so it is read from the
// next row; 0 when there is none.
std::int32_t ColonizeStation::GetExp() {
  auto next = nextColonize();
  return next ? next->exp : 0;
}

const std::vector<std::int32_t>& ColonizeStation::unlockAmmList() {
  // Parsed on first use and then kept, so a later change of unlockAmm is not seen once the list
  // has entries. An empty result is parsed again on each call.
  if (_unlockAmmList.empty()) _unlockAmmList = parseIntList(unlockAmm, sid, "unlockAmm");
  return _unlockAmmList;
}

const std::vector<std::int32_t>& ColonizeStation::unlockEquipList() {
  if (_unlockEquipList.empty()) _unlockEquipList = parseIntList(unlockEquip, sid, "unlockEquip");
  return _unlockEquipList;
}

bool ColonizeStation::contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// ---- repair and destroy ----

std::int32_t ColonizeStation::GetTurretFixCry() const {
  std::int32_t crystal = 0;
  for (const auto& fort : forts->values()) {
    if (fort && fort->isDamage) crystal += fort->fixCrystal;
  }
  return crystal;
}

std::int32_t ColonizeStation::GetRefineAndGuardFixCry() const {
  std::int32_t crystal = 0;
  for (const auto& refinery : buildings.values()) {
    if (refinery && refinery->isDamage) crystal += refinery->fixCrystal;
  }
  for (const auto& guard : guards) {
    if (guard && guard->isDamage) crystal += guard->fixCrystal;
  }
  return crystal;
}

// The station's own fixCrystal is added in full, while parts count only when damaged: 100 for the
// station, two damaged turrets at 20 and one refinery at 30 give 170. The sum is also stored in
// allFixCrystal, which keeps that value until the next call.
std::int32_t ColonizeStation::GetFixCrystal() {
  allFixCrystal = fixCrystal + GetTurretFixCry() + GetRefineAndGuardFixCry();
  return allFixCrystal;
}

void ColonizeStation::FixTurretOver() {
  for (const auto& fort : forts->values()) {
    if (fort) fort->isDamage = false;
  }
}

// Clears the flags that GetRefineAndGuardFixCry reads, so work out the cost before calling this.
void ColonizeStation::FixRefineAndGuardOver() {
  for (const auto& refinery : buildings.values()) {
    if (refinery) refinery->isDamage = false;
  }
  for (const auto& guard : guards) {
    if (guard) guard->isDamage = false;
  }
}

// Unlike the repair sums, this counts each refinery whether damaged or not.
std::int32_t ColonizeStation::GetDestroyCrystal() const {
  std::int32_t crystal = destroyCrystal;
  for (const auto& refinery : buildings.values()) {
    if (refinery) crystal += refinery->destroyCrystal;
  }
  return crystal;
}

std::int32_t ColonizeStation::GetDestroyMetal() const {
  std::int32_t metal = 0;
  for (const auto& refinery : buildings.values()) {
    if (refinery) metal += refinery->destroyMetal;
  }
  return metal;
}

// An empty string means the station may be deleted; otherwise the result names the first obstacle,
// checked in the order turrets, equipment, fleets. A lone piece in POS_4 does not block deletion,
// but together with another piece it does. Guards and refineries are not checked.
std::string ColonizeStation::CanDelete() const {
  if (!forts->empty()) return "take_off_fort_first";
  const bool onlySpecialPiece = equipments.size() == 1 && equipments.contains(POS_4);
  if (!equipments.empty() && !onlySpecialPiece) return "take_off_equip_first";
  if (!fleets.empty()) return "take_off_ship_first";
  return {};
}

// ---- turrets, guards, refineries ----

const std::int8_t* ColonizeStation::slotOf(std::int32_t fortUid) const {
  // The result points at the key inside forts and dies with that entry, so callers copy the slot
  // before they change the map.
  for (const auto& [slot, fort] : *forts) {
    if (fort && fort->uid == fortUid) return &slot;
  }
  return nullptr;
}

// Puts a new object for the same turret uid into the slot the old one holds. A null turret or an
// unknown uid returns false and changes nothing. The population totals are not recomputed and no
// event is sent.
bool ColonizeStation::ReplaceTurret(const std::shared_ptr<Fort>& fort) {
  if (!fort) return false;
  const std::int8_t* slot = slotOf(fort->uid);
  if (!slot) return false;
  const std::int8_t at = *slot;
  forts->insert_or_assign(at, fort);
  return true;
}

bool ColonizeStation::ReplaceGuard(const std::shared_ptr<GuardSatellite>& guard) {
  if (!guard) return false;
  auto it = std::find_if(guards.begin(), guards.end(), [&](const auto& g) { return g && g->uid == guard->uid; });
  if (it == guards.end()) return false;
  // The new guard goes to the end of the list, so a guard's position is not stable across a
  // replacement; look guards up by uid.
  guards.erase(it);
  guards.push_back(guard);
  return true;
}

bool ColonizeStation::RemoveGuard(std::int32_t guardUid) {
  auto it = std::find_if(guards.begin(), guards.end(), [&](const auto& g) { return g && g->uid == guardUid; });
  if (it == guards.end()) return false;
  guards.erase(it);
  RefreshPopNum();
  return true;
}

// Keeps one refinery per type, so a second of the same type takes the place of the first.
void ColonizeStation::replaceBuilding(const std::shared_ptr<RefineBuilding>& refinery) {
  if (!refinery) return;
  refinery->colonizeShipUid = uid;
  const std::int8_t type = refinery->type;
  if (std::shared_ptr<RefineBuilding>* present = buildings.find(type)) {
    // The replaced refinery's timers go with it; the same refinery keeps its own.
    if (*present && *present != refinery) {
      if ((*present)->upgradeEvent) TimeEventManager::Instance().removeTimeEvent((*present)->upgradeEvent);
      if ((*present)->SpeedupEvent()) TimeEventManager::Instance().removeTimeEvent((*present)->SpeedupEvent());
    }
    *present = refinery;
    return;
  }
  buildings.insert(type, refinery);
}

// Compares the refineries' own type instead of looking up the 8-bit key, so a value outside that
// range finds nothing rather than wrapping to another type.
std::shared_ptr<RefineBuilding> ColonizeStation::GetRefineByType(std::int32_t type) const {
  for (const auto& refinery : buildings.values()) {
    if (refinery && refinery->type == type) return refinery;
  }
  return nullptr;
}

std::vector<std::shared_ptr<RefineBuilding>> ColonizeStation::GetRefineBuilding() const {
  std::vector<std::shared_ptr<RefineBuilding>> list;
  auto tables = SampleFactoryComponent::Tables();
  for (const std::int32_t id : parseIntList(unlockRefineStr, sid, "unlockRefineStr")) {
    std::shared_ptr<RefineBuilding> row;
    // Row ids are 16-bit; without the range check an id of 70000 would narrow to 4464 and fetch a
    // different row. Ids out of range, unknown ids and rows that are not refineries are logged and
    // skipped.
    if (tables && id >= INT16_MIN && id <= INT16_MAX) {
      row = std::dynamic_pointer_cast<RefineBuilding>(tables->buildingSample.getInstance(static_cast<std::int16_t>(id)));
    }
    if (!row) {
      KestrionDebug::Log(fmt::format("colonize station {}: refinery row {} not found", sid, id));
      continue;
    }
    list.push_back(std::move(row));
  }
  return list;
}

std::int32_t ColonizeStation::GetResCount() const {
  std::int32_t count = 0;
  for (const auto& refinery : buildings.values()) {
    if (refinery) count += refinery->ResCount();
  }
  return count;
}

// An estimate that takes each ship to be the initial ship row: refineries with 2, 2 and 3 ships at
// a proResource of 50 give 7 * 50 = 350. GetCertainRefineResource sums the actual ships instead.
std::int32_t ColonizeStation::GetRefineResource(const std::vector<std::shared_ptr<RefineBuilding>>& refineList) {
  if (refineList.empty()) return 0;
  auto tables = SampleFactoryComponent::Tables();
  auto ship = tables ? tables->refineShipSample.get(REFINE_SHIP_INIT_SID) : nullptr;
  if (!ship) return 0;
  std::int32_t ships = 0;
  for (const auto& refinery : refineList) {
    if (refinery) ships += refinery->shipCount;
  }
  return ships * ship->proResource;
}

std::int32_t ColonizeStation::GetCertainRefineResource(std::int32_t resourceType) const {
  std::int32_t output = 0;
  for (const auto& refinery : buildings.values()) {
    if (!refinery || refinery->refineType != resourceType) continue;
    for (const auto& ship : refinery->refineShips) {
      if (ship) output += ship->proResource;
    }
  }
  return output;
}

// A position of exactly (0, 0, 0) stands for not deployed; one non-zero coordinate is enough to
// count.
bool ColonizeStation::HasDeployedBuilding() const {
  for (const auto& refinery : buildings.values()) {
    if (refinery && (refinery->positionX != 0.0f || refinery->positionY != 0.0f || refinery->positionZ != 0.0f)) {
      return true;
    }
  }
  return false;
}

// ---- state ----

void ColonizeStation::UseColonizeShipDefendHome(bool use) {
  // Ranking is carried as 10 added to FREE or DEFEND_HOME, so it survives this switch: turning
  // defence on while ranking stores DEFEND_HOME + 10. A state outside these, such as UPGRADING, is
  // overwritten.
  const std::int32_t ranking = InRanking() ? 10 : 0;
  state = static_cast<State>((use ? DEFEND_HOME : FREE) + ranking);
}

void ColonizeStation::UseColonizeShipRank(bool use) {
  // Home defence is read before state is overwritten, so entering or leaving the ranking keeps it.
  const std::int32_t home = InDefendHome() ? DEFEND_HOME : FREE;
  state = static_cast<State>(use ? 10 + home : home);
}

// ---- names, labels, icons ----

std::string ColonizeStation::GetTypeName() const {
  if (!kindMark(type)) return {};
  return plat::ui::Localization::Get("colonize_type" + std::to_string(type) + "_name");
}

// A custom name wins. Otherwise type 2 with uid 15 gives the localized type name followed by
// "-R15", and a type outside 1 to 3 gives an empty string. GetSlgName shortens the same station to
// "R 15".
std::string ColonizeStation::GetName() const {
  if (!m_customName.empty()) return m_customName;
  const char* mark = kindMark(type);
  if (!mark) return {};
  return fmt::format("{}-{}{}", GetTypeName(), mark, uid);
}

std::string ColonizeStation::GetSlgName() const {
  if (!m_customName.empty()) return m_customName;
  const char* mark = kindMark(type);
  return mark ? fmt::format("{} {}", mark, uid) : std::string();
}

std::string ColonizeStation::GetStateLable() const {
  return plat::ui::Localization::Get(std::string("Colonize_") + stateName(state));
}

std::string ColonizeStation::GetIcon() const {
  // Types from 4 up use the boss sprites, the same boundary as in GetBg: icon "2" gives
  // "IC_CorpsBoss_02" there and "ColonizeShip_2" below it.
  return (type < 4 ? "ColonizeShip_" : "IC_CorpsBoss_0") + icon;
}

std::string ColonizeStation::GetBg() const { return type > 3 ? "BG_CorpsBoss_0" + icon : std::string(); }

// ---- turret changes with broadcasts ----

bool installTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t index, const std::shared_ptr<Fort>& fort) {
  if (!station || !fort) return false;
  // An occupied slot is refused, not overwritten; the old turret has to be taken out first.
  if (station->forts->contains(index)) {
    KestrionDebug::LogError(fmt::format("colonize station {}: turret slot {} is taken", station->uid, index));
    return false;
  }
  station->forts->insert(index, fort);
  // The totals are refreshed before the broadcast so that listeners read the new population.
  station->RefreshPopNum();
  Messenger::Broadcast(EGameEvent::E_OnInstallTurret, station, index, fort);
  return true;
}

std::shared_ptr<Fort> unInstallTurret(const std::shared_ptr<ColonizeStation>& station, std::int8_t index) {
  if (!station) return nullptr;
  std::shared_ptr<Fort>* found = station->forts->find(index);
  if (!found) return nullptr;
  // Take a share of the turret before erasing, since found points into the map entry that the
  // erase destroys. The turret then stays alive for the listeners and the caller.
  std::shared_ptr<Fort> fort = *found;
  station->forts->erase(index);
  station->RefreshPopNum();
  Messenger::Broadcast(EGameEvent::E_OnUninstallTurret, station, index, fort);
  return fort;
}

bool RemoveTurret(const std::shared_ptr<ColonizeStation>& station, std::int32_t uid) {
  if (!station) return false;
  const std::int8_t* slot = station->slotOf(uid);
  if (!slot) return false;
  // Copy the slot number out first: slot points at the key that the erase below removes, and the
  // broadcast still needs it.
  const std::int8_t at = *slot;
  std::shared_ptr<Fort> fort = *station->forts->find(at);
  station->forts->erase(at);
  station->RefreshPopNum();
  // Sends the destroy event, not the uninstall one, and the caller gets no turret back.
  Messenger::Broadcast(EGameEvent::E_OnDestroy_Colonize_Turret, station, at, fort);
  return true;
}

// While this hook is empty, RefreshPopNum counts the fleets as 0.
CORVANE_HOOK_SLOT("ColonizeStation", fleetCellPop, ColonizeStation::fleetCellPop);
