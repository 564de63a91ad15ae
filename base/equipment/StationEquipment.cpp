#include "base/equipment/StationEquipment.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/text/Parse.h"
#include "platform/text/Trim.h"
#include "player/Player.h"

namespace station_equipment {

namespace {

constexpr std::int32_t kColonizePop = 6;

void placeItem(ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  item->equipPos = pos;
  station.popNum += EquipPop(*item);
  station.equipments.insert_or_assign(pos, item);
}

}  // namespace

std::map<std::int16_t, std::string>& UnlockEquipRows() {
  static std::map<std::int16_t, std::string> rows;
  return rows;
}

std::vector<std::int32_t> UnlockEquipList(const ColonizeStation& station) {
  std::vector<std::int32_t> list;
  auto row = UnlockEquipRows().find(station.sid);
  if (row == UnlockEquipRows().end() || row->second.empty()) return list;
  std::string_view rest = row->second;
  while (true) {
    const std::size_t comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    if (auto pos = plat::text::TryParse<std::int32_t>(plat::text::Trim(piece))) {
      list.push_back(*pos);
    } else {
      plat::log::warning(fmt::format("station {} unlockEquip piece \"{}\" is no number", station.sid, piece));
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

bool CheckEquipUnlock(const ColonizeStation& station, std::int32_t pos) {
  const auto list = UnlockEquipList(station);
  return std::find(list.begin(), list.end(), pos) != list.end();
}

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
  station.popNum -= EquipPop(*item);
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

namespace {
std::weak_ptr<ColonizeStation>& stageStation() {
  static std::weak_ptr<ColonizeStation> station;
  return station;
}
}  // namespace

void CreateForEquip(const std::shared_ptr<ColonizeStation>& station) { stageStation() = station; }

std::shared_ptr<ColonizeStation> EquipStageStation() { return stageStation().lock(); }

std::vector<std::shared_ptr<ColonizeStation>> GetColonizeInColonizeFactory() {
  if (!Player::player) return {};
  return Player::player->ColonizeStationList();
}

}  // namespace station_equipment
