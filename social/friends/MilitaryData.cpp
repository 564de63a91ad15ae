#include "social/friends/MilitaryData.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/Units.h"
#include "platform/log/Log.h"

namespace {

// The least bytes of one ship entry (row id, count, stage, piece count, blueprint
// flag) and of one ammo entry (row id, count, equipped, slot).
constexpr std::int32_t kShipEntryBytes = 7;
constexpr std::int32_t kAmmoEntryBytes = 8;

// The count byte, or none (logged) when the bytes left cannot hold that many entries
// and the bytes that follow them.
std::optional<int> militaryCount(Corvane::Net::ByteBuffer& buffer, std::int32_t entryBytes, std::int32_t after,
                                 const char* what) {
  const int count = buffer.readByte();
  if (count < 0 || static_cast<std::int64_t>(count) * entryBytes + after > buffer.remaining()) {
    plat::log::warning(fmt::format("military data: {} count {} does not fit the {} bytes left", what, count,
                                   buffer.remaining()));
    return std::nullopt;
  }
  return count;
}

}  // namespace

std::shared_ptr<MilitaryData> MilitaryData::ByteRead(Corvane::Net::ByteBuffer& buffer) {
  auto tables = SampleFactoryComponent::RowTables();
  auto data = std::make_shared<MilitaryData>();
  const auto ships = militaryCount(buffer, kShipEntryBytes, 1, "ship");
  if (!ships) return nullptr;
  for (int i = 0; i < *ships; ++i) {
    const std::int16_t sid = buffer.readShort();
    std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
    if (!ship) {
      plat::log::warning(fmt::format("military data: unknown ship row {}; the reply is dropped", sid));
      return nullptr;
    }
    ship->canAddMap = false;
    ship->bytesRead(buffer);
    data->shipList.push_back(std::move(ship));
  }
  std::stable_sort(data->shipList.begin(), data->shipList.end(),
                   [](const std::shared_ptr<Ship>& a, const std::shared_ptr<Ship>& b) { return a->sortid < b->sortid; });
  const auto ammos = militaryCount(buffer, kAmmoEntryBytes, 0, "tactical weapon");
  if (!ammos) return nullptr;
  for (int i = 0; i < *ammos; ++i) {
    const std::int16_t sid = buffer.readShort();
    const std::int32_t count = buffer.readInt();
    const bool equipped = buffer.readBool();
    const std::int8_t slot = buffer.readByte();
    std::shared_ptr<Ammo> ammo = tables ? tables->ammoSample.getInstance(sid) : nullptr;
    if (!ammo) {
      plat::log::warning(fmt::format("military data: unknown tactical weapon row {} skipped", sid));
      continue;
    }
    ammo->Count = count;
    ammo->isEquiped = equipped;
    ammo->PosIndex = slot;
    data->ammoList.push_back(std::move(ammo));
  }
  return data;
}
