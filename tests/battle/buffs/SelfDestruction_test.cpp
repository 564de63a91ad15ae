/*
 * Plays out small battles in which a holder of the SelfDestruction buff drops below a share of its
 * life, charges and blows up on contact. Units are placed in a BattleRig, the rig is started, and
 * only then does the buff go straight into the holder's mSelfAttrib list. The tests then set life
 * and target by hand and step the battle, since the buff acts on what it finds during a step.
 * Results are read from the ship record, the calls counted on the AI and the life the other units
 * have lost.
 */
#include "battle/buffs/SelfDestruction.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/units/ShipBehaviour.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/BattleRig.h"

namespace {

using testing_support::BattleRig;
using testing_support::TestShip;
using testing_support::UnitSetup;

// Charge below half life, explosion of max(minDamage, 30 % of full life) within the radius.
std::shared_ptr<BattleEffect> RamRow(const BattleRig& rig, const char* minDamage = "500", float range = 5.0f) {
  // The parm fields hold text, which is why minDamage is a string. Against the full life of 1000
  // used here, the threshold is 500 and the share is 300, so the default least damage of 500 wins.
  auto row = rig.Row(15);
  row->parm1 = "0.5";
  row->parm2 = "0.3";
  row->parm3 = minDamage;
  row->parm4 = "4";
  row->effectRange = range;
  return row;
}

// The cast is unchecked, so the row must be one that creates a SelfDestruction, as RamRow's does.
// The returned reference stays valid only while the ship's list holds the buff.
SelfDestruction& GiveRam(TestShip& ship, std::shared_ptr<BattleEffect> row) {
  ship.mSelfAttrib.push_back(BattleBuff::create(nullptr, std::move(row), &ship, &ship));
  return static_cast<SelfDestruction&>(*ship.mSelfAttrib.back());
}

// With the default zero box, only the distance between the two positions can bring about contact;
// tests that want touching hulls pass a box.
TestShip& At(BattleRig& rig, const std::string& name, BattleCamp camp, const plat::Vector3& position,
             const plat::Vector3& box = {0, 0, 0}) {
  UnitSetup setup;
  setup.position = position;
  setup.box = box;
  return rig.Ship(name, camp, setup);
}

float Lost(const FightBehavior& unit) { return unit.record->life - unit.record->CurrentLife(); }

TEST(SelfDestruction, TheExplosionDamageIsTheLargerOfTheLeastAndTheShareOfFullLife) {
  struct Case {
    const char* minDamage;
    float damage;
  };
  // The share is 0.3 x 1000 = 300, so a least damage of 500 gives 500 and one of 200 gives 300. No
  // step is run: the damage is settled when the buff is created.
  for (Case c : {Case{"500", 500}, Case{"200", 300}}) {
    BattleRig rig;
    TestShip& ram = At(rig, "ram", BattleCamp::Attacker, {});
    rig.Start();
    EXPECT_FLOAT_EQ(GiveRam(ram, RamRow(rig, c.minDamage)).damage, c.damage) << c.minDamage;
  }
}

TEST(SelfDestruction, BelowItsThresholdTheShipChargesOnceAndStaysChargingWhenHealed) {
  BattleRig rig;
  TestShip& ram = At(rig, "ram", BattleCamp::Attacker, {});
  ram.ship()->speed = 3.0f;
  ram.ship()->speedAdd = 1.0f;
  ram.ship()->AIType = 2;
  rig.Start();
  auto row = RamRow(rig);
  row->canReleaseExtraBuff = true;
  row->blueMapReleaseBuff = "4";
  SelfDestruction& buff = GiveRam(ram, row);
  EXPECT_FALSE(buff.IsActive());
  // The boost is the ship's speed at creation, 3 + 1 = 4, plus parm4, 4.
  EXPECT_FLOAT_EQ(buff.speedAdd, 4.0f + 4.0f);
  // 500 of 1000 is exactly the 0.5 of parm1, and the comparison is strict, so nothing may change
  // until 499.
  ram.record->setCurrentLife(500.0f);  // not below the threshold
  rig.Steps(2);
  EXPECT_FALSE(buff.IsActive());
  EXPECT_FLOAT_EQ(ram.ship()->range, 10.0f);

  ram.record->setCurrentLife(499.0f);
  rig.Steps(1);
  EXPECT_TRUE(buff.IsActive());
  EXPECT_FALSE(buff.first);
  // The boost replaces the old speedAdd of 1 instead of joining it, so the ship's speed becomes 3
  // + 8 = 11.
  EXPECT_FLOAT_EQ(ram.ship()->speedAdd, 8.0f);
  EXPECT_FLOAT_EQ(ram.ship()->Speed(), 11.0f);
  EXPECT_FLOAT_EQ(ram.ship()->lockSpeedAdd, 9000.0f);
  EXPECT_FLOAT_EQ(ram.ship()->range, 0.0f);
  EXPECT_EQ(ram.ship()->AIType, 1);
  EXPECT_EQ(ram.ai.count("ResetAI"), 1);
  EXPECT_TRUE(ram.HasBuff<FreezingBuff>());  // the row's extra buff

  // Healing to full life must not undo the charge, and the further steps must not start it again:
  // ResetAI stays at one call.
  ram.record->setCurrentLife(1000.0f);
  rig.Steps(3);
  EXPECT_TRUE(buff.IsActive());
  EXPECT_FLOAT_EQ(ram.ship()->lockSpeedAdd, 9000.0f);
  EXPECT_EQ(ram.ai.count("ResetAI"), 1);
}

TEST(SelfDestruction, ExplodesAtContactOnEveryEnemyStrictlyInsideTheRadiusWhereOnlyNonFrontalShieldsHelp) {
  struct Case {
    const char* name;
    float targetDistance;
    plat::Vector3 box;
    bool explodes;
  };
  // The contact distance of 0.2 is inclusive. At 0.9 the centres are too far apart for that rule,
  // so the last case can explode only through the boxes.
  const Case cases[] = {
      {"exactly 0.2 away", 0.2f, {0, 0, 0}, true},
      {"0.3 away, no boxes", 0.3f, {0, 0, 0}, false},
      {"0.9 away, boxes touch", 0.9f, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    BattleRig rig;
    TestShip& ram = At(rig, "ram", BattleCamp::Attacker, {}, c.box);
    TestShip& target = At(rig, "target", BattleCamp::Defender, {0, 0, c.targetDistance}, c.box);
    // The bystanders surround the ram at known distances from a radius of 5: 4.9 is hit, exactly 5
    // is not, and the friend at 1 is spared for its side alone.
    TestShip& inside = At(rig, "inside", BattleCamp::Defender, {0, 4.9f, 0});
    TestShip& edge = At(rig, "edge", BattleCamp::Defender, {5, 0, 0});
    TestShip& shielded = At(rig, "shielded", BattleCamp::Defender, {0, -3, 0});
    TestShip& frontal = At(rig, "frontal", BattleCamp::Defender, {-3, 0, 0});
    TestShip& friendly = At(rig, "friend", BattleCamp::Attacker, {0, 1, 0});
    rig.Start();
    // This pool holds only 100, yet it swallows the whole 500, because a shield takes the hit that
    // breaks it in full. The frontal shield on the next ship takes no share, as the explosion does
    // not count as a frontal hit.
    shielded.AddBattleBuff(rig.Row(9), &shielded);
    frontal.AddBattleBuff(rig.Row(22), &frontal);
    GiveRam(ram, RamRow(rig));
    ram.m_target = target;
    // A life of 100 is below the threshold and the target is already set, so charge and contact
    // are both decided within the one step that follows.
    ram.record->setCurrentLife(100.0f);
    rig.Steps(1);
    EXPECT_EQ(ram.ai.count("Die"), c.explodes ? 1 : 0) << c.name;
    const float hit = c.explodes ? 500.0f : 0.0f;
    EXPECT_FLOAT_EQ(Lost(target), hit) << c.name;
    EXPECT_FLOAT_EQ(Lost(inside), hit) << c.name;
    EXPECT_FLOAT_EQ(Lost(edge), 0.0f) << c.name;
    EXPECT_FLOAT_EQ(Lost(shielded), 0.0f) << c.name;
    EXPECT_FLOAT_EQ(Lost(frontal), hit) << c.name;
    EXPECT_FLOAT_EQ(Lost(friendly), 0.0f) << c.name;
    // Until its destruction takes effect the dead ram explodes no second time.
    rig.Steps(2);
    EXPECT_FLOAT_EQ(Lost(target), hit) << c.name;
    EXPECT_EQ(ram.ai.count("Die"), c.explodes ? 1 : 0) << c.name;
  }
}

TEST(SelfDestruction, AChargingShipThatLosesItsTargetExplodesAtTheNextItTouches) {
  BattleRig rig;
  TestShip& ram = At(rig, "ram", BattleCamp::Attacker, {}, {1, 1, 1});
  TestShip& far = At(rig, "far", BattleCamp::Defender, {0, 0, 20}, {1, 1, 1});
  TestShip& close = At(rig, "close", BattleCamp::Defender, {0, 0, 0.8f}, {1, 1, 1});
  rig.Start();
  // The radius of 1 reaches close at 0.8 but not far at 20, so the lives lost at the end show
  // where the ram went off.
  SelfDestruction& buff = GiveRam(ram, RamRow(rig, "500", 1.0f));
  ram.m_target = far;
  ram.record->setCurrentLife(100.0f);
  rig.Steps(1);
  EXPECT_TRUE(buff.IsActive());
  // The box of close already overlaps the ram's, yet without a target the ship keeps charging and
  // does not explode. Only the current target is tested for contact.
  ram.m_target = nullptr;
  rig.Steps(3);
  EXPECT_TRUE(buff.IsActive());
  EXPECT_EQ(ram.ai.count("Die"), 0);
  ram.m_target = close;
  rig.Steps(1);
  EXPECT_EQ(ram.ai.count("Die"), 1);
  EXPECT_FLOAT_EQ(Lost(close), 500.0f);
  EXPECT_FLOAT_EQ(Lost(far), 0.0f);
}

TEST(SelfDestruction, AHolderThatIsNoShipNeverChargesNorExplodes) {
  BattleRig rig;
  UnitSetup plain;
  // The record is then no ship record. The low life and a target 0.1 away would make a ship charge
  // and explode at once, so the holder's kind is the only thing that prevents it.
  plain.shipRecord = false;
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Attacker, plain);
  TestShip& target = At(rig, "target", BattleCamp::Defender, {0, 0, 0.1f});
  turret.m_target = target;
  turret.record->setCurrentLife(10.0f);
  rig.Start();
  turret.mSelfAttrib.push_back(BattleBuff::create(nullptr, RamRow(rig), &turret, &turret));
  rig.Steps(3);
  EXPECT_FALSE(turret.mSelfAttrib.back()->IsActive());
  EXPECT_FLOAT_EQ(Lost(target), 0.0f);
  EXPECT_EQ(turret.ai.count("Die"), 0);
}

TEST(SelfDestruction, ACraftKilledInsideTheExplosionLoopLeavesEveryOtherUnitHitExactlyOnce) {
  unit_models::UnitStage stage;
  BattleRig& rig = stage.rig;
  TestShip& ram = At(rig, "ram", BattleCamp::Attacker, {});
  TestShip& a = At(rig, "a", BattleCamp::Defender, {0, 0, 1});
  auto& carrier = rig.harness().engine().CreateObject("carrier");
  carrier.setLayer(17);
  ShipBehaviour* craft = ShipBehaviorFactory::CreateFlivver(carrier, {0, 0, 2}, 1005);
  ASSERT_NE(craft, nullptr);
  // Placed between a and b on purpose: when the craft is erased during the explosion, b moves into
  // its place, and a loop going by index over the live list would pass over b.
  BattleSceneBehaviour::Defenders.emplace_back(craft);
  TestShip& b = At(rig, "b", BattleCamp::Defender, {0, 0, 3});
  TestShip& c = At(rig, "c", BattleCamp::Defender, {0, 0, 4});
  // The craft's wing drops it from its side at its death, as a launcher does.
  auto dropped = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_Flivver_Die, Listener<ShipBehaviour*>(&rig, "wing", [](ShipBehaviour* dead) {
        std::erase_if(BattleSceneBehaviour::Defenders,
                      [dead](const plat::Ref<FightBehavior>& unit) { return unit.get() == dead; });
      })));
  std::map<std::string, int> hits;
  // The name is copied into each handler, so counting a hit does not depend on the unit still
  // existing.
  for (FightBehavior* unit : std::vector<FightBehavior*>{&a, craft, &b, &c}) {
    std::string name = unit->gameObject().name();
    unit->onHit.Add(&hits, [&hits, name](float, Weapon*) { ++hits[name]; });
  }
  const std::string craftName = craft->gameObject().name();  // the craft is gone after the step
  rig.Start();
  GiveRam(ram, RamRow(rig, "5000", 10.0f));
  ram.m_target = a;
  ram.record->setCurrentLife(100.0f);
  // Moved from 1 to 0.1 away, a is now within the contact distance, and the radius of 10 covers
  // the other units, the farthest of which stands at 4.
  a.transform().setPosition({0, 0, 0.1f});
  rig.Steps(1);
  EXPECT_EQ(ram.ai.count("Die"), 1);
  EXPECT_EQ(hits, (std::map<std::string, int>{{"a", 1}, {craftName, 1}, {"b", 1}, {"c", 1}}));
  // Only the craft has left the list; a, b and c remain in it.
  EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), 3u);
}

}  // namespace
