/*
 * Checks how a battle unit takes hits, loses and regains life, dies, reports its death and shows
 * its bar and name panel. BattleRig builds the units and sends damage through rig.Hit; the outcome
 * is read from the unit's record, the handler calls noted in its ai, and the fight log entries in
 * sent. Reports are compared as encoded bytes: killRecord describes the expected entry,
 * KillEntryBody encodes it, and kills() returns what went out so far. Battle mode, replay flag,
 * healing callback and map state are static, so the fixture or the test itself puts them back.
 */
#include "battle/units/FightBehavior.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/SphereBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/HitEvent.h"
#include "core/ColorDefine.h"
#include "core/Messenger.h"
#include "player/map/Slg.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SentFightLog.h"

namespace {

using testing_support::BattleRig;
using testing_support::LogCapture;
using testing_support::TestShip;
using Bodies = std::vector<std::vector<std::uint8_t>>;

// A kill record as the units hand it to the fight log.
BattleDataRecord killRecord(BattleDataRecord::Form form, std::int32_t atkKind, const std::shared_ptr<Fightable>& atk,
                            std::int32_t defKind, std::shared_ptr<Fightable> def, bool atkDie) {
  BattleDataRecord kill;
  kill.form = form;
  kill.atkKind = atkKind;
  // An attacker whose record is not a Ship becomes null here, while the defender may have any kind
  // of record.
  kill.atkShip = std::dynamic_pointer_cast<Ship>(atk);
  kill.defKind = defKind;
  kill.defRecord = std::move(def);
  kill.atkDie = atkDie;
  return kill;
}

std::shared_ptr<Weapon> weaponOf(std::int32_t attackType) {
  auto weapon = std::make_shared<Weapon>();
  // Gives each attack type its own sid; type 4 becomes 204.
  weapon->sid = std::int16_t(200 + attackType);
  weapon->attackType = attackType;
  return weapon;
}

// An HP bar widget: a progress bar with the sprite child "hp".
plat::Ref<plat::GameObject> hpWidget(BattleRig& rig, const std::string& name) {
  auto& bar = rig.harness().engine().CreateObject(name + " hp");
  bar.AddComponent<plat::ui::ProgressBar>();
  auto& sprite = rig.harness().engine().CreateObject("hp", &bar);
  sprite.AddComponent<plat::ui::Sprite>();
  return bar;
}

// A ship whose death handler destroys it, as a ship without its own handler does.
class DyingShip : public TestShip {
 public:
  // Notes the call and then really destroys the object, which the replay case needs to see the
  // plane go.
  void DieHandler() override {
    ai.calls.push_back("Die");
    Die();
  }
};

class FightBehaviorTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleManager::battleMode = BattleType::NONE; }
  void TearDown() override {
    // The tests store lambdas here that refer to their own locals; one left behind would be called
    // with those gone.
    AutomaticCombatStateManager::needAddHp = nullptr;
    BattleManager::ResetForTests();
  }
  // The kill entries the fight log sent so far.
  Bodies kills() const { return testing_support::SentKillEntries(sent); }
  BattleRig rig;
  testing_support::SentRequests sent;
};

// The three divisors are for cannon, laser and missile, in that order. A hit of 300 on 1000 life
// costs a laser 300 / 2 = 150 and a missile 300 / 4 = 75, which leaves 850 and 925. A hit without
// a weapon, of type 4 or of type BlueMap is not divided, even when all three divisors are 4. A
// divisor of 0 or -3 counts as 1.
TEST_F(FightBehaviorTest, HitsAreDividedByTheArmourOfTheirAttackTypeOnly) {
  struct Case {
    std::int32_t attackType;  // 0: no weapon
    float divisors[3];
    float life;
  };
  const Case cases[] = {
      {Weapon::LASER, {1, 2, 4}, 850},  {Weapon::MISSILE, {1, 2, 4}, 925}, {0, {1, 2, 4}, 700},
      {Weapon::CANNON, {1, 2, 4}, 700}, {4, {1, 2, 4}, 700},               {Weapon::BlueMap, {4, 4, 4}, 700},
      {Weapon::LASER, {1, 0, 4}, 700},  {Weapon::MISSILE, {1, 2, -3}, 700},
  };
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  int n = 0;
  for (const Case& c : cases) {
    // A new unit for each case, so every one starts from full life.
    auto& unit = rig.Ship("unit" + std::to_string(n++), BattleCamp::Defender);
    unit.record->armorArgs = {c.divisors[0], c.divisors[1], c.divisors[2]};
    rig.Hit(unit, 300, &enemy, c.attackType ? weaponOf(c.attackType) : nullptr);
    EXPECT_FLOAT_EQ(unit.record->CurrentLife(), c.life) << "attack type " << c.attackType;
  }
}

TEST_F(FightBehaviorTest, ADivisorOfZeroOrBelowCountsAsOneAndIsLoggedOnce) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  unit.record->armorArgs = {0, 2, 4};
  rig.Start();
  LogCapture log;
  for (int i = 0; i < 3; ++i) rig.Hit(unit, 100, nullptr, weaponOf(Weapon::CANNON));
  // Three undivided hits of 100 take 300, yet the warning comes once and not with each hit.
  EXPECT_FLOAT_EQ(unit.record->CurrentLife(), 700.0f);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "counts as 1"), 1);
}

TEST_F(FightBehaviorTest, ASpecialisedUnitTakesNoDamageAndNoEffects) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  rig.Start();
  // The buff of row 50 makes the unit specialised; the hit below is five times its life.
  ASSERT_TRUE(unit.AddBattleBuff(rig.Row(50)));
  int seen = 0;
  unit.onHit.Add(&seen, [&](float, Weapon*) { ++seen; });
  unit.onHitFunc.Add(&seen, [&](float d) {
    ++seen;
    return d;
  });
  rig.Hit(unit, 5000, nullptr, weaponOf(Weapon::LASER));
  EXPECT_FLOAT_EQ(unit.record->CurrentLife(), 1000.0f);
  // Neither the observers nor the damage transforms run, so effects attached to a hit do not start
  // either.
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(kills().empty());
}

// Transforms are not chained. Both receive the arriving 100 and return 50 and 200; the last
// result, 200, is what the observer sees and what the life loses. Chained, they would have
// cancelled out to 100.
TEST_F(FightBehaviorTest, EveryTransformSeesTheArrivingDamageAndTheLastOneWins) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  rig.Start();
  std::vector<float> seen;
  unit.onHitFunc.Add(&seen, [&](float d) {
    seen.push_back(d);
    return d / 2;
  });
  unit.onHitFunc.Add(&rig, [&](float d) {
    seen.push_back(d);
    return d * 2;
  });
  float observed = 0;
  unit.onHit.Add(&observed, [&](float d, Weapon*) { observed = d; });
  rig.Hit(unit, 100, nullptr);
  EXPECT_EQ(seen, (std::vector<float>{100, 100}));
  EXPECT_FLOAT_EQ(observed, 200.0f);
  EXPECT_FLOAT_EQ(unit.record->CurrentLife(), 800.0f);
}

TEST_F(FightBehaviorTest, ALethalHitHidesTheBarAndReportsOnceWhateverFollows) {
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender);
  ship.bindHpbar(hpWidget(rig, "ship"));
  rig.Start();
  rig.Hit(ship, 400, &enemy);
  EXPECT_TRUE(ship.hpBarVisible());
  // 1000 - 400 leaves 600, shown as 0.6 of full life.
  EXPECT_FLOAT_EQ(ship.hpProgress->value(), 0.6f);
  rig.Hit(ship, 800, &enemy);
  EXPECT_FALSE(ship.hpBarVisible());
  EXPECT_TRUE(ship.record->haveSendDie);
  // The attacking side's ship fills the attacker fields even though it is the one that died;
  // atkDie says which of the two was lost.
  const Bodies once = {testing_support::KillEntryBody(killRecord(BattleDataRecord::Form::Kill, FightBehavior::kKindShip,
                                                                 ship.record, FightBehavior::kKindShip, enemy.record,
                                                                 true))};
  EXPECT_EQ(kills(), once);
  // A hit on a dead unit still arrives; haveSendDie keeps it from reporting or running the death
  // handler a second time.
  rig.Hit(ship, 800, &enemy);
  EXPECT_EQ(kills(), once);
  EXPECT_EQ(ship.ai.count("Die"), 1);
}

TEST_F(FightBehaviorTest, ARecordDeadButUnreportedIsReportedByTheNextHit) {
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker);
  rig.Start();
  // Setting the life directly passes by the hit path, so nothing is reported and the record counts
  // as alive and dead at once. The next hit, however small, makes up for the report.
  ship.record->setCurrentLife(0.0f);
  EXPECT_TRUE(ship.record->IsAlive());
  EXPECT_TRUE(ship.record->IsDead());
  rig.Hit(ship, 10, &enemy);
  EXPECT_EQ(kills(), Bodies{testing_support::KillEntryBody(killRecord(BattleDataRecord::Form::Kill,
                                                                     FightBehavior::kKindShip, enemy.record,
                                                                     FightBehavior::kKindShip, ship.record, false))});
  EXPECT_EQ(ship.ai.count("Die"), 1);
}

TEST_F(FightBehaviorTest, OnlyADamagedAttackerWithABarBetweenATenthAndEightTenthsAsksForHealing) {
  struct Case {
    BattleCamp camp;
    bool bar;
    float amount;
    bool heal;
    std::vector<float> asked;
  };
  const Case cases[] = {
      {BattleCamp::Attacker, true, 500, false, {0.5f}},
      {BattleCamp::Reinforcement, true, 500, false, {0.5f}},
      {BattleCamp::Attacker, true, 200, false, {}},  // exactly 80 %
      {BattleCamp::Attacker, true, 900, false, {}},  // exactly 10 %
      {BattleCamp::Attacker, false, 500, false, {}},
      {BattleCamp::Defender, true, 500, false, {}},
  };
  rig.Start();
  int n = 0;
  for (const Case& c : cases) {
    auto& unit = rig.Ship("unit" + std::to_string(n++), c.camp);
    if (c.bar) unit.bindHpbar(hpWidget(rig, "unit"));
    std::vector<float> asked;
    AutomaticCombatStateManager::needAddHp = [&](float fraction, FightBehavior& who) {
      EXPECT_EQ(&who, &unit);
      asked.push_back(fraction);
    };
    unit.setHp(*unit.record, c.amount, c.heal);
    EXPECT_EQ(asked, c.asked) << "case " << n;
  }
  auto& healed = rig.Ship("healed", BattleCamp::Attacker);
  healed.bindHpbar(hpWidget(rig, "healed"));
  healed.record->setCurrentLife(100.0f);
  std::vector<float> asked;
  // Replaces the callback of the last pass, whose locals no longer exist. Healing from 100 to 500
  // lands at 0.5, inside the range, and still asks nothing.
  AutomaticCombatStateManager::needAddHp = [&](float fraction, FightBehavior&) { asked.push_back(fraction); };
  healed.AddHp(400, nullptr);
  EXPECT_TRUE(asked.empty());
  EXPECT_FLOAT_EQ(healed.record->CurrentLife(), 500.0f);
}

// With a full life of 0 there is no fraction to compute, so the bar shows 0 instead of dividing by
// zero, and no healing is requested.
TEST_F(FightBehaviorTest, ABarOnAUnitWithoutFullLifeShowsAProgressOfZero) {
  testing_support::UnitSetup lifeless;
  lifeless.life = 0.0f;
  auto& unit = rig.Ship("unit", BattleCamp::Attacker, lifeless);
  unit.bindHpbar(hpWidget(rig, "unit"));
  int asked = 0;
  AutomaticCombatStateManager::needAddHp = [&](float, FightBehavior&) { ++asked; };
  unit.setHp(*unit.record, 5, true);
  EXPECT_TRUE(unit.hpBarVisible());
  EXPECT_FLOAT_EQ(unit.hpProgress->value(), 0.0f);
  unit.setHp(*unit.record, 10, false);
  // Losing 10 with only 5 healed is lethal, so the bar is hidden as for other units.
  EXPECT_FALSE(unit.hpBarVisible());
  EXPECT_EQ(asked, 0);
}

TEST_F(FightBehaviorTest, AShownBarHidesAfterTwoAndAHalfSecondsOfRealTimeUnlessKept) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  auto& kept = rig.Ship("kept", BattleCamp::Defender);
  unit.bindHpbar(hpWidget(rig, "unit"));
  kept.bindHpbar(hpWidget(rig, "kept"));
  rig.Start();
  rig.Hit(unit, 100, nullptr);
  rig.Hit(kept, 100, nullptr);
  // Set after the hit that showed the bar, and still honoured: the flag is looked at when the time
  // is up, not when the bar appears.
  kept.needShowHp = true;
  rig.harness().advance(2.4f);
  EXPECT_TRUE(unit.hpBarVisible());
  // 2.4 s and 2.6 s lie on either side of the 2.5 s limit.
  rig.harness().advance(0.2f);
  EXPECT_FALSE(unit.hpBarVisible());
  EXPECT_TRUE(kept.hpBarVisible());
}

TEST_F(FightBehaviorTest, ALethalHitOnAShipWithAnActiveCloneTakesTheClonesLife) {
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& clone = rig.Ship("clone", BattleCamp::Defender);
  rig.Start();
  auto row = rig.Row(46);
  row->parm2 = "10";
  row->parm3 = "0.5";
  auto* buff = static_cast<BlueMapCloneBuff*>(ship.AddBattleBuff(row));
  ASSERT_TRUE(buff);
  // The clone is put in place by hand, so the case does not depend on how the buff would create
  // one.
  buff->IsActive(true);
  buff->cloneShip = &clone;
  clone.record->setCurrentLife(350.0f);
  // The hit lands inside a step, and the step after it lets the buff finish the exchange before
  // the result is read.
  rig.InStep([&] { rig.Hit(ship, 2000, nullptr); });
  rig.Steps(1);
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 350.0f);
  // The ship goes on with the clone's 350 life, so there is no death to report, and the buff is
  // used up.
  EXPECT_TRUE(kills().empty());
  EXPECT_TRUE(buff->isDead);
  EXPECT_FLOAT_EQ(ship.transform().position().y, -10000.0f);
}

TEST_F(FightBehaviorTest, ASphereShipSplitsOnItsFirstLethalHitAndHoldsAtOneAfter) {
  auto& ship = rig.Ship("sphere", BattleCamp::Defender);
  rig.Start();
  ASSERT_TRUE(ship.AddBattleBuff(rig.Row(38)));
  ship.record->setCurrentLife(100.0f);
  rig.Hit(ship, 400, nullptr);
  // 100 - 400 would be lethal, but the first such hit splits the ship and brings it back up to
  // 600.
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 600.0f);
  EXPECT_TRUE(ship.divided);
  rig.Hit(ship, 700, nullptr);
  // 600 - 700 falls below zero and is held at 1. Only a hit that lands exactly on zero gets
  // through, so 1 - 1 is what kills it.
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 1.0f);
  rig.Hit(ship, 1, nullptr);  // exactly to 0 kills it
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 0.0f);
  EXPECT_EQ(ship.ai.count("Die"), 1);
}

TEST_F(FightBehaviorTest, KillReportsNameFlivversAndTacticalWeapons) {
  rig.Start();
  // A defending flivver shot down sends nothing.
  auto& attacker = rig.Ship("attacker", BattleCamp::Attacker);
  auto& flivver = rig.Ship("flivver", BattleCamp::Defender);
  flivver.isFlivver = true;
  rig.Hit(flivver, 5000, &attacker);
  // The record is marked as if reported although nothing was sent, so later hits on the flivver
  // stay silent as well.
  EXPECT_TRUE(flivver.record->haveSendDie);
  EXPECT_TRUE(kills().empty());
  // An attacking ship shot down by a defending flivver names kind 9.
  rig.Hit(attacker, 5000, &flivver);
  // The flivver is already dead but is still named as the killer, with its own record in the
  // defender fields.
  const BattleDataRecord byFlivver = killRecord(BattleDataRecord::Form::Kill, FightBehavior::kKindShip, attacker.record,
                                                FightBehavior::kKindFlivver, flivver.record, true);
  EXPECT_EQ(kills(), Bodies{testing_support::KillEntryBody(byFlivver)});
  // A tactical weapon without releaser killing a defending ship reports kind 7 with it.
  auto& target = rig.Ship("target", BattleCamp::Defender);
  auto ammo = weaponOf(Weapon::MISSILE);
  ammo->isTacticsWeapon = true;
  // No releaser is given, so the weapon itself has to identify the killer.
  rig.Hit(target, 5000, nullptr, ammo);
  BattleDataRecord byAmmo = killRecord(BattleDataRecord::Form::TacticsKill, FightBehavior::kKindTactics, nullptr,
                                       FightBehavior::kKindShip, target.record, false);
  byAmmo.weapon = ammo;
  // kills() returns everything sent since the test began, so the earlier entry stands in front.
  EXPECT_EQ(kills(), (Bodies{testing_support::KillEntryBody(byFlivver), testing_support::KillEntryBody(byAmmo)}));
}

TEST_F(FightBehaviorTest, InAReplayDeathsComeFromTheRecordButAFlivverDiesAtOnce) {
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& flivver = rig.Unit("flivver", FightBehaviorType::ship, BattleCamp::Defender);
  (void)flivver;
  // Built by hand because the rig's ships only note their death, while this one has to be
  // destroyed by it.
  auto& plane = rig.harness().engine().CreateObject("plane").AddComponent<DyingShip>();
  plane.record = std::make_shared<Ship>();
  plane.record->life = 10;
  plane.record->setCurrentLife(10);
  plane.isFlivver = true;
  rig.Start();
  BattleSceneBehaviour::inReplayMode = true;
  std::vector<std::string> died;
  Messenger::Subscription gone(Messenger::AddListener(
      EGameEvent::E_Flivver_Die,
      Listener<ShipBehaviour*>(&died, "flivver", [&](ShipBehaviour* s) { died.push_back(s->gameObject().name()); })));
  rig.Hit(ship, 5000, nullptr);
  rig.Hit(plane, 50, nullptr);
  // The hit of 5000 would kill at once in a live battle. In a replay the ship waits for the
  // recorded death and is neither marked nor handled.
  EXPECT_TRUE(ship.IsAlive());
  EXPECT_FALSE(ship.record->haveSendDie);
  EXPECT_EQ(ship.ai.count("Die"), 0);
  EXPECT_EQ(died, (std::vector<std::string>{"plane"}));
  // Destruction takes effect at the end of the frame, so the object can still be asked whether it
  // is going.
  EXPECT_TRUE(plane.gameObject().destroying());
  EXPECT_TRUE(kills().empty());
  // This flag belongs to BattleSceneBehaviour, which the fixture's TearDown does not touch, so it
  // is put back here.
  BattleSceneBehaviour::inReplayMode = false;
}

// All three units are killed by the same ship, but just the station yields an entry. Guard and
// turret are marked without one; the guard's kind is kKindNone, the same as for no unit at all.
TEST_F(FightBehaviorTest, OnlyShipsAndColonizeShipsReportButEveryUnitIsMarked) {
  rig.Start();
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender);
  auto& station = rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender);
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  for (FightBehavior* unit : std::vector<FightBehavior*>{&guard, &turret, &station}) rig.Hit(*unit, 5000, &ship);
  EXPECT_TRUE(guard.record->haveSendDie);
  EXPECT_TRUE(turret.record->haveSendDie);
  EXPECT_EQ(kills(), Bodies{testing_support::KillEntryBody(killRecord(BattleDataRecord::Form::Kill,
                                                                     FightBehavior::kKindShip, ship.record,
                                                                     FightBehavior::kKindColonizeShip, station.record,
                                                                     false))});
  EXPECT_EQ(FightBehavior::GetKind(nullptr), FightBehavior::kKindNone);
  EXPECT_EQ(FightBehavior::GetKind(&guard), FightBehavior::kKindNone);
}

TEST_F(FightBehaviorTest, AHitCarriesItsReleasersShipRecordOnlyWhenTheReleaserIsAShip) {
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  auto& station = rig.Unit("station", FightBehaviorType::colonizeShip, BattleCamp::Defender);
  // A plain Fightable as the station's record: it cannot be taken for a Ship, so the hit carries
  // null.
  station.record = std::make_shared<Fightable>();
  EXPECT_EQ(HitEvent({}, 1, &ship, nullptr).m_ship, ship.record);
  EXPECT_EQ(HitEvent({}, 1, &station, nullptr).m_ship, nullptr);
  EXPECT_EQ(HitEvent({}, 1, nullptr, nullptr).m_ship, nullptr);
}

// The entry has the ship on the attacker side with atkDie set and an empty defender. Life goes to
// 0 and the death handler runs once, but haveSendDie stays false, unlike after a lethal hit.
TEST_F(FightBehaviorTest, SelfDieReportsASelfDestructionWithoutMarkingTheRecordFirst) {
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  rig.Start();
  ship.SelfDie();
  EXPECT_EQ(kills(), Bodies{testing_support::KillEntryBody(killRecord(BattleDataRecord::Form::SelfDestruct,
                                                                     FightBehavior::kKindShip, ship.record, 0, nullptr,
                                                                     true))});
  EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 0.0f);
  EXPECT_FALSE(ship.record->haveSendDie);
  EXPECT_EQ(ship.ai.count("Die"), 1);
}

// Outside EVP the attackers are green and the defenders red; in EVP the two colours change places
// and reinforcements get a yellow of their own. A unit without a side is red.
TEST_F(FightBehaviorTest, TheBarIsColouredBySideAndMode) {
  struct Case {
    BattleType mode;
    BattleCamp camp;
    const char* hex;
  };
  const Case cases[] = {
      {BattleType::NONE, BattleCamp::Attacker, "#07ff02"},     {BattleType::NONE, BattleCamp::Defender, "#fa141b"},
      {BattleType::EVP, BattleCamp::Attacker, "#fa141b"},      {BattleType::EVP, BattleCamp::Defender, "#07ff02"},
      {BattleType::EVP, BattleCamp::Reinforcement, "#ffd200"}, {BattleType::NONE, BattleCamp::None, "#fa141b"},
  };
  for (const Case& c : cases) {
    // The mode has to be set before the bar is bound, because binding is what colours it.
    BattleManager::battleMode = c.mode;
    auto& unit = rig.Ship("unit", c.camp);
    unit.bindHpbar(hpWidget(rig, "unit"));
    RgbaColor want = ColorDefine::HexToColor(c.hex);
    EXPECT_EQ(unit.hpBar->color, plat::Color(want.r, want.g, want.b, want.a)) << c.hex;
  }
}

// Reinforcements share layer 16 and tag "0" with the attackers; defenders get 17 and "1". Buff
// manager, collider and the place in the fight list are there before Start, so code that runs
// earlier can rely on them.
TEST_F(FightBehaviorTest, WakingGivesBuffsCollideAndSideGivesLayerAndTag) {
  auto& attacker = rig.Ship("a", BattleCamp::Reinforcement);
  auto& defender = rig.Ship("d", BattleCamp::Defender);
  EXPECT_TRUE(attacker.mBuffMgr);
  EXPECT_TRUE(attacker.m_colider);
  EXPECT_EQ(attacker.m_tran, &attacker.transform());
  EXPECT_EQ(attacker.gameObject().layer(), 16);
  EXPECT_EQ(attacker.gameObject().tag(), "0");
  EXPECT_EQ(defender.gameObject().layer(), 17);
  EXPECT_EQ(defender.gameObject().tag(), "1");
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(attacker));
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 2u);
  rig.Start();
  rig.Steps(1);
  // Destroy works at the end of the frame, so a step has to pass before the list is one shorter.
  plat::Destroy(defender.gameObject());
  rig.Steps(1);
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), 1u);
  EXPECT_TRUE(BattleSceneBehaviour::InFightInfo(attacker));
}

TEST_F(FightBehaviorTest, HidingFadesOnlyOnceTheBattleClockRuns) {
  auto& ship = rig.Unit("unit", FightBehaviorType::turret, BattleCamp::Defender);
  auto& renderer = ship.gameObject().AddComponent<plat::Renderer>();
  auto hull = std::make_shared<plat::Material>("hull");
  hull->setColor(plat::Color::white);
  renderer.setSharedMaterials({hull});
  ship.render = &renderer;
  rig.Start();
  // With 209 left the battle clock does not count as running yet, so the alpha drops to 0 within
  // the call. With 100 left the same method fades over several frames.
  BattleManager::battleRemainTime = 209.0f;
  ship.AddHideEffect(false);
  EXPECT_FLOAT_EQ(renderer.materials()[0]->color()->a, 0.0f);
  BattleManager::battleRemainTime = 100.0f;
  ship.AddHideEffect(true);
  rig.harness().frames(1);
  // After one frame the unit must have begun to appear without jumping there; a good second later
  // it is opaque.
  float early = renderer.materials()[0]->color()->a;
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 0.2f);
  rig.harness().advance(1.1f);
  EXPECT_GE(renderer.materials()[0]->color()->a, 1.0f);
}

// There is one slot for each ship type, and it belongs to the ship with lockTarget set that was
// added first. The holder may select the unit again, another locking ship of type 3 may not, and a
// ship without lockTarget is not bound by the slot.
TEST_F(FightBehaviorTest, LockSlotsBelongToTheFirstLockingShipOfAType) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  Ship first, second, free;
  first.type = second.type = free.type = 3;
  first.lockTarget = second.lockTarget = true;
  EXPECT_TRUE(unit.CanBeSelected(&second));
  unit.AddBeSelected(&first);
  unit.AddBeSelected(&second);
  EXPECT_TRUE(unit.CanBeSelected(&first));
  EXPECT_FALSE(unit.CanBeSelected(&second));
  EXPECT_TRUE(unit.CanBeSelected(&free));
  unit.RemoveBeselected(&second);  // not the holder: the slot stays
  EXPECT_FALSE(unit.CanBeSelected(&second));
  unit.RemoveBeselected(&first);
  EXPECT_TRUE(unit.CanBeSelected(&second));
  ASSERT_TRUE(unit.beSelectedDic.find(3));
  // Releasing empties the slot but leaves its entry, so a reader of beSelectedDic must expect null
  // under a known type.
  EXPECT_EQ(*unit.beSelectedDic.find(3), nullptr);
  unit.AddBeSelected(&second);
  EXPECT_FALSE(unit.CanBeSelected(&first));
}

TEST_F(FightBehaviorTest, JoiningATauntEndsHiding) {
  auto& unit = rig.Ship("unit", BattleCamp::Defender);
  auto& taunter = rig.Ship("taunter", BattleCamp::Attacker);
  rig.Start();
  ASSERT_TRUE(unit.AddBattleBuff(rig.Row(2)));
  // While the hiding buff of row 2 is active, the unit cannot be found as a target.
  EXPECT_FALSE(unit.CanBeFind());
  unit.AddTauntTarget(taunter);
  EXPECT_FALSE(unit.HasBuff<HidingBuff>());
  EXPECT_TRUE(unit.CanBeFind());
  // Hiding stays barred for as long as a taunt target is held and is allowed again once it is
  // removed.
  EXPECT_FALSE(unit.EnableHiding());
  unit.RemoveTauntTarget(taunter);
  EXPECT_TRUE(unit.EnableHiding());
}

TEST_F(FightBehaviorTest, ADestroyedUnitShowsItsEffectScaledByItsRamBuffOrLogsItsAbsence) {
  auto& ram = rig.Ship("ram", BattleCamp::Attacker);
  auto& plain = rig.Ship("plain", BattleCamp::Attacker);
  ram.record->destroyEffect = "fx_one";
  ram.record->sid = 7;
  plain.record->sid = 8;
  rig.Start();
  auto* blast = ram.AddBattleBuff(rig.Row(15));
  ASSERT_TRUE(blast);
  // The ram buff of row 15 scales the effect by its zoom; the effect's name comes from the record.
  ram.DestroyHandler();
  ASSERT_EQ(BattleEffectManager::effectList().size(), 1u);
  EXPECT_EQ(BattleEffectManager::effectList()[0].first, "fx_one");
  float zoom = blast->buffData->zoom;
  EXPECT_FLOAT_EQ(BattleEffectManager::effectList()[0].second->transform().localScale().y, zoom);
  LogCapture log;
  plain.DestroyHandler();
  EXPECT_TRUE(log.contains("Fightable.sid: 8 destroyEffect 未填写"));
  // A record without an effect name adds nothing to the list, so the count is still that of the
  // ram's effect.
  EXPECT_EQ(BattleEffectManager::effectList().size(), 1u);
}

TEST_F(FightBehaviorTest, AShipRecordsOwnAttributesBecomeBuffsTheUnitHoldsAndReleases) {
  auto& ship = rig.Ship("ship", BattleCamp::Attacker);
  testing_support::UnitSetup bare;
  // Gives the second unit a record that is not a Ship, and so one without attributes to turn into
  // buffs.
  bare.shipRecord = false;
  auto& plain = rig.Ship("plain", BattleCamp::Attacker, bare);
  // A list of buff rows separated by commas: 2 gives the hiding buff and 49 the one that forbids
  // attacking. The cast holds because the rig gives this unit a Ship record.
  static_cast<Ship&>(*ship.record).attr = "2,49";
  ship.InitSelfAttriAndBuff();
  plain.InitSelfAttriAndBuff();
  ASSERT_EQ(ship.mSelfAttrib.size(), 2u);
  EXPECT_TRUE(ship.GetAttrib<HidingBuff>());
  EXPECT_TRUE(ship.GetAttrib<ForbidAttackBuff>());
  // The unit is both holder and releaser of its own attributes, and HasBuff finds them although
  // they were never added as battle buffs.
  EXPECT_EQ(ship.mSelfAttrib[0]->Holder(), &ship);
  EXPECT_EQ(ship.mSelfAttrib[0]->Releaser(), &ship);
  EXPECT_TRUE(ship.HasBuff<HidingBuff>());
  EXPECT_TRUE(plain.mSelfAttrib.empty());
}

TEST_F(FightBehaviorTest, TheNamePanelShowsNameAndLevelAndFollowsTheShowSwitchBySide) {
  auto& defender = rig.Ship("defender", BattleCamp::Defender);
  auto& attacker = rig.Ship("attacker", BattleCamp::Attacker);
  defender.record->level = 5;
  // The labels are found by the child names "name" and "level", so these must match what
  // BindUnitInfo looks for.
  auto panel = [&](const std::string& name) {
    auto& info = rig.harness().engine().CreateObject(name + " info");
    rig.harness().engine().CreateObject("name", &info).AddComponent<plat::ui::Label>();
    rig.harness().engine().CreateObject("level", &info).AddComponent<plat::ui::Label>();
    return plat::Ref<plat::GameObject>(info);
  };
  // The fight behaviour's own binding (a ship's level label is its own, tested with the ship).
  defender.FightBehavior::BindUnitInfo(panel("defender"));
  attacker.FightBehavior::BindUnitInfo(panel("attacker"));
  defender.bindHpbar(hpWidget(rig, "defender"));
  EXPECT_EQ(defender.nameLabel->text, "defender");
  EXPECT_EQ(defender.level->text, "LV5");
  // The first argument is the switch itself, the second says that the attack formation is on
  // screen.
  defender.SetFightInfo(true, false);
  attacker.SetFightInfo(false, false);
  EXPECT_TRUE(defender.unitInfo->activeSelf());
  EXPECT_TRUE(attacker.unitInfo->activeSelf());  // an attacker's panel follows only in EVP
  EXPECT_FALSE(defender.hpBarVisible());         // bars only while the manager allows them
  defender.SetFightInfo(false, true);
  EXPECT_TRUE(defender.unitInfo->activeSelf());  // the attack formation keeps it
  Slg::instance().CurSlgType = SlgType::CorpsWar;  // bars show while a map war is played
  // In EVP the sides change roles: now the attacker's panel obeys the switch and goes dark.
  BattleManager::battleMode = BattleType::EVP;
  attacker.SetFightInfo(false, false);
  defender.SetFightInfo(true, false);
  EXPECT_FALSE(attacker.unitInfo->activeSelf());
  EXPECT_TRUE(defender.hpBarVisible());
  // The flag also keeps the bar from being hidden again when its 2.5 seconds are over.
  EXPECT_TRUE(defender.needShowHp);
  // The map state is a singleton outside the fixture's care; left at a map war, it would show bars
  // in later tests.
  Slg::ResetForTests();
}

// The driver shows the attacking side's bars outside the star battle only while a map war is played.
TEST_F(FightBehaviorTest, TheAttackersBarsFollowTheDriversSwitchOnlyInAMapWar) {
  auto& attacker = rig.Ship("attacker", BattleCamp::Attacker);
  attacker.bindHpbar(hpWidget(rig, "attacker"));
  rig.Start();
  // The driver is the running battle scene, so the rig has to be started first.
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  ASSERT_NE(driver, nullptr);
  driver->ShowFightInfo(true, true);
  EXPECT_FALSE(attacker.hpBarVisible());
  Slg::instance().CurSlgType = SlgType::CorpsWar;
  // The same call as above; only the map war makes the difference.
  driver->ShowFightInfo(true, true);
  EXPECT_TRUE(attacker.hpBarVisible());
  Slg::ResetForTests();
}

TEST_F(FightBehaviorTest, ADestroyedUnitTakesItsWidgetsAndLeavesTheTickListWithANotice) {
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  // A second reference to the bar, to see after the unit is gone that its widget went with it.
  plat::Ref<plat::GameObject> bar = hpWidget(rig, "ship");
  ship.bindHpbar(bar);
  std::vector<std::string> gone;
  Messenger::Subscription listening(Messenger::AddListener(
      EGameEvent::E_Ship_Destroy, Listener<std::string>(&gone, "gone", [&](const std::string& name) { gone.push_back(name); })));
  rig.Start();
  // Counted after the start and compared by difference, so other entries in the list do not
  // matter.
  std::size_t listed = BattleSceneBehaviour::FightInfoCount();
  ship.Die();
  // The destruction takes effect in this step; notice, bar and list are checked after it.
  rig.Steps(1);
  EXPECT_EQ(gone, (std::vector<std::string>{"ship"}));
  EXPECT_FALSE(bar);
  EXPECT_EQ(BattleSceneBehaviour::FightInfoCount(), listed - 1);
}

}  // namespace
