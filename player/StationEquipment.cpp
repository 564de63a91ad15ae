#include "player/StationEquipment.h"

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "player/Player.h"

ColonizeStation::EquipMap ReadStationEquipments(Corvane::Net::ByteBuffer& buffer) {
  ColonizeStation::EquipMap worn;
  auto tables = SampleFactoryComponent::Tables();
  const int n = buffer.readShort();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    auto item = tables ? tables->equipmentSample.getInstance(sid) : nullptr;
    Equipment scratch;
    (item ? *item : scratch).bytesRead(buffer);
    const std::uint8_t position = buffer.readByte_();
    if (!item) {
      plat::log::error(fmt::format("colonize station equipment names no equipment row {}", sid));
      continue;
    }
    item->equipPos = position;
    worn.insert_or_assign(position, std::move(item));
  }
  return worn;
}

void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  if (!item) return;
  Deequip(player, station, pos);
  item->equipPos = pos;
  station.equipments.insert_or_assign(pos, item);
}

void Deequip(Player& player, ColonizeStation& station, std::uint8_t pos) {
  std::shared_ptr<Equipment>* worn = station.equipments.find(pos);
  if (!worn) return;
  std::shared_ptr<Equipment> item = *worn;
  station.equipments.erase(pos);
  if (!item) return;
  item->equipPos = 0;
  player.AddEquipment(item);
}
