/*
 * Holds a formation's ship grid and rebuilds it from the wire. The grid is a flat list ordered by
 * the nested h, l, w indices, so the dimensions and the list have to be replaced together. The
 * list reader fills fresh formations one by one and hands them over only after the last has been
 * read.
 */
#include "player/fleets/Formation.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <fmt/format.h>

#include "net/ByteBuffer.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using Corvane::Net::EndOfDataError;

namespace {

// One cell on the wire: ship type (int8) and life percent (float).
constexpr std::int32_t kCellBytes = 5;

// Each cell gets its own object; copies of one pointer would make a change to one cell show in all
// of them.
std::vector<std::shared_ptr<CombatUnit>> emptyGrid(std::size_t cells) {
  std::vector<std::shared_ptr<CombatUnit>> grid;
  grid.reserve(cells);
  for (std::size_t i = 0; i < cells; ++i) grid.push_back(std::make_shared<CombatUnit>());
  return grid;
}

}  // namespace

Formation::Formation() : units(emptyGrid(static_cast<std::size_t>(HIGHT) * LENGTH * WIDTH)) {}

std::shared_ptr<CombatUnit> Formation::Cell(int h, int l, int w) const {
  if (h < 0 || l < 0 || w < 0 || h >= H || l >= L || w >= W) return nullptr;
  // In the default 3 x 3 x 3 grid, [1, 2, 0] gives (1 * 3 + 2) * 3 + 0 = 15.
  const std::size_t at = (static_cast<std::size_t>(h) * L + l) * W + w;
  return at < units.size() ? units[at] : nullptr;
}

std::int32_t Formation::getUnitCount() const {
  std::int32_t n = 0;
  for (const auto& cell : units) n += cell && cell->ShipType() > 0;
  return n;
}

void Formation::DecreseShip(std::uint8_t count) { remainShipCount = std::max(0, remainShipCount - count); }

void Formation::ResetShips(const std::vector<plat::Ref<ShipBehaviour>>& ships) { m_ships = ships; }

Formation& Formation::bytesRead(ByteBuffer& buffer) {
  const std::int8_t track = buffer.readByte();
  const std::int8_t shipType = buffer.readByte();
  std::string text = buffer.readUTF();
  const std::int16_t remain = buffer.readShort();
  const std::int8_t h = buffer.readByte();
  const std::int8_t l = buffer.readByte();
  const std::int8_t w = buffer.readByte();
  if (h < 0 || l < 0 || w < 0) {
    throw BufferFormatError(fmt::format("formation of track {}: negative grid {}x{}x{}", track, h, l, w));
  }
  const std::int32_t cells = h * l * w;
  // Checked before the reserve, so a large grid in a short record allocates no cells. With 134
  // bytes left at most 26 cells fit, and a 3 x 3 x 3 record is refused.
  if (cells > buffer.remaining() / kCellBytes) {
    throw EndOfDataError(fmt::format("formation of track {}: {} cells, {} bytes left", track, cells, buffer.remaining()));
  }
  std::vector<std::shared_ptr<CombatUnit>> grid;
  grid.reserve(static_cast<std::size_t>(cells));
  std::int32_t ships = 0;
  for (std::int32_t i = 0; i < cells; ++i) {
    auto cell = std::make_shared<CombatUnit>();
    cell->bytesRead(buffer);
    cell->formationIndex = track;
    ships += cell->ShipType() > 0;
    grid.push_back(std::move(cell));
  }
  // Nothing is read from here on, so the record is committed as a whole. index, inBattle, m_ships
  // and useBluemap are not part of it and keep their values.
  bindBldType = track;
  useShipType = shipType;
  name = std::move(text);
  remainPopulation = remain;
  H = h;
  L = l;
  W = w;
  units = std::move(grid);
  totalShipCount = ships;
  remainShipCount = ships;
  return *this;
}

void ReadFormationList(ByteBuffer& buffer, FormationMap& map, std::vector<std::shared_ptr<Formation>>* ordered) {
  FormationMap read;
  std::vector<std::shared_ptr<Formation>> list;
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    auto formation = std::make_shared<Formation>();
    formation->index = i;
    formation->bytesRead(buffer);
    if (read.contains(TrackKey(*formation))) {
      throw BufferFormatError(fmt::format("formation list: track {} twice", formation->bindBldType));
    }
    read.insert_or_assign(TrackKey(*formation), formation);
    list.push_back(std::move(formation));
  }
  // A count of 0 or below skips the loop and still commits, leaving the map empty.
  map = std::move(read);
  if (ordered) *ordered = std::move(list);
}
