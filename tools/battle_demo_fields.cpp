#include "tools/battle_demo_fields.h"

#include <utility>

#include "net/ByteBuffer.h"

namespace battle_tools {

namespace {

using Layout = BattleSideServices::Layout;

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

ReplayBodyFields::ReplayBodyFields(const Corvane::Net::ByteBuffer& buffer)
    : buffer_(buffer), saved_(battleSideServices()) {
  for (const auto& [offset, field] : kHeadFields) marks_.push_back({offset, field});
  BattleSideServices& sides = battleSideServices();
  // Missing readers stay missing: the session refuses the body for want of them.
  if (saved_.make) {
    sides.make = [this, make = saved_.make] {
      ++sides_;
      mark(side() + " side block");
      return make();
    };
  }
  if (saved_.read) {
    sides.read = [this, read = saved_.read](AtkFleet& into, Layout layout, Corvane::Net::ByteBuffer& b) {
      mark(side() + " " + layoutField(layout));
      read(into, layout, b);
      if (layout == Layout::ShipsByKey) sideEnded();
      if (layout == Layout::ShipsByType) mark(side() + " station row id (16 bits)");
    };
  }
  sides.stationFight = [this, fight = saved_.stationFight](Corvane::Net::ByteBuffer& b, ColonizeStation& station,
                                                         bool immediate) {
    mark(side() + " station fight block");
    if (!fight) return false;
    const bool read = fight(b, station, immediate);
    if (read) mark(side() + " station full life (a float)");
    return read;
  };
  sides.setGuard = [this, setGuard = saved_.setGuard](AtkFleet& into, std::shared_ptr<ColonizeStation> station) {
    if (setGuard) setGuard(into, std::move(station));
    sideEnded();
  };
}

ReplayBodyFields::~ReplayBodyFields() { battleSideServices() = saved_; }

std::string ReplayBodyFields::side() const { return sides_ <= 1 ? "the attacker's" : "the defender's"; }

void ReplayBodyFields::mark(std::string field) { marks_.push_back({buffer_.position(), std::move(field)}); }

void ReplayBodyFields::sideEnded() {
  mark(sides_ <= 1 ? "the defender's player (id, name, 32-bit level)" : "a 32-bit action count");
}

void ReplayBodyFields::sideCutShort() { sideEnded(); }

std::string ReplayBodyFields::expectedAt(std::int32_t offset) const {
  std::string field = marks_.front().field;
  for (const Mark& m : marks_) {
    if (m.offset <= offset) field = m.field;
  }
  return field;
}

}  // namespace battle_tools
