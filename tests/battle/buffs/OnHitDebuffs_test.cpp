/*
 * Fires hits at units and checks the debuffs that the weapon's rows release: a knock-back in
 * falling stairs, stacking vulnerability layers and a failure that switches guard buffs off. A
 * test takes a row from the rig, wraps it in a weapon, lands a hit and then reads buffs, life, AI
 * state or materials. Effects of the hit are checked straight after it, while durations are
 * measured by stepping the rig and comparing its battle clock, with tolerances a little above one
 * step. Rows with a bad range, list or path must warn and leave the unit without an effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/ShieldBuffs.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/support/BattleRig.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::BattleRig;
using testing_support::LogCapture;
using testing_support::UnitSetup;

// Builds a cannon whose only hit buff is the given row, so whatever a hit releases comes from that
// row. The weapon shares the row with the caller.
std::shared_ptr<Weapon> onHitWeapon(std::shared_ptr<BattleEffect> row) {
  auto weapon = std::make_shared<Weapon>();
  weapon->attackType = Weapon::CANNON;
  weapon->HitBuff = {std::move(row)};
  return weapon;
}

UnitSetup placedAt(plat::Vector3 position) {
  UnitSetup setup;
  setup.position = position;
  return setup;
}

// A hit of the weapon on the unit, landing at the point.
void hitAtPoint(FightBehavior& unit, const plat::Vector3& point, float damage, FightBehavior& from,
           const std::shared_ptr<Weapon>& weapon) {
  // The event lives on the stack and is gone when this function returns, so it serves this one
  // call only.
  HitEvent hit(point, damage, &from, weapon);
  unit.OnAmmoHit(&hit);
}

TEST(ConcussiveBuff, KnocksTheHitSideAroundThePointScaledByDistanceAndHalvedOnGuards) {
  BattleRig rig;
  auto& hitter = rig.Ship("hitter", BattleCamp::Attacker, placedAt({1, 0, 0}));
  auto& hit = rig.Ship("hit", BattleCamp::Defender, placedAt({0, -1, 0}));
  auto& side = rig.Ship("side", BattleCamp::Defender, placedAt({2.5f, 0, 0}));
  auto& guard = rig.Guard("guard", BattleCamp::Defender, placedAt({-2.5f, 0, 0}));
  auto& edge = rig.Ship("edge", BattleCamp::Defender, placedAt({0, 0, 5}));
  auto& far = rig.Ship("far", BattleCamp::Defender, placedAt({0, 0, 5.5f}));
  rig.Start();
  // One hit on one ship reaches its whole side around the point. The speed is 10 x (1 - distance /
  // 5), so the hit ship at distance 1 gets 10 x 0.8 = 8.
  hitAtPoint(hit, {0, 0, 0}, 10, hitter, onHitWeapon(rig.Row(4101)));  // 10 at the point, range 5

  struct Case {
    FightBehavior* unit;
    float speed;
    plat::Vector3 dir;
  };
  const Case cases[] = {
      {&hit, 8.0f, {0, -1, 0}},     // the hit unit itself, from the point to its centre
      {&side, 5.0f, {1, 0, 0}},     // 10 x (1 - 2.5 / 5)
      {&guard, 2.5f, {-1, 0, 0}},   // a satellite at the same distance: half
      {&edge, 0.0f, {0, 0, 1}},     // exactly at the range: knocked at 0
  };
  for (const Case& c : cases) {
    const std::string name = c.unit->gameObject().name();
    auto* push = c.unit->getBuff<ConcussiveBuff>();
    ASSERT_TRUE(push) << name;
    EXPECT_FLOAT_EQ(push->GetCurSpeed(), c.speed) << name;
    EXPECT_NEAR((push->dir - c.dir).magnitude(), 0.0f, 1e-5f) << name;
  }
  // At 5.5 the ship is past the range and gets no buff at all, unlike the one at exactly 5, which
  // gets a buff of speed 0.
  EXPECT_FALSE(far.HasBuff<ConcussiveBuff>());
  EXPECT_FALSE(hitter.HasBuff<ConcussiveBuff>());  // the other side
  // The state is set even on the edge ship with speed 0, so it too depends on the buff's end to be
  // freed.
  for (auto* ship : {&hit, &side, &edge}) EXPECT_TRUE(dynamic_cast<BeConcussivedState*>(ship->mAIState.get()));

  // Stairs of 2 every 0.5 s on the battle clock: the edge ship is freed after the first.
  const float start = rig.clock();
  int steps = rig.StepsUntil([&] { return !hit.HasBuff<ConcussiveBuff>(); });
  EXPECT_LT(steps, 100000);
  EXPECT_NEAR(rig.clock() - start, 2.0f, 0.03f);  // 8 falls to 0 in four stairs
  EXPECT_FALSE(edge.HasBuff<ConcussiveBuff>());
  EXPECT_FALSE(dynamic_cast<BeConcussivedState*>(edge.mAIState.get()));
  // Side started at 5 and falls to 3, then 1, so its third stair ends it, one stair before the hit
  // ship.
  EXPECT_FALSE(side.HasBuff<ConcussiveBuff>());
}

TEST(ConcussiveBuff, FallsOneStairAnIntervalAndFreesTheSpeedZeroUnitAtTheFirst) {
  BattleRig rig;
  auto& hitter = rig.Ship("hitter", BattleCamp::Attacker);
  auto& ship = rig.Ship("ship", BattleCamp::Defender, placedAt({0, 0, 1}));
  rig.Start();
  hitAtPoint(ship, {0, 0, 0}, 10, hitter, onHitWeapon(rig.Row(4101)));  // 10 x 0.8
  auto* push = ship.getBuff<ConcussiveBuff>();
  ASSERT_TRUE(push);
  const float start = rig.clock();
  std::vector<std::pair<float, float>> stairs;  // when the speed changed, and to what
  float last = push->GetCurSpeed();
  // The 5 s bound ends the loop if the buff never goes away. The normal end comes after 2 s.
  while (ship.HasBuff<ConcussiveBuff>() && rig.clock() - start < 5.0f) {
    rig.Steps(1);
    // The buff may have ended in the step just run, so this check has to come before push is read
    // again.
    if (!ship.HasBuff<ConcussiveBuff>()) break;
    // The assignment inside the call also updates last, so a speed is recorded once, in the step
    // where it changes.
    if (push->GetCurSpeed() != last) stairs.emplace_back(rig.clock() - start, last = push->GetCurSpeed());
  }
  // Only the falls to 6, 4 and 2 are seen. The fourth stair, to 0, removes the buff and leaves the
  // loop before it can be recorded.
  ASSERT_EQ(stairs.size(), 3u);
  for (std::size_t i = 0; i < stairs.size(); ++i) {
    EXPECT_NEAR(stairs[i].first, 0.5f * float(i + 1), 0.03f) << i;
    EXPECT_FLOAT_EQ(stairs[i].second, 8.0f - 2.0f * float(i + 1)) << i;
  }
  EXPECT_FALSE(ship.HasBuff<ConcussiveBuff>());
  EXPECT_NEAR(rig.clock() - start, 2.0f, 0.03f);
}

TEST(ReleaseConcussiveBuff, ARangeOfZeroKnocksNoOneAndGivesNoNaN) {
  BattleRig rig;
  auto& hitter = rig.Ship("hitter", BattleCamp::Attacker);
  auto& atPoint = rig.Ship("at the point", BattleCamp::Defender);
  rig.Start();
  LogCapture log;
  auto weapon = onHitWeapon(rig.Row(4102));
  // The hit lands exactly on the ship, so distance and range are both 0 and scaling by distance /
  // range would give 0 / 0, which is NaN.
  hitAtPoint(atPoint, atPoint.transform().position(), 10, hitter, weapon);
  hitAtPoint(atPoint, atPoint.transform().position(), 10, hitter, weapon);
  EXPECT_FALSE(atPoint.HasBuff<ConcussiveBuff>());
  EXPECT_FALSE(dynamic_cast<BeConcussivedState*>(atPoint.mAIState.get()));
  // Two hits with the same row, yet a single warning.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "knock-back range 0 knocks no one"), 1);
  // A NaN speed or direction would reach the position only when the ship moves, hence the steps
  // before the check.
  rig.Steps(2);
  EXPECT_FALSE(std::isnan(atPoint.transform().position().x));
}

// The layer test's eight hits cost 100 + 110 + 120 + 130 + 140 + 150 + 160 + 160 = 1070, more than
// the 1000 a unit has otherwise, so the ship needs a larger life to survive them.
UnitSetup lastingShip() {
  UnitSetup setup;
  setup.life = 5000.0f;
  return setup;
}

// A ship with a renderer showing "hull", and the vulnerability looks loaded by name.
struct VulnerabilityLookRig {
  // Has to stay the first member: the two references below are initialised from it, and members
  // are built in the order they are declared.
  BattleRig rig;
  testing_support::TestShip& ship = rig.Ship("ship", BattleCamp::Defender, lastingShip());
  testing_support::TestShip& hitter = rig.Ship("hitter", BattleCamp::Attacker);

  VulnerabilityLookRig() {
    for (const char* name : {"m_over_one", "m_over_two", "m_alone"}) {
      // The buff finds its materials by name, so they must be in the library before the first
      // layer changes the look.
      plat::MaterialLibrary::Add(std::make_shared<plat::Material>(name));
    }
    auto& renderer = ship.gameObject().AddComponent<plat::Renderer>();
    renderer.setSharedMaterials({std::make_shared<plat::Material>("hull")});
    ship.render = &renderer;
    rig.Start();
  }
  // The library is shared by the whole process, so it is emptied here to keep these materials out
  // of later tests.
  ~VulnerabilityLookRig() { plat::MaterialLibrary::Clear(); }

  // Base names of the materials now on the ship, in slot order, with "none" for an empty slot.
  // Order matters, as callers compare the whole list.
  std::vector<std::string> looks() {
    std::vector<std::string> names;
    for (const auto& material : ship.render->materials()) names.emplace_back(material ? material->baseName() : "none");
    return names;
  }
};

TEST(VulnerabilityBuff, LayersCostMoreFromTheNextHitAndChangeTheLookAtTheThresholds) {
  VulnerabilityLookRig look;
  auto& ship = look.ship;
  auto weapon = onHitWeapon(look.rig.Row(3601));
  using Names = std::vector<std::string>;
  struct Case {
    int layer;
    float lost;  // by this hit: 100 and 10 % of it per layer held before the hit
    Names looks;
  };
  // The look changes at layers 1, 3 and 5. The first two put a material behind "hull", the last
  // replaces "hull" as well.
  const Case cases[] = {
      {1, 100, {"hull", "m_over_one"}}, {2, 110, {"hull", "m_over_one"}}, {3, 120, {"hull", "m_over_two"}},
      {4, 130, {"hull", "m_over_two"}}, {5, 140, {"m_alone"}},            {6, 150, {"m_alone"}},
      {6, 160, {"m_alone"}},  // beyond maxLayer 6: the count and the extra stop growing
      {6, 160, {"m_alone"}},
  };
  for (const Case& c : cases) {
    // Read anew before each hit, so lost covers that hit alone. The third hit finds two layers and
    // costs 100 + 2 x 10 = 120, and only then does the count become 3.
    const float before = ship.record->CurrentLife();
    look.rig.Hit(ship, 100, &look.hitter, weapon);
    auto* layers = ship.getBuff<VulnerabilityBuff>();
    ASSERT_TRUE(layers);
    EXPECT_EQ(layers->m_layer, c.layer);
    EXPECT_FLOAT_EQ(before - ship.record->CurrentLife(), c.lost) << c.layer;
    EXPECT_EQ(look.looks(), c.looks) << c.layer;
  }
  // Repeated hits raise the count of one buff instead of adding further buffs.
  EXPECT_EQ(ship.getBuffList<VulnerabilityBuff>().size(), 1u);

  // A hit of 0 adds no layer; the end removes the hook.
  look.rig.Hit(ship, 0, &look.hitter, weapon);
  EXPECT_EQ(ship.getBuff<VulnerabilityBuff>()->m_layer, 6);
  ship.RemoveBattleBuff<VulnerabilityBuff>();
  const float before = ship.record->CurrentLife();
  // This hit carries no weapon, so it cannot release a new layer, and its cost shows the plain
  // damage.
  look.rig.Hit(ship, 100, &look.hitter);
  EXPECT_FLOAT_EQ(before - ship.record->CurrentLife(), 100.0f);
}

TEST(VulnerabilityBuff, AHitOfZeroGivesNoBuffAndAMalformedListGivesABuffThatDoesNothing) {
  VulnerabilityLookRig look;
  auto& ship = look.ship;
  look.rig.Hit(ship, 0, &look.hitter, onHitWeapon(look.rig.Row(3601)));
  EXPECT_FALSE(ship.HasBuff<VulnerabilityBuff>());

  // The lists fail in different ways, among them two numbers for one material, numbers without a
  // material, a part too many and a number that cannot be read.
  for (const char* parm3 : {"1,3|m_over_one", "1,3", "1|m_one|m_two", "x|m_one", ""}) {
    LogCapture log;
    auto row = look.rig.Row(3701);
    row->parm3 = parm3;
    // Taken before the buff is added, so the later comparison would also catch a change made by
    // adding it.
    const std::vector<std::string> shown = look.looks();
    auto* layers = static_cast<VulnerabilityBuff*>(ship.AddBattleBuff(row));
    ASSERT_TRUE(layers) << parm3;
    EXPECT_TRUE(log.contains("VulnerabilityBuff parm3 err1")) << parm3;
    EXPECT_EQ(layers->m_layer, 0) << parm3;
    const float before = ship.record->CurrentLife();
    look.rig.Hit(ship, 100, &look.hitter);
    look.rig.Hit(ship, 100, &look.hitter);
    // No layer is held, so both hits cost the plain 100.
    EXPECT_FLOAT_EQ(before - ship.record->CurrentLife(), 200.0f) << parm3;
    EXPECT_EQ(look.looks(), shown) << parm3;
    // Removed so that the next list starts on a ship without the buff.
    ship.RemoveBattleBuff(layers);
  }
}

TEST(GuardFailureBuff, SwitchesTheGuardSetOffAndARepeatHitRestartsItOnTheBattleClock) {
  BattleRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender);
  auto& guard = rig.Guard("guard", BattleCamp::Defender);
  auto& hitter = rig.Ship("hitter", BattleCamp::Attacker);
  guard.m_guardEffect = &rig.harness().engine().CreateObject("guard effect");
  rig.Start();
  auto* dome = ship.AddGuardBuff(rig.Row(8), &guard);
  auto weapon = onHitWeapon(rig.Row(3101));

  rig.Hit(ship, 10, &hitter, weapon, {0, 0, -1}, false);
  auto* failure = ship.getBuff<GuardFailureBuff>();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Releaser(), &hitter);
  EXPECT_FLOAT_EQ(failure->ExistTime(), 2.0f);
  // The dome is switched off, not removed: the same pointer is read again below, once the failure
  // has ended.
  EXPECT_FALSE(dome->IsActive());
  EXPECT_FALSE(ship.HasBuff<LargeShield>());

  rig.Steps(50);  // 1 s in, a second hit: one buff, started again
  // Read before the second hit, which must set the buff's CreateTime to this very moment.
  const float restart = rig.clock();
  rig.Hit(ship, 10, &hitter, weapon, {0, 0, -1}, false);
  EXPECT_EQ(ship.getBuffList<GuardFailureBuff>().size(), 1u);
  EXPECT_FLOAT_EQ(failure->CreateTime, restart);

  // A guard buff arriving now stays active; both are on again when the failure ends.
  auto* late = ship.AddGuardBuff(rig.Row(9), &guard);
  EXPECT_TRUE(late->IsActive());
  rig.StepsUntil([&] { return !ship.HasBuff<GuardFailureBuff>(); });
  // The 2 s count from the second hit, so the failure lasts about 3 s from the first one.
  EXPECT_NEAR(rig.clock() - restart, 2.0f, 0.03f);
  EXPECT_TRUE(dome->IsActive());
  EXPECT_TRUE(late->IsActive());
}

TEST(ReleasedRows, AMissingOrEmptyPathWarnsOnceAndGivesNothing) {
  struct Case {
    std::int16_t release;
    const char* path;
    const char* warning;
  };
  const Case cases[] = {
      {3101, "9999", "BattleEffect id 3101 type 31: no row 9999 to release"},
      {3601, "9999", "BattleEffect id 3601 type 36: no row 9999 to release"},
      {4101, "", "BattleEffect id 4101 type 41: no path, nothing to release"},
  };
  for (const Case& c : cases) {
    // A new rig for each case, so life and buffs start afresh.
    BattleRig rig;
    auto& ship = rig.Ship("ship", BattleCamp::Defender);
    auto& hitter = rig.Ship("hitter", BattleCamp::Attacker);
    rig.Start();
    LogCapture log;
    auto row = rig.Row(c.release);
    row->path = c.path;
    auto weapon = onHitWeapon(row);
    rig.Hit(ship, 10, &hitter, weapon);
    rig.Hit(ship, 10, &hitter, weapon);
    // Both hits use the same row, and only the first of them warns.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, c.warning), 1) << c.release;
    EXPECT_TRUE(ship.mBuffMgr->mBuffs.empty()) << c.release;
    // The hits still do their own damage: 1000 - 2 x 10 = 980.
    EXPECT_FLOAT_EQ(ship.record->CurrentLife(), 980.0f) << c.release;
  }
}

}  // namespace
