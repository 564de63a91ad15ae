#include "player/StationEquipment.h"

#include <fmt/format.h>

#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"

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
