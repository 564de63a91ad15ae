/*
 * Runs guards through a battle that advances by explicit steps, from being built out of a template
 * to dying, taking fire orders and hiding. The fixture registers the component types the models
 * need, resolves template paths to models mostly built in code, and sets the colonize state; tests
 * then get guards from the factory, start the rig where stepping matters, and read the guard's
 * fields. A guard made for a fight also has to be entered in the camp list of its side. Battle
 * state, camp lists, message listeners and service hooks are shared beyond one test, so a change
 * to them must be undone by the fixture or by the test that made it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/buffs/GuardHidingBuff.h"
#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/effects/LocationMark.h"
#include "battle/guards/GuardBehaviorFactory.h"
#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/UnitActions.h"
#include "battle/units/FleetServices.h"
#include "core/Messenger.h"
#include "core/RandomNew.h"
#include "core/boot/CommonSetting.h"
#include "core/tools/ToolKit.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/BattleRig.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/RequestRecorder.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using plat::Vector3;
using plat::ui::TemplateBuilder;
using testing_support::BattleRig;
using testing_support::UnitSetup;

// The fields reach the GuardBehaviour component alone, so they have no effect when withBehaviour
// is false.
plat::ui::TemplateBuilder guardModel(const std::string& name, bool withBehaviour = true,
                                     nlohmann::json fields = nlohmann::json::object()) {
  TemplateBuilder model(name);
  model.component("Renderer").component("BoxCollider").component("Rigidbody");
  if (withBehaviour) model.component("GuardBehaviour", std::move(fields));
  // The glow hangs under the effect object, while the engine is a child of the root. The hiding
  // test relies on this nesting: it finds the glow through the effect object and expects it to
  // keep its material when the body's changes.
  model.child(TemplateBuilder(GuardBehaviour::kGuardEffect).component("Renderer").child(TemplateBuilder("glow").component("Renderer")))
      .child(TemplateBuilder("engine").component("TrailRenderer"));
  return model;
}

// The package's guard model; the guards written here for the rest.
constexpr std::string_view kPackageGuard = "guard_01";

// Each path stands for one situation the tests need: a plain guard, a levelled model, a model
// without its behaviour, one that names a hiding material, and the link and ring objects a guard
// carries.
std::shared_ptr<const plat::ui::Template> guardTemplates(std::string_view path) {
  if (path == kPackageGuard) return testing_support::PackageTemplateOrNone(path);
  std::string name(path);
  // satellite_03 has to be spelled out because the factory asks for it when a row has path
  // "satellite", kind 1 and model level 3.
  if (path == "guard" || path == "satellite_03") return guardModel(name).build(name);
  if (path == "hollow") return guardModel(name, false).build(name);
  if (path == "cloaked") return guardModel(name, true, {{"hideMaterial", "guard_hide"}}).build(name);
  if (path == "targetLink") return TemplateBuilder(name).component("LineRenderer").build(name);
  if (path == "ShipRangeMark" || path == "ShipAlertMark") {
    return TemplateBuilder(name).component("LineRenderer").component("LocationMark").build(name);
  }
  // An unknown path yields no template, which is what the "missing" row counts on to reach the
  // factory's failure branch.
  return nullptr;
}

class GuardTest : public ::testing::Test {
 protected:
  // The registry outlives a fixture, so each type is registered only when it is not there yet.
  GuardTest() {
    // Guards float: a body without gravity.
    if (!plat::ui::TemplateRegistry::Has("Rigidbody")) {
      plat::ui::TemplateRegistry::Register<plat::phys::Rigidbody>(
          "Rigidbody", [](plat::phys::Rigidbody& body, plat::ui::FieldReader&) { body.setUseGravity(false); });
    }
    if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
      plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
    }
    rig.AddTemplates(guardTemplates);
    // The settings component belongs to an object of the rig's engine; the fixture keeps a plain
    // pointer to it and does not own it.
    settings = &rig.harness().engine().CreateObject("Settings").AddComponent<CommonSetting>();
    // Tests run as a colonize attack unless they say otherwise. The state decides both where a
    // guard is placed and whether it may advance, so a test that wants a guard at rest sets None
    // before creating it.
    BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  }
  // These are static members, so without the reset the next test would start with the mode and
  // fire permission left by this one.
  ~GuardTest() override {
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::canSetFire = false;
  }

  // Makes a fresh row on each call, so a test can change its own without touching another guard's.
  // The tests check these numbers later: uid 77 in the death request and the fire order, life 100,
  // range ring 6, alert ring 10.
  static std::shared_ptr<GuardSatellite> row(const std::string& path = "guard", float alert = 10.0f) {
    auto guard = std::make_shared<GuardSatellite>();
    guard->path = path;
    guard->uid = 77;
    guard->life = 100.0f;
    guard->alert = alert;
    guard->effectRanges = 6.0f;
    guard->type = 70;
    return guard;
  }

  // The same flag picks the camp in the factory and the list here, so the two agree. The last
  // argument of CreateGuard is 0 here; the mirroring test passes 20 to see its effect.
  GuardBehaviour& battleGuard(bool attacks, const Vector3& at = {}, float alert = 10.0f) {
    GuardBehaviour* guard = GuardBehaviorFactory::CreateGuard(row("guard", alert), nullptr, at, attacks, 0.0f);
    EXPECT_NE(guard, nullptr);
    (attacks ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).emplace_back(*guard);
    return *guard;
  }

  BattleRig rig;
  CommonSetting* settings = nullptr;
};

// A template path depends on the row's kind, and three kinds of bad input give null instead of a
// guard.
TEST_F(GuardTest, TemplatePathsAndMissingTemplates) {
  auto plain = row("satellite");
  // With kind 2 the model level is ignored and the path is used as it stands. With kind 1 the
  // level is appended in two digits, so "satellite" at level 3 becomes "satellite_03".
  plain->kind = 2;
  plain->modelLevel(3);
  EXPECT_EQ(GuardBehaviorFactory::TemplatePath(*plain), "satellite");
  plain->kind = 1;
  EXPECT_EQ(GuardBehaviorFactory::TemplatePath(*plain), "satellite_03");
  GuardBehaviour* guard = GuardBehaviorFactory::Create(plain, nullptr);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->gameObject().name(), "satellite_03");
  EXPECT_EQ(guard->uid, 77);
  // Compares pointers: the guard works on the very row it was given, so later changes to the row
  // are seen by the guard.
  EXPECT_EQ(guard->GetFightable(), plain.get());

  // The capture has to exist before the calls whose messages are checked. A path without a
  // template and a template without a GuardBehaviour are told apart by their messages, as both
  // return null.
  testing_support::LogCapture log;
  EXPECT_EQ(GuardBehaviorFactory::Create(nullptr, nullptr), nullptr);
  EXPECT_EQ(GuardBehaviorFactory::Create(row("missing"), nullptr), nullptr);
  EXPECT_TRUE(log.contains("guard Obj is null=missing"));
  EXPECT_EQ(GuardBehaviorFactory::CreateGuard(row("hollow"), nullptr, {}, true, 0.0f), nullptr);
  EXPECT_TRUE(log.contains("---->>>> guard no GuardBehaviour guard.path=hollow"));
}

// The package's guard row as a station places it: its model carries the effect object,
// the engine trail, the body and the box a placed guard freezes and turns into a trigger.
TEST_F(GuardTest, ThePackagesGuardRowPlacesItsModelWithItsParts) {
  const auto rows = testing_support::readFixtureRows<GuardSatellite>("sample.guardSatellite.xml", "package");
  auto placed = rows.getInstance(7401);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->path, kPackageGuard);
  // Kind 1 would add a level suffix to the path, and the object's name could then not equal the
  // path as checked below.
  EXPECT_NE(placed->kind, 1) << "the model is the path itself";
  placed->uid = 701;
  auto station = plat::Ref<plat::GameObject>(rig.harness().engine().CreateObject("station"));
  GuardBehaviour* guard = GuardBehaviorFactory::CreateDeployGuard(placed, station, {0, 0, -3}, true);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->gameObject().name(), kPackageGuard);
  EXPECT_EQ(guard->uid, 701);
  EXPECT_TRUE(guard->m_guardEffect) << GuardBehaviour::kGuardEffect;
  ASSERT_TRUE(guard->m_rig && guard->m_colider);
  EXPECT_TRUE(guard->m_colider->isTrigger());
  EXPECT_FALSE(guard->renders.empty());
  // InitEngine is called by hand so that the engine list is filled before it is checked.
  guard->InitEngine();
  EXPECT_FALSE(guard->engines.empty()) << "the engine trail";
  EXPECT_FLOAT_EQ(guard->guardAlertMark->GetComponent<LocationMark>()->Radius(), placed->alert);
}

// Both sides get the same row and the same place, so the differences in position, tag and camp
// come from the attack flag alone.
TEST_F(GuardTest, AnAttackingGuardIsMirroredThroughItsColonizeShip) {
  const float S = float(settings->殖民舰开始距中心点距离);
  // S enters the attacker's z with a minus and the defender's with a plus. Were it 0, the checks
  // below could not tell the two signs apart.
  ASSERT_NE(S, 0.0f);
  // The attacker's x goes from 2 to -2, and its z ends at 2 * 20 - 5 - S = 35 - S. The defender
  // below gets the same 20, but its z is 5 + S and its x stays 2.
  GuardBehaviour* guard = GuardBehaviorFactory::CreateGuard(row(), nullptr, {2, 0, 5}, true, 20.0f);
  ASSERT_NE(guard, nullptr);
  Vector3 p = guard->transform().position();
  EXPECT_NEAR(p.x, -2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 0.0f, 1e-5f);
  EXPECT_NEAR(p.z, 35.0f - S, 1e-5f);
  EXPECT_NEAR(guard->transform().forward().z, -1.0f, 1e-5f) << "turned 180 degrees about the vertical";
  EXPECT_EQ(guard->gameObject().tag(), "0");
  EXPECT_EQ(guard->battleCamp(), BattleCamp::Attacker);
  // A battle guard is a solid body free to move, the opposite of the frozen trigger that the
  // deploy path makes.
  EXPECT_FALSE(guard->m_colider->isTrigger());
  EXPECT_EQ(guard->m_rig->constraints(), plat::phys::kFreezeNone);
  EXPECT_FLOAT_EQ(guard->GetFightable()->CurrentLife(), 100.0f) << "full life";

  GuardBehaviour* defender = GuardBehaviorFactory::CreateGuard(row(), nullptr, {2, 0, 5}, false, 20.0f);
  ASSERT_NE(defender, nullptr);
  EXPECT_NEAR(defender->transform().position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(defender->transform().position().z, 5.0f + S, 1e-5f);
  EXPECT_EQ(defender->gameObject().tag(), "1");
}

// The two creation paths differ in where the object comes from: the editor's copy can go back to
// the pool, while a fight guard is built anew even when the pool holds a match.
TEST_F(GuardTest, TheEditorGuardIsRentedFrozenAndRingedWhileABattleGuardIsFresh) {
  auto parent = plat::Ref<plat::GameObject>(rig.harness().engine().CreateObject("layout"));
  parent->transform().setPosition({10, 0, 0});
  // The position is taken relative to the parent: (10, 0, 0) + (1, 0, 2) = (11, 0, 2).
  GuardBehaviour* deployed = GuardBehaviorFactory::CreateDeployGuard(row(), parent, {1, 0, 2}, true);
  ASSERT_NE(deployed, nullptr);
  EXPECT_EQ(deployed->gameObject().tag(), "UNIT");
  EXPECT_EQ(deployed->transform().position(), Vector3(11, 0, 2));
  EXPECT_EQ(deployed->m_rig->constraints(), plat::phys::kFreezePosition | plat::phys::kFreezeRotation);
  EXPECT_TRUE(deployed->m_colider->isTrigger());
  ASSERT_TRUE(deployed->guardRangeMark && deployed->guardAlertMark && deployed->targetLinker);
  EXPECT_FALSE(deployed->guardRangeMark->activeSelf()) << "rings start hidden";
  // The range ring takes its radius from effectRanges, 6, and the alert ring from alert, 10.
  EXPECT_FLOAT_EQ(deployed->guardRangeMark->GetComponent<LocationMark>()->Radius(), 6.0f);
  EXPECT_FLOAT_EQ(deployed->guardAlertMark->GetComponent<LocationMark>()->Radius(), 10.0f);
  deployed->setGuardInfoVisible(true);
  EXPECT_TRUE(deployed->guardAlertMark->activeSelf());

  plat::Ref<plat::GameObject> editorCopy = deployed->gameObject();
  // The copy goes back under its template path, which makes one idle object. The count must still
  // be 1 after the fight guard is created, which shows that the pool was not drawn from.
  ResourcesLoader::returnObjectByName("guard", editorCopy);
  ASSERT_EQ(ResourcesLoader::idleCount("guard"), 1u);
  GuardBehaviour* fighter = GuardBehaviorFactory::CreateFightGuard(row(), nullptr);
  ASSERT_NE(fighter, nullptr);
  EXPECT_NE(&fighter->gameObject(), editorCopy.get()) << "never the editor's copy";
  EXPECT_EQ(ResourcesLoader::idleCount("guard"), 1u);
  EXPECT_EQ(fighter->gameObject().name(), "guard");
}

TEST_F(GuardTest, TheFirstEnemyInsideAlertStopsTheAdvanceOnce) {
  int broadcasts = 0;
  bool attackerFlag = true;
  // The lambda refers to two locals of this test, so the listener has to be removed before they go
  // out of scope.
  auto listener = Messenger::AddListener(EGameEvent::E_Creat_Fliver, Listener<bool>(&broadcasts, "test", [&](bool a) {
                                           ++broadcasts;
                                           attackerFlag = a;
                                         }));
  GuardBehaviour& guard = battleGuard(false);
  const Vector3 at = guard.transform().position();
  UnitSetup bare;
  bare.box = {0, 0, 0};
  // The ship is placed first and the alert is then set to the measured distance. Choosing the
  // alert first would leave the equality at the mercy of rounding.
  bare.position = at + Vector3(0, 0, 10);
  auto& edge = rig.Ship("edge", BattleCamp::Attacker, bare);
  // Exactly the alert distance: the guard keeps moving.
  guard.m_guard->alert = ToolKit::Distance(*static_cast<FightBehavior*>(&edge), *static_cast<FightBehavior*>(&guard));
  rig.Start();
  rig.Steps(2);
  // The alert test is strict: an enemy exactly on the edge does not count as inside.
  EXPECT_FALSE(guard.isStopMove);
  const float z = guard.transform().position().z;
  // Called directly, StartMove makes one move by the full tuning speed, along +z for a defender.
  guard.StartMove();
  EXPECT_FLOAT_EQ(guard.transform().position().z, z + CommonSetting::Tuning().殖民舰对冲飞行速度) << "defenders go +z";

  // Offsets (3, 0, 4) and (-3, 0, 4) are both 5 from the guard's first place, well inside the
  // alert. The guard has moved along z since, but the ships differ only in the sign of x, so they
  // stay equally far from it.
  bare.position = at + Vector3(3, 0, 4);
  rig.Ship("a", BattleCamp::Attacker, bare);
  bare.position = at + Vector3(-3, 0, 4);
  rig.Ship("b", BattleCamp::Attacker, bare);
  rig.Steps(3);
  EXPECT_TRUE(guard.isStopMove);
  EXPECT_EQ(broadcasts, 1) << "two enemies at one distance: one stop, one broadcast";
  // The broadcast carries the side of the guard that stopped: false for a defender.
  EXPECT_FALSE(attackerFlag);
  // With isStopMove set, a further call adds nothing, so z still shows the single move made
  // earlier.
  guard.StartMove();
  EXPECT_FLOAT_EQ(guard.transform().position().z, z + CommonSetting::Tuning().殖民舰对冲飞行速度) << "stopped for good";
  Messenger::RemoveListener(listener);
}

// Two reasons for standing still: the wrong battle state, which stops the guard quietly, and a
// camp that is neither side, which is logged.
TEST_F(GuardTest, OutsideColonizeBattlesAGuardNeverAdvancesAndAStrayCampIsLogged) {
  BattleManager::colonizeState = ColonizeAttackState::None;
  GuardBehaviour& guard = battleGuard(true);
  rig.Start();
  rig.Steps(1);
  EXPECT_TRUE(guard.isStopMove);

  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  // This guard is created and stepped in the colonize state with a valid camp, and loses the camp
  // only afterwards, so the messages below come from the two direct calls.
  GuardBehaviour& stray = battleGuard(true);
  rig.Steps(1);
  stray.setBattleCamp(BattleCamp::None);
  testing_support::LogCapture log;
  const Vector3 before = stray.transform().position();
  stray.HasEnemy();
  stray.StartMove();
  // HasEnemy and StartMove each log their own text, and BattleCamp::None prints as 0. The spelling
  // must match the logged string letter by letter.
  EXPECT_TRUE(log.contains("gurad  m_camp is error :0"));
  EXPECT_TRUE(log.contains("m_camp is error m_camp:0"));
  EXPECT_EQ(stray.transform().position(), before);
}

// The row lists two effects. The init event adds the slowing one but leaves out the hiding one,
// which waits for its own event.
TEST_F(GuardTest, BuffEventsAddTheRowsEffectsAsGuardBuffs) {
  auto guardRow = row();
  guardRow->buff = "13,10";
  GuardBehaviour* guard = GuardBehaviorFactory::CreateGuard(guardRow, nullptr, {}, false, 0.0f);
  ASSERT_NE(guard, nullptr);
  rig.Start();
  Messenger::Broadcast(EGameEvent::E_Guard_InitBuff);
  EXPECT_TRUE(guard->mBuffMgr->HasGuardBuff<GuardsSlowBuff>());
  EXPECT_FALSE(guard->mBuffMgr->HasGuardBuff<GuardsHidingBuff>());
  Messenger::Broadcast(EGameEvent::E_AddBuff_Hide);
  EXPECT_TRUE(guard->mBuffMgr->HasGuardBuff<GuardsHidingBuff>());

  // Deactivating the guard takes it off the events, and Destroy empties its buffs. Without the
  // second call the slow buff from the first broadcast would still be there and the last check
  // would prove nothing.
  guard->gameObject().SetActive(false);
  guard->mBuffMgr->Destroy();
  Messenger::Broadcast(EGameEvent::E_Guard_InitBuff);
  EXPECT_FALSE(guard->mBuffMgr->HasGuardBuff<GuardsSlowBuff>()) << "a disabled guard listens no more";
}

// Covers the whole trail of a death: the camp list, the request to the server, the recorded
// action, and the object itself going away.
TEST_F(GuardTest, DeathIsReportedOnceAndAReplayStaysSilent) {
  testing_support::RequestRecorder requests;
  requests.install();
  GuardBehaviour& guard = battleGuard(false);
  auto& shooter = rig.Ship("shooter", BattleCamp::Attacker, {});
  rig.Start();
  // The reference turns empty when the guard's object is destroyed, which lets the test see the
  // destruction without touching a dead object.
  plat::Ref<GuardBehaviour> alive = guard;
  // Each hit of 500 exceeds the life of 100, and both land within the same step, so the second
  // strikes a guard that is already dying and must not report again.
  rig.InStep([&] {
    rig.Hit(guard, 500.0f, &shooter);
    rig.Hit(guard, 500.0f, &shooter);
  });
  rig.Steps(1);
  EXPECT_TRUE(BattleSceneBehaviour::Defenders.empty());
  // One request 3006/25: the uid as 32 bits, then the side flag.
  ASSERT_EQ(requests.sent.size(), 1u);
  EXPECT_EQ(requests.sent[0].mainId, 3006);
  EXPECT_EQ(requests.sent[0].subId, 25);
  Corvane::Net::ByteBuffer body(std::vector<std::uint8_t>(requests.sent[0].body));
  EXPECT_EQ(body.readInt(), 77);
  EXPECT_FALSE(body.readBool());
  // The recorded action, queued once, carries the death out.
  ASSERT_EQ(BattleSceneBehaviour::lastFrameActions().size(), 1u);
  auto* action = dynamic_cast<GuardDestoryAction*>(BattleSceneBehaviour::lastFrameActions().front().get());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->uid, 77);
  EXPECT_FALSE(action->isAttacker);
  // The guard leaves the list within the step, but its object is gone only after a further frame.
  rig.harness().frames(1);
  EXPECT_FALSE(alive);
  rig.Steps(1);
  EXPECT_TRUE(BattleSceneBehaviour::lastFrameActions().empty());

  // In replay mode DieHandler leaves the guard in its camp list and sends nothing, so the request
  // count stays at the 1 from the live death.
  GuardBehaviour& replayed = battleGuard(true);
  BattleSceneBehaviour::inReplayMode = true;
  replayed.DieHandler();
  EXPECT_EQ(BattleSceneBehaviour::Attackers.back().get(), &replayed) << "the replay plays the recorded death";
  EXPECT_EQ(requests.sent.size(), 1u) << "nothing sent in a replay";
  BattleSceneBehaviour::inReplayMode = false;
}

// Starts from a state where focus fire is allowed and changes one condition at a time, so each
// refusal has a single cause.
TEST_F(GuardTest, FocusFireIsRefusedOutsideAPlainLiveBattle) {
  GuardBehaviour& guard = battleGuard(false);
  rig.Start();
  BattleManager::canSetFire = true;
  EXPECT_TRUE(guard.CanBeSetFireTar());
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<void()> undo;
  };
  std::vector<Case> cases = {
      {"no fire choice", [] { BattleManager::canSetFire = false; }, [] { BattleManager::canSetFire = true; }},
      {"EVP", [] { BattleManager::battleMode = BattleType::EVP; }, [] { BattleManager::battleMode = BattleType::NONE; }},
      {"attack fleet", [] { BattleManager::battleMode = BattleType::AtkFleet_Drill; },
       [] { BattleManager::battleMode = BattleType::NONE; }},
      {"replay", [] { BattleSceneBehaviour::inReplayMode = true; }, [] { BattleSceneBehaviour::inReplayMode = false; }},
      {"not in battle", [] { BattleManager::sceneState = BattleState::BATTLE_READY; },
       [] { BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE; }},
  };
  // Each case is undone before the next one is set. The check after the loop shows that the guard
  // is a valid target again.
  for (const Case& c : cases) {
    c.set();
    EXPECT_FALSE(guard.CanBeSetFireTar()) << c.name;
    c.undo();
  }
  EXPECT_TRUE(guard.CanBeSetFireTar());
}

// A tap does one of two things, depending on the edit mode: it hands the guard to the editor, or
// it records a focus fire order.
TEST_F(GuardTest, ATapOpensTheEditorOrOrdersFocusFireOnADefendingGuard) {
  GuardBehaviour& guard = battleGuard(false);
  GuardBehaviour& own = battleGuard(true);
  rig.Start();
  BattleManager::canSetFire = true;
  // Orders are collected in this record, so its action count shows whether a tap was taken as an
  // order.
  BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
  plat::Gesture tap;
  tap.eventName = "OnTap";
  tap.selection = own.gameObject();
  own.ReceiveGesture("OnTap", tap);
  EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty()) << "an attacking guard is no fire target";
  // The gesture now selects the defender but is still delivered to the attacker, which has to
  // ignore a tap meant for another object.
  tap.selection = guard.gameObject();
  own.ReceiveGesture("OnTap", tap);
  EXPECT_TRUE(BattleSceneBehaviour::record->actions.empty()) << "the tap was on another object";

  guard.ReceiveGesture("OnTap", tap);
  ASSERT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  // The cast to a reference throws if the recorded action has another type, which fails the test
  // as well.
  EXPECT_EQ(dynamic_cast<PointFireReAction&>(*BattleSceneBehaviour::record->actions.front()).targetUid, 77);
  EXPECT_TRUE(guard.PlayWarningEffect());

  BattleSceneBehaviour::inReplayMode = true;
  guard.ReceiveGesture("OnTap", tap);
  BattleSceneBehaviour::inReplayMode = false;
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 1u) << "no focus fire in a replay";

  ArmerBehavior* edited = nullptr;
  // The whole service table is copied, since the hooks set below refer to a local variable and
  // must not remain after the test.
  FleetServices saved = fleetServices();
  fleetServices().inDefendEditMode = [] { return true; };
  // At mode index 2 the tap goes to the editor and records no order, so the action count stays at
  // 1. At index 1 the editor is not entered.
  fleetServices().editModeIndex = [] { return 2; };
  fleetServices().enterEditMode = [&](ArmerBehavior& unit) { edited = &unit; };
  guard.ReceiveGesture("OnTap", tap);
  EXPECT_EQ(edited, &guard);
  EXPECT_EQ(BattleSceneBehaviour::record->actions.size(), 1u);
  fleetServices().editModeIndex = [] { return 1; };
  edited = nullptr;
  guard.ReceiveGesture("OnTap", tap);
  EXPECT_EQ(edited, nullptr) << "the add mode leaves the guard to focus fire";
  fleetServices() = saved;
  BattleSceneBehaviour::record.reset();
}

// A guard and a ship in exactly the same place have no direction between them to part along, so
// SoftTouch has to draw one.
TEST_F(GuardTest, AKnockedBackGuardOnAUnitPartsAlongTwoDraws) {
  // Without the colonize state the guard stands at the given (0, 0, 40), with no start distance
  // added, and does not advance. Both are needed for the equal positions asserted below.
  BattleManager::colonizeState = ColonizeAttackState::None;
  GuardBehaviour& guard = battleGuard(false, {0, 0, 40});
  UnitSetup setup;
  setup.position = {0, 0, 40};
  auto& other = rig.Ship("other", BattleCamp::Defender, setup);
  rig.Start();
  rig.Steps(1);
  ASSERT_EQ(guard.transform().position(), other.transform().position());
  // The counter keeps running across calls, so only the difference is meaningful.
  std::uint64_t before = RandomNew::drawCount();
  guard.SoftTouch();
  EXPECT_EQ(RandomNew::drawCount() - before, 2u);
  // The push stays in the horizontal plane: y is 0, and at least one of x and z is not.
  Vector3 v = guard.m_rig->velocity();
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_GT(std::fabs(v.x) + std::fabs(v.z), 0.0f);
}

TEST_F(GuardTest, HidingSwapsTheBodysMaterialsOnlyWhenTheTemplateNamesAHidingOne) {
  auto hide = std::make_shared<plat::Material>("guard_hide");
  // The material must be in the library before the guard is created, since the template gives only
  // its name and the guard holds the material itself right after creation.
  plat::MaterialLibrary::Add(hide);
  auto hull = std::make_shared<plat::Material>("hull");
  hull->SetTexture("_MainTex", "hull_tex");
  auto glow = std::make_shared<plat::Material>("glow");
  struct Case {
    std::string path;
    bool swaps;
  };
  // The first template names no hiding material, so both ReplaceMaterial calls leave its hull in
  // place; the second one swaps and swaps back.
  for (const Case& c : {Case{"guard", false}, Case{"cloaked", true}}) {
    SCOPED_TRACE(c.path);
    GuardBehaviour* guard = GuardBehaviorFactory::CreateFightGuard(row(c.path), nullptr);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->hideMaterial, c.swaps ? hide : nullptr);
    plat::Renderer* body = guard->gameObject().GetComponent<plat::Renderer>();
    plat::Renderer* effect = guard->m_guardEffect->FindChild("glow")->GetComponent<plat::Renderer>();
    ASSERT_TRUE(body && effect);
    body->setSharedMaterial(hull);
    effect->setSharedMaterial(glow);
    // The hull is put on after the guard was built, so the material to return to is set by hand to
    // match.
    guard->originMaterial = hull;

    // False puts the hiding material on, and true brings back originMaterial.
    guard->ReplaceMaterial(false);
    EXPECT_EQ(body->sharedMaterial(), c.swaps ? hide : hull);
    EXPECT_EQ(effect->sharedMaterial(), glow) << "what the effect object holds keeps its own";
    if (c.swaps) {
      // The hiding material takes over the hull's main texture, so the hidden body keeps its own
      // picture.
      EXPECT_EQ(hide->GetTexture("_MainTex"), "hull_tex");
    }
    guard->ReplaceMaterial(true);
    EXPECT_EQ(body->sharedMaterial(), hull);
    EXPECT_EQ(effect->sharedMaterial(), glow);
  }
  // The library is shared, so the materials added here are removed again.
  plat::MaterialLibrary::Clear();
}

}  // namespace
