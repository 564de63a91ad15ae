/*
 * Writes test records and a whole player snapshot as a flat run of bytes. Values carry no names or
 * tags, so a reader depends entirely on their order and width, and a field moved or resized here
 * shifts everything after it. The Bytes methods append and return the same buffer for chaining;
 * the record writers add entries to a buffer they are given, and writeSnapshot strings them
 * together. Optional parts follow a flag or a count that says whether they are there.
 */
#include "tests/support/SnapshotWriter.h"

#include <algorithm>
#include <cstring>

namespace testing_support {

// Copies the bytes as they lie in memory and adds no length, so the caller has to write one where
// the reader needs it.
Bytes& Bytes::raw(const void* p, std::size_t n) {
  const auto* bytes = static_cast<const std::uint8_t*>(p);
  data_.insert(data_.end(), bytes, bytes + n);
  return *this;
}

// The length goes first, seven bits to a byte with the lowest first, and the high bit marks that
// another byte follows. A length of 300 is written as 0xAC 0x02, and an empty string as a single
// 0. It counts bytes, not characters.
Bytes& Bytes::text(const std::string& v) {
  std::uint32_t n = static_cast<std::uint32_t>(v.size());
  while (n >= 0x80) {
    u8(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  u8(static_cast<std::uint8_t>(n));
  return raw(v.data(), v.size());
}

Bytes& Bytes::append(const std::vector<std::uint8_t>& more) {
  // The argument must not be this buffer's own data, since a vector cannot insert a range of
  // itself.
  data_.insert(data_.end(), more.begin(), more.end());
  return *this;
}

// Just the uid and leftTime vary; the other fields are the same in every report.
void writeReport(Bytes& out, std::int64_t uid, std::int32_t leftTime) {
  out.u8(1).i64(uid).b(true).b(false).b(false).i32(leftTime).text("a").text("d").b(true).i8(3);
  out.i32(0);  // no award
  out.u8(0).i16(0).i16(0).i8(0).i16(0).i32(0).text("au").text("du");
}

void writeMail(Bytes& out, std::int32_t uid, std::uint8_t displayType, bool isRead, bool isReceive,
               std::int8_t attachments) {
  // uid * 10 has to fit in 32 bits, so keep test uids below about 214 million.
  out.i32(uid).b(isRead).text("System").text("t").text("c").i32(uid * 10).i16(0).u8(displayType).b(isReceive);
  out.i8(attachments);
  // Values follow the position: the second attachment is "IC_props_102" with 200 and 2.
  for (std::int8_t i = 1; i <= attachments; ++i) out.text("IC_props_10" + std::to_string(i)).i32(100 * i).i8(i);
  out.text("");
}

// Writes no count. The caller puts it first in the width of its section: 16 bits for the player's
// forts, 8 for a station's.
void writeForts(Bytes& out, const std::vector<FortEntry>& forts) {
  for (const FortEntry& f : forts) out.i16(f.sid).i32(f.uid).i8(f.index).b(f.damaged);
}

// The count is the caller's here too.
void writeFleetCells(Bytes& out, const std::vector<StationFleetCell>& cells) {
  for (const StationFleetCell& c : cells) {
    out.i32(c.uid).f32(c.position[0]).f32(c.position[1]).f32(c.position[2]).i8(c.shipType);
  }
}

// As with forts, the count comes from the caller: 8 bits for a station's guards, 16 for the
// player's.
void writeGuards(Bytes& out, const std::vector<GuardEntry>& guards) {
  for (const GuardEntry& g : guards) out.i16(g.sid).i32(g.uid).f32(g.x).f32(g.y).f32(g.z).b(g.damaged);
}

// Unlike the writers above, this one writes its own count. Entries carry a sid just for
// production, so the flag must match the section being written.
void writeUnitTimers(Bytes& out, const std::vector<UnitTimer>& timers, bool production) {
  out.i8(static_cast<std::int8_t>(timers.size()));
  for (const UnitTimer& t : timers) {
    if (production) out.i16(t.sid);
    out.i32(t.uid).timer(t.remain, t.total);
  }
}

std::vector<std::uint8_t> writeSnapshot(const SnapshotValues& s) {
  Bytes o;
  o.text(s.userId).text(s.roleName).text(s.corpsId).i32(0).i32(s.militaryIntegral).i32(s.darkMatter).i8(s.chapter);
  // Counts are narrowed without a check, so a list behind an i8 count should stay within 127
  // entries.
  o.i32(s.safeSeconds).i8(static_cast<std::int8_t>(s.safeTimeCDs.size()));
  for (const auto& [sid, t] : s.safeTimeCDs) o.i16(sid).timer(t.remain, t.total);
  o.i32(s.metal).i32(s.crystal).u8(s.energySeconds).i32(s.coin).i8(0).i8(s.workers).b(s.extraWorker);
  o.i32(s.exp).i16(s.levelSid).i16(s.honorSid).i16(s.score).i8(s.flagShipType).u8(s.iconIndex).u8(s.gender).i32(s.mine);
  o.i8(static_cast<std::int8_t>(s.buildings.size()));
  for (const auto& b : s.buildings) {
    o.i16(b.sid).b(b.upgrading);
    // The job names the building's type: the row id's hundreds, as the package numbers its rows.
    if (b.upgrading) o.i8(static_cast<std::int8_t>(b.sid / 100)).b(false).timer(b.upgrade.remain, b.upgrade.total);
  }
  // These bytes are copied as given and must begin with their own count, as writeShipyardQueueSet
  // writes it. An empty vector becomes a lone 0, a count of none.
  o.append(s.shipyardQueues.empty() ? std::vector<std::uint8_t>{0} : s.shipyardQueues);  // shipyard queues
  o.append(s.weaponQueue.empty() ? std::vector<std::uint8_t>{0} : s.weaponQueue);  // weapon queue
  if (s.ownedShips.empty()) {
    o.i8(0);  // owned ships
  } else {
    o.append(s.ownedShips);
  }
  o.i8(static_cast<std::int8_t>(s.shipTechs.size()));
  for (auto t : s.shipTechs) o.i16(t);
  o.i8(static_cast<std::int8_t>(s.flagShips.size()));
  for (const auto& f : s.flagShips) {
    o.i16(f.sid).b(f.repairing);
    // The job is present just when the flag before it is true; writing it otherwise would shift
    // the rest.
    if (f.repairing) o.i8(3).timer(100, 200);
  }
  o.i8(static_cast<std::int8_t>(s.weapons.size()));
  for (const auto& w : s.weapons) o.i16(w.sid).i32(w.count).b(w.equipped).i8(w.slot);
  o.u8(static_cast<std::uint8_t>(s.weaponTechs.size()));
  for (auto t : s.weaponTechs) o.i16(t);
  o.u8(static_cast<std::uint8_t>(s.flagTechs.size()));
  for (auto t : s.flagTechs) o.i16(t);
  {
    // The formation writer fills a ByteBuffer rather than a Bytes, so the fleets are written apart
    // and copied over.
    Corvane::Net::ByteBuffer fleets;
    writeFormationList(fleets, s.attackFleets);
    o.append(fleets.byteArry());
  }
  for (int map = 0; map < 2; ++map) {
    o.i16(1).i16(9);
    // The second map gets an empty list, a temporary the const reference keeps alive for the pass.
    // It then writes a star count of 0 and no newest star.
    const auto& stars = map == 0 ? s.fieldStars : std::vector<std::int16_t>{};
    o.i16(static_cast<std::int16_t>(stars.size()));
    for (auto sid : stars) o.i16(sid).b(false).i8(3).i32(10).i32(20).b(false);
    if (map == 0) o.i16(s.newestUnlockedStar);
  }
  o.i16(static_cast<std::int16_t>(s.forts.size()));
  writeForts(o, s.forts);
  o.i8(static_cast<std::int8_t>(s.stations.size()));
  for (const auto& st : s.stations) {
    auto units = s.stationUnits.find(st.uid);
    // Used for a station without an entry in stationUnits, so its lists are written as empty. held
    // may refer to it, so it has to live as long as held does.
    const SnapshotValues::StationUnits none;
    const auto& held = units == s.stationUnits.end() ? none : units->second;
    o.i16(st.sid).i32(st.uid).text(st.name).i16(st.skin).i8(st.state).i32(st.planet).b(st.broken);
    if (held.refineries.empty()) {
      o.i8(0);
    } else {
      o.append(held.refineries);
    }
    o.i8(static_cast<std::int8_t>(held.forts.size()));
    writeForts(o, held.forts);
    o.i16(static_cast<std::int16_t>(st.fleets.size()));
    writeFleetCells(o, st.fleets);
    o.i16(static_cast<std::int16_t>(held.equipments.size()));
    for (const auto& e : held.equipments) o.i16(e.sid).i32(e.uid).u8(e.pos);
    o.u8(static_cast<std::uint8_t>(held.guards.size()));
    writeGuards(o, held.guards);
    o.i32(st.slgType).i32(st.shape);
  }
  writeUnitTimers(o, s.fortProduce, true);
  writeUnitTimers(o, s.fortUpgrades, false);
  o.u8(static_cast<std::uint8_t>(s.researches.size()));
  for (auto r : s.researches) {
    // A 0 still takes its place in the count and its two bytes, but has no timer after it.
    o.i16(r);
    if (r != 0) o.timer(100, 200);
  }
  // One timer serves the production, the repair and every upgrade below.
  const SnapshotTimer& job = s.colonizeTimer;
  o.u8(s.colonizeProduce ? 1 : 0);
  if (s.colonizeProduce) o.i16(s.produceSid).i32(s.produceUid).timer(job.remain, job.total);
  o.u8(s.colonizeFix ? 1 : 0);
  if (s.colonizeFix) o.i32(s.fixUid).timer(job.remain, job.total);
  o.u8(static_cast<std::uint8_t>(s.colonizeUpgrades.size()));
  for (auto uid : s.colonizeUpgrades) o.i32(uid).timer(job.remain, job.total);
  o.u8(static_cast<std::uint8_t>(s.conversions.size()));
  for (auto p : s.conversions) o.u8(p).i32(5).i32(6).timer(100, 200);
  writeUnitTimers(o, s.guardProduce, true);
  writeUnitTimers(o, s.guardUpgrades, false);
  o.i16(static_cast<std::int16_t>(s.achievements.size()));
  for (auto a : s.achievements) o.i16(a).i32(4).b(true);
  o.b(false).b(s.missionRefresh);
  if (s.missionRefresh) o.timer(100, 200);
  o.i16(static_cast<std::int16_t>(s.missions.size()));
  for (auto m : s.missions) {
    // A mission without a value of its own gets 3.
    const auto set = s.missionValues.find(m);
    o.i16(m).b(true).u8(1).i32(set == s.missionValues.end() ? 3 : set->second).b(false);
  }
  o.i16(s.chapterSid);
  auto reports = [&o](const std::vector<std::int64_t>& uids, std::uint8_t fresh) {
    // With reports in the list the first byte is at least 1, even when fresh is 0; with none it is
    // fresh as given.
    o.u8(uids.empty() ? fresh : std::max<std::uint8_t>(fresh, 1)).i8(static_cast<std::int8_t>(uids.size()));
    // Counts down so that the times differ: three reports get 3, 2 and 1.
    std::int32_t left = static_cast<std::int32_t>(uids.size());
    for (auto uid : uids) writeReport(o, uid, left--);
  };
  reports(s.reports, s.newReports);
  o.i8(static_cast<std::int8_t>(s.mails.size()));
  // Mails are written as not yet received, whatever their read flag says.
  for (const auto& m : s.mails) writeMail(o, m.uid, m.type, m.isRead, false, m.attachments);
  o.u8(static_cast<std::uint8_t>(s.debris.size()));
  for (auto d : s.debris) o.i32(d).u8(1).f32(1).f32(2).f32(3);
  o.i16(static_cast<std::int16_t>(s.props.size()));
  for (const auto& [sid, n] : s.props) o.i16(sid).i32(n);
  o.i16(static_cast<std::int16_t>(s.equipment.size()));
  for (const auto& [sid, uid] : s.equipment) o.i16(sid).i32(uid);
  o.i16(static_cast<std::int16_t>(s.gears.size()));
  for (const auto& [sid, n] : s.gears) o.i16(sid).i32(n);
  o.u8(static_cast<std::uint8_t>(s.buffs.size()));
  for (auto b : s.buffs) o.i16(b).timer(s.buffTimer.remain, s.buffTimer.total);
  o.i16(static_cast<std::int16_t>(s.guards.size()));
  writeGuards(o, s.guards);
  o.i32(s.contribute).i32(0);
  // The second list has its own uids but shares newReports with the first.
  reports(s.lastReports, s.newReports);
  return o.data();
}

}  // namespace testing_support
