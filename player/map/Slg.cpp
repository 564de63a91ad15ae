#include "player/map/Slg.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"

FleetColon::FleetColon(std::shared_ptr<ColonizeStation> station, std::int8_t state) {
  SetStation(std::move(station));
  if (colonizeStation) colonizeStation->state = state;
}

void FleetColon::SetStation(std::shared_ptr<ColonizeStation> station) {
  colonizeStation = std::move(station);
  colonizeSid = colonizeStation ? colonizeStation->sid : 0;
}

FleetMarch::FleetMarch(std::shared_ptr<FleetColon> colon, std::int32_t number)
    : fleetColon(std::move(colon)), name("0" + std::to_string(number)) {}

namespace {
std::unique_ptr<Slg>& held() {
  static std::unique_ptr<Slg> model = std::make_unique<Slg>();
  return model;
}

std::shared_ptr<FleetMarch> find(const Slg::MarchMap& map, std::int32_t uid) {
  auto it = map.find(uid);
  return it == map.end() ? nullptr : it->second;
}
}  // namespace

Slg& Slg::instance() { return *held(); }

void Slg::ResetForTests() { held() = std::make_unique<Slg>(); }

std::shared_ptr<FleetMarch> Slg::GetColFleetMarch(std::int32_t uid) const { return find(slgColonMarth, uid); }

std::shared_ptr<FleetMarch> Slg::GetColBreak(std::int32_t uid) const { return find(slgColonBreak, uid); }

std::shared_ptr<FleetMarch> Slg::GetAtkFleetMarch(std::int32_t uid) const { return find(slgAtkMarth, uid); }

std::shared_ptr<AtkFleet> Slg::GetAtkFleet(std::int32_t uid) const {
  std::shared_ptr<FleetMarch> march = GetAtkFleetMarch(uid);
  return march ? march->slgATK : nullptr;
}

void Slg::EnergyCount(std::int32_t value) {
  energyCount_ = value;
  Messenger::Broadcast(EGameEvent::E_SOLO_ENERGY_CHANGE, value);
}
