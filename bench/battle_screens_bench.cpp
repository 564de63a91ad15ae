// Whole battle frames (one battle step each: steps 151 to 450) of the skirmish scenario at
// 50, 150 and 300 units per side, three runs each, bare and with the battle screens attached: the test package's battle
// screen (the real BattleScreen_View with its in-battle display BattlePanel) started as
// E_BattleStart starts it, its six fleet buttons over the attacking ships (their counts,
// deaths and buff icons refreshed every 0.1 s) and its weapon row (two armed slots, the
// cool-down routine), the shell's 210 s clock, the display's per-step markers and charge.
// Counter "steps_per_s"; "overhead_pct" on the attached runs is the slowdown against the
// bare run of the same size measured just before it in the same process (goal: under 5).
// No per-step state hash in either.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleScreenHooks.h"
#include "battle/screens/BattleScreen_View.h"
#include "battle/screens/fight/BattlePanel.h"
#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/screens/fight/FleetButton.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/rows/Buildings.h"
#include "platform/log/Log.h"
#include "platform/ui/template/Template.h"
#include "player/Player.h"
#include "tests/battle/session/FleetRecords.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/Skirmish.h"
#include "tests/support/TableRows.h"

namespace {

// Steps run before timing (the jump-in is over and the sides are engaged), then the same
// steps of the same battle timed in every run.
constexpr int kWarmUpSteps = 150;
constexpr int kMeasuredSteps = 300;
constexpr int kFleetSlots = 6;
constexpr std::int8_t kShipType = 1;

// Steps per second of the bare run by units per side, for the attached run's overhead.
std::map<int, double>& bareRates() {
  static std::map<int, double> rates;
  return rates;
}

struct NoStepHashes {
  NoStepHashes() { BattleStepHashes::SetEnabled(false); }
  ~NoStepHashes() { BattleStepHashes::SetEnabled(true); }
};

// The battle screen from the test package in the rig's engine, its display started over
// the skirmish's attacking ships split into six formations; everything reset on the way out.
class AttachedScreens {
 public:
  AttachedScreens(testing_support::BattleRig& rig, const testing_support::Skirmish& skirmish) {
    BattleScreen_View::Register();
    std::shared_ptr<const plat::ui::Template> screen = testing_support::BattleScreenTemplate();
    if (!screen) return;
    ship_ = testing_support::row<Ship>(std::int16_t(1000 + kShipType));
    ship_->name = "hull";
    for (int i = 0; i < kFleetSlots; ++i) {
      auto formation = std::make_shared<session_fakes::FakeFormation>();
      formation->index = i;
      formation->useShipType = kShipType;
      fleet_->array().push_back(formation);
    }
    int next = 0;
    for (const plat::Ref<ShipBehaviour>& ship : skirmish.ships()) {
      ShipBehaviour* live = ship.get();
      if (!live || !live->IsAttacker()) continue;
      auto& formation = fleet_->at(std::size_t(next++ % kFleetSlots));
      formation.m_ships.push_back(ship);
      formation.units[formation.m_ships.size() % formation.units.size()]->ShipType(kShipType);
    }
    BattleManager::attacker(fleet_);
    battleScreenHooks().realShip = [row = ship_](std::int8_t) { return row; };
    armWeapons();
    object_ = plat::Ref<plat::GameObject>(screen->Instantiate(rig.harness().engine()));
    view_ = object_ ? object_->GetComponent<BattleScreen_View>() : nullptr;
    if (view_) view_->StartBattle();
  }
  ~AttachedScreens() {
    if (plat::GameObject* object = object_.get()) plat::Destroy(*object);
    BattleManager::attacker(nullptr);
    battleScreenHooks() = {};
    AmmoManager::ResetForTests();
    Player::player.reset();
  }
  AttachedScreens(const AttachedScreens&) = delete;
  AttachedScreens& operator=(const AttachedScreens&) = delete;

  BattlePanel_Model* display() const {
    auto* panel = view_ ? dynamic_cast<BattlePanel*>(view_->m_battlePanel.get()) : nullptr;
    return panel ? panel->m_model.get() : nullptr;
  }

 private:
  // Two weapon slots open in the player's weapon factory, a weapon in each.
  static void armWeapons() {
    Player::player = std::make_shared<Player>();
    auto building = std::make_shared<TacticsWeaponBuilding>();
    building->slotCount = 2;
    auto buildings = std::make_shared<Player::BuildingMap>();
    (*buildings)[Building::BLD_WEAPON_FACTORY] = building;
    Player::player->Buildings(buildings);
    for (std::int8_t slot = 1; slot <= 2; ++slot) {
      auto row = testing_support::row<Ammo>(std::int16_t(100 + slot));
      row->type = slot;
      row->carryLimit = 5;
      row->Count = 3;
      row->PosIndex = slot;
      AmmoManager::ammos.insert_or_assign(slot, row);
    }
  }

  std::shared_ptr<session_fakes::FakeFleet> fleet_ = std::make_shared<session_fakes::FakeFleet>();
  std::shared_ptr<Ship> ship_;
  plat::Ref<plat::GameObject> object_;
  BattleScreen_View* view_ = nullptr;
};

void BM_BattleFrames(benchmark::State& state) {
  plat::log::setEcho(false);
  NoStepHashes noHashes;
  const int perSide = int(state.range(0));
  const bool screens = state.range(1) != 0;
  testing_support::BattleRig rig;
  testing_support::Skirmish skirmish(rig);
  skirmish.Build({7, perSide});
  std::unique_ptr<AttachedScreens> attached;
  if (screens) {
    attached = std::make_unique<AttachedScreens>(rig, skirmish);
    if (!attached->display()) {
      state.SkipWithError("the battle screen did not start its display");
      skirmish.Clear();
      return;
    }
  }
  for (int i = 0; i < kWarmUpSteps; ++i) skirmish.Step();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) skirmish.Step();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double rate = seconds > 0.0 ? double(state.iterations()) / seconds : 0.0;
  state.counters["steps_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["units_left"] = double(BattleSceneBehaviour::Attackers.size() + BattleSceneBehaviour::Defenders.size());
  if (screens) {
    BattlePanel_Model* display = attached->display();
    state.counters["fleet_buttons"] = double(display->Fleets.size());
    double shown = 0.0;
    for (const auto& button : display->Fleets.items()) shown += button ? double(button->FleetCountProperty.get()) : 0.0;
    state.counters["fleet_count_shown"] = shown;
    state.counters["weapon_buttons"] = double(display->ammos.size());
    auto bare = bareRates().find(perSide);
    if (bare != bareRates().end() && rate > 0.0) state.counters["overhead_pct"] = (bare->second / rate - 1.0) * 100.0;
  } else {
    bareRates()[perSide] = rate;
  }
  attached.reset();
  skirmish.Clear();
}

}  // namespace

BENCHMARK(BM_BattleFrames)
    ->ArgNames({"per_side", "screens"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Args({150, 0})
    ->Args({150, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Iterations(kMeasuredSteps)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
