// The loadout's readers: the ships push 4530, the buildings push 4531 and the ammo
// block of a map battle. Each reads into fresh tables and replaces the held ones only
// once the whole body has been read.
#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitReaders.h"
#include "net/ProtoBody.h"
#include "player/SnapshotSections.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/match3v3/StoredBytesReader.h"
#include "proto/Slg3V3Obj.pb.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

// The least ship entry: row id, count, model level, piece count, blueprint flag.
constexpr std::int32_t kLeastShipEntry = 2 + 2 + 1 + 1 + 1;
constexpr std::int32_t kBuildingEntry = 2;

// A count read from the wire: negatives are none; more entries than the bytes left can
// hold fail the reply before anything is reserved.
std::int32_t checkedCount(std::int32_t count, std::int32_t leastEntry, std::int32_t remaining, const char* what) {
  if (count <= 0) return 0;
  if (static_cast<std::int64_t>(count) * leastEntry > remaining) {
    throw Corvane::Net::BufferFormatError(
        fmt::format("{}: {} entries cannot fit in the {} bytes left", what, count, remaining));
  }
  return count;
}

}  // namespace

std::shared_ptr<Ship> Slg3v3Manager::ShipCopy(const SampleFactory& tables, std::int16_t sid) {
  const std::shared_ptr<const Ship> row = tables.shipSample.get(sid);
  if (!row) return nullptr;
  const Ship& source = *row;
  if (typeid(source) == typeid(Ship)) {
    while (!spareShips_.empty()) {
      std::shared_ptr<Ship> spare = std::move(spareShips_.back());
      spareShips_.pop_back();
      const Ship& held = *spare;
      // One still held elsewhere stays as its holder sees it; one of a derived class
      // would be cut down to a Ship by the assignment.
      if (spare.use_count() != 1 || typeid(held) != typeid(Ship)) continue;
      // Its items and blueprint serve the entry's own, read next.
      spare->PartsInto(spareParts_);
      return CopyOver(source, std::move(spare));
    }
  }
  return std::static_pointer_cast<Ship>(source.Clone());
}

void Slg3v3Manager::RefreshShipsIn3v3(ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_3V3_REFRESHSHIPS>(reply);
  if (!message.result().is_success()) {
    // A refusal leaves no ships of an earlier war to show; nothing is announced.
    ReplaceShips({});
    PopServerWarning(message.result().err_info());
    return;
  }
  auto tables = SampleFactoryComponent::Tables();
  ShipTable ships = std::exchange(spareTable_, {});
  // The block's many small fields are read inline; the reply moves past them once read.
  match3v3::StoredBytesReader block(reply);
  const std::int32_t n = checkedCount(block.readByte(), kLeastShipEntry, block.remaining(), "3v3 ships");
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int16_t sid = block.readShort();
    std::shared_ptr<Ship> ship = tables ? ShipCopy(*tables, sid) : nullptr;
    if (!ship) {
      // Only the row knows its record's length: the rest of the block cannot be read.
      KestrionDebug::LogError(fmt::format("read ship Erro[{}] Sid={}", i, sid));
      break;
    }
    // The fitted blueprint belongs to this ship only, not to the player's collection.
    ship->canAddMap = false;
    ship->bytesRead(block, &spareParts_);
    // Sorted once here, so that the price and the details read the same first piece.
    // A stable insertion sort: a ship carries a few pieces, and stable_sort would take
    // a scratch buffer for each.
    auto& pieces = ship->Equips();
    const auto bySortId = [](const auto& a, const auto& b) { return a->sortid < b->sortid; };
    for (auto it = pieces.begin(); it != pieces.end(); ++it) {
      std::rotate(std::upper_bound(pieces.begin(), it, *it, bySortId), it, std::next(it));
    }
    const std::int8_t type = ship->type;
    ships.insert_or_assign(type, std::move(ship));
  }
  block.commit(reply);
  // Parts no entry took are let go with the read.
  spareParts_.clear();
  totalUpgradePoint_ = message.upgrade_point();
  SetShips(std::move(ships));
}

void Slg3v3Manager::RefreshBuildingsIn3v3(ByteBuffer& reply) {
  reply.setPosition(2);
  auto tables = SampleFactoryComponent::Tables();
  BuildingTable buildings;
  const std::int32_t n = checkedCount(reply.readShort(), kBuildingEntry, reply.remaining(), "3v3 buildings");
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int16_t sid = reply.readShort();
    std::shared_ptr<Building> row = tables ? tables->buildingSample.getInstance(sid) : nullptr;
    if (!std::dynamic_pointer_cast<PortalBuilding>(row)) continue;
    const std::int8_t type = row->type;
    buildings.insert_or_assign(type, std::move(row));
  }
  ReplaceBuildings(std::move(buildings));
}

void Slg3v3Manager::BytesReadAmmos(ByteBuffer& buffer) {
  const std::vector<OwnedWeaponRecord> entries = ReadOwnedWeaponBlock(buffer);
  auto tables = SampleFactoryComponent::Tables();
  std::vector<std::shared_ptr<Ammo>> read;
  AmmoTable battle;
  for (const OwnedWeaponRecord& e : entries) {
    std::shared_ptr<Ammo> ammo = tables ? tables->ammoSample.getInstance(e.sid) : nullptr;
    if (!ammo) continue;
    ammo->Count = e.count;
    ammo->isEquiped = e.equipped;
    ammo->PosIndex = e.slot;
    // The slot alone decides: an unequipped weapon in a slot is carried into battle.
    if (e.slot != 0) battle.insert_or_assign(ammo->type, ammo);
    read.push_back(ammo);
  }
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a->sortId < b->sortId; });
  AmmoTable all;
  for (const auto& ammo : read) all.insert_or_assign(ammo->type, ammo);
  ammos_ = std::move(all);
  battleAmmo_ = std::move(battle);
}
