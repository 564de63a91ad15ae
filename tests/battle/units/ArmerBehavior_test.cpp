/*
 * Drives ArmerBehavior through small battles on a BattleRig and checks what a unit's calls return
 * and leave behind. The tests go from weapon slots and binding, through range, targets and the AI
 * state machine, to aiming, injury, firing and copying. States and a no-target rule made for the
 * tests write each call to a Journal, so the order of entries, steps and exits can be compared as
 * a list. Tests that need a running battle call rig.Start() once their units stand. The no-target
 * rule, the random generator and the messenger are reached through static members, so a test sets
 * or seeds them itself.
 */
#include "battle/units/ArmerBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "core/Messenger.h"
#include "core/RandomNew.h"
#include "platform/core/Engine.h"
#include "tests/support/BattleRig.h"
#include "tests/battle/units/TestStates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShipTemplate.h"

namespace {

using testing_support::BattleRig;
using testing_support::Journal;
using testing_support::NoTargetRule;
using testing_support::TestState;
using testing_support::UnitSetup;

UnitSetup at(float x, float z = 0.0f) {
  UnitSetup setup;
  setup.position = {x, 0, z};
  return setup;
}

// A slot counts as free while its object carries no WeaponBehaviour, and the search returns one
// slot per call.
TEST(ArmerBehavior, FindsFreeSlotsDepthFirstInChildOrder) {
  BattleRig rig;
  auto& engine = rig.harness().engine();
  auto& model = engine.CreateObject("model");
  auto& body = engine.CreateObject("body", &model);
  auto& nested = engine.CreateObject("cannon", &body);
  engine.CreateObject("laser", &body);
  auto& second = engine.CreateObject("cannon", &model);
  auto& third = engine.CreateObject("cannon", &model);

  std::vector<plat::GameObject*> taken;
  while (plat::GameObject* slot = ArmerBehavior::FindFreeSlot(model, "cannon")) {
    taken.push_back(slot);
    // Putting a weapon on the slot is what takes it; without this the next call would return the
    // same slot and the loop would not end.
    slot->AddComponent<WeaponBehaviour>();
  }
  // The nested cannon comes first although it lies deeper: body is the model's first child, and
  // its whole subtree is searched before the next child.
  EXPECT_EQ(taken, (std::vector<plat::GameObject*>{&nested, &second, &third}));
  EXPECT_EQ(ArmerBehavior::FindFreeSlot(model, ArmerBehavior::SlotName(Weapon::LASER))->name(), "laser");
  // The laser slot is still free here, so null also shows that the search does not fall back on a
  // slot of another kind.
  EXPECT_EQ(ArmerBehavior::FindFreeSlot(model, ArmerBehavior::SlotName(Weapon::BlueMap)), nullptr);
  EXPECT_EQ(ArmerBehavior::SlotName(Weapon::MISSILE), "missile");

  // The object itself is a slot when it carries the name.
  auto& lone = engine.CreateObject("missile");
  EXPECT_EQ(ArmerBehavior::FindFreeSlot(lone, "missile"), &lone);
}

// The attack type selects the slot a weapon looks for, and the sid identifies the row in the
// warning when there is none.
std::shared_ptr<Weapon> weaponRow(std::int16_t sid, std::int32_t attackType) {
  auto weapon = std::make_shared<Weapon>();
  weapon->sid = sid;
  weapon->attackType = attackType;
  return weapon;
}

TEST(ArmerBehavior, BindsTheRecordsWeaponsToTheModelsSlotsOnceAndWarnsOfTheRest) {
  BattleRig rig;
  testing_support::ShipTemplate model(rig.harness().engine(), "ship");
  auto& ship = model.root().AddComponent<testing_support::TestShip>();
  auto record = std::make_shared<Ship>();
  record->path = "ships/a";
  auto first = weaponRow(101, Weapon::CANNON);
  first->shutCount = 3;
  first->shutCD = 0.2f;
  first->attackcd = 2.0f;
  first->hitCD = 0.5f;
  first->lifeTime = 1.5f;
  first->AttackBuff.push_back(rig.Row(9));  // a shield for the holder
  // Six weapons compete for two cannon slots and one laser slot. In row order 101, 102 and 103 get
  // theirs; 104 finds both cannons taken, and 105 and 106 have no slot of their type. A miss does
  // not stop the binding of the others.
  record->weapons = {first, weaponRow(102, Weapon::LASER), weaponRow(103, Weapon::CANNON),
                     weaponRow(104, Weapon::CANNON), weaponRow(105, Weapon::MISSILE), weaponRow(106, 4)};
  ship.record = record;
  ship.setBattleCamp(BattleCamp::Attacker);
  testing_support::LogCapture log;
  ship.BattleInit();

  ASSERT_EQ(ship.weapons.size(), 3u);
  // The parent's name is included because two slots are both called cannon.
  auto slot = [&](std::size_t i) {
    plat::GameObject& object = ship.weapons[i]->gameObject();
    return (object.parent() ? object.parent()->name() + "/" : std::string()) + object.name();
  };
  EXPECT_EQ(slot(0), "ship/cannon");
  EXPECT_EQ(slot(1), "ship/laser");
  EXPECT_EQ(slot(2), "hull/cannon");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Not fund slot type"), 3);
  EXPECT_TRUE(log.contains("[ships/a]Not fund slot type:1,weapon sid[104]"));
  EXPECT_TRUE(log.contains("[ships/a]Not fund slot type:3,weapon sid[105]"));
  EXPECT_TRUE(log.contains("[ships/a]Not fund slot type:4,weapon sid[106]"));

  WeaponBehaviour& cannon = *ship.weapons[0];
  EXPECT_EQ(cannon.Holder.get(), &ship);
  // Compares pointers: the weapon refers to the record's own row, while the numbers checked below
  // are also held in its own fields.
  EXPECT_EQ(cannon.m_weapon, first);
  EXPECT_EQ(cannon.weaponType, Weapon::CANNON);
  EXPECT_EQ(cannon.m_shutCount, 3);
  EXPECT_FLOAT_EQ(cannon.m_shutCD, 0.2f);
  EXPECT_FLOAT_EQ(cannon.AttackCD, 2.0f);
  EXPECT_FLOAT_EQ(cannon.originHitCD, 0.5f);
  EXPECT_FLOAT_EQ(cannon.originLifeTime, 1.5f);
  // Binding leaves the weapon holding its fire; StartFire is what sets CanFire.
  EXPECT_FALSE(cannon.CanFire);
  // The row's AttackBuff reaches the holder during binding, with the ship itself as releaser.
  auto* shield = ship.getBuff<ShieldBuff>();
  ASSERT_TRUE(shield);
  EXPECT_EQ(shield->Releaser(), &ship);

  // A repeated set-up must neither add weapons nor replace them, so both the count and the first
  // weapon's identity are checked.
  ship.BattleInit();  // bound already
  EXPECT_EQ(ship.weapons.size(), 3u);
  EXPECT_EQ(ship.weapons[0].get(), &cannon);
}

TEST(ArmerBehavior, AttackRangeIsStrictAtBothEnds) {
  BattleRig rig;
  UnitSetup bare;
  // Boxes of no size take nothing off the distance, so x below is exactly the distance compared
  // with the limits 2 and 10.
  bare.box = {0, 0, 0};
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, bare);
  ship.ship()->range = 10.0f;
  ship.ship()->rangeMin = 2.0f;
  auto& target = rig.Ship("target", BattleCamp::Defender, bare);
  EXPECT_FALSE(ship.InAtkRange(nullptr));
  for (auto [x, in] : {std::pair{10.0f, false}, {2.0f, false}, {9.99f, true}, {2.01f, true}, {1.0f, false}, {12.0f, false}}) {
    target.transform().setPosition({x, 0, 0});
    EXPECT_EQ(ship.InAtkRange(&target), in) << x;
  }
  // Colliders shrink the distance by a quarter of their diagonals: 2 each gives 1.
  UnitSetup boxed;
  boxed.box = {2, 0.0001f, 0.0001f};
  boxed.position = {10.5f, 0, 0};
  auto& big = rig.Ship("big", BattleCamp::Defender, boxed);
  // With both colliders the distance is 10.5 - 0.5 - 0.5 = 9.5, inside 10. With the target's alone
  // it would be 10, which the strict upper end refuses.
  ship.m_colider = big.m_colider;  // the same size on both
  EXPECT_TRUE(ship.InAtkRange(&big));
}

// The result tells whether the target changed, and null counts as a target like any other:
// clearing one succeeds, clearing none does not.
TEST(ArmerBehavior, SetTargetRefusesTheSameTargetAndAnyoneButATaunter) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& a = rig.Ship("a", BattleCamp::Defender, at(10));
  auto& b = rig.Ship("b", BattleCamp::Defender, at(20));
  rig.Start();
  EXPECT_FALSE(ship.SetTarget(nullptr, false));  // none while none
  EXPECT_TRUE(ship.SetTarget(&a, false));
  EXPECT_FALSE(ship.SetTarget(&a, false));
  EXPECT_TRUE(ship.SetTarget(nullptr, false));
  EXPECT_EQ(ship.target(), nullptr);

  ship.AddBattleBuff(rig.Row(11), &b);  // the taunt sets the target to b itself
  EXPECT_EQ(ship.target(), &b);
  // While the taunt lasts, neither another enemy nor null replaces the taunter, and passing true
  // as the second argument makes no difference.
  EXPECT_FALSE(ship.SetTarget(&a, true));
  EXPECT_FALSE(ship.SetTarget(nullptr, true));
  EXPECT_EQ(ship.target(), &b);
}

TEST(ArmerBehavior, SwitchStateLeavesTheOldStateBindsTheNewAndIgnoresTheCurrent) {
  Journal journal;  // outlives the rig: a unit's state exits when the unit goes
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto first = std::make_shared<TestState>("first", journal);
  auto second = std::make_shared<TestState>("second", journal);
  auto third = std::make_shared<TestState>("third", journal);
  ship.mAIState = nullptr;
  EXPECT_EQ(ship.SwitchState(first), first);
  EXPECT_EQ(first->SelfShip.get(), &ship);
  EXPECT_EQ(ship.SwitchState(first), first);
  // An entry that switches again: the state current afterwards is returned.
  second->onEnter = [&] { ship.SwitchState(third); };
  EXPECT_EQ(ship.SwitchState(second), third);
  // First enters once although it was passed twice. Second's exit and third's entry come from the
  // nested switch, so second must already be the current state when its entry runs; otherwise
  // first would be left a second time.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"first enter", "first exit", "second enter", "second exit",
                                                      "third enter"}));
}

TEST(ArmerBehavior, RunAIResetsWithoutAStateAndSwitchesToWhatTheStepReturns) {
  Journal journal;  // outlives the rig: a unit's state exits when the unit goes
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  NoTargetRule rule(journal);
  ship.mAIState = nullptr;
  // Without a state the call just asks the rule for one and enters it. The first step comes with
  // the next call, which is why three calls give two idle steps in the journal.
  ship.RunAI();
  ASSERT_TRUE(ship.mAIState);
  EXPECT_EQ(rule.asked, (std::vector<std::string>{"attacker 1 move"}));
  auto idle = std::static_pointer_cast<TestState>(ship.mAIState);
  ship.RunAI();  // staying: no change
  EXPECT_EQ(ship.mAIState, idle);
  auto next = std::make_shared<TestState>("next", journal);
  idle->next = [next] { return next; };
  // The step's result is entered within the same call but not stepped until the following one.
  ship.RunAI();
  EXPECT_EQ(ship.mAIState, next);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"idle enter", "idle step", "idle step", "idle exit",
                                                      "next enter"}));
}

TEST(ArmerBehavior, TheAIRunsInBattleForUnitsWithTheirOwnAIUnlessFrozenOrHeldByAGravitonBeam) {
  Journal journal;
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& guard = rig.Guard("guard", BattleCamp::Attacker);
  AIState::noTargetProvider = nullptr;  // the buffs' ends keep the journal state
  EXPECT_TRUE(ship.m_ownAI);
  EXPECT_FALSE(guard.m_ownAI);
  // Assigned directly instead of through SwitchState, so no entry is journalled and the list stays
  // empty until a step runs.
  ship.mAIState = std::make_shared<TestState>("ship", journal);
  guard.mAIState = std::make_shared<TestState>("guard", journal);
  auto tick = [&] { rig.Steps(1); };
  rig.Ready();
  rig.harness().fixedSteps(1);
  ship.C_FixedUpdate();
  EXPECT_TRUE(journal.calls.empty());  // not in battle
  rig.Start();
  tick();
  // The guard has a state too, but without its own AI the battle step leaves it alone.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"ship step"}));
  for (std::int16_t row : {4, 27}) {  // freezing, graviton beam
    journal.calls.clear();
    BattleBuff* buff = ship.AddBattleBuff(rig.Row(row));
    ASSERT_TRUE(buff) << row;
    tick();
    EXPECT_TRUE(journal.calls.empty()) << row;
    ship.RemoveBattleBuff(buff);
    tick();
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"ship step"})) << row;
  }
}

TEST(ArmerBehavior, ResetAIStaysByTheObjectsNameCaseSensitiveAndKeepsTheStateWithoutARule) {
  Journal journal;
  BattleRig rig;
  struct Case {
    const char* name;
    BattleCamp camp;
    const char* asked;
  };
  // All units here are made as ships, so the name alone decides: "guard" or "turret" anywhere in
  // lower case means stay. A reinforcement is asked for as an attacker.
  const Case cases[] = {
      {"ship", BattleCamp::Attacker, "attacker 1 move"},   {"my guard 2", BattleCamp::Defender, "defender 1 stay"},
      {"xturretx", BattleCamp::Attacker, "attacker 1 stay"}, {"Guard", BattleCamp::Reinforcement, "attacker 1 move"},
      {"Turret", BattleCamp::Defender, "defender 1 move"},
  };
  NoTargetRule rule(journal);
  for (const Case& c : cases) {
    rule.asked.clear();
    auto& unit = rig.Ship(c.name, c.camp);
    unit.ResetAI();
    EXPECT_EQ(rule.asked, (std::vector<std::string>{c.asked})) << c.name;
  }
  AIState::noTargetProvider = nullptr;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto kept = ship.mAIState;
  EXPECT_EQ(ship.ResetAI(), kept);
  EXPECT_EQ(ship.mAIState, kept);
}

TEST(ArmerBehavior, AStateDrawsItsLazyPhaseFromTheBattleGenerator) {
  RandomNew::seed(99);
  std::uint64_t before = RandomNew::drawCount();
  Journal journal;
  TestState state("s", journal);
  EXPECT_EQ(RandomNew::drawCount(), before + 1);
  EXPECT_GE(state.mStartLazy, 100);
  EXPECT_LT(state.mStartLazy, 200);
  // The same seed must give the same number again, which shows the phase is the state's single
  // draw from Range(100, 200), upper end excluded. An extra draw would shift all later numbers of
  // the sequence.
  RandomNew::seed(99);
  EXPECT_EQ(RandomNew::Range(100, 200), state.mStartLazy);
}

TEST(ArmerBehavior, ResetTargetDropsOnlyTheCurrentTargetAndListensUntilDestroyed) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& other = rig.Ship("other", BattleCamp::Attacker);
  auto& a = rig.Ship("a", BattleCamp::Defender, at(10));
  auto& b = rig.Ship("b", BattleCamp::Defender, at(20));
  rig.Start();
  ship.SetTarget(&a, false);
  other.SetTarget(&b, false);
  Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(&a));
  EXPECT_EQ(ship.target(), nullptr);
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);
  EXPECT_EQ(other.target(), &b);
  EXPECT_EQ(other.ai.count("ResetAI"), 0);
  // The ship has no target now, so a plain comparison would match null with null and reset the AI
  // a second time.
  Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(nullptr));
  EXPECT_EQ(ship.ai.count("ResetAI"), 1);

  plat::Engine::current().DestroyImmediate(other.gameObject());
  Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(&b));  // no dangling listener
}

TEST(ArmerBehavior, AimsWithinFiveDegreesOfTheNoseAndMissilesAtAnythingAhead) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& target = rig.Ship("target", BattleCamp::Defender);
  // Puts the target 100 away in the ground plane, with the angle measured from the ship's nose
  // along +z.
  auto place = [&](double degrees) {
    double rad = degrees * 3.14159265358979323846 / 180.0;
    target.transform().setPosition({float(100.0 * std::sin(rad)), 0.0f, float(100.0 * std::cos(rad))});
  };
  EXPECT_FALSE(ship.IsAimTarget(nullptr));
  place(4.9);
  EXPECT_TRUE(ship.IsAimTarget(&target));
  // Just past 5 degrees at float resolution.
  float edge = std::nextafter(float(std::tan(5.0 * 3.14159265358979323846 / 180.0)), 1.0f);
  target.transform().setPosition({edge, 0.0f, 1.0f});
  EXPECT_FALSE(ship.IsAimTarget(&target));
  // A thousandth less sideways offset gives about 4.995 degrees, just inside the cone.
  target.transform().setPosition({std::nextafter(edge, 0.0f) * 0.999f, 0.0f, 1.0f});
  EXPECT_TRUE(ship.IsAimTarget(&target));
  place(-4.9);
  EXPECT_TRUE(ship.IsAimTarget(&target));

  // The first weapon's type switches the rule: for a missile the cone widens to the half space
  // ahead, so 89 degrees passes and 91 does not.
  ship.weapons.front()->weaponType = Weapon::MISSILE;
  place(89.0);
  EXPECT_TRUE(ship.IsAimTarget(&target));
  place(91.0);
  EXPECT_FALSE(ship.IsAimTarget(&target));
}

TEST(ArmerBehavior, InjuredLevelByFullLifeAndShield) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  // Lost life adds 1 and a missing shield adds 2, so full life without a shield is 2 and hurt
  // without one is 3. A single lost point already counts as hurt.
  EXPECT_EQ(ship.GetInjuredLevel(), 2);
  ship.record->setCurrentLife(999);
  EXPECT_EQ(ship.GetInjuredLevel(), 3);
  ship.AddBattleBuff(rig.Row(9));
  EXPECT_EQ(ship.GetInjuredLevel(), 1);
  ship.record->setCurrentLife(1000);
  EXPECT_EQ(ship.GetInjuredLevel(), 0);
}

TEST(ArmerBehavior, OpeningFireRevealsAnAttackerAndPausingStopsTheUnit) {
  BattleRig rig;
  auto& attacker = rig.Ship("attacker", BattleCamp::Attacker);
  auto& defender = rig.Ship("defender", BattleCamp::Defender);
  UnitSetup unarmed;
  unarmed.weapons = 0;
  auto& bare = rig.Ship("bare", BattleCamp::Attacker, unarmed);
  rig.Start();
  attacker.AddBattleBuff(rig.Row(2));
  defender.AddBattleBuff(rig.Row(2));
  attacker.StartFire();
  defender.StartFire();
  // Both carried the hiding buff when they opened fire; the defender keeps it.
  EXPECT_FALSE(attacker.HasBuff<HidingBuff>());
  EXPECT_TRUE(defender.HasBuff<HidingBuff>());
  EXPECT_TRUE(attacker.weapons.front()->CanFire);

  attacker.ai.calls.clear();
  attacker.PauseSelf(true);
  EXPECT_EQ(attacker.ai.calls, (std::vector<std::string>{"StopMove", "StopFire", "StopRotate"}));
  EXPECT_FALSE(attacker.weapons.front()->CanFire);
  attacker.PauseSelf(false);
  // Unpausing makes none of the recorded calls, so the count stays at three.
  EXPECT_EQ(attacker.ai.calls.size(), 3u);
  EXPECT_TRUE(attacker.isWeaponType(Weapon::CANNON));
  // A unit without weapons answers false for a type instead of reading a first weapon that is not
  // there.
  EXPECT_FALSE(bare.isWeaponType(0));

  auto& label = rig.harness().engine().CreateObject("tag").AddComponent<DUIAdapter>();
  attacker.bindBattleTag(label);
  EXPECT_EQ(attacker.battleTag.get(), &label);
  EXPECT_FALSE(label.IsVisiable());
}

TEST(ArmerBehavior, ACopiedUnitFiresWithItsOwnWeaponsAndListensOnItsOwn) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender);
  auto& copy = *plat::Instantiate(ship.gameObject()).GetComponent<testing_support::TestShip>();
  ASSERT_EQ(copy.weapons.size(), 1u);
  WeaponBehaviour* weapon = copy.weapons.front().get();
  EXPECT_EQ(&weapon->gameObject(), &copy.gameObject());
  EXPECT_EQ(weapon->Holder.get(), &copy);
  EXPECT_NE(weapon, ship.weapons.front().get());
  // The AI state stays with the original; the copy starts with none, the case in which RunAI asks
  // for a fresh one.
  EXPECT_FALSE(copy.mAIState);
  EXPECT_TRUE(ship.mAIState);

  ship.SetTarget(&enemy, false);
  copy.SetTarget(&enemy, false);
  // One broadcast must clear both targets, which needs the copy to have registered a listener of
  // its own.
  Messenger::Broadcast(EGameEvent::E_ResetTarget, static_cast<FightBehavior*>(&enemy));
  EXPECT_EQ(ship.target(), nullptr);
  EXPECT_EQ(copy.target(), nullptr);
}

}  // namespace
