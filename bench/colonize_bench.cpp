// The defence editor's frame after a colonize ship's shape switch: 100 and 400 units
// on free bodies with their doubled solid boxes overlapping their neighbours, one
// fixed step with the push-apart pass on against the same units without it (Plain).
// Each iteration starts from the overlapping layout again (untimed), as the pass runs
// on units that have just come back behind the hull.
// Battle steps of a station battle: each side a fleet of 50 ships and a colonize ship
// carrying 0, 50 or 200 placed ships, the cells behind the station (the sides meet face
// to face), after the approach (the stations stopped, every ship fighting), against the
// same battle with the same colonize ships carrying no cells and those ships joining as
// fleet ships (Plain), so the difference is what the carried cells cost; a fixed number
// of steps each after the same warm-up, so both see the same stretch of the battle.
// The station list of 10 stations, each with 200 placed ships and 6 refineries, read
// through the player's list reader into stations (freed untimed) against a plain walk of
// the same bytes with the buffer's reads (Plain).
// Recorded (RelWithDebInfo, a shared 15-core machine, load 6-10, least of 9 interleaved
// runs): push-apart 45.7 against 24.0 us at 100 units (1.90x), 208 against 108 us at 400
// (1.93x); the pass itself 1.42 M instructions a step at 400 before its lists were kept and
// its boxes walked in place, 1.07 M after; the rest of the difference is the world placing
// the pushed units again and its broadphase dropping the pairs they left. Battle step
// with 0, 50 and 200 carried cells against the same battle without them: 125 against
// 125 us (1.00x, the same battle twice: the noise), 235 against 232 us (1.01x), 624 against
// 624 us (1.00x), 102, 202 and 502 units fighting in both.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/ai/NoTargetStateRule.h"
#include "battle/ammo/AmmoAble.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Refinery.h"
#include "net/ByteBuffer.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "player/Player.h"
#include "player/fleets/CombatUnit.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/StageRig.h"
#include "tests/support/StationRecordWire.h"
#include "tests/support/TableRows.h"

namespace {

using plat::Vector3;
namespace phys = plat::phys;

struct EditorUnits {
  EditorUnits(int count, bool pushApart) {
    const int side = int(std::ceil(std::sqrt(float(count))));
    for (int i = 0; i < count; ++i) {
      // 1.5 apart with boxes of 2: each overlaps its neighbours by half a box.
      Vector3 at{1.5f * float(i % side), 0.0f, 1.5f * float(i / side)};
      phys::Rigidbody& body = stage.body(stage.box("unit", at, Vector3::one * 2.0f), false);
      body.setDrag(10.0f);
      body.setAngularDrag(0.0f);
      body.setConstraints(phys::kFreezeRotation);
      body.setPushApart(pushApart);
      bodies.push_back(&body);
      layout.push_back(at);
    }
    stage.steps(1);
  }
  void reset() {
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->setPosition(layout[i]);
  }

  testing_support::StageRig stage;
  std::vector<phys::Rigidbody*> bodies;
  std::vector<Vector3> layout;
};

void runStep(benchmark::State& state, bool pushApart) {
  EditorUnits units(int(state.range(0)), pushApart);
  for (auto _ : state) {
    state.PauseTiming();
    units.reset();
    state.ResumeTiming();
    units.stage.steps(1);
  }
}

void BM_EditorSwitchFramePushApart(benchmark::State& state) { runStep(state, true); }
void BM_PlainEditorSwitchFrame(benchmark::State& state) { runStep(state, false); }

BENCHMARK(BM_EditorSwitchFramePushApart)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEditorSwitchFrame)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

constexpr int kFleetShips = 50;
constexpr int kBattleSteps = 200;
// Steps run before timing: the sides have closed in and fight.
constexpr int kWarmUpSteps = 150;

class StationBattle {
 public:
  StationBattle(int carried, bool aboard) {
    BattleStepHashes::SetEnabled(false);
    // The AI's idle states and the shots, as the battle scene installs them.
    NoTargetStateRule::Install();
    AmmoAble::InstallLaunch();
    BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
    std::int32_t uid = 1;
    for (bool attacks : {true, false}) {
      std::vector<std::shared_ptr<CombatUnit>> fleet;
      std::vector<std::shared_ptr<CombatUnit>> cells;
      for (int i = 0; i < kFleetShips + carried; ++i) {
        auto cell = std::make_shared<CombatUnit>(uid++, std::int8_t{1},
                                                 plat::Vector3{float(i % 10 - 5) * 3.0f + 1.5f, 0.0f, -6.0f - float(i / 10) * 3.0f});
        cell->curLifeRate = 1.0f;
        (i < kFleetShips ? fleet : cells).push_back(cell);
      }
      auto station = std::make_shared<ColonizeStation>();
      station->sid = 501;
      station->life = 1.0e7f;
      station->ResetLife();
      if (aboard) station->fleets = cells;
      ColonizeFightFactory::ShipOf shipOf = [](std::int8_t) { return unit_models::UnitStage::Row(); };
      auto* model = dynamic_cast<ColonizeShipBehaviour*>(
          ColonizeFightFactory::CreateForFight(station, nullptr, plat::Vector3::zero, shipOf, attacks));
      // The approach is over.
      model->isMove = false;
      (attacks ? BattleSceneBehaviour::attackColonizeShip : BattleSceneBehaviour::defenderColonizeShip) =
          plat::Ref<plat::Behaviour>(*model);
      side(attacks).emplace_back(*model);
      objects_.emplace_back(&model->gameObject());
      for (const auto& ship : model->fightShips) join(ship.get(), attacks);
      // Placed as the station places the ships it carries.
      if (!aboard) {
        for (const auto& cell : cells) join(make(cell, attacks, model->transform().position().z), attacks);
      }
      for (const auto& cell : fleet) join(make(cell, attacks), attacks);
    }
    // A frame lets the units start; then every ship fights on its own (no longer carried).
    stage_.rig.harness().frames(1);
    for (const auto& ship : ships_) {
      if (ShipBehaviour* live = ship.get()) {
        live->isStopMove = true;
        live->colonizeFly = false;
      }
    }
    stage_.rig.Start();
    stage_.rig.Steps(kWarmUpSteps);
  }
  ~StationBattle() {
    BattleManager::sceneState = BattleState::BATTLE_END;
    for (auto& object : objects_) {
      if (plat::GameObject* live = object.get()) plat::DestroyImmediate(*live);
    }
    BattleSceneBehaviour::attackColonizeShip = {};
    BattleSceneBehaviour::defenderColonizeShip = {};
    BattleSceneBehaviour::ClearScene();
    BattleManager::colonizeState = ColonizeAttackState::None;
    AIState::noTargetProvider = nullptr;
    BattleStepHashes::SetEnabled(true);
  }
  void step() { stage_.rig.Steps(1); }

 private:
  static std::vector<plat::Ref<FightBehavior>>& side(bool attacks) {
    return attacks ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
  }
  static ShipBehaviour* make(const std::shared_ptr<CombatUnit>& cell, bool attacks, float stationZ = 0.0f) {
    return ShipBehaviorFactory::CreateShip(unit_models::UnitStage::Row(), nullptr, cell, attacks, stationZ);
  }
  // A ship in the side's list and the battle's tick.
  void join(ShipBehaviour* ship, bool attacks) {
    if (!ship) return;
    ships_.emplace_back(ship);
    side(attacks).emplace_back(*ship);
    BattleSceneBehaviour::AddFightInfo(*ship, *ship);
    objects_.emplace_back(&ship->gameObject());
  }

  unit_models::UnitStage stage_;
  std::vector<plat::Ref<plat::GameObject>> objects_;
  std::vector<plat::Ref<ShipBehaviour>> ships_;
};

// Units still fighting, over both sides.
void fightCounters(benchmark::State& state) {
  double fighting = 0.0;
  for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
    for (const auto& unit : *side) fighting += unit && !unit->destroying() && !unit->IsDead() ? 1.0 : 0.0;
  }
  state.counters["fighting"] = fighting;
}

void runBattle(benchmark::State& state, bool aboard) {
  StationBattle battle(int(state.range(0)), aboard);
  for (auto _ : state) battle.step();
  fightCounters(state);
}

void BM_ColonizeBattleStep(benchmark::State& state) { runBattle(state, true); }
void BM_PlainColonizeBattleStep(benchmark::State& state) { runBattle(state, false); }

BENCHMARK(BM_ColonizeBattleStep)->Arg(0)->Arg(50)->Arg(200)->Iterations(kBattleSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainColonizeBattleStep)->Arg(0)->Arg(50)->Arg(200)->Iterations(kBattleSteps)->Unit(benchmark::kMicrosecond);


constexpr int kListStations = 10;
constexpr int kListCells = 200;
constexpr int kListRefineries = 6;
constexpr std::int16_t kStationRow = 501;
constexpr std::int16_t kFirstRefineryRow = 5701;

// The tables the list names, the player and the installed record reader, while it lives.
class StationListStage {
 public:
  StationListStage() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    tables->colonizeStation.Add(testing_support::row<ColonizeStation>(kStationRow));
    for (int i = 0; i < kListRefineries; ++i) {
      auto refinery = testing_support::row<RefineBuilding>(std::int16_t(kFirstRefineryRow + i));
      refinery->type = std::int8_t(i + 1);
      tables->buildingSample.Add(refinery);
    }
    SampleFactoryComponent::setTables(tables);
    InstallColonize();
    Player::player = std::make_shared<Player>();
    testing_support::Bytes list;
    list.i8(kListStations);
    for (int s = 0; s < kListStations; ++s) {
      testing_support::StationRecord record;
      record.uid = 100 + s;
      record.name = "colony";
      for (int r = 0; r < kListRefineries; ++r) {
        testing_support::RefineEntry refinery;
        refinery.sid = std::int16_t(kFirstRefineryRow + r);
        refinery.type = std::int8_t(r + 1);
        record.refineries.push_back(refinery);
      }
      for (int c = 0; c < kListCells; ++c) {
        record.fleets.push_back({s * 1000 + c, {float(c % 20), 0.0f, float(c / 20)}, std::int8_t(1 + c % 5)});
      }
      list.i16(kStationRow);
      testing_support::writeStationRecord(list, record);
    }
    bytes = list.data();
  }
  ~StationListStage() {
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  std::vector<std::uint8_t> bytes;
};

// The same bytes with the buffer's reads alone, the values summed.
double walkStationList(Corvane::Net::ByteBuffer& b) {
  double sum = 0.0;
  for (int s = 0, stations = b.readByte(); s < stations; ++s) {
    sum += b.readShort() + b.readInt();
    sum += double(b.readUTF().size()) + b.readShort() + b.readByte() + b.readInt() + b.readBool();
    for (int r = 0, n = b.readByte(); r < n; ++r) {
      sum += b.readShort() + b.readFloat() + b.readFloat() + b.readFloat();
      sum += b.readByte_() + b.readByte() + b.readBool() + b.readBool() + b.readBool();
    }
    sum += b.readByte();
    for (int c = 0, n = b.readShort(); c < n; ++c) {
      sum += b.readInt() + b.readFloat() + b.readFloat() + b.readFloat() + b.readByte();
    }
    sum += b.readShort() + b.readByte_() + b.readInt() + b.readInt();
  }
  return sum;
}

void BM_StationListRead(benchmark::State& state) {
  StationListStage stage;
  for (auto _ : state) {
    Corvane::Net::ByteBuffer buffer{std::vector<std::uint8_t>(stage.bytes)};
    auto list = Player::player->bytesReadColonizeStationList(buffer, false);
    benchmark::DoNotOptimize(list);
    // What the read made is freed outside the timing (the walk makes nothing).
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
}

void BM_PlainStationListWalk(benchmark::State& state) {
  StationListStage stage;
  for (auto _ : state) {
    Corvane::Net::ByteBuffer buffer{std::vector<std::uint8_t>(stage.bytes)};
    benchmark::DoNotOptimize(walkStationList(buffer));
  }
}

BENCHMARK(BM_StationListRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainStationListWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
