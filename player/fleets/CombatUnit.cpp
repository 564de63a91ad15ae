/*
 * Moves one unit between the wire and memory in two shapes, a formation cell and a placed defence
 * unit. Each reader takes its values into locals or a copy and writes the unit only once they are
 * accepted. A bad cell throws, while a bad defence unit is logged and answered with false.
 */
#include "player/fleets/CombatUnit.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/WiringInventory.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "proto/saveColoFormation.pb.h"

using Corvane::Net::ByteBuffer;

CombatUnit::CombatUnit(std::int32_t id, std::int8_t type, plat::Vector3 position)
    : Position(position), uid(id), shipType_(type) {}

CombatUnit::CombatUnit(const Proto::DefendObjPosInfo& record)
    : Position{record.x(), record.y(), record.z()}, uid(record.uid()), shipType_(static_cast<std::int8_t>(record.type())) {
  if (raiseNextUid) raiseNextUid(uid);
}

void CombatUnit::ShipType(std::int8_t type) {
  shipType_ = type;
  if (sidChange) sidChange();
}

void CombatUnit::setLocation(std::int8_t h, std::int8_t l, std::int8_t w) {
  m_H = h;
  m_L = l;
  m_W = w;
}

// Life, uid and grid place stay with their objects.
void CombatUnit::exchange(CombatUnit& a, CombatUnit& b) { std::swap(a.shipType_, b.shipType_); }

void CombatUnit::bytesWrite(ByteBuffer& buffer) const { buffer.writeByte(shipType_); }

void CombatUnit::bytesRead(ByteBuffer& buffer) {
  const std::int8_t type = buffer.readByte();
  const std::optional<float> percent = buffer.readFiniteFloat();
  // A life that is no number would give the ship a life it never loses in battle.
  if (!percent) throw Corvane::Net::BufferFormatError(fmt::format("formation cell of ship type {}: the life is not a number", type));
  // sidChange runs inside this call, before the new life is stored, so a handler still sees the
  // old fraction. A percent of 75 then becomes 0.75.
  ShipType(type);
  curLifeRate = *percent / 100.0f;
}

bool CombatUnit::defendBytesRead(ByteBuffer& buffer) {
  const std::int32_t id = buffer.readInt();
  const std::optional<plat::Vector3> position = buffer.readFiniteVector3<plat::Vector3>();
  // Read before the position is judged, so a refused unit's type byte is consumed too.
  const std::int8_t type = buffer.readByte();
  if (!position) {
    plat::log::error(fmt::format("defence unit {}: the position is not a number; the unit is refused", id));
    return false;
  }
  uid = id;
  Position = *position;
  shipType_ = type;
  return true;
}

bool CombatUnit::defendFightBytesRead(ByteBuffer& buffer) {
  // The copy keeps this unit whole when the position passes but the life fails.
  CombatUnit read(*this);
  const bool placed = read.defendBytesRead(buffer);
  // Taken even after a refused position, so the buffer moves past the life as well.
  const std::optional<float> percent = buffer.readFiniteFloat();
  if (!placed || !percent) {
    if (placed) plat::log::error(fmt::format("defence unit {}: the life is not a number; the unit is refused", read.uid));
    return false;
  }
  read.curLifeRate = *percent / 100.0f;
  *this = std::move(read);
  return true;
}

CORVANE_HOOK_SLOT("CombatUnit", raiseNextUid, CombatUnit::raiseNextUid);
