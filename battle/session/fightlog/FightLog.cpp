/*
 * Builds fight-log entries from unit and weapon records and sends them to the server. EntryFor,
 * Opening and TacticsShot chain calls on a FightLogWriter, each of which serialises one message
 * and appends it; Send then writes the chain in that order. The order of calls is therefore the
 * format. SendShipDie stands apart: it builds its own one or two records and advances the shared
 * BattleManager::boomIndex.
 */
#include "battle/session/fightlog/FightLog.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/SizedRecord.h"
#include "battle/units/FightBehavior.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "player/GameRequests.h"
#include "proto/Write.h"
#include "proto/shipDestoryInfo.pb.h"
#include "proto/validateFight.pb.h"

using Corvane::Net::ByteBuffer;

namespace {

constexpr std::uint8_t kValidateFight = 30;
constexpr std::uint8_t kShipDie = 37;

// The first weapon of an armed record, or none.
Weapon* firstWeapon(const Fightable& unit) {
  const auto* armed = dynamic_cast<const Attacker*>(&unit);
  if (!armed || armed->weapons.empty()) return nullptr;
  return armed->weapons.front().get();
}

}  // namespace

FightLogWriter& FightLogWriter::Add(const google::protobuf::Message& message) {
  // Serialised at once, so later changes to the unit or weapon don't reach an entry already built.
  records_.push_back(Proto::serialize(message));
  return *this;
}

FightLogWriter& FightLogWriter::Head(std::int32_t kind) {
  Proto::head head;
  head.set_kind(kind);
  return Add(head);
}

FightLogWriter& FightLogWriter::ShipBody(const Ship& ship) {
  Proto::shipMsg body;
  body.set_shiptype(ship.type);
  // An unarmed ship leaves both attack fields unset instead of writing a weapon's values.
  if (Weapon* weapon = firstWeapon(ship)) {
    body.set_baseattack(weapon->originAttack);
    body.set_totalattack(weapon->realAttack());
  }
  body.set_totallife(ship.life);
  return Add(body);
}

FightLogWriter& FightLogWriter::TurretBody(const Fightable& turret) {
  Proto::fortMsg body;
  body.set_sid(turret.sid);
  if (Weapon* weapon = firstWeapon(turret)) body.set_totalattack(weapon->realAttack());
  body.set_totallife(turret.life);
  return Add(body);
}

FightLogWriter& FightLogWriter::StationBody(const Fightable& station) {
  Proto::colonizeStationMsg body;
  body.set_totallife(station.life);
  return Add(body);
}

FightLogWriter& FightLogWriter::AmmoBody(Weapon& weapon) {
  Proto::ammoMsg body;
  body.set_sid(weapon.sid);
  body.set_totalattack(weapon.realAttack());
  return Add(body);
}

FightLogWriter& FightLogWriter::TargetBody(std::int32_t kind, const std::shared_ptr<Fightable>& target,
                                           bool withTurret) {
  // A missing record adds no body, yet the head already written stays, so the chain then has a
  // head followed directly by the tail.
  if (!target) return *this;
  switch (kind) {
    case kKindStation: return StationBody(*target);
    case kKindShip:
      // The kind number is not trusted on its own: a record that is no Ship adds nothing.
      if (const auto* ship = dynamic_cast<const Ship*>(target.get())) return ShipBody(*ship);
      return *this;
    case kKindTurret: return withTurret ? TurretBody(*target) : *this;
    default: return *this;
  }
}

FightLogWriter& FightLogWriter::Tail(std::int32_t boomType) {
  Proto::tail tail;
  tail.set_boomtype(boomType);
  return Add(tail);
}

void FightLogWriter::WriteTo(ByteBuffer& body) const {
  for (const std::string& record : records_) WriteSizedRecord(body, record);
}

void FightLogWriter::Send() const {
  // Checked here once for all entries; building one during a replay has no outside effect.
  if (BattleSceneBehaviour::inReplayMode) return;
  SendGameRequest(FightLog::kBattleMain, kValidateFight, false, [this](ByteBuffer& body) { WriteTo(body); });
}

namespace FightLog {

FightLogWriter Opening() {
  FightLogWriter log;
  log.Head(FightLogWriter::kKindOpening);
  return log;
}

FightLogWriter TacticsShot(std::int32_t atkKind, Weapon& weapon) {
  FightLogWriter log;
  log.Head(atkKind).AmmoBody(weapon).Head(FightLogWriter::kKindNone).Tail(FightLogWriter::kBoomNone);
  return log;
}

FightLogWriter EntryFor(const BattleDataRecord& data) {
  FightLogWriter log;
  switch (data.form) {
    case BattleDataRecord::Form::Kill: {
      log.Head(data.atkKind);
      if (data.atkKind == FightLogWriter::kKindShip && data.atkShip) log.ShipBody(*data.atkShip);
      log.Head(data.defKind).TargetBody(data.defKind, data.defRecord, true);
      // The attacker counts as a turret by its kind or by its record being a Fort. Such kills, and
      // kills of a station, end with tail 0 whatever atkDie says. A ship killing a ship with
      // atkDie false gives head 1, shipMsg, head 1, shipMsg, tail 2.
      const bool byTurret = data.atkKind == FightLogWriter::kKindTurret ||
                            dynamic_cast<const Fort*>(data.atkShip.get()) != nullptr;
      if (byTurret || data.defKind == FightLogWriter::kKindStation) {
        log.Tail(FightLogWriter::kBoomNone);
      } else {
        log.Tail(data.atkDie ? FightLogWriter::kBoomAttacker : FightLogWriter::kBoomTarget);
      }
      break;
    }
    case BattleDataRecord::Form::TacticsKill:
      log.Head(data.atkKind);
      if (data.weapon) log.AmmoBody(*data.weapon);
      log.Head(data.defKind).TargetBody(data.defKind, data.defRecord, false).Tail(FightLogWriter::kBoomTarget);
      break;
    case BattleDataRecord::Form::SelfDestruct:
      // One unit is involved, and atkDie decides which half it fills. When true it stands as the
      // attacker: head, body, head 0, tail 1. When false it stands as the target: head 0, head,
      // body, tail 2.
      if (data.atkDie) {
        log.Head(data.atkKind);
        if (data.atkShip) log.ShipBody(*data.atkShip);
        log.Head(FightLogWriter::kKindNone).Tail(FightLogWriter::kBoomAttacker);
      } else {
        log.Head(FightLogWriter::kKindNone).Head(data.atkKind);
        if (data.atkShip) log.ShipBody(*data.atkShip);
        log.Tail(FightLogWriter::kBoomTarget);
      }
      break;
  }
  return log;
}

void Send(const BattleDataRecord& data) { EntryFor(data).Send(); }

void SendShipDie(const ShipDieRecord& death) {
  if (BattleSceneBehaviour::inReplayMode) return;
  Proto::destoryHead head;
  // Advanced after the replay check, so a replay leaves the counter alone. With boomIndex at 4,
  // this report carries 5 and 5 is what remains stored.
  head.set_boomindex(++BattleManager::boomIndex);
  if (FightBehavior::IsAttacker(static_cast<BattleCamp>(death.camp))) {
    head.set_boomtype(1);
  } else {
    // A death outside the attacking side is told apart by the player's mode, not by the record.
    head.set_boomtype(BattleManager::InAtkFleet() ? 3 : 2);
  }
  head.set_attacker(death.attacker);
  head.set_formationtype(death.form);
  std::string tail;
  if (death.form == 2) {
    Proto::ColoShipBoomMsg body;
    body.set_uid(death.formationUid);
    tail = Proto::serialize(body);
  } else if (death.form == 1) {
    // The cell goes out as x = m_L, y = m_W, z = m_H.
    Proto::FleetShipBoomMsg body;
    body.set_buildingtype(death.bldType);
    body.set_x(death.l);
    body.set_y(death.w);
    body.set_z(death.h);
    body.set_shiptype(death.shipType);
    body.set_locx(death.position.x);
    body.set_locy(death.position.y);
    body.set_locz(death.position.z);
    tail = Proto::serialize(body);
  }
  const std::string headBytes = Proto::serialize(head);
  // Other form values send the head alone. Without this flag an empty second record, a size of 0,
  // would follow it.
  const bool withBody = death.form == 1 || death.form == 2;
  SendGameRequest(FightLog::kBattleMain, kShipDie, false, [&](ByteBuffer& body) {
    WriteSizedRecord(body, headBytes);
    if (withBody) WriteSizedRecord(body, tail);
  });
}

}  // namespace FightLog
