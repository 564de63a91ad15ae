/*
 * Fills units that already exist from two kinds of source: a byte stream, read strictly in wire
 * order, and a message whose parts are asked for by name. In the stream the next unit starts where
 * this one ends, so the battle readers consume a record to its end before they refuse it with a
 * null result. Ship looks up weapon, equipment and blueprint rows in the shared tables and lets
 * the weapon and blueprint copies read their own part. UnitServices hooks decide how life is
 * applied, make repair timers and file blueprints. Fort reads its own fields first, then the
 * ship's battle stats.
 */
#pragma once
// The wire readers of the unit rows: the battle stats of a unit with its weapon
// records, the owned stack, the flagship record and the protobuf ship. Templates
// over the little-endian buffer (Corvane::Net::ByteBuffer) and the generated
// messages, so that core needs nothing of the network layer. Counts from the wire
// are never trusted: a negative count reads as 0, nothing is reserved from a count,
// and the buffer checks every read (EndOfDataError past the end).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "core/tables/rows/WireRowId.h"
#include "core/timer/TimeEventManager.h"

namespace unitwire {

// The bytes of one weapon record after its row id.
inline constexpr std::size_t kWeaponRecordTail = 44;

// A float of the record; a NaN or an infinity reads as 0 and marks the record refused.
template <class Buffer>
float finite(Buffer& buffer, bool& ok) {
  const std::optional<float> value = buffer.readFiniteFloat();
  // The flag is only ever lowered, so a caller that starts it at true can pass it to every read of
  // a record and test it once at the end.
  if (!value) ok = false;
  return value.value_or(0.0f);
}

}  // namespace unitwire

template <class Buffer>
Weapon* Weapon::fightBytesRead(Buffer& buffer) {
  bool finite = true;
  // The qualified name is needed because the local flag finite hides the function of the same
  // name.
  auto number = [&] { return unitwire::finite(buffer, finite); };
  attackType = buffer.readByte();
  originAttack = number();
  mpCost = number();
  attackcd = number();
  shutCount = buffer.readByte();
  if (shutCount < 1) shutCount = 1;
  shutCD = number();
  lifeTime = number();
  // A beam fires for its life time before the cooldown starts.
  if (attackType == LASER) attackcd += lifeTime;
  hitCD = number();
  speed = number();
  lockSpeed = number();
  isTrack = buffer.readBool();
  isRandom = buffer.readBool();
  hitRadius = number();
  hitDecay = number();
  // The whole record is consumed by now, so a refusal does not shift what follows. The fields are
  // already overwritten at this point, with refused numbers taken as 0.
  return finite ? this : nullptr;
}

template <class Buffer>
void Ship::readRepair(Buffer& buffer) {
  // A record without a timer leaves the present repairEvent running.
  if (!buffer.readBool()) return;
  const std::int8_t shipType = buffer.readByte();
  const auto& make = unitServices().makeRepairEvent;
  // With no hook, or a hook that returns null, a plain TimeEvent takes its place, because the
  // timer's bytes must be read either way.
  std::shared_ptr<TimeEvent> event = make ? make(shipType) : nullptr;
  if (!event) event = std::make_shared<TimeEvent>();
  // Read before the old timer is taken off: if the buffer ends here, the exception leaves
  // repairEvent and its registration as they were.
  event->bytesRead(buffer);
  // A replaced timer must not fire for this record any more.
  if (repairEvent) TimeEventManager::Instance().removeTimeEvent(repairEvent);
  repairEvent = std::move(event);
}

template <class Buffer>
Ship* Ship::fightBytesRead(Buffer& buffer, bool currentLife) {
  bool finite = true;
  auto number = [&] { return unitwire::finite(buffer, finite); };
  count = buffer.readShort();
  const float x = number();
  const UnitServices& services = unitServices();
  const bool keepsDamage = (currentLife && services.inMapWar && services.inMapWar()) ||
                           (services.inBossBattle && services.inBossBattle());
  // While damage is kept, x is the life left and can only raise the maximum. With life 1000 and x
  // 600 the unit stands at 600 of 1000; with x 1200 it stands at 1200 of 1200. Otherwise x is
  // both, so 600 gives 600 of 600. In both branches life is set first, since setCurrentLife clamps
  // to it.
  if (keepsDamage) {
    if (x > life) life = x;
    setCurrentLife(x);
  } else {
    life = x;
    setCurrentLife(life);
  }
  if (life == 0.0f) KestrionDebug::LogError(fmt::format("ship[{}] life is 0", sid));
  weaponCD = number();
  energy = number();
  mpReload = number();
  armorType = buffer.readByte();
  for (float& divisor : armorArgs) divisor = number();
  lockSpeed = number();
  range = number();
  rangeMin = number();
  alert = number();
  // An alert of 0 means the firing range is used, so range has to be read before this test: range
  // 500 and alert 0 give alert 500.
  if (alert == 0.0f) alert = range;
  speed = number();
  const int n = buffer.readByte();
  weapons.clear();
  auto tables = SampleFactoryComponent::RowTables();
  bool unknownWeapon = false;
  for (int i = 0; i < n; ++i) {
    const std::int16_t id = buffer.readShort();
    // After the first unknown weapon no more copies are made, even for known ids, since the unit
    // is refused anyway. Missing tables count as an unknown weapon too.
    auto copy = unknownWeapon || !tables ? nullptr : tables->weaponSample.getInstance(id);
    if (!copy) {
      // Weapon records are fixed in length: skip the rest so that the next unit reads right.
      if (!unknownWeapon) KestrionDebug::LogError(fmt::format("weapon sid err:{}  shipsid={}", id, sid));
      unknownWeapon = true;
      // The id is already read; what remains is ten floats of 4 bytes and four single bytes, 44 in
      // all. A change to the fields read by Weapon::fightBytesRead must change this length as
      // well.
      buffer.readSpan(unitwire::kWeaponRecordTail);
      continue;
    }
    if (!copy->fightBytesRead(buffer)) finite = false;
    weapons.push_back(std::move(copy));
  }
  readRepair(buffer);
  if (!finite) KestrionDebug::LogError(fmt::format("ship[{}] battle stats hold a value that is not a number", sid));
  // Null tells the caller not to use the unit, although its stats, weapons and repair timer have
  // already been changed.
  return unknownWeapon || !finite ? nullptr : this;
}

template <class Buffer>
Ship& Ship::flagShipBytesRead(Buffer& buffer) {
  readRepair(buffer);
  return *this;
}

template <class Buffer>
Ship& Ship::bytesRead(Buffer& buffer, SpareParts* spares) {
  // The last spare of a kind, or none.
  auto take = [](auto& list) {
    typename std::remove_reference_t<decltype(list)>::value_type spare;
    if (!list.empty()) {
      spare = std::move(list.back());
      list.pop_back();
    }
    return spare;
  };
  Count(buffer.readShort());
  modelLevel(buffer.readByte_());
  const int m = buffer.readByte_();
  auto tables = SampleFactoryComponent::RowTables();
  for (int i = 0; i < m; ++i) {
    // The id is read before the tables are checked, so that three pieces always take three ids off
    // the buffer, whether or not rows can be looked up.
    const std::int16_t id = buffer.readShort();
    if (!tables) continue;
    auto item = tables->equipmentSample.instanceOver(id, spares ? take(spares->pieces) : nullptr);
    if (item) Equips().push_back(std::move(item));
  }
  // Taken after the loop, so that the level covers the pieces just read.
  equipLevel = static_cast<std::uint8_t>(GetEquipLevel());
  if (auto blueprint = BlueMapBytesRead(buffer, canAddMap, spares ? take(spares->blueprints) : nullptr)) {
    EquipedBPData = std::move(blueprint);
  }
  // Emptied last, so that nothing worked out before the new pieces and blueprint stays in it.
  mAttribs_.reset();
  return *this;
}

template <class Buffer>
std::shared_ptr<Blueprint> Ship::BlueMapBytesRead(Buffer& buffer, bool addToOwned, std::shared_ptr<Blueprint> spare) {
  if (!buffer.readBool()) return nullptr;
  auto tables = SampleFactoryComponent::RowTables();
  const std::int16_t id = buffer.readShort();
  std::shared_ptr<Blueprint> blueprint = tables ? tables->blueMapsSample.instanceOver(id, std::move(spare)) : nullptr;
  // The blueprint record is self-delimiting: an unknown one is read into a scratch copy.
  if (!blueprint) {
    KestrionDebug::LogError(fmt::format("blueprint sid err:{}  shipsid={}", id, sid));
    Blueprint scratch;
    scratch.bytesRead(buffer);
    return nullptr;
  }
  blueprint->bytesRead(buffer);
  // Set before filing, so the hook already sees the blueprint as equipped. The hook is given the
  // same shared object that the ship will hold, not a second copy.
  blueprint->isEquiped = true;
  const auto& file = unitServices().addOwnedBlueprint;
  if (addToOwned && file) file(blueprint);
  return blueprint;
}

template <class ShipMessage>
Ship& Ship::protoByteRead(const ShipMessage& message) {
  // An id that does not convert to a row id leaves the ship's present sid in place.
  if (auto id = unitwire::rowId(message.sid())) sid = *id;
  // Clamped before narrowing, as a plain cast could wrap: 40000 becomes 32767 and -5 becomes 0.
  Count(static_cast<std::int16_t>(std::clamp<std::int64_t>(message.count(), 0, std::numeric_limits<std::int16_t>::max())));
  auto tables = SampleFactoryComponent::RowTables();
  for (const auto& entry : message.equipment()) {
    const auto id = unitwire::rowId(entry.sid());
    auto item = id && tables ? tables->equipmentSample.getInstance(*id) : nullptr;
    // Entries of a message stand alone, so an unknown piece can be dropped without skipping any
    // bytes.
    if (!item) continue;
    item->UID = entry.uid();
    Equips().push_back(std::move(item));
  }
  // Limited to what a byte holds: stage 300 becomes 255.
  modelLevel(static_cast<std::uint8_t>(std::clamp<std::int64_t>(message.stage(), 0, 255)));
  if (auto blueprint = BlueMapProtoByteRead(message.blueprint(), message.ishasblueprint())) EquipedBPData = std::move(blueprint);
  mAttribs_.reset();
  return *this;
}

template <class BlueprintMessage>
std::shared_ptr<Blueprint> Ship::BlueMapProtoByteRead(const BlueprintMessage& message, bool present) {
  if (!present) return nullptr;
  auto tables = SampleFactoryComponent::RowTables();
  const auto id = unitwire::rowId(message.sid());
  std::shared_ptr<Blueprint> blueprint = id && tables ? tables->blueMapsSample.getInstance(*id) : nullptr;
  if (!blueprint) {
    KestrionDebug::LogError(fmt::format("blueprint sid err:{}  shipsid={}", message.sid(), sid));
    return nullptr;
  }
  blueprint->protoByteRead(message);
  blueprint->isEquiped = true;
  return blueprint;
}

template <class Buffer>
Fort& Fort::bytesRead(Buffer& buffer) {
  uid = buffer.readInt();
  index = buffer.readByte();
  isDamage = buffer.readBool();
  return *this;
}

template <class Buffer>
Fort* Fort::fightBytesRead(Buffer& buffer) {
  uid = buffer.readInt();
  index = buffer.readByte();
  // Passing true lets a map war keep the fort's damage: the life read then counts as life left,
  // not as a new maximum. On a null result uid and index are still set.
  return Ship::fightBytesRead(buffer, true) ? this : nullptr;
}

template <class FortMessage>
Fort& Fort::protoByteRead(const FortMessage& message) {
  sid = static_cast<std::int16_t>(message.sid());
  uid = message.uid();
  index = static_cast<std::int8_t>(message.index());
  isDamage = message.isdamage();
  return *this;
}

template <class Buffer>
GuardSatellite& GuardSatellite::bytesRead(Buffer& buffer) {
  uid = buffer.readInt();
  bool finite = true;
  positionX = unitwire::finite(buffer, finite);
  positionY = unitwire::finite(buffer, finite);
  positionZ = unitwire::finite(buffer, finite);
  // A refused coordinate stays at 0 and is only logged; the guard is still read to its end and
  // returned.
  if (!finite) KestrionDebug::LogError(fmt::format("guard {} has a position that is not a number", uid));
  isDamage = buffer.readBool();
  return *this;
}

template <class GuardMessage>
GuardSatellite& GuardSatellite::protoByteRead(const GuardMessage& message) {
  sid = static_cast<std::int16_t>(message.sid());
  uid = message.uid();
  positionX = message.x();
  positionY = message.y();
  positionZ = message.z();
  isDamage = message.isdamage();
  return *this;
}
