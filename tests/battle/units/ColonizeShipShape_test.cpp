/*
 * Takes a colonize ship model through its attack and defend shapes and checks that animator, body
 * offset, flames, turret mounts, collider and station record agree with the shape.
 * ColonizeShipStage supplies the station record and the model; a case writes the record and the
 * BattleManager statics before it calls Model(), because the shape is read from them. The later
 * cases load station models by path and check the mounts against the anchors of the two batteries,
 * BatteryOld for defend and BatteryNew for attack. Where a step cannot be carried out, the
 * captured log is the evidence.
 */
#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "tests/battle/units/ColonizeShipRig.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using colonize_ship_testing::ColonizeShipStage;

// A shared layout decides first: its 0 gives defend although the record says 1. Without one, a
// drill or a double attack in a boss battle gives attack over a record of 0 and leaves that 0 in
// place. Otherwise the record decides, 0 for defend and 1 for attack. Only the shared attack row
// changes the record, from 0 to 1; shared defend leaves the 1 standing.
TEST(ColonizeShipModel, InitStateTakesTheShapeOfTheBattleOrTheRecord) {
  struct Case {
    const char* what;
    std::int32_t recordShape;
    bool drill;
    bool bossDouble;
    int sharedShape;  // -1: no shared layout
    ShipState expected;
    std::int32_t recordAfter;
  };
  const Case cases[] = {
      {"record defend", 0, false, false, -1, ShipState::Defend, 0},
      {"record attack", 1, false, false, -1, ShipState::Attack, 1},
      {"drill", 0, true, false, -1, ShipState::Attack, 0},
      {"boss double attack", 0, false, true, -1, ShipState::Attack, 0},
      {"shared attack marks the record", 0, true, false, 1, ShipState::Attack, 1},
      {"shared defend wins over the record", 1, false, false, 0, ShipState::Defend, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColonizeShipStage stage;
    stage.station->colonizeState = c.recordShape;
    BattleManager::isDrill = c.drill;
    if (c.bossDouble) {
      BattleManager::battleMode = BattleType::BOSS_BATTLE;
      BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
    }
    if (c.sharedShape >= 0) {
      BattleManager::shareColoMsg = std::make_shared<ColonizeStation>();
      BattleManager::shareColoMsg->colonizeState = c.sharedShape;
    }
    ColonizeShipBehaviour& model = stage.Model();
    EXPECT_EQ(model.CurrentState(), c.expected);
    EXPECT_EQ(stage.station->colonizeState, c.recordAfter);
    bool attack = c.expected == ShipState::Attack;
    // The attack flame stands at z 6 in the template: the body's offset in attack shape.
    EXPECT_FLOAT_EQ(ColonizeShipStage::BodyZ(model), attack ? 6.0f : 0.0f);
    // The enum value itself is the animator's "state" integer, so renumbering ShipState would also
    // change which animation plays.
    EXPECT_EQ(model.m_Animator->GetInteger("state"), static_cast<int>(c.expected));
    EXPECT_EQ(model.attackFlameTran->activeSelf(), attack);
    EXPECT_EQ(model.defendFlameTran->activeSelf(), !attack);
    ASSERT_EQ(model.bases.size(), 6u);
    for (const auto& mount : model.bases) {
      EXPECT_EQ(ColonizeShipStage::BatteryOf(*mount), attack ? "BatteryNew" : "BatteryOld") << mount->index;
      // A mount is a child of its anchor, so a local position of zero means it sits exactly on it.
      EXPECT_EQ(mount->transform().localPosition(), plat::Vector3::zero);
    }
    // The layout hangs on a static of BattleManager, so it is let go before another pass or test
    // can take its shape from it.
    BattleManager::shareColoMsg.reset();
  }
}

// The package model's own mesh collider takes the collision shape of the shape it shows;
// a shape the template gives none leaves the collider as it was.
TEST(ColonizeShipModel, TheOwnColliderTakesTheCollisionShapeOfTheShape) {
  ColonizeShipStage stage;
  using plat::ui::TemplateRegistry;
  // The reader has to be registered before Model() is called, since the two collision meshes
  // checked below come from the template.
  TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour", ColonizeShipBehaviour::ReadTemplate);
  if (!TemplateRegistry::Has("MeshCollider")) TemplateRegistry::Register<plat::phys::MeshCollider>("MeshCollider");
  ColonizeShipBehaviour& model = stage.Model();
  ASSERT_TRUE(model.newMesh && model.oldMesh);
  // The bounds comparisons below tell the shapes apart only because the two meshes differ in size.
  EXPECT_NE(model.newMesh->size(), model.oldMesh->size());
  ASSERT_TRUE(model.currentMesh);
  // The model has a second collider for path finding; the swap must act on its own one.
  EXPECT_NE(model.currentMesh.get(), static_cast<plat::phys::Collider*>(model.findWayCollider.get()));
  EXPECT_TRUE(model.currentMesh->meshBounds() == *model.oldMesh) << "a defend record";
  model.SetCurrentState(ShipState::Attack);
  EXPECT_TRUE(model.currentMesh->meshBounds() == *model.newMesh);
  model.SetCurrentState(ShipState::Defend);
  EXPECT_TRUE(model.currentMesh->meshBounds() == *model.oldMesh);
  // With no attack mesh the switch still goes through, and the collider keeps the defend mesh it
  // had.
  model.newMesh.reset();
  model.SetCurrentState(ShipState::Attack);
  EXPECT_TRUE(model.currentMesh->meshBounds() == *model.oldMesh);
}

// The scripted battle's outpost takes its shape as the colonize ship does: each mount
// hangs on its slot's anchor in the defence battery, where it stood on the hull.
TEST(ColonizeShipModel, TheScriptedOutpostHangsItsMountsOnItsBatteryWhereTheyStood) {
  ColonizeShipStage stage;
  testing_support::LogCapture log;
  plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance("scenario_station");
  ASSERT_TRUE(object);
  ColonizeShipBehaviour& model = *object->GetComponent<ColonizeShipBehaviour>();
  ASSERT_EQ(model.bases.size(), 6u);
  // Positions are noted before InitState, which moves each mount under a battery anchor and so
  // changes what its local position is measured from.
  std::vector<plat::Vector3> onHull;
  for (const auto& mount : model.bases) onHull.push_back(mount->transform().localPosition());
  // init hands over the station record that InitState reads; without a record InitState would only
  // log and keep the shape.
  model.init(stage.station, false);
  model.InitState();
  EXPECT_EQ(model.CurrentState(), ShipState::Defend);
  EXPECT_TRUE(model.defendFlameTran && model.defendFlameTran->activeSelf());
  EXPECT_TRUE(model.attackFlameTran && !model.attackFlameTran->activeSelf());
  for (std::size_t i = 0; i < model.bases.size(); ++i) {
    const TurretBaseBehaviour& mount = *model.bases[i];
    EXPECT_EQ(ColonizeShipStage::BatteryOf(mount), "BatteryOld") << mount.index;
    // The world position is turned back into the model's space to be comparable with the noted
    // one; the small tolerance absorbs rounding on the way through the anchor.
    const plat::Vector3 now = model.transform().InverseTransformPoint(mount.transform().position());
    EXPECT_LT(plat::Vector3::Distance(now, onHull[i]), 1e-4f) << mount.index;
  }
  // The capture began before the model was loaded, so errors from loading count as well.
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

// findBase looks a mount up by the slot number parsed from its object name: "0" to "5" exist, and
// 6 gives null instead of the nearest mount.
TEST(ColonizeShipModel, MountsTakeTheirSlotFromTheNameAndAMissingAnchorKeepsOneInPlace) {
  ColonizeShipStage stage;
  ColonizeShipBehaviour& model = stage.Model();
  for (std::int32_t slot = 0; slot <= 5; ++slot) {
    ASSERT_NE(model.findBase(slot), nullptr) << slot;
    EXPECT_EQ(model.findBase(slot)->gameObject().name(), std::to_string(slot));
  }
  EXPECT_EQ(model.findBase(6), nullptr);

  // Removed at once, not at the end of the frame, because SetTurretPos looks for the anchor in the
  // same frame.
  plat::DestroyImmediate(*model.attackBatteryTran->FindChild("3"));
  testing_support::LogCapture log;
  model.SetTurretPos(true);
  EXPECT_TRUE(log.contains("turret name not parent name:3 state:attack"));
  // Mount 3 stays under the battery it had while mount 4 moves on: one missing anchor does not
  // stop the others.
  EXPECT_EQ(ColonizeShipStage::BatteryOf(*model.findBase(3)), "BatteryOld");
  EXPECT_EQ(ColonizeShipStage::BatteryOf(*model.findBase(4)), "BatteryNew");

  plat::GameObject& odd = plat::GameObject::Create("mount_x");
  testing_support::LogCapture oddLog;
  auto& mount = odd.AddComponent<TurretBaseBehaviour>();
  // A name that is no number falls back to 0, which is also a real slot, so the log line is what
  // sets the two apart.
  EXPECT_EQ(mount.index, 0);
  EXPECT_TRUE(oddLog.contains("turret mount name is not a slot number: mount_x"));
}

TEST(ColonizeShipModel, WithoutARecordOrBatteriesTheShapeStaysAndIsLogged) {
  ColonizeShipStage stage;
  ColonizeShipBehaviour& model = stage.Model();
  // Attack is set first so that keeping the shape differs from falling back to the defend of the
  // record.
  model.SetCurrentState(ShipState::Attack);
  model.colonizeStation.reset();
  testing_support::LogCapture log;
  model.InitState();
  EXPECT_TRUE(log.contains("colonizeStation is null"));
  EXPECT_EQ(model.CurrentState(), ShipState::Attack);

  // Just the defend battery is gone, yet the message names both, so it does not tell which one is
  // absent.
  plat::DestroyImmediate(*model.defendBatteryTran);
  model.SetTurretPos(false);
  EXPECT_TRUE(log.contains("attackBatteryTran or defendBatteryTran is null"));
}


// Every open slot of every station row in the package has its mount on the row's model,
// and an anchor of the same name in both batteries, so a turret placed there shows on
// the hull in either shape and fights.
TEST(ColonizeShipModel, EveryOpenSlotOfThePackagesRowsHasItsMountAndAnchors) {
  ColonizeShipStage stage;
  const auto rows = testing_support::readFixtureRows<ColonizeStation>("sample.colonizestation.xml", "package");
  int checked = 0;
  for (const ColonizeStation& row : rows) {
    auto copy = rows.getInstance(row.sid);
    // A row that opens no slot needs no mounts, so its model is not even loaded.
    if (copy->unlockAmmList().empty()) continue;
    plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance(row.path);
    ASSERT_TRUE(object) << row.path;
    auto* model = object->GetComponent<ColonizeShipBehaviour>();
    ASSERT_NE(model, nullptr) << row.path;
    for (std::int32_t slot : copy->unlockAmmList()) {
      SCOPED_TRACE(testing::Message() << "row " << row.sid << " slot " << slot);
      const std::string name = std::to_string(slot);
      EXPECT_NE(model->findBase(slot), nullptr);
      for (const char* battery : {"BatteryOld", "BatteryNew"}) {
        plat::GameObject* holder = object->FindChild(battery);
        // This one asserts because the next line goes through the pointer.
        ASSERT_NE(holder, nullptr) << battery;
        EXPECT_NE(holder->FindChild(name), nullptr) << battery;
      }
      ++checked;
    }
    plat::DestroyImmediate(*object);
  }
  // Guards against an empty pass: with no rows, or no open slots in them, the loops above would
  // check nothing and still succeed.
  EXPECT_GT(checked, 0);
}

}  // namespace
