/*
 * Builds a list of offset marks that tells which field of a replay body lies at an offset. The
 * constructor adds the fixed head marks, then reads its own copy of the buffer, marking the walk's
 * position before a field whose place depends on the data. A read that throws ends the walk and
 * leaves the marks gathered so far for expectedAt to search.
 */
#include "tools/battle_demo_fields.h"

#include <exception>
#include <memory>
#include <utility>

#include "battle/session/BattleSides.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"

namespace battle_tools {

namespace {

using Layout = BattleSide::Layout;

// The fixed head: success flag, seed, both kinds, then the attacker's player.
const std::vector<std::pair<std::int32_t, const char*>> kHeadFields = {
    {0, "the success flag (a byte)"},
    {1, "a 32-bit seed"},
    {5, "the attacker's kind (a byte)"},
    {6, "the defender's kind (a byte)"},
    {7, "the attacker's player (id, name, 32-bit level)"},
};

const char* layoutField(Layout layout) {
  switch (layout) {
    case Layout::NewAttackFleet: return "fleet uid and formations";
    case Layout::ShipsByKey: return "ships by key";
    case Layout::ShipsByType: return "station ships by type";
    default: return "side block";
  }
}

}  // namespace

ReplayBodyFields::ReplayBodyFields(const Corvane::Net::ByteBuffer& buffer) : walk_(buffer) {
  for (const auto& [offset, field] : kHeadFields) marks_.push_back({offset, field});
  // The walk stops at the first field that does not read: the fields after it are never reached.
  try {
    if (!walk_.readBool()) return;
    walk_.readInt();
    const std::int8_t attackerKind = walk_.readByte();
    const std::int8_t defenderKind = walk_.readByte();
    // The body gives both kinds ahead of the sides, so they are kept and used in the order the
    // sides follow: attacker, then defender.
    for (const std::int8_t kind : {attackerKind, defenderKind}) {
      walk_.readUTF();
      walk_.readUTF();
      walk_.readInt();
      walkSide(kind);
    }
  } catch (const std::exception&) {
  }
}

void ReplayBodyFields::walkSide(std::int8_t kind) {
  // Counted before the first mark, since side() words it from this count: 1 is the attacker's, 2
  // the defender's.
  ++sides_;
  mark(side() + " side block");
  AtkFleet scratch;
  if (kind == 1) {
    for (const Layout layout : {Layout::NewAttackFleet, Layout::ShipsByKey}) {
      mark(side() + " " + layoutField(layout));
      BattleSide::Read(scratch, layout, walk_);
    }
    sideEnded();
    return;
  }
  mark(side() + " " + layoutField(Layout::ShipsByType));
  BattleSide::Read(scratch, Layout::ShipsByType, walk_);
  mark(side() + " station row id (16 bits)");
  const std::int16_t sid = walk_.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  // An unknown row's block is read into a blank station, as the client skips it.
  if (!station) station = std::make_shared<ColonizeStation>();
  mark(side() + " station fight block");
  // An unset reader hook ends the walk just as a refusal does: the throw lands in the
  // constructor's catch, and the marks made so far stay.
  if (!AtkFleet::readStationFight || !AtkFleet::readStationFight(walk_, *station, false)) {
    throw Corvane::Net::BufferFormatError("station fight block refused");
  }
  mark(side() + " station full life (a float)");
  walk_.readFloat();
  sideEnded();
}

std::string ReplayBodyFields::side() const { return sides_ <= 1 ? "the attacker's" : "the defender's"; }

void ReplayBodyFields::mark(std::string field) { marks_.push_back({walk_.position(), std::move(field)}); }

void ReplayBodyFields::sideEnded() {
  mark(sides_ <= 1 ? "the defender's player (id, name, 32-bit level)" : "a 32-bit action count");
}

std::string ReplayBodyFields::expectedAt(std::int32_t offset) const {
  std::string field = marks_.front().field;
  for (const Mark& m : marks_) {
    // The last mark that fits wins, also among marks at one offset, so marks must be added in
    // rising order. Offset 3 passes the marks at 0 and 1 but not 5, which gives the 32-bit seed.
    if (m.offset <= offset) field = m.field;
  }
  return field;
}

}  // namespace battle_tools
