/*
 * Steps lock, attack and way-finding states by hand against placed units and checks what each Step
 * hands back. A result equal to the stepped object means the unit stays in its state; another type
 * is the transition under test. Distances, weapon data and buffs change between steps, so the
 * order of lines inside a test matters: later checks build on the units and states left by earlier
 * ones. The way-finding tests share a rig that loads a packaged colonize ship, whose separate hull
 * has to block the way.
 */
#include "battle/ai/AtkState.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/ai/FindWayState.h"
#include "battle/ai/LockState.h"
#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "battle/factories/UnitComponents.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "tests/battle/ai/AiFixture.h"

namespace {

using namespace ai_testing;

template <class S>
bool is(const std::shared_ptr<AIState>& state) {
  return dynamic_cast<S*>(state.get()) != nullptr;
}

// The enemy stands 50 away and the turret's own target is still null, yet the first Step returns
// an attack state. Once the host target is set, the same lock object is stepped on and returns
// itself ten times before it gives way to StayState.
TEST(LockState, ATurretWithoutHostTargetAttacksAtOnceAndGivesUpOnItsEleventhMiss) {
  AiRig rig;
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker, at(0, 50));
  auto lock = Enter<LockState>(turret, &enemy);
  EXPECT_EQ(turret.target(), nullptr);  // a turret's lock entry sets nothing
  rig.Start();
  EXPECT_TRUE(is<AtkState>(Unstepped([&] { return lock->Step(); })));

  turret.SetTarget(&enemy, true);
  // The earlier step that returned AtkState must not count as a miss, or the tenth pass here would
  // already give up.
  for (int miss = 1; miss <= 10; ++miss) EXPECT_EQ(lock->Step(), lock) << miss;
  EXPECT_TRUE(is<StayState>(Unstepped([&] { return lock->Step(); })));
}

TEST(LockAndAtkState, AShipExactlyAtRangeStaysInWhicheverItIsIn) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 10));
  RecordOf(ship).range = 10.0f;
  RecordOf(ship).rangeMin = 2.0f;
  rig.Start();
  auto lock = Enter<LockState>(ship, &enemy);
  EXPECT_EQ(lock->Step(), lock);
  auto atk = Enter<AtkState>(ship, &enemy);
  EXPECT_EQ(atk->Step(), atk);
  enemy.transform().setPosition({0, 0, 10.01f});
  EXPECT_TRUE(is<LockState>(Unstepped([&] { return atk->Step(); })));
  enemy.transform().setPosition({0, 0, 9.99f});
  EXPECT_TRUE(is<AtkState>(Unstepped([&] { return lock->Step(); })));

  // At exactly rangeMin it keeps attacking; just inside it gives the target up.
  enemy.transform().setPosition({0, 0, 2.0f});
  EXPECT_EQ(atk->Step(), atk);
  enemy.transform().setPosition({0, 0, 1.99f});
  EXPECT_TRUE(is<MarchState>(Unstepped([&] { return atk->Step(); })));
}

// Only a laser counts, and the limit is inclusive: 0.69 gives the target up, 0.7 keeps it, and a
// cannon with 5.0 left does not help.
TEST(AtkState, ALockingShipGivesUpOnceNoLaserHasSevenTenthsOfASecondLeft) {
  struct Case {
    std::int32_t attackType;
    float lifeTime;
    bool keeps;
  };
  const Case cases[] = {
      {Weapon::LASER, 0.69f, false},
      {Weapon::LASER, 0.7f, true},
      {Weapon::CANNON, 5.0f, false},
  };
  for (const Case& c : cases) {
    AiRig rig;
    auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0));
    auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 5));
    Ship& record = RecordOf(ship);
    record.lockTarget = true;
    record.type = 2;
    WeaponBehaviour& weapon = *ship.weapons.front();
    weapon.m_weapon->attackType = c.attackType;
    weapon.m_weapon->lifeTime = c.lifeTime;
    weapon.weaponType = c.attackType;
    record.weapons.push_back(weapon.m_weapon);
    rig.Start();
    auto atk = Enter<AtkState>(ship, &enemy);
    // Selected after the entry, so that its absence afterwards comes from the Step. The dictionary
    // is keyed by the record's type, hence the lookup of 2 below.
    enemy.AddBeSelected(&record);
    std::shared_ptr<AIState> next = Unstepped([&] { return atk->Step(); });
    EXPECT_EQ(next == atk, c.keeps) << c.attackType << " " << c.lifeTime;
    EXPECT_EQ(*enemy.beSelectedDic.find(2) == &record, c.keeps);
  }
}

// Leaving hiding does not wait for the first shot: turned 90 degrees about y, the ship faces along
// x while the enemy lies along z, so it holds fire, yet the hiding buff is gone. With the cure
// buff it fires at the enemy but not at the friend on the same spot, so range and aim cannot be
// the reason.
TEST(AtkState, AttackingRevealsTheUnitAndACureBuffHoldsFireOnItsOwnSide) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Defender, at(0, 5));
  auto& friendly = rig.Ship("friend", BattleCamp::Attacker, at(0, 5));
  rig.Start();
  ship.transform().setEulerAngles({0, 90, 0});  // not aimed at first
  ASSERT_TRUE(ship.AddBattleBuff(rig.Row(2)));
  auto atk = Enter<AtkState>(ship, &enemy);
  EXPECT_EQ(atk->Step(), atk);
  EXPECT_FALSE(atk->mIsFire);
  EXPECT_FALSE(ship.HasBuff<HidingBuff>());

  ship.transform().setEulerAngles({0, 0, 0});
  ASSERT_TRUE(ship.AddBattleBuff(rig.Row(14)));
  atk->Step();
  EXPECT_TRUE(atk->mIsFire);
  EXPECT_TRUE(ship.weapons.front()->CanFire);

  auto onFriend = Enter<AtkState>(ship, &friendly);
  EXPECT_FALSE(ship.weapons.front()->CanFire);  // the exit stopped the fire it started
  onFriend->Step();
  EXPECT_FALSE(onFriend->mIsFire);
}

// Bind alone has to send the message, without entry or step. A defender aiming at an attacker
// sends nothing; an attacker aiming at a defender sends the target's game object, once.
TEST(AtkState, ATargetOfTheDefendingSideIsAnnouncedWhenTheStateIsBuilt) {
  AiRig rig;
  auto& ship = rig.Ship("ship", BattleCamp::Defender, at(0));
  auto& enemy = rig.Ship("enemy", BattleCamp::Attacker, at(0, 5));
  std::vector<plat::GameObject*> seen;
  auto listening = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_WhenEnterShipAttackRange,
      Listener<plat::GameObject*>(&seen, "seen", [&](plat::GameObject* const& object) { seen.push_back(object); })));
  Bind<AtkState>(ship, &enemy);
  EXPECT_TRUE(seen.empty());
  Bind<AtkState>(enemy, &ship);
  EXPECT_EQ(seen, (std::vector<plat::GameObject*>{&ship.gameObject()}));
}

// The package's colonize ship between the ship and its target, on the defending side's
// layer, its own colliders off: only its way-finding hull, which the model makes itself
// when it wakes, can stand in the ship's line.
struct WayRig : AiRig {
  // The rig does not own what these point to. When the model cannot be loaded, colonize and
  // wayCollider stay null, so a test asserts them before use.
  testing_support::TestShip* ship = nullptr;
  testing_support::TestShip* enemy = nullptr;
  ColonizeShipBehaviour* colonize = nullptr;
  plat::phys::Collider* wayCollider = nullptr;

  WayRig() {
    RegisterUnitComponents();
    // The model's components as the client registers them.
    if (!plat::ui::TemplateRegistry::Has("ColonizeShipBehaviour")) {
      plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    }
    if (!plat::ui::TemplateRegistry::Has("MeshCollider")) {
      plat::ui::TemplateRegistry::Register<plat::phys::MeshCollider>("MeshCollider");
    }
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    AddTemplates(LoadTemplateFromPackage);
    ship = &Ship("ship", BattleCamp::Attacker, at(0, 0, true));
    enemy = &Ship("enemy", BattleCamp::Defender, at(0, 8, true));
    plat::Ref<plat::GameObject> model = ResourcesLoader::loadInstance("colonizeShip_1");
    colonize = model ? model->GetComponent<ColonizeShipBehaviour>() : nullptr;
    if (!colonize) return;
    model->transform().setPosition({0, 0, 2});
    colonize->setBattleCamp(BattleCamp::Defender);
    colonize->setColliderEnable(false);
    wayCollider = colonize->findWayCollider.get();
  }
  // Runs before the AiRig part is destroyed, so that teardown must not need the package. Without
  // the reset the process-wide services would stay set for later tests.
  ~WayRig() { setProcessServices({}); }
};

// The hull is off before and after the Step, yet the Step finds the way blocked while the model's
// own colliders are off. It must therefore be switched on for the query and off again within that
// one call.
TEST(FindWayState, TheColonizeShipsWayColliderIsOnOnlyInsideTheUnitsOwnStep) {
  WayRig rig;
  ASSERT_NE(rig.colonize, nullptr);
  ASSERT_NE(rig.wayCollider, nullptr) << "the model makes its way-finding hull when it wakes";
  auto* hull = dynamic_cast<plat::phys::MeshCollider*>(rig.wayCollider);
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(&hull->gameObject(), &rig.colonize->gameObject());
  EXPECT_TRUE(hull->convex());
  const auto* own = rig.colonize->gameObject().GetComponent<plat::phys::MeshCollider>();
  ASSERT_NE(own, hull);
  EXPECT_EQ(hull->meshBounds().center, own->meshBounds().center);
  EXPECT_EQ(hull->meshBounds().extents, own->meshBounds().extents);
  EXPECT_FALSE(hull->enabled());
  rig.colonize->setColliderEnable(true);
  EXPECT_FALSE(hull->enabled()) << "switching the model's colliders leaves it off";
  rig.colonize->setColliderEnable(false);
  rig.Start();
  auto way = Enter<FindWayState>(*rig.ship, rig.enemy);
  way->mOcclusionColonizeShip = *rig.colonize;
  std::shared_ptr<AIState> next = way->Step();
  EXPECT_EQ(next, way);  // the hull blocked the query
  EXPECT_FALSE(rig.wayCollider->enabled());
  EXPECT_GT(way->mLastPointSetTime, 0.0f);

  // Without the known colonize ship the way reads clear: back to closing in.
  auto plain = Enter<FindWayState>(*rig.ship, rig.enemy);
  EXPECT_TRUE(is<LockState>(Unstepped([&] { return plain->Step(); })));
}

// Above means along the turret's own up axis. Pitched by 90 degrees, that axis points along z, so
// for a turret at z 8 the point lies near z 9 at unchanged height. The Step then returns a lock
// although the same hull at z 2 blocks the way in the test before: for a turret it is not switched
// on.
TEST(FindWayState, ATurretTargetsDetourIsOneUnitAboveItAndTheWayColliderStaysOff) {
  WayRig rig;
  ASSERT_NE(rig.wayCollider, nullptr);
  auto& turret = rig.Unit("turret", FightBehaviorType::turret, BattleCamp::Defender, at(0, 8, true));
  turret.transform().setEulerAngles({90, 0, 0});
  rig.Start();
  auto way = Enter<FindWayState>(*rig.ship, &turret);
  way->mOcclusionColonizeShip = *rig.colonize;
  way->FindTurretPoint();
  plat::Vector3 above = turret.transform().position() + turret.transform().up();
  EXPECT_NEAR(way->mNextPoint.y, above.y, 1e-5f);
  EXPECT_NEAR(way->mNextPoint.z, above.z, 1e-5f);
  EXPECT_TRUE(is<LockState>(Unstepped([&] { return way->Step(); })));
  EXPECT_FALSE(rig.wayCollider->enabled());
}

// The blocker at z 4 stands in the line to the target at z 9. The state is sampled after each
// step, and the position is compared exactly with the origin at the end, so even a small detour
// would fail.
TEST(FindWayState, InAnAttackFormationBattleABlockedShipAlternatesWithLockWithoutMoving) {
  AiRig rig;
  BattleManager::battleMode = BattleType::SLG_ATTACK_FORMATION;
  auto& ship = rig.Ship("ship", BattleCamp::Attacker, at(0, 0, true));
  auto& target = rig.Ship("target", BattleCamp::Defender, at(0, 9, true));
  rig.Ship("blocker", BattleCamp::Defender, at(0, 4, true));
  Enter<LockState>(ship, &target);
  rig.Start();
  std::vector<bool> findingWay;
  for (int step = 0; step < 4; ++step) {
    rig.Steps(1);
    findingWay.push_back(dynamic_cast<FindWayState*>(ship.mAIState.get()) != nullptr);
  }
  EXPECT_EQ(findingWay, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ship.transform().position(), plat::Vector3{});
  // The mode is static and would leak into later tests. The checks above are EXPECTs, which do not
  // return early, so this line is reached.
  BattleManager::battleMode = BattleType::NONE;
}

}  // namespace
