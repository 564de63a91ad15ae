#pragma once
// Builds the bytes of a player snapshot from named values, so that a test
// states only what it checks. Lists whose records belong to other subsystems
// are written empty.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/FormationWire.h"

namespace testing_support {

// Little-endian field writer with the 7-bit length prefix of texts.
class Bytes {
 public:
  Bytes& i8(std::int8_t v) { return raw(&v, 1); }
  Bytes& u8(std::uint8_t v) { return raw(&v, 1); }
  Bytes& b(bool v) { return u8(v ? 1 : 0); }
  Bytes& i16(std::int16_t v) { return raw(&v, 2); }
  Bytes& i32(std::int32_t v) { return raw(&v, 4); }
  Bytes& i64(std::int64_t v) { return raw(&v, 8); }
  Bytes& f32(float v) { return raw(&v, 4); }
  Bytes& text(const std::string& v);
  Bytes& timer(std::int32_t remain, std::int32_t total) { return i32(remain).i32(total); }
  Bytes& append(const std::vector<std::uint8_t>& more);
  const std::vector<std::uint8_t>& data() const { return data_; }

 private:
  Bytes& raw(const void* p, std::size_t n);
  std::vector<std::uint8_t> data_;
};

struct SnapshotTimer {
  std::int32_t remain = 100;
  std::int32_t total = 200;
};

// Owned turret and guard-satellite records and their job timers.
struct FortEntry {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  std::int8_t index = -1;
  bool damaged = false;
};
struct GuardEntry {
  std::int16_t sid = 0;
  std::int32_t uid = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  bool damaged = false;
};
struct UnitTimer {
  std::int16_t sid = 0;  // production timers only
  std::int32_t uid = 0;
  std::int32_t remain = 100, total = 200;
};
// A placed ship of a colonize station's defence: uid, position, ship type.
struct StationFleetCell {
  std::int32_t uid = 0;
  std::array<float, 3> position{};
  std::int8_t shipType = 1;
};
// (int16 row id, record) entries without their count.
void writeForts(Bytes& out, const std::vector<FortEntry>& forts);
// The defence cells without their count.
void writeFleetCells(Bytes& out, const std::vector<StationFleetCell>& cells);
void writeGuards(Bytes& out, const std::vector<GuardEntry>& guards);
// int8 count, then the timers (with the row id when production).
void writeUnitTimers(Bytes& out, const std::vector<UnitTimer>& timers, bool production);

struct SnapshotValues {
  std::string userId = "u-1";
  std::string roleName = "Kai";
  std::string corpsId;
  std::int32_t militaryIntegral = 0, darkMatter = 0;
  std::int8_t chapter = 1;
  std::int32_t safeSeconds = 0;
  std::vector<std::pair<std::int16_t, SnapshotTimer>> safeTimeCDs;
  std::int32_t metal = 0, crystal = 0;
  std::uint8_t energySeconds = 0;
  std::int32_t coin = 0;
  std::int8_t workers = 2;
  bool extraWorker = false;
  std::int32_t exp = 0;
  std::int16_t levelSid = 1, honorSid = 1, score = 0;
  std::int8_t flagShipType = 0;
  std::uint8_t iconIndex = 0, gender = 0;
  std::int32_t mine = 0;
  struct BuildingEntry {
    std::int16_t sid;
    bool upgrading = false;
    SnapshotTimer upgrade{};  // the upgrade's time, when upgrading
  };
  std::vector<BuildingEntry> buildings;
  // The owned-ship section as written bytes; empty writes no ships.
  std::vector<std::uint8_t> ownedShips;
  // The shipyard queue set as written bytes; empty writes no queues.
  std::vector<std::uint8_t> shipyardQueues;
  // The weapon factory's queue (int8 count, then the entries) as written bytes; empty writes none.
  std::vector<std::uint8_t> weaponQueue;
  std::vector<std::int16_t> shipTechs;
  struct FlagShipEntry {
    std::int16_t sid;
    bool repairing = false;
  };
  std::vector<FlagShipEntry> flagShips;
  // The owned tactical weapons (row id, units, chosen, battle slot) and the weapon techs.
  struct OwnedWeapon {
    std::int16_t sid;
    std::int32_t count = 0;
    bool equipped = false;
    std::int8_t slot = 0;
  };
  std::vector<OwnedWeapon> weapons;
  std::vector<std::int16_t> weaponTechs;
  std::vector<std::int16_t> flagTechs;
  // The normal attack formations (a formation list).
  std::vector<FormationRecord> attackFleets;
  std::vector<std::int16_t> fieldStars;
  // The normal campaign's star whose hold opens the elite campaign.
  std::int16_t newestUnlockedStar = 7;
  struct Station {
    std::int16_t sid;
    std::int32_t uid;
    std::int8_t state = 0;  // the station record's state byte (1 defending home)
    std::string name = "home";
    std::int16_t skin = 0;
    std::int32_t planet = 5;
    bool broken = false;
    std::vector<StationFleetCell> fleets{};
    std::int32_t slgType = 0;
    std::int32_t shape = 0;  // 0 defend, 1 attack
  };
  std::vector<Station> stations;
  // The refineries, turrets and guards installed in a station, by station uid.
  struct StationUnits {
    // The refinery list (int8 count, then the entries) as written bytes; empty writes none.
    std::vector<std::uint8_t> refineries;
    std::vector<FortEntry> forts;
    std::vector<GuardEntry> guards;
    // The worn equipment in wire order: row id, uid, position.
    struct Worn {
      std::int16_t sid;
      std::int32_t uid;
      std::uint8_t pos;
    };
    std::vector<Worn> equipments;
  };
  std::map<std::int32_t, StationUnits> stationUnits;
  // The idle turrets and guards and the four job lists.
  std::vector<FortEntry> forts;
  std::vector<GuardEntry> guards;
  std::vector<UnitTimer> fortProduce, fortUpgrades, guardProduce, guardUpgrades;
  std::vector<std::int16_t> researches;  // one timer each; 0 carries none
  bool colonizeProduce = false;
  bool colonizeFix = false;
  std::int32_t fixUid = 0;
  std::vector<std::int32_t> colonizeUpgrades;  // station uids
  // The production timer's row id and new station uid, and every colonize timer's time.
  std::int16_t produceSid = 3;
  std::int32_t produceUid = 77;
  SnapshotTimer colonizeTimer;
  std::vector<std::uint8_t> conversions;       // pipelines
  std::vector<std::int16_t> achievements;
  bool missionRefresh = false;
  std::vector<std::int16_t> missions;
  // The progress of these missions' records; every other record is 3 of its goal.
  std::map<std::int16_t, std::int32_t> missionValues;
  std::int16_t chapterSid = 0;
  std::vector<std::int64_t> reports;  // uids
  // The count of new reports the login announces (NewReport), in both report sections; at
  // least 1 where reports are listed.
  std::uint8_t newReports = 0;
  struct MailEntry {
    std::int32_t uid;
    std::uint8_t type = 1;
    bool isRead = false;
    std::int8_t attachments = 0;
  };
  std::vector<MailEntry> mails;
  std::vector<std::int32_t> debris;
  std::vector<std::pair<std::int16_t, std::int32_t>> props, gears;
  std::vector<std::pair<std::int16_t, std::int32_t>> equipment;  // sid, unique id
  std::vector<std::int16_t> buffs;
  SnapshotTimer buffTimer;  // every buff's
  std::int32_t contribute = 0;
  std::vector<std::int64_t> lastReports;
};

// One short-form battle report.
void writeReport(Bytes& out, std::int64_t uid, std::int32_t leftTime);
// Attachment i (from 1) is icon "IC_props_10i", 100 * i of it, quality i.
void writeMail(Bytes& out, std::int32_t uid, std::uint8_t displayType, bool isRead = false, bool isReceive = false,
               std::int8_t attachments = 0);
std::vector<std::uint8_t> writeSnapshot(const SnapshotValues& values);

}  // namespace testing_support
