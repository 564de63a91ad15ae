#pragma once
// A battle scenario for the session tests, the battle demo and the benchmark: the tables
// (the sample package's battle rows: ten ships with cannon, laser and missile weapons, a
// tactical weapon with its ammunition rows, a blueprint with a skill the player releases,
// the ship points of 1 to 9 ships, the formation slot lists, a colonize station),
// the templates (the package's battle scene with its anchors and groups, hull, station) and
// the reply bodies of a battle (readying, start, end, replay) written from two named
// sides and a seed. Bodies are what follows the reply id.
//
//   auto tables = testing_support::ScenarioTables();          // installed as the tables
//   rig.AddTemplates(testing_support::ScenarioTemplate);
//   testing_support::BattleScenario scenario(7, NamedSide("raiders"), NamedSide("outpost"));
//   server.push({ScriptedServer::reply(1007, scenario.body1007())});
//   ...
//   auto replay = scenario.body1601FromUpload(uploadRequest.payload);
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "tests/support/FormationWire.h"
#include "tests/support/StationFightWire.h"
#include "ui/services/ResourcesLoader.h"

class SampleFactory;

namespace testing_support {

namespace scenario {
// The row ids of the sample package's battle rows (tests/data/package). Ship rows
// 5101..5110 have ship types 1..10; shipSid(type) names the row of a type.
constexpr std::int16_t kFirstShip = 5101;
constexpr int kShipRows = 10;
constexpr std::int16_t kCannon = 5201;
constexpr std::int16_t kLaser = 5202;
constexpr std::int16_t kMissile = 5203;
constexpr std::int16_t kTactical = 5250;
constexpr std::int16_t kAmmoRows[] = {5401, 5402};
constexpr std::int16_t kStation = 5301;
// The colonize rows the "colony" and "frontier" stations name (added by
// AddColonizeScenarioRows): refineries of both kinds, their ship, a turret, a guard.
constexpr std::int16_t kCrystalRefinery = 5701;
constexpr std::int16_t kMetalRefinery = 5702;
constexpr std::int16_t kRefineShip = 5711;
constexpr std::int16_t kFort = 5721;
constexpr std::int16_t kGuard = 5731;
// The skill items the "colony" and "frontier" stations wear in their special slot, and
// the battle effects they name: the fleet attack bonus (type 52) and the turret fire
// rate (type 54).
constexpr std::int16_t kAttackBonusItem = 5741;
constexpr std::int16_t kTurretRateItem = 5742;
constexpr std::int16_t kAttackBonusEffect = 5611;
constexpr std::int16_t kTurretRateEffect = 5612;
// A blueprint whose skill weapon carries a skill the player releases (trigger 3).
constexpr std::int16_t kBlueprint = 5501;
constexpr std::int16_t kSkillWeapon = 5260;
constexpr std::int16_t kSkillEffect = 5601;
// The hull every ship row uses (its model path is "scenario_hull_01" at model level 1),
// the station's model and the turret's and guard's.
constexpr const char* kHullPath = "scenario_hull";
constexpr const char* kStationPath = "scenario_station";
// The station model's turret mounts, named "1" to "6" by their slots.
constexpr int kMounts = 6;
// The models of the colonize rows' turret and guard (weapon slots like the hull's) and
// of the refineries (a box with the refinery behaviour).
constexpr const char* kTurretPath = "scenario_turret";
constexpr const char* kGuardPath = "scenario_guard";
constexpr const char* kRefineryPath = "scenario_refinery";
constexpr const char* kScenePath = "BattleScene";
// The attacking player's formation slots (groups under "attackFleets") and the AVA groups
// under each of "ava_L", "ava_R" and "attackers_showPoint".
constexpr int kFleetSlots = 6;
constexpr std::int16_t shipSid(std::int8_t type) { return std::int16_t(kFirstShip + type - 1); }
}  // namespace scenario

// Loads the sample package's tables and installs them (SampleFactoryComponent::setTables(nullptr) after).
std::shared_ptr<SampleFactory> ScenarioTables();
// The package's template of the path where it holds one (the target line and the two
// rings every battle ship carries, the scenario's hull); else a battle hull (body, box,
// renderer, one slot per weapon kind, the flame group) for a path starting with the
// prefix; none otherwise.
ResourcesLoader::TemplatePtr BattleHullTemplate(std::string_view path, std::string_view hullPrefix);
// The scenario's templates: the package's (its scene, station, turret, guard, refinery
// and hull, the shots and effects it holds), then the hulls of other model levels and
// the shots the package lacks; none for any other path.
ResourcesLoader::TemplatePtr ScenarioTemplate(std::string_view path);

// One placed ship of a station's defence.
struct StationCell {
  std::int32_t uid = 0;
  plat::Vector3 position;
  std::int8_t shipType = 1;
  float lifePercent = 100.0f;
};

// One side: a player's fleet (formations and ships by track) or a colonize station (its
// ships by type and placed cells).
struct ScenarioSide {
  std::string name;
  FleetOwner owner{};
  std::int32_t fleetUid = 1;
  std::int8_t formationType = 1;
  std::vector<FormationRecord> formations{};
  std::vector<std::pair<std::int32_t, FleetShipEntry>> fleetShips{};
  bool station = false;
  std::int16_t stationSid = scenario::kStation;
  std::int32_t stationUid = 77;
  float stationLife = 8000.0f;
  float stationMaxLife = 8000.0f;
  std::vector<FleetShipEntry> stationShips{};
  std::vector<StationCell> cells{};
  // The rest of the station's battle form; none by default.
  std::vector<StationRefinery> refineries{};
  std::vector<StationFort> forts{};
  std::vector<StationGuard> guards{};
  // Worn equipment: row id and position.
  std::vector<std::pair<std::int16_t, std::uint8_t>> equipments{};
};

// "raiders": a fleet of three formations (cannon, laser and missile ships);
// "vanguard": a fleet of one formation of four; "outpost": a station with six ships of
// three types; "bastion": a station with twelve ships. Throws for any other name.
// "colony" and "frontier": stations (uids 78 and 79) with two refineries, two turrets,
// 50 placed ships of five types, two guards and a skill item (the attack bonus and the
// turret fire rate), whose rows AddColonizeScenarioRows adds.
ScenarioSide NamedSide(std::string_view name);
// Adds the rows the "colony" and "frontier" stations name to the tables.
void AddColonizeScenarioRows(SampleFactory& tables);
// Sides a damaged body carries: "raiders" whose first ship names the row `sid`, "outpost"
// whose station names the row `sid`, and either side with no ships at all.
ScenarioSide RaidersWithShipRow(std::int16_t sid);
ScenarioSide OutpostWithStationRow(std::int16_t sid);
ScenarioSide WithoutShips(ScenarioSide side);

// The fight record of a ship row as the server sends it (life, ranges, its weapons).
FleetShipEntry ScenarioShipEntry(std::int8_t type);
// The scenario's blueprint as a ship entry carries it, with its skill weapon.
BlueprintRecord ScenarioBlueprint();

// One record entry for hand-made records: type, time offset, frame, body.
struct RecordEntry {
  std::uint8_t type = 1;
  float timeOffset = 0.0f;
  std::int32_t frame = 0;
  std::vector<std::uint8_t> body{};

  static RecordEntry End(std::int32_t frame, float timeOffset = 0.0f);
  static RecordEntry Jump(std::int32_t frame, std::uint8_t fleetIndex, bool isMaster, const plat::Vector3& point,
                          float timeOffset = 0.0f);
};
// int32 count, then each entry.
std::vector<std::uint8_t> RecordBytes(const std::vector<RecordEntry>& entries);

// The full report of a station battle end, lost ships by (row id, count).
struct ScenarioReport {
  std::uint8_t type = 1;
  std::int64_t uid = 9001;
  bool isAttack = true;
  bool isWin = true;
  std::int8_t starLevel = 2;
  std::string attackerName = "Raider";
  std::string defenderName = "Keeper";
  std::vector<std::pair<std::int16_t, std::int8_t>> lostShips{};
  // The award: coin, metal and crystal gained (none when all are 0).
  std::int32_t coin = 0;
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
};

class BattleScenario {
 public:
  BattleScenario(std::uint32_t seed, ScenarioSide attacker, ScenarioSide defender);

  std::uint32_t seed() const { return seed_; }
  const ScenarioSide& attacker() const { return attacker_; }
  const ScenarioSide& defender() const { return defender_; }

  // 1007: seed, metal, the defender as a player's station, honours, corps.
  std::vector<std::uint8_t> body1007(std::int32_t metal = 1000) const;
  // 1148: success, then as 1007 (a study fight or a drill readied on 3006/18).
  std::vector<std::uint8_t> body1148(std::int32_t metal = 1000) const;
  // 1299: success, the defender as a player's station, its corps (a look-over).
  std::vector<std::uint8_t> body1299() const;
  // 1008: success, the attacker's kind and its record (fleet: with its formation type).
  std::vector<std::uint8_t> body1008() const;
  // 1012: the full report.
  std::vector<std::uint8_t> body1012(const ScenarioReport& report) const;
  // 1360: success, seed, defender then attacker as fleets with formation types.
  std::vector<std::uint8_t> body1360() const;
  // 1541: success, seed, both sides as stations (block S).
  std::vector<std::uint8_t> body1541() const;
  // 1543: success, seed, the attacker as a station (block S), the defender as a fleet
  // with uid and its ships by track.
  std::vector<std::uint8_t> body1543() const;
  // 1545: mode, seed, the defender's name, corps and rank, both kinds and blocks.
  std::vector<std::uint8_t> body1545(std::int32_t mode) const;
  // Both sides' blocks as 1545 and the raw rest of 4010 carry them: a fleet's formations
  // and ships by track, a station's ships by type, uid, row, battle form and full life.
  std::vector<std::uint8_t> sideBlocks() const;
  // 1601: success, seed, both kinds and sides, the record.
  std::vector<std::uint8_t> body1601(std::span<const std::uint8_t> record) const;
  // 4521: success, seed, the defender as a player's station, the attacker as a player's
  // fleet, the computer side's actions.
  std::vector<std::uint8_t> body4521(std::span<const std::uint8_t> computerActions) const;

  // The record inside an upload request 3020/1 (its whole payload, ids included).
  static std::vector<std::uint8_t> RecordOfUpload(std::span<const std::uint8_t> uploadPayload);
  // 1601 replaying the uploaded record with this scenario's seed and sides.
  std::vector<std::uint8_t> body1601FromUpload(std::span<const std::uint8_t> uploadPayload) const;

 private:
  std::uint32_t seed_;
  ScenarioSide attacker_;
  ScenarioSide defender_;
};

// The station's battle form: its life and name, its placed ships, nothing else.
void writeStationFight(Corvane::Net::ByteBuffer& b, const ScenarioSide& side);

}  // namespace testing_support
