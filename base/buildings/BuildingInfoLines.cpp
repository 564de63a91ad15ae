// The attribute lines of the building kinds and the turret factory's unit lists.
#include <algorithm>
#include <charconv>
#include <limits>

#include "base/buildings/BuildingRules.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/math/Mathf.h"
#include "player/Player.h"
#include "player/PlayerServices.h"

namespace {

using Lines = std::vector<BuildingInfo>;

// Empty pieces are kept, so n commas always give n + 1 pieces: "a,,b" splits into "a", "" and "b",
// and an empty text gives one empty piece. baseLines pairs two such lists by index and needs those
// gaps to stay in place.
std::vector<std::string> splitComma(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(',', start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}

// A text of nothing but whitespace comes back empty, which fill treats as no id.
std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A bar of the current value v and the next level's w, summed in 32 bits. A
// bar whose sum is 0 shows empty shares, not NaN.
BuildingInfo bar(const char* icon, const char* key, std::int32_t v, std::int32_t w) {
  const std::int32_t sum = v + w;
  const float total = static_cast<float>(sum);
  const float percent = sum != 0 ? static_cast<float>(v) / total : 0.0f;
  const float next = sum != 0 ? static_cast<float>(w) / total : 0.0f;
  // Only a rise is shown: 100 against 150 gives shares 0.4 and 0.6 with an offset of 50, while an
  // equal or lower next value gives 0.
  const std::int32_t offset = w - v >= 1 ? w - v : 0;
  return BuildingInfo(icon, localizedKey(key), percent, next, v, offset);
}

// Turns fractions into whole percents, with both bar shares left at 0. For 0.15 against 0.2 the
// value is 15 and the rise 5. The rise is rounded from the difference itself, so value plus rise
// can be one off the rounded next value.
BuildingInfo share(const char* icon, const char* key, float own, float next) {
  const std::int32_t value = plat::Mathf::RoundToInt(own * 100.0f);
  const std::int32_t up = plat::Mathf::RoundToInt((next - own) * 100.0f);
  return BuildingInfo(icon, localizedKey(key), 0.0f, 0.0f, value, up >= 1 ? up : 0);
}

// Lines for a building without a kind of its own: the n-th icon goes with the n-th tip, and what
// the longer list has left over is dropped. Without tips there is no list at all.
std::optional<Lines> baseLines(const Building& b) {
  if (b.upTip.empty()) return std::nullopt;
  const auto icons = splitComma(b.unLockIcons);
  const auto tips = splitComma(b.upTip);
  Lines lines;
  for (std::size_t i = 0; i < icons.size() && i < tips.size(); ++i) {
    lines.emplace_back(icons[i], tips[i], 0.0f, 0.0f, 0, BuildingInfo::TextOnly);
  }
  return lines;
}

// Null both when there is no next row and when that row is of another class; the callers answer
// either case with nullopt.
template <class Kind>
std::shared_ptr<const Kind> nextOf(const Building& b) {
  return std::dynamic_pointer_cast<const Kind>(BuildingRules::nextBulding(b));
}

std::optional<Lines> centerLines(const CenterBuilding& b) {
  const auto next = nextOf<CenterBuilding>(b);
  if (!next) return std::nullopt;
  return Lines{bar("IC_6_mineral", "CenterBuilding_mcap", b.metalCap, next->metalCap),
               bar("IC_6_crystal_01", "CenterBuilding_ccap", b.crystalCap, next->crystalCap)};
}

std::optional<Lines> hangarLines(const HangarBuilding& b) {
  const auto next = nextOf<HangarBuilding>(b);
  if (!next) return std::nullopt;
  return Lines{bar("IC_6_population_01", "HangarBuilding_cap", b.storePop, next->storePop),
               bar("IC_corps", "Portal_Num", b.portalNum, next->portalNum)};
}

// The current level picks the lines, not the next one: level 9 still shows the population bar
// against level 10, and from level 10 on the attack and defense percents take its place.
std::optional<Lines> trackLines(const PortalBuilding& b) {
  const auto next = nextOf<PortalBuilding>(b);
  if (!next) return std::nullopt;
  if (b.level < 10) return Lines{bar("IC_6_population_01", "Formation_pop", b.popNum, next->popNum)};
  return Lines{share("IC_6_atk", "Attack", b.atkAddPercentage, next->atkAddPercentage),
               share("IC_6_def", "Defense", b.lifeAddPercentage, next->lifeAddPercentage)};
}

// A capacity of 0 gets no line, so a row that stores neither kind yields an empty list, which is
// not the nullopt given when there is no next level.
std::optional<Lines> storeLines(const StoreBuilding& b) {
  const auto next = nextOf<StoreBuilding>(b);
  if (!next) return std::nullopt;
  Lines lines;
  if (b.metalCap > 0) lines.push_back(bar("IC_6_mineral", "RefineBuilding_mCap", b.metalCap, next->metalCap));
  if (b.crystalCap > 0) lines.push_back(bar("IC_6_crystal_01", "RefineBuilding_cCap", b.crystalCap, next->crystalCap));
  return lines;
}

// The number of colonize ships the factory holds, against the next level (the row
// itself while the player has no factory yet).
std::optional<Lines> colonizeFactoryLines(const ColonizeStationBuilding& b) {
  const auto next = nextOf<ColonizeStationBuilding>(b);
  if (!next) return std::nullopt;
  return Lines{bar("IC_6_population_01", "ColonizeFactory_cap", b.maxCount, next->maxCount)};
}

// The rows of a comma-separated id text; pieces that are no 16-bit number and
// ids without a row of the class are left out.
template <class T, class Table>
void fill(std::vector<std::shared_ptr<T>>& list, const std::string& ids, const Table& table) {
  list.clear();
  for (const std::string& raw : splitComma(ids)) {
    const std::string piece = trim(raw);
    int value = 0;
    // from_chars takes no leading blanks, hence the trim, and stops at the first foreign
    // character: "12a" reads as 12 and is turned away only because end falls short of the piece's
    // end. Parsing into an int lets 40000 reach the range test instead of wrapping in the 16-bit
    // cast.
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() ||
        value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
      continue;
    }
    auto row = std::dynamic_pointer_cast<T>(table.getInstance(static_cast<std::int16_t>(value)));
    if (row) list.push_back(std::move(row));
  }
}

}  // namespace

namespace BuildingRules {

// The first matching class wins, and dynamic_cast also accepts subclasses, so a kind derived from
// a listed one has to be tested ahead of it. A nullopt from a kind's own function is returned as
// it is; baseLines is not tried after it.
std::optional<std::vector<BuildingInfo>> getInfo(const Building& building) {
  if (const auto* c = dynamic_cast<const CenterBuilding*>(&building)) return centerLines(*c);
  if (const auto* h = dynamic_cast<const HangarBuilding*>(&building)) return hangarLines(*h);
  if (const auto* t = dynamic_cast<const PortalBuilding*>(&building)) return trackLines(*t);
  if (const auto* s = dynamic_cast<const StoreBuilding*>(&building)) return storeLines(*s);
  if (const auto* f = dynamic_cast<const ColonizeStationBuilding*>(&building)) return colonizeFactoryLines(*f);
  return baseLines(building);
}

// Fills the building's own list on first use and returns a reference into it, so the result lives
// no longer than that list. While the tables are not there the list stays empty and the next call
// tries again. Turrets must point to a list.
const std::vector<std::shared_ptr<Fort>>& getAllBuildTurrets(const AmmunitionBuilding& building) {
  auto& list = *building.Turrets;
  auto tables = SampleFactoryComponent::Tables();
  if (list.empty() && !building.turretSids.empty() && tables) fill(list, building.turretSids, tables->fortSample);
  return list;
}

// Filled on demand and returned by reference in the same way as the turrets, from guardSids.
const std::vector<std::shared_ptr<GuardSatellite>>& getAllBuildGuards(const AmmunitionBuilding& building) {
  auto& list = *building.guards;
  auto tables = SampleFactoryComponent::Tables();
  if (list.empty() && !building.guardSids.empty() && tables) fill(list, building.guardSids, tables->guardSatelliteSample);
  return list;
}

// One flagship per type. The player's ships go in first, so for a type the player owns the table
// row is skipped: with type 2 owned and rows for 1, 2 and 3, the result is the owned 2 followed by
// rows 1 and 3. Without a player only table rows are listed.
std::vector<std::shared_ptr<Ship>> getAllStarShips() {
  std::vector<std::shared_ptr<Ship>> all;
  const auto listed = [&all](std::int8_t type) {
    return std::any_of(all.begin(), all.end(), [type](const auto& ship) { return ship->type == type; });
  };
  const Player* player = Player::player.get();
  if (player && player->FlagShips()) {
    for (const auto& [type, ship] : *player->FlagShips()) {
      if (ship && ship->kind == Ship::KIND_FLAG && !listed(ship->type)) all.push_back(ship);
    }
  }
  if (auto tables = SampleFactoryComponent::Tables()) {
    for (const Ship& row : tables->shipSample) {
      // Table rows are copied, so a caller changing such a ship leaves the table alone; the
      // player's entries are the shared objects themselves.
      if (row.kind == Ship::KIND_FLAG && !listed(row.type)) all.push_back(std::make_shared<Ship>(row));
    }
  }
  return all;
}

}  // namespace BuildingRules
