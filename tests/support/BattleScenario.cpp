/*
 * Builds the data a test battle runs on: the sample tables, the templates, ready-made attacker and
 * defender sides, and the reply bodies that carry them. A side is plain data, and its station flag
 * picks the fleet or the station layout in the bodies that accept either. BattleScenario holds a
 * seed and two sides, and its body methods write them through shared block writers, so the order
 * of the write calls is the wire format. The tables come first, then the extra colonize rows,
 * which are added to that same factory. For a replay, the record is cut out of an upload and
 * appended to the replay body.
 */
#include "tests/support/BattleScenario.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/TableScramble.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Refinery.h"
#include "core/tables/rows/Units.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/Award.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/ShotTemplates.h"
#include "tests/support/StationFightWire.h"
#include "tests/support/TableRows.h"

namespace testing_support {

namespace {

using Corvane::Net::ByteBuffer;
using plat::Vector3;
using plat::ui::TemplateBuilder;
using Bytes = std::vector<std::uint8_t>;

// Upload request head: int16 main id, uint8 sub id, uint8 report type, int64 report uid.
constexpr std::size_t kUploadHead = 2 + 1 + 1 + 8;

// Weapons by ship type: cannons, lasers and missiles in turn, the big hulls (types 4, 8
// and 9) with a second weapon.
std::vector<std::int16_t> weaponsOf(std::int8_t type) {
  // The type must be 1 or more, since type 0 would index before the array. A second weapon is the
  // next one in the turn: type 4 gets cannon and laser, type 8 laser and missile, type 9 missile
  // and cannon.
  static constexpr std::int16_t kTurn[] = {scenario::kCannon, scenario::kLaser, scenario::kMissile};
  std::vector<std::int16_t> sids{kTurn[(type - 1) % 3]};
  if (type == 4 || type == 8 || type == 9) sids.push_back(kTurn[type % 3]);
  return sids;
}

void writeOwnerWithLevel(ByteBuffer& b, const FleetOwner& owner) {
  b.writeUTF(owner.userID);
  b.writeUTF(owner.roleName);
  b.writeInt(owner.level);
}

// Block F: uid, formations, formation type, then the ships by track.
void writeFleetBlock(ByteBuffer& b, const ScenarioSide& side) {
  // The uid goes out with the formations, and the ships follow keyed by track, so each track in
  // fleetShips should match a formation's track.
  writeFleetWithUid(b, side.fleetUid, side.formations, side.formationType);
  writeFleetShipsByTrack(b, side.fleetShips);
}

// The station's ships by type, then (with a uid) its uid, its row, its battle form and
// its full life.
void writeStationBlock(ByteBuffer& b, const ScenarioSide& side, bool withUid) {
  // Only the replay body 1601 passes withUid as false. The full life comes after the battle form,
  // which carries the current life itself, so the two can differ.
  writeFleetShips(b, side.stationShips);
  if (withUid) b.writeInt(side.stationUid);
  b.writeShort(side.stationSid);
  writeStationFight(b, side);
  b.writeFloat(side.stationMaxLife);
}

// A player's station as the pvp and defence layouts carry it.
void writeDefendSide(ByteBuffer& b, const ScenarioSide& side) {
  // The layout holds only the owner, ships and row. The battle form is handed over as a callback,
  // so that writeDefendPlayer puts it at its own place in the layout.
  DefendPlayerLayout layout;
  layout.owner = side.owner;
  layout.ships = side.stationShips;
  layout.stationSid = side.stationSid;
  writeDefendPlayer(b, layout, [&side](ByteBuffer& out) { writeStationFight(out, side); });
}

// The formation type is not part of this block: body1008 writes it afterwards, while body4521
// leaves it out.
void writeAttackSide(ByteBuffer& b, const ScenarioSide& side) {
  writeAttackPlayer(b, {side.owner, side.fleetShips, 0, side.formations});
}

// The award's flag word, then the amounts of the flags set in order.
void writeReportAward(ByteBuffer& b, const ScenarioReport& r) {
  // The array order is the order on the wire, for a reader can tell the amounts apart only by the
  // flags. With coin 500, metal 0 and crystal 20, the word holds the coin and crystal flags and is
  // followed by 500 and 20; with no award it is a lone 0.
  const std::pair<std::int32_t, std::int32_t> amounts[] = {{Award::A_COIN, r.coin}, {Award::A_METAL, r.metal}, {Award::A_CRYSTAL, r.crystal}};
  std::int32_t flags = 0;
  for (const auto& [flag, amount] : amounts) flags |= amount != 0 ? flag : 0;
  b.writeInt(flags);
  for (const auto& [flag, amount] : amounts) {
    if (amount != 0) b.writeInt(amount);
  }
}

// The colonize battles' bodies up to the defender: success, seed, the attacking station.
ByteBuffer colonizeAttackHead(std::uint32_t seed, const ScenarioSide& attacker) {
  // The attacker is written as a station with its uid whatever its station flag says, so callers
  // pass a station side here.
  ByteBuffer b;
  b.writeBool(true);
  b.writeInt(std::int32_t(seed));
  writeStationBlock(b, attacker, true);
  return b;
}

// The kind written ahead of the side blocks: 2 for a station, 1 for a fleet. It reads the same
// flag that picks the block writer, which keeps the announced kind and the layout in step.
std::int8_t kindOf(const ScenarioSide& side) { return side.station ? 2 : 1; }

// A fleet side of formations on the given tracks, each filled with ships of one type.
ScenarioSide fleetSide(std::string name, FleetOwner owner, const std::vector<std::pair<std::int8_t, int>>& typesAndShips) {
  // Tracks count up from 52 in list order, so "raiders" gets 52, 53 and 54. Each formation adds a
  // single ship entry, the record its ships share; the number of ships goes only into the
  // formation.
  ScenarioSide side;
  side.name = std::move(name);
  side.owner = std::move(owner);
  std::int8_t track = 52;
  for (const auto& [type, ships] : typesAndShips) {
    side.formations.push_back(FormationRecord::filled(track, type, ships));
    side.fleetShips.emplace_back(track, ScenarioShipEntry(type));
    ++track;
  }
  return side;
}

// A station side with `ships` cells, ship types 1..types in turn, on rings about it.
ScenarioSide stationSide(std::string name, FleetOwner owner, int ships, int types) {
  // Ship records are held once per type, while cells hold one item per placed ship and refer to a
  // record by type. The types count must be at least 1 when there are ships, because the cell type
  // is taken modulo it.
  ScenarioSide side;
  side.name = std::move(name);
  side.owner = std::move(owner);
  side.station = true;
  side.formationType = 2;
  for (int t = 1; t <= types; ++t) side.stationShips.push_back(ScenarioShipEntry(std::int8_t(t)));
  for (int i = 0; i < ships; ++i) {
    // Four columns at x = -6, -2, 2 and 6, with rows 4 apart starting at z = 6. With three types,
    // cell 5 has uid 105, stands at (-2, 0, 10) and is of type 3.
    const float x = float(i % 4 - 2) * 4.0f + 2.0f;
    const float z = float(i / 4) * 4.0f + 6.0f;
    side.cells.push_back({100 + i, {x, 0.0f, z}, std::int8_t(1 + i % types), 100.0f});
  }
  return side;
}

// A station side of 50 placed ships of five types with its two refineries (one ship
// each), two turrets, two guards and the skill item in the special slot.
ScenarioSide colonySide(std::string name, FleetOwner owner, std::int32_t uid, std::int16_t skillItem) {
  ScenarioSide side = stationSide(std::move(name), std::move(owner), 50, 5);
  side.stationUid = uid;
  // The cells stand behind the station (the enemy comes from +z, the attacker's side
  // mirrored), off the centre line, so that the mirrored sides meet face to face: laid
  // out across the centre, each ship would have its enemy straight behind it, where a
  // turn toward it never starts.
  for (std::size_t i = 0; i < side.cells.size(); ++i) {
    // The remainder is cast to int before 2 is subtracted, because i is unsigned and would wrap
    // for the first two columns. The columns are x = -5, -1, 3 and 7, and the 50 cells reach back
    // to z = -54.
    side.cells[i].position = {float(int(i % 4) - 2) * 4.0f + 3.0f, 0.0f, -(float(i / 4) * 4.0f + 6.0f)};
  }
  const UnitStats refineShip = ScenarioShipEntry(2).stats;
  side.refineries = {{scenario::kCrystalRefinery, 600.0f, {-6.0f, 0.0f, 3.0f}, {{scenario::kRefineShip, refineShip}}},
                     {scenario::kMetalRefinery, 600.0f, {6.0f, 0.0f, 3.0f}, {{scenario::kRefineShip, refineShip}}}};
  // Fort uids end in the mount index and guard uids in 7 and 8, so they never meet within a side.
  // Station uid 78 gives forts 781 and 784 and guards 787 and 788; uid 79 gives the same endings
  // after 79.
  for (std::int8_t index : {1, 4}) {
    side.forts.push_back({scenario::kFort, uid * 10 + index, index, ScenarioShipEntry(3).stats});
  }
  for (int i = 0; i < 2; ++i) {
    side.guards.push_back({scenario::kGuard, uid * 10 + 7 + i, ScenarioShipEntry(1).stats,
                           {float(i * 8 - 4), 2.0f, 5.0f}});
  }
  side.equipments = {{skillItem, std::uint8_t(4)}};
  return side;
}

}  // namespace

void AddColonizeScenarioRows(SampleFactory& tables) {
  // Both refinery kinds share one model path, so only the row id and the type tell them apart.
  for (auto [sid, type] : {std::pair{scenario::kCrystalRefinery, RefineBuilding::REFINE_TYPE_CRYSTAL},
                           std::pair{scenario::kMetalRefinery, RefineBuilding::REFINE_TYPE_METAL}}) {
    auto refinery = row<RefineBuilding>(sid);
    refinery->type = std::int8_t(type);
    refinery->path = scenario::kRefineryPath;
    tables.buildingSample.Add(refinery);
  }
  tables.refineShipSample.Add(row<RefineShip>(scenario::kRefineShip));
  auto fort = row<Fort>(scenario::kFort);
  fort->path = scenario::kTurretPath;
  fort->kind = Ship::KIND_TURRET;
  tables.fortSample.Add(fort);
  auto guard = row<GuardSatellite>(scenario::kGuard);
  guard->path = scenario::kGuardPath;
  tables.guardSatelliteSample.Add(guard);
  // The skills: the attack bonus (30 s, +50 %, from 1 s) and the turret fire rate (from
  // 1 s, 30 s, cool-down halved), each with the package's hit effect.
  struct Skill {
    std::int16_t item, effect;
    std::int32_t type;
    const char* parms[4];
  };
  // The parameter order depends on the effect type: type 52 takes duration, bonus, start, and type
  // 54 takes start, duration, factor. Copying a row to the other type without reordering would
  // swap the times.
  const Skill skills[] = {
      {scenario::kAttackBonusItem, scenario::kAttackBonusEffect, 52, {"30", "0.5", "1", "fx_hit,fx_hit"}},
      {scenario::kTurretRateItem, scenario::kTurretRateEffect, 54, {"1", "30", "0.5", "fx_hit"}},
  };
  // Each skill needs two rows, joined by effectSid: the station wears the equipment item, and the
  // item names the effect.
  for (const Skill& skill : skills) {
    auto effect = row<BattleEffect>(skill.effect);
    effect->type = skill.type;
    effect->parm1 = skill.parms[0];
    effect->parm2 = skill.parms[1];
    effect->parm3 = skill.parms[2];
    effect->parm4 = skill.parms[3];
    tables.battleEffectSample.Add(effect);
    auto item = row<Equipment>(skill.item);
    item->effectSid = skill.effect;
    tables.equipmentSample.Add(item);
  }
}

std::shared_ptr<SampleFactory> ScenarioTables() {
  // The sample package keeps its tables as plain XML; the loader reads them scrambled,
  // as the build ships them.
  auto package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  // The key comes from the default settings' seed, and the factory below gets the same default
  // settings. Changing one without the other would leave the tables unreadable.
  const std::uint32_t key = tableKey(TableSettings{}.seed);
  // The reader captures the package by shared pointer, so the package lives as long as the reader
  // does. A name the package lacks gives nullopt, not an exception.
  TextAssetReader reader = [package, key](std::string_view name) -> std::optional<std::string> {
    std::optional<std::string> bytes = package->contains(name) ? package->readBytes(name) : std::nullopt;
    if (bytes) scrambleInPlace(*bytes, key);
    return bytes;
  };
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, std::move(reader));
  tables->Init();
  // Installed only after Init, so that code asking for the current tables finds them loaded. The
  // installation is global and outlasts the returned pointer, hence the reset the header asks for.
  SampleFactoryComponent::setTables(tables);
  return tables;
}

ResourcesLoader::TemplatePtr BattleHullTemplate(std::string_view path, std::string_view hullPrefix) {
  // The package wins over the built hull, so a hull added to the package replaces this one without
  // a code change.
  if (auto held = PackageTemplateOrNone(path)) return held;
  std::string name(path);
  if (path.starts_with(hullPrefix)) {
    // The children cannon, laser and missile are the weapon slots, one per weapon kind a scenario
    // ship can carry, so a renamed child would no longer match its kind.
    return TemplateBuilder(name)
        .component("ShipBehaviour")
        .component("BoxCollider", {{"size", {0.8, 0.4, 1.2}}})
        .component("Rigidbody", {{"mass", 1.0}})
        .component("Renderer")
        .child(TemplateBuilder("cannon"))
        .child(TemplateBuilder("laser"))
        .child(TemplateBuilder("missile"))
        .child(TemplateBuilder("effect"))
        .build(name);
  }
  return nullptr;
}

ResourcesLoader::TemplatePtr ScenarioTemplate(std::string_view path) {
  // The package holds the scenario's scene, station, turret, guard, refinery and hull,
  // the shots it names and the marks; what it lacks is written here.
  if (auto held = PackageTemplateOrNone(path)) return held;
  // The hull comes before the shots, so a path with the hull prefix never reaches ShotTemplate.
  // This covers hull names of model levels the package does not hold.
  if (auto hull = BattleHullTemplate(path, scenario::kHullPath)) return hull;
  return ShotTemplate(path);
}

// Numbers vary with the type so that ships can be told apart: type 4 has life 900, range 12 and
// speed 6, type 3 has life 800, range 10 and speed 9. The alert distance of 60 stays well above
// the longest range, 14.
FleetShipEntry ScenarioShipEntry(std::int8_t type) {
  FleetShipEntry entry;
  entry.sid = scenario::shipSid(type);
  UnitStats& stats = entry.stats;
  stats.life = 500.0f + 100.0f * float(type);
  stats.lockSpeed = 2.0f;
  stats.range = 10.0f + float(type % 3) * 2.0f;
  stats.alert = 60.0f;
  stats.speed = 6.0f + float(type % 4);
  for (std::int16_t sid : weaponsOf(type)) {
    WeaponStats w;
    w.sid = sid;
    // The attack type follows the weapon row: cannon 1, laser 2, missile 3. Missiles hit hardest
    // but have three times the cool-down.
    w.attackType = sid == scenario::kCannon ? 1 : sid == scenario::kLaser ? 2 : 3;
    w.attack = sid == scenario::kCannon ? 40.0f : sid == scenario::kLaser ? 30.0f : 60.0f;
    w.attackcd = sid == scenario::kMissile ? 3.0f : 1.0f;
    w.lifeTime = 2.0f;
    stats.weapons.push_back(w);
  }
  return entry;
}

BlueprintRecord ScenarioBlueprint() {
  BlueprintRecord blueprint;
  blueprint.sid = scenario::kBlueprint;
  blueprint.weaponSid = scenario::kSkillWeapon;
  return blueprint;
}

// Returns a fresh side on each call, so a test may change its copy freely. The name must match
// exactly.
ScenarioSide NamedSide(std::string_view name) {
  if (name == "raiders") return fleetSide("raiders", {"u-raid", "Raider", 12}, {{1, 3}, {2, 3}, {3, 3}});
  if (name == "vanguard") return fleetSide("vanguard", {"u-van", "Vanguard", 9}, {{4, 4}});
  if (name == "outpost") return stationSide("outpost", {"u-keep", "Keeper", 11}, 6, 3);
  if (name == "bastion") return stationSide("bastion", {"u-bast", "Bastion", 20}, 12, 5);
  if (name == "colony") return colonySide("colony", {"u-colo", "Colonist", 18}, 78, scenario::kAttackBonusItem);
  if (name == "frontier") return colonySide("frontier", {"u-front", "Frontier", 18}, 79, scenario::kTurretRateItem);
  throw std::invalid_argument(fmt::format("no scenario side named {}", name));
}

ScenarioSide RaidersWithShipRow(std::int16_t sid) {
  ScenarioSide side = NamedSide("raiders");
  // Changes the entry of the first track only. Its formation and fight stats remain those of type
  // 1, so the row id is the single thing that differs from "raiders".
  side.fleetShips.front().second.sid = sid;
  return side;
}

ScenarioSide OutpostWithStationRow(std::int16_t sid) {
  ScenarioSide side = NamedSide("outpost");
  side.stationSid = sid;
  return side;
}

ScenarioSide WithoutShips(ScenarioSide side) {
  // Clears the ship lists of both layouts, so it works for a fleet and a station alike. The
  // station flag, refineries, forts, guards and equipment stay.
  side.formations.clear();
  side.fleetShips.clear();
  side.stationShips.clear();
  side.cells.clear();
  return side;
}

// The fields are in wire order, with the time offset before the frame, which is the reverse of the
// parameters. An end entry has type 1 and an empty body.
RecordEntry RecordEntry::End(std::int32_t frame, float timeOffset) { return {1, timeOffset, frame, {}}; }

RecordEntry RecordEntry::Jump(std::int32_t frame, std::uint8_t fleetIndex, bool isMaster, const Vector3& point,
                              float timeOffset) {
  // The write order is the body's layout: master flag, fleet index, then the point as x, y, z. The
  // entry type is 2.
  ByteBuffer body;
  body.writeBool(isMaster);
  body.writeByte_(fleetIndex);
  body.writeFloat(point.x);
  body.writeFloat(point.y);
  body.writeFloat(point.z);
  return {2, timeOffset, frame, body.byteArry()};
}

Bytes RecordBytes(const std::vector<RecordEntry>& entries) {
  ByteBuffer b;
  // No length is written for a body, so a reader has to know its size from the entry type. An
  // empty list gives just a count of 0.
  b.writeInt(std::int32_t(entries.size()));
  for (const RecordEntry& e : entries) {
    b.writeByte_(e.type);
    b.writeFloat(e.timeOffset);
    b.writeInt(e.frame);
    b.writeBytes(e.body);
  }
  return b.byteArry();
}

void writeStationFight(ByteBuffer& b, const ScenarioSide& side) {
  // Converts the side into the wire module's block. The block's name is the side's name, not the
  // owner's role name, and its life is the current life.
  StationFightBlock block;
  block.life = side.stationLife;
  block.name = side.name;
  for (const StationCell& cell : side.cells) {
    block.fleets.push_back({cell.uid, {cell.position.x, cell.position.y, cell.position.z}, cell.shipType,
                            cell.lifePercent});
  }
  block.refineries = side.refineries;
  block.forts = side.forts;
  block.guards = side.guards;
  block.equipments = side.equipments;
  // This picks the overload taking a StationFightBlock, so it is not a recursive call.
  writeStationFight(b, block);
}

BattleScenario::BattleScenario(std::uint32_t seed, ScenarioSide attacker, ScenarioSide defender)
    : seed_(seed), attacker_(std::move(attacker)), defender_(std::move(defender)) {}

Bytes BattleScenario::body1007(std::int32_t metal) const {
  ByteBuffer b;
  // The cast keeps the seed's bits, so a seed above the int32 range goes out as a negative number:
  // 4294967295 becomes -1.
  b.writeInt(std::int32_t(seed_));
  b.writeInt(metal);
  writeDefendSide(b, defender_);
  b.writeShort(20);  // win honour
  b.writeShort(5);   // lose honour
  b.writeUTF("corps");
  return b.byteArry();
}

Bytes BattleScenario::body1148(std::int32_t metal) const {
  ByteBuffer b;
  b.writeBool(true);
  // Reuses the whole 1007 body after the success flag, so a change to that layout carries over
  // here.
  const Bytes rest = body1007(metal);
  for (const std::uint8_t byte : rest) b.writeByte_(byte);
  return b.byteArry();
}

Bytes BattleScenario::body1299() const {
  ByteBuffer b;
  b.writeBool(true);
  writeDefendSide(b, defender_);
  b.writeUTF("corps");
  return b.byteArry();
}

Bytes BattleScenario::body1008() const {
  ByteBuffer b;
  b.writeBool(true);
  b.writeByte(kindOf(attacker_));
  // A station attacker's full life goes into the layout and its current life into the battle form.
  // Only a fleet is followed by its formation type.
  if (attacker_.station) {
    ColonizeShipLayout layout;
    layout.owner = attacker_.owner;
    layout.ships = attacker_.stationShips;
    layout.stationSid = attacker_.stationSid;
    layout.stationLife = attacker_.stationMaxLife;
    writeColonizeShip(b, layout, [this](ByteBuffer& out) { writeStationFight(out, attacker_); });
  } else {
    writeAttackSide(b, attacker_);
    b.writeByte(attacker_.formationType);
  }
  return b.byteArry();
}

Bytes BattleScenario::body1012(const ScenarioReport& r) const {
  ByteBuffer b;
  b.writeByte_(r.type);
  b.writeBool(false);  // isMax
  b.writeLong(r.uid);
  b.writeBool(r.isAttack);
  b.writeBool(false);  // canRevenge
  b.writeInt(3600);    // leftTime
  b.writeUTF(r.attackerName);
  b.writeUTF(r.defenderName);
  b.writeBool(r.isWin);
  b.writeByte(r.starLevel);
  writeReportAward(b, r);
  b.writeByte(0);
  b.writeInt(0);
  b.writeByte(0);
  b.writeInt(0);
  b.writeInt(0);
  b.writeInt(0);
  b.writeShort(12);  // score
  b.writeInt(0);
  b.writeInt(0);
  // The count is a signed byte, so a report can list at most 127 lost ship rows.
  b.writeByte(std::int8_t(r.lostShips.size()));
  for (const auto& [sid, count] : r.lostShips) {
    b.writeShort(sid);
    b.writeByte(count);
  }
  b.writeByte(0);   // materials
  b.writeShort(1);  // ranking change
  b.writeInt(0);    // no icons
  return b.byteArry();
}

Bytes BattleScenario::body1360() const {
  ByteBuffer b;
  b.writeBool(true);
  b.writeInt(std::int32_t(seed_));
  // The defender comes first here, unlike in the other two-sided fleet and station bodies. Both
  // sides are written as fleets without a look at the station flag.
  b.writeUTF(defender_.owner.roleName);
  b.writeUTF("corps");
  writeFormationsWithType(b, defender_.formations, defender_.formationType);
  writeFleetShipsByTrack(b, defender_.fleetShips);
  writeFormationsWithType(b, attacker_.formations, attacker_.formationType);
  writeFleetShipsByTrack(b, attacker_.fleetShips);
  return b.byteArry();
}

Bytes BattleScenario::body1541() const {
  // Both sides are taken as stations here; body1543 shares the head but writes the defender as a
  // fleet.
  ByteBuffer b = colonizeAttackHead(seed_, attacker_);
  writeStationBlock(b, defender_, true);
  return b.byteArry();
}

Bytes BattleScenario::body1543() const {
  ByteBuffer b = colonizeAttackHead(seed_, attacker_);
  writeFleetBlock(b, defender_);
  return b.byteArry();
}

Bytes BattleScenario::body1545(std::int32_t mode) const {
  ByteBuffer b;
  b.writeInt(mode);
  b.writeInt(std::int32_t(seed_));
  b.writeUTF(defender_.owner.roleName);
  b.writeUTF("corps");
  b.writeInt(3);  // rank row
  // The kinds are int32 here but single bytes in 1601, and there is no success flag in front. Both
  // kinds precede the blocks, so a reader knows each layout before it starts.
  b.writeInt(kindOf(attacker_));
  b.writeInt(kindOf(defender_));
  b.writeBytes(sideBlocks());
  return b.byteArry();
}

Bytes BattleScenario::sideBlocks() const {
  ByteBuffer b;
  // Attacker first, then defender. The blocks carry no kind of their own, so whoever sends them
  // must give the kinds separately.
  for (const ScenarioSide* side : {&attacker_, &defender_}) {
    if (side->station) {
      writeStationBlock(b, *side, true);
    } else {
      writeFleetBlock(b, *side);
    }
  }
  return b.byteArry();
}

Bytes BattleScenario::body1601(std::span<const std::uint8_t> record) const {
  ByteBuffer b;
  b.writeBool(true);
  b.writeInt(std::int32_t(seed_));
  b.writeByte(kindOf(attacker_));
  b.writeByte(kindOf(defender_));
  // Each side is its owner and then its block, and the station's uid is left out, unlike in
  // sideBlocks.
  for (const ScenarioSide* side : {&attacker_, &defender_}) {
    writeOwnerWithLevel(b, side->owner);
    if (side->station) {
      writeStationBlock(b, *side, false);
    } else {
      writeFleetBlock(b, *side);
    }
  }
  // The record goes in raw and last, so bytes from RecordBytes and bytes cut from an upload both
  // fit.
  b.writeBytes(record);
  return b.byteArry();
}

Bytes BattleScenario::body4521(std::span<const std::uint8_t> computerActions) const {
  ByteBuffer b;
  b.writeBool(true);
  b.writeInt(std::int32_t(seed_));
  b.writeByte(0);
  // The defender is written before the attacker, and the computer side's actions are appended
  // unchanged.
  writeDefendSide(b, defender_);
  writeAttackSide(b, attacker_);
  b.writeBytes(computerActions);
  return b.byteArry();
}

Bytes BattleScenario::RecordOfUpload(std::span<const std::uint8_t> uploadPayload) {
  // The head is 12 bytes. A payload of exactly 12 passes and gives an empty record, one of 15
  // gives 3 bytes, and a shorter one throws before the iterator could run past the end.
  if (uploadPayload.size() < kUploadHead) throw std::invalid_argument("an upload request shorter than its head");
  return Bytes(uploadPayload.begin() + kUploadHead, uploadPayload.end());
}

Bytes BattleScenario::body1601FromUpload(std::span<const std::uint8_t> uploadPayload) const {
  return body1601(RecordOfUpload(uploadPayload));
}

}  // namespace testing_support
