/*
 * Builds and fights a seeded battle on a shared rig. Build clears the last battle, seeds the
 * generators, spawns attackers and then defenders, and starts the scene; Run steps it while both
 * sides fight, recording a hash per step, and Clear takes it down. The battle lives largely in
 * static state of the scene, the manager and the generators, so one battle can exist at a time.
 * Ship rows are drawn from a separate generator, which keeps the battle's own draw count free of
 * scenario setup.
 */
#include "tests/support/Skirmish.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include <fmt/format.h>

#include "battle/effects/BattleEffectManager.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/units/ShipBehaviour.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "core/tables/rows/Items.h"
#include "platform/core/Engine.h"
#include "platform/math/Random.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Physics.h"
#include "platform/phys/Rigidbody.h"
#include "platform/sim/DrawCheck.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "player/fleets/CombatUnit.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/ShotTemplates.h"
#include "ui/services/ResourcesLoader.h"

namespace testing_support {

namespace {

using plat::Vector3;

// Where the attackers start their jump, and how far apart the defenders stand.
constexpr float kJumpRing = 40.0f;
// Build adds 0, 2 or 4 by the ship's index, so defenders stand at radii 6, 8 and 10 before
// ringScale.
constexpr float kDefenderRing = 6.0f;

// The ship model and the target line and rings every battle ship carries.
ResourcesLoader::TemplatePtr skirmishTemplate(std::string_view path) { return BattleHullTemplate(path, Skirmish::kShipPath); }

// A weapon of one of the families, its attack and cadence from the mixing generator.
std::shared_ptr<Weapon> weaponOf(plat::Random& mix) {
  static constexpr ShotFamily kFamilies[] = {ShotFamily::Bullet, ShotFamily::PointBullet, ShotFamily::Laser,
                                             ShotFamily::Missile, ShotFamily::Chain};
  // Relies on the integer Range leaving out its upper bound: an index of 5 would lie past the
  // table.
  ShotFamily family = kFamilies[mix.Range(0, int(std::size(kFamilies)))];
  std::shared_ptr<Weapon> weapon = ShotWeapon(family);
  // The id follows the enumerator's value, so a missile gets 31007. Two weapons of one family
  // share an id even though their attacks differ.
  weapon->sid = std::int16_t(31000 + int(family));
  weapon->originAttack = mix.Range(30.0f, 60.0f);
  weapon->atk = weapon->originAttack;
  weapon->attackcd = weapon->attackType == Weapon::MISSILE ? 3.0f : 1.0f;
  return weapon;
}

// A mixed ship row: size, speed, reach and weapons from the mixing generator.
std::shared_ptr<::Ship> shipRow(int index, plat::Random& mix) {
  // The draws come from one sequence, so adding, dropping or moving a draw changes every later
  // ship of the same seed.
  auto row = std::make_shared<::Ship>();
  row->sid = std::int16_t(1000 + index);
  row->path = Skirmish::kShipPath;
  row->kind = ::Ship::KIND_NORMAL;
  // Cycles through 1 to 5: index 7 gives 1 + 2 = 3.
  row->type = std::int8_t(1 + index % 5);
  row->name = fmt::format("s{}", index);
  row->produceType = mix.Range(0, 2) + 1;
  // produceType 2 is the heavy ship, with 1600 life and a second weapon below; the other has 700
  // life and one weapon.
  row->life = row->produceType == 2 ? 1600.0f : 700.0f;
  row->armorArgs = {1.0f, 1.0f, 1.0f};
  row->speed = mix.Range(6.0f, 10.0f);
  row->lockSpeed = mix.Range(1.5f, 3.0f);
  row->range = mix.Range(8.0f, 14.0f);
  row->rangeMin = 0.0f;
  row->alert = 60.0f;
  row->AIType = 1;
  row->weapons.push_back(weaponOf(mix));
  if (row->produceType == 2) row->weapons.push_back(weaponOf(mix));
  row->setCurrentLife(row->life);
  return row;
}

// The ship carries a copy of the blueprint, fitted to its type.
void fit(::Ship& row, const std::shared_ptr<const ::Blueprint>& blueprint) {
  if (!blueprint) return;
  // The shared blueprint is const and may go to a ship on both sides, so the type is written to a
  // copy.
  auto copy = std::make_shared<::Blueprint>(*blueprint);
  copy->shipType = row.type;
  copy->type = row.type;
  copy->isEquiped = true;
  row.EquipedBPData = std::move(copy);
}

}  // namespace

int FirstDifferingStep(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Steps count from 1, which leaves 0 free to mean no difference.
    if (a[i] != b[i]) return int(i) + 1;
  }
  // When one run is longer, its first extra step counts as the difference: 3 and 5 hashes that
  // agree so far give 4.
  return a.size() == b.size() ? 0 : int(n) + 1;
}

Skirmish::Skirmish(BattleRig& rig) : rig_(rig) {
  RegisterUnitComponents();
  rig_.AddTemplates(skirmishTemplate);
  rig_.AddTemplates(ShotTemplate);
}

Skirmish::~Skirmish() { Clear(); }

ShipBehaviour* Skirmish::spawn(const std::shared_ptr<::Ship>& record, bool attacks, const Vector3& at) {
  BattleCamp side = attacks ? BattleCamp::Attacker : BattleCamp::Defender;
  // A cell of its own names the ship in its recorded death: an attacker by the cell, a
  // defender by its formation uid.
  const int index = int(ships_.size());
  auto cell = std::make_shared<CombatUnit>(1000 + index, record->type, at);
  // Splits the index so that cells stay distinct: 123 becomes 23 and 1.
  cell->setLocation(std::int8_t(index % 100), std::int8_t(index / 100), 0);
  cell->curLifeRate = 1.0f;
  ShipBehaviour* ship = ShipBehaviorFactory::CreateAttackShip(record, nullptr, side, index, cell, at, 0, true);
  if (!ship) return nullptr;
  ship->formationUid = cell->uid;
  // ships_ holds both sides for Clear, while the scene's lists below hold them by side. A ship the
  // factory failed to make enters neither, and its index goes to the next one.
  ships_.emplace_back(*ship);
  (attacks ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).emplace_back(*ship);
  return ship;
}

void Skirmish::Build(const SkirmishSetup& setup) {
  Clear();
  BattleSceneBehaviour::ClearScene();
  BattleManager::sceneState = BattleState::BATTLE_READY;
  BattleManager::colonizeState = ColonizeAttackState::None;
  record_ = setup.replay ? setup.replay : std::make_shared<BattleRecord>();
  if (!setup.replay) {
    BattleSceneBehaviour::record = record_;
  } else if (BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get()) {
    // Replay mode, the tick shut until the sides are in.
    driver->initReplayBattle(record_);
  }
  // Seeded before any ship is spawned, so draws made while building also come from the seed and
  // are included in the counts Run reports.
  RandomNew::seed(std::int32_t(setup.seed));
  RandomNew::ResetDrawCount();
  engineRandom_ = std::make_unique<plat::sim::BattleRandom>(setup.seed);
  plat::sim::SetRunningBattleRandom(engineRandom_.get());

  plat::Engine& engine = rig_.harness().engine();
  plat::GameObject& colonize = engine.CreateObject("colonize ship");
  colonize.AddComponent<ColonizeShipBehaviour>();
  colonize_ = colonize;
  BattleSceneBehaviour::defenderColonizeShip = colonize.GetComponent<ColonizeShipBehaviour>();

  // The mix is the scenario's own: the battle generator's draws are all the battle's.
  plat::Random mix(setup.seed);
  // With 0 ships neither loop runs, so nothing divides by n, and Run ends at once with "both sides
  // lost".
  const int n = setup.perSide;
  std::vector<ShipBehaviour*> attackers;
  for (int i = 0; i < n; ++i) {
    // The half step keeps the attackers on the half circle with positive z: 4 ships stand at 22.5,
    // 67.5, 112.5 and 157.5 degrees.
    float angle = (float(i) + 0.5f) * std::numbers::pi_v<float> / float(n);
    const float radius = kJumpRing * setup.ringScale;
    Vector3 at{radius * std::cos(angle), mix.Range(-2.0f, 2.0f), radius * std::sin(angle)};
    auto row = shipRow(i, mix);
    if (i == 0) fit(*row, setup.blueprint);
    if (ShipBehaviour* ship = spawn(row, true, at)) attackers.push_back(ship);
  }
  for (int i = 0; i < n; ++i) {
    float angle = float(i) * 2.0f * std::numbers::pi_v<float> / float(n);
    float radius = (kDefenderRing + float(i % 3) * 2.0f) * setup.ringScale;
    // The ring's centre lies 4 behind the origin in z, a shift ringScale does not change.
    Vector3 at{radius * std::cos(angle), mix.Range(-1.0f, 1.0f), radius * std::sin(angle) - 4.0f};
    // Starting at n keeps ids and names apart from the attackers': with 20 a side, the first
    // defender is "s20" with id 1020.
    auto row = shipRow(n + i, mix);
    if (i == 0) fit(*row, setup.blueprint);
    if (ShipBehaviour* ship = spawn(row, false, at)) ship->transform().LookAt(Vector3(0, 0, 40));
  }
  rig_.harness().frames(1);
  plat::phys::Physics::ResetRegistration();
  rig_.Start();
  // Both sides are in the scene by now, which the replay set up earlier was waiting for.
  if (BattleSceneBehaviour::inReplayMode) BattleSceneBehaviour::StartReplay();
  auto& group = colonize.AddComponent<GroupBehaviour>();
  for (ShipBehaviour* ship : attackers) group.shipJump(*ship, Vector3::zero, CommonSetting::Tuning().跃迁距离);
}

bool Skirmish::SideFights(bool attackers) {
  const auto& side = attackers ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
  for (const auto& unit : side) {
    FightBehavior* live = unit.get();
    // A unit can stay in the list after it stops fighting, so a reference that is gone, a unit
    // being destroyed and a dead one are all passed over. An empty side does not fight.
    if (live && !live->destroying() && !live->IsDead()) return true;
  }
  return false;
}

void Skirmish::Step() { rig_.Steps(1); }

SkirmishResult Skirmish::Run(int stepCap, const std::function<void(int, std::uint64_t)>& onStep) {
  SkirmishResult result;
  plat::sim::StateHash digest;
  // Checked before each step, so a battle already decided takes none, and a cap of 0 with both
  // sides alive gives "time out".
  while (result.steps < stepCap && SideFights(true) && SideFights(false)) {
    Step();
    ++result.steps;
    std::uint64_t hash = BattleStateHash::Of().value();
    result.stepHashes.push_back(hash);
    // A running total, not the step's share: totals of 3 and then 7 mean the second step drew 4.
    result.stepDraws.push_back(RandomNew::drawCount());
    digest.Add("step", hash);
    if (onStep) onStep(result.steps, hash);
  }
  // Asked again after the loop, since the last step may have finished one side or both.
  bool attackers = SideFights(true);
  bool defenders = SideFights(false);
  result.outcome = attackers && defenders ? "time out"
                   : attackers            ? "attackers win"
                   : defenders            ? "defenders win"
                                          : "both sides lost";
  for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
    for (const auto& unit : *side) {
      FightBehavior* live = unit.get();
      if (!live || live->destroying() || live->IsDead()) continue;
      float life = live->GetFightable()->CurrentLife();
      result.survivors.push_back({live->gameObject().name(), life});
      // The digest takes the life but not the name, in list order with attackers first, so a
      // change in that order changes the digest.
      digest.Add("survivor", life);
    }
  }
  result.digest = digest.value();
  return result;
}

// Runs from Build, from the destructor and by hand, so it has to work twice in a row: references
// are checked before use and emptied afterwards.
void Skirmish::Clear() {
  BattleManager::sceneState = BattleState::BATTLE_END;
  plat::sim::DrawCheck::setBattleRunning(false);
  for (auto& ship : ships_) {
    if (ShipBehaviour* live = ship.get()) plat::DestroyImmediate(live->gameObject());
  }
  ships_.clear();
  if (plat::GameObject* colonize = colonize_.get()) plat::DestroyImmediate(*colonize);
  colonize_ = nullptr;
  BattleEffectManager::ClearEffects();
  ResourcesLoader::ClearAllBattleSrc();
  BattleSceneBehaviour::ClearScene();
  // The running generator is a raw pointer into engineRandom_, so it is withdrawn before the
  // object is freed.
  plat::sim::SetRunningBattleRandom(nullptr);
  engineRandom_.reset();
  record_.reset();
}

void Skirmish::Preview(int ships) {
  // A fixed seed gives the same preview ships on every call.
  plat::Random mix(99);
  std::vector<ShipBehaviour*> shown;
  for (int i = 0; i < ships; ++i) {
    if (ShipBehaviour* ship = ShipBehaviorFactory::CreateFormationShip(shipRow(i, mix), nullptr, nullptr,
                                                                        Vector3(float(i), 0, 0), 0)) {
      shown.push_back(ship);
    }
  }
  rig_.harness().frames(2);
  // The ships go back after all have been rented, so no rental in the loop above can reuse one of
  // them. They never enter ships_, so Clear would not find them; this loop is what gives them up.
  for (ShipBehaviour* ship : shown) {
    ResourcesLoader::returnObjectByName(ShipBehaviorFactory::ModelPath(*ship->ship()), ship->gameObject());
  }
  rig_.harness().frames(1);
}

}  // namespace testing_support
