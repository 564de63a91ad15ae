#pragma once
// The fight log the server checks a battle against (3006/30): a chain of sized
// records, each an int32 byte count and one message, ended by the frame's end.
// An entry is a head and body for the attacker, a head and body for the target,
// then a tail; bodies carry full life, not current life. Nothing of it is sent
// while a record is replayed. The destroyed-ship report (3006/37) is built here
// too. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

namespace google::protobuf {
class Message;
}
class Fightable;
class Ship;
class Weapon;
struct BattleDataRecord;
struct ShipDieRecord;

class FightLogWriter {
 public:
  // The unit kinds a head names; 0 is no unit, -1 the opening of a battle's log.
  static constexpr std::int32_t kKindOpening = -1;
  static constexpr std::int32_t kKindNone = 0;
  static constexpr std::int32_t kKindShip = 1;
  static constexpr std::int32_t kKindTurret = 3;
  static constexpr std::int32_t kKindStation = 4;
  static constexpr std::int32_t kKindAmmo = 7;
  // Tail values: nothing destroyed, the attacker destroyed, the target destroyed.
  static constexpr std::int32_t kBoomNone = 0;
  static constexpr std::int32_t kBoomAttacker = 1;
  static constexpr std::int32_t kBoomTarget = 2;

  FightLogWriter& Head(std::int32_t kind);
  // shipMsg: row type, the first weapon's origin and real attack, full life.
  FightLogWriter& ShipBody(const Ship& ship);
  // fortMsg: turret row id, the first weapon's real attack, full life.
  FightLogWriter& TurretBody(const Fightable& turret);
  // colonizeStationMsg with full life alone.
  FightLogWriter& StationBody(const Fightable& station);
  // ammoMsg: the ammunition's weapon row id and real attack.
  FightLogWriter& AmmoBody(Weapon& weapon);
  // The target's body by its kind: station for 4, ship for 1, turret for 3 when
  // withTurret; nothing for other kinds or a missing record.
  FightLogWriter& TargetBody(std::int32_t kind, const std::shared_ptr<Fightable>& target, bool withTurret);
  FightLogWriter& Tail(std::int32_t boomType);

  std::size_t size() const { return records_.size(); }
  // The body after the two ids: each record's int32 size, then its bytes.
  void WriteTo(Corvane::Net::ByteBuffer& body) const;
  // Sends 3006/30, unwatched; nothing while a record is replayed.
  void Send() const;

 private:
  FightLogWriter& Add(const google::protobuf::Message& message);
  std::vector<std::string> records_;
};

namespace FightLog {

// The battle's request family.
inline constexpr std::int16_t kBattleMain = 3006;

// The entry for one kill-log record of the units (kill, kill by a tactical
// weapon, self-destruction).
FightLogWriter EntryFor(const BattleDataRecord& data);
// Sends the entry of that record (nothing in a replay).
void Send(const BattleDataRecord& data);
// The lone opening head (kind -1) sent 0.1 s after the fight start.
FightLogWriter Opening();
// A tactical-weapon shot with no target: head(kind), ammunition, head(0), tail 0.
FightLogWriter TacticsShot(std::int32_t atkKind, Weapon& weapon);

// 3006/37 for the death: the running boomIndex moves on by one first; the
// head's boomType is 1 for the attacking side, 3 in an attack-fleet mode, else
// 2. Nothing in a replay.
void SendShipDie(const ShipDieRecord& death);

// Hands the session its fight-log opening and its end reports' reader.
void InstallFightLog();

}  // namespace FightLog
