// The ownership, sight and garrison queries of the map model.
#include <string_view>

#include "player/map/Slg.h"
#include "player/production/SaturatedSum.h"
#include "proto/SlgObjProto.pb.h"

namespace {
// Corps id of neutral garrisons. GetCount adds them to the side that holds the cell, while
// FortCount reports them separately.
constexpr std::string_view kNeutral = "NPC";
}  // namespace

// A key without a record counts as not owned.
bool Slg::GridIsSelf(std::int32_t key) const {
  const Proto::SlgGrid* record = GridRecord(key);
  return record && record->corps_id() == selfCorpsID;
}

// The board test must come first because a key packs x * 100 + y: 3/100 would give 400, the key of
// 4/0.
bool Slg::GridIsSelf(std::int32_t x, std::int32_t y) const {
  return OnBoard(x, y) && GridIsSelf(GridPostion::KeyOf(x, y));
}

bool Slg::GridIsSelf(const Proto::SlgGrid& record) const { return GridIsSelf(record.x(), record.y()); }

// Tries the tests in turn and stops at the first that grants sight: the base, the cell itself, own
// cells nearby, attack fleets, then radars. Fleets see as far as own cells do, counted from their
// start cell; a radar reaches 1.
bool Slg::GridCanSee(std::int32_t x, std::int32_t y) const {
  if (basePosition.m_x == x && basePosition.m_y == y) return true;
  if (GridIsSelf(x, y)) return true;
  const std::int32_t r = ViewGridCount();
  // The square runs r cells each way: r = 2 around 10/10 covers 8 to 12 on both axes, 25 cells.
  // The 64-bit counters keep x + r from overflowing.
  for (std::int64_t i = std::int64_t{x} - r; i <= std::int64_t{x} + r; ++i) {
    for (std::int64_t j = std::int64_t{y} - r; j <= std::int64_t{y} + r; ++j) {
      if (OnBoard(i, j) && GridIsSelf(GridPostion::KeyOf(i, j))) return true;
    }
  }
  for (const auto& march : slgAtkMarth.values()) {
    if (march && GridKeyInRange(x, y, march->starX, march->starY, r)) return true;
  }
  for (const auto& radar : SlgRadar.values()) {
    if (radar && GridKeyInRange(x, y, radar->x, radar->y, 1)) return true;
  }
  return false;
}

// Unpacks the key: 1234 is cell 12/34.
bool Slg::GridCanSee(std::int32_t key) const { return GridCanSee(key / 100, key % 100); }

bool Slg::NeedShowInfo(std::int32_t key) const {
  // Marks and radars show even on cells out of sight; anything else needs sight and a garrison.
  if (slgMark.contains(key) || SlgRadar.contains(key)) return true;
  if (!GridCanSee(key)) return false;
  std::int64_t my = 0;
  std::int64_t other = 0;
  GetCount(key, my, other);
  return my != 0 || other != 0;
}

// An own cell with minerals left still yields false while a fortress stands on it.
bool Slg::CanGetMetrail(std::int32_t key) const {
  std::shared_ptr<Proto::SlgGrid> record = GetGridData(key);
  return GridIsSelf(key) && record && record->mineral() > 0 && !slgFortress.contains(key);
}

// The cell must be an own one of type 9, and there must be a wormhole pair with both ends in own
// hands.
bool Slg::canUseWormhole(std::int32_t key) const {
  std::shared_ptr<Proto::SlgGrid> record = GetGridData(key);
  if (!record || record->type() != 9 || !GridIsSelf(key)) return false;
  for (const auto& [entry, exit] : Wormhole) {
    if (GridIsSelf(entry) && GridIsSelf(exit)) return true;
  }
  return false;
}

namespace {
// Standing on the cell: neither marching (1) nor retreating (3).
bool standsOn(const Slg::MarchMap& marches, std::int32_t key) {
  for (const auto& march : marches.values()) {
    if (march && march->startKey() == key && march->state != 1 && march->state != 3) return true;
  }
  return false;
}
}  // namespace

bool Slg::GridHasMyAtkFleet(std::int32_t x, std::int32_t y) const {
  return standsOn(slgAtkMarth, GridPostion::KeyOf(x, y));
}

bool Slg::GridHasColonizeShip(std::int32_t x, std::int32_t y) const {
  return standsOn(slgColonMarth, GridPostion::KeyOf(x, y));
}

// Adds to my and other instead of setting them, so callers start both at 0; without a record they
// stay untouched. With 100 own, 50 neutral and 30 foreign ships, an own cell gives my 150 and
// other 30, any other cell my 100 and other 80. The result repeats other.
std::int64_t Slg::GetCount(std::int32_t key, std::int64_t& my, std::int64_t& other) const {
  const Proto::SlgGrid* record = GridRecord(key);
  if (!record) return 0;
  std::int64_t neutral = 0;
  for (const Proto::SlgGarrison& garrison : record->slggarrison()) {
    const std::int64_t count = garrison.march_count();
    if (garrison.corps_id() == selfCorpsID) {
      my = SaturatedAdd(my, count);
    } else if (garrison.corps_id() == kNeutral) {
      neutral = SaturatedAdd(neutral, count);
    } else {
      other = SaturatedAdd(other, count);
    }
  }
  if (GridIsSelf(key)) {
    my = SaturatedAdd(my, neutral);
  } else {
    other = SaturatedAdd(other, neutral);
  }
  return other;
}

namespace {
// Sums the garrisons whose corps id pick accepts; a cell without a record gives 0.
template <class Pick>
std::int64_t sumGarrison(const Slg& slg, std::int32_t key, Pick pick) {
  const Proto::SlgGrid* record = slg.GridRecord(key);
  std::int64_t sum = 0;
  if (!record) return sum;
  for (const Proto::SlgGarrison& garrison : record->slggarrison()) {
    if (pick(garrison.corps_id())) sum = SaturatedAdd(sum, garrison.march_count());
  }
  return sum;
}
}  // namespace

std::int64_t Slg::MyCount(std::int32_t key) const {
  return sumGarrison(*this, key, [this](const std::string& id) { return id == selfCorpsID; });
}

// Leaves neutral garrisons out whoever owns the cell, unlike GetCount: 100 own, 50 neutral and 30
// foreign give MyCount 100, EnemyCount 30 and FortCount 50.
std::int64_t Slg::EnemyCount(std::int32_t key) const {
  return sumGarrison(*this, key, [this](const std::string& id) { return id != selfCorpsID && id != kNeutral; });
}

std::int64_t Slg::FortCount(std::int32_t key) const {
  return sumGarrison(*this, key, [](const std::string& id) { return id == kNeutral; });
}
