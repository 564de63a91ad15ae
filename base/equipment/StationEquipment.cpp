#include "base/equipment/StationEquipment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/colonize/ColonizeStageBehaviour.h"
#include "player/Player.h"

namespace station_equipment {

namespace {

constexpr std::int32_t kColonizePop = 6;

void placeItem(ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  item->equipPos = pos;
  station.equipments.insert_or_assign(pos, item);
}

}  // namespace

void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  if (!item) return;
  Deequip(player, station, pos);
  placeItem(station, item, pos);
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

std::shared_ptr<Equipment> SpecialItem(const ColonizeStation& station) {
  for (const auto& entry : station.equipments) {
    if (entry.second && entry.second->effectSid != 0) return entry.second;
  }
  return nullptr;
}

std::int32_t EquipPop(const Equipment& item) {
  if (item.type != kColonizePop) return 0;
  return static_cast<std::int32_t>(std::trunc(item.addValue));
}

void CreateForEquip(const std::shared_ptr<ColonizeStation>& station) { ColonizeStageBehaviour::CreateForEquip(station); }

std::shared_ptr<ColonizeStation> EquipStageStation() {
  ColonizeShipBehaviour* shown = ColonizeStageBehaviour::curModel();
  return shown ? shown->colonizeStation : nullptr;
}

std::vector<std::shared_ptr<ColonizeStation>> GetColonizeInColonizeFactory() {
  if (!Player::player) return {};
  return Player::player->ColonizeStationList();
}

}  // namespace station_equipment
