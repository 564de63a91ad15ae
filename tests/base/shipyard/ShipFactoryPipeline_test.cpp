/*
 * Checks which ship model stands in the yard and whether the working effect is shown while the
 * queue changes. The fixture builds a yard object with a hidden effect and supplies a small
 * template for whatever model path is asked for. A queue gets its building after it has been read
 * and is then started, which places the model of the head entry. The tests then move the queue on
 * by letting time pass, cancelling, finishing for coin, clearing or replacing it.
 */
#include "base/shipyard/ShipFactoryPipeline.h"

#include <gtest/gtest.h>

#include "base/buildings/BuildingBehaviour.h"
#include "platform/phys/Collider.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/base/shipyard/ShipyardRig.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using namespace shipyard_tests;

// The small yard's building object with its working effect; ship models come from
// templates named "<path>_0<stage>" with a collider.
class YardModelTest : public ::testing::Test {
 protected:
  YardModelTest() {
    ResourcesLoader::ResetForTests();
    using plat::ui::TemplateRegistry;
    // The registry outlives a single fixture, so the component is registered only by the first
    // test that needs it.
    if (!TemplateRegistry::Has("BoxCollider")) TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      return plat::ui::TemplateBuilder(std::string(path)).component("BoxCollider").build(std::string(path));
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    rig.ownYardShips();
    plat::GameObject& object = h.engine().CreateObject("yard");
    object.transform().setPosition({5.0f, 0.0f, 0.0f});
    plat::GameObject& effect = h.engine().CreateObject("working", &object);
    effect.SetActive(false);
    building = &object.AddComponent<BuildingBehaviour>();
    // The effect must be attached before the frame below runs, so that the building has it from
    // its first frame on.
    building->workingEffect = plat::Ref<plat::GameObject>(&effect);
    h.frames(1);
  }
  ~YardModelTest() override { ResourcesLoader::ResetForTests(); }

  std::shared_ptr<ShipFactoryPipeline> yard(const std::vector<QueueEntry>& entries) {
    rig.readQueues({{.index = 0, .buildingType = 2, .entries = entries}});
    auto queue = rig.manager->Pipeline(2);
    // The building has to be set before StartBuild: a queue read from a record has no place to
    // show a model in until it knows its yard.
    queue->factory = plat::Ref<BuildingBehaviour>(building);
    queue->StartBuild();
    return queue;
  }

  ShipyardRig rig;
  testing_support::Harness h;
  BuildingBehaviour* building = nullptr;
};

TEST_F(YardModelTest, TheYardShowsTheShipInProductionUntilTheQueueEmpties) {
  auto queue = yard({{.type = 3, .count = 1, .order = 1, .buildTime = 100}, {.type = 4, .count = 1, .order = 2, .buildTime = 40}});
  ASSERT_TRUE(queue->_cacheModel);
  EXPECT_EQ(queue->_cachePath, "m_ship3101_01");
  EXPECT_EQ(queue->_cacheModel->transform().parent(), &building->gameObject().transform());
  // The collider is switched off while the ship stands in the yard, so the model does not take
  // hits meant for the building.
  EXPECT_FALSE(queue->_cacheModel->GetComponent<plat::phys::Collider>()->enabled());
  EXPECT_TRUE(building->workingEffectShown());
  rig.pass(100.0f);
  // The first unit has ended and type 4 became the head, so its model replaces the one of type 3.
  EXPECT_EQ(queue->_cachePath, "m_ship3201_01");
  // ClearBuildData leaves the model as it is.
  auto kept = queue->_cacheModel;
  queue->ClearBuildData();
  EXPECT_EQ(queue->_cacheModel, kept);
  EXPECT_TRUE(building->workingEffectShown());
}

TEST_F(YardModelTest, TheLastUnitFinishedOrCancelledTakesTheModelAway) {
  auto finished = yard({{.type = 3, .count = 1, .buildTime = 100}});
  rig.pass(100.0f);
  EXPECT_FALSE(finished->_cacheModel);
  EXPECT_FALSE(building->workingEffectShown());

  // Reads the yard's queue anew, so the second half starts with a fresh queue and a hidden effect.
  auto cancelled = yard({{.type = 4, .count = 1, .buildTime = 40}});
  ASSERT_TRUE(cancelled->_cacheModel);
  EXPECT_TRUE(cancelled->DeletePipeData(4));
  EXPECT_FALSE(cancelled->_cacheModel);
  EXPECT_FALSE(building->workingEffectShown());
}

TEST_F(YardModelTest, AFinishNowSuccessTakesTheModelAway) {
  auto queue = yard({{.type = 3, .count = 2, .buildTime = 100}});
  // The reply does not say which queue it is for, so the request has to be sent first: its index 0
  // selects the queue to empty.
  rig.manager->SendFinishNow(0);
  Bytes body;
  // Success, 7 coin and an empty ship list.
  body.b(true).i32(7).i8(0);
  ShipyardRig::reply(ShipFactoryManager::SHIP_FINISH_OVER_RSP, body);
  EXPECT_TRUE(queue->buildList.empty());
  EXPECT_FALSE(queue->_cacheModel);
  EXPECT_FALSE(building->workingEffectShown());
}

TEST_F(YardModelTest, AReplacingQueueTakesOverTheYard) {
  // Holding the old queue keeps it alive through the reply, which shows that the building is taken
  // from it rather than lost with it.
  auto old = yard({{.type = 3, .count = 2, .buildTime = 100}});
  auto model = old->_cacheModel;
  Bytes body;
  writeShipyardQueue(body, 0, 2, {{.type = 4, .count = 1, .buildTime = 40}});
  ShipyardRig::reply(ShipFactoryManager::PIPELINE_REFRESH_RSP, body);
  auto successor = rig.manager->Pipeline(2);
  ASSERT_NE(successor, old);
  EXPECT_FALSE(old->factory);
  EXPECT_EQ(successor->factory.get(), building);
  EXPECT_EQ(successor->_cachePath, "m_ship3201_01");
  // Destroying an object takes effect with the frame, so the reference to the old model turns
  // empty only after one has run.
  h.frames(1);
  EXPECT_FALSE(model);  // the replaced queue's model went
  // The successor must also clear the yard when it ends, not just take it over.
  rig.pass(40.0f);
  EXPECT_FALSE(successor->_cacheModel);
  EXPECT_FALSE(building->workingEffectShown());
}

}  // namespace
