/*
 * Checks that the factory building shows the model of the ship under production on the apron of
 * its type. A station's sid leads to its table row, the row's type picks the apron and its path
 * the template that the loader builds. The first test calls refreshModel directly; the other two
 * set the job on the player, once before the component starts and once after, when the change has
 * to come through the wiring of InstallBase. The loader, the player and the factory's Instance are
 * static, so the tests build them up and reset the loader at the end.
 */
#include "base/colonize/ColonizeFactoryBehavior.h"

#include <gtest/gtest.h>

#include "base/BaseComponents.h"
#include "base/BaseWiring.h"
#include "platform/core/Engine.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/BaseFeatures.h"
#include "tests/support/ColonizeShipModel.h"
#include "tests/support/ColonizeShipTemplates.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "ui/services/ResourcesLoader.h"
#include "battle/factories/UnitComponents.h"
#include "ui/services/ServiceComponents.h"

namespace {

using testing_support::row;

// A factory building with three aprons, over a player whose tables hold five station rows.
// InstallBase is not called here, so a test that needs job changes to reach the apron has to call
// it.
struct ApronStage {
  player_tests::PlayerRig player;
  testing_support::Harness h;
  ColonizeFactoryBehavior* factory = nullptr;

  ApronStage() {
    RegisterServiceComponents();
    RegisterUnitComponents();
    ResourcesLoader::ResetForTests();
    ResourcesLoader::Hooks hooks;
    // A null template makes the load fail, which is the case of row 654.
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path != "colo_1" && path != "colo_2") return nullptr;
      return plat::ui::TemplateBuilder(std::string(path)).component("Rigidbody").build(std::string(path));
    };
    ResourcesLoader::SetHooks(hooks);
    // Rows 651 and 652 of types 1 and 2; 653 of type 4 and 655 of type 0, which have no
    // apron; 654 without a template.
    const struct {
      std::int16_t sid;
      std::int8_t type;
      const char* path;
    } rows[] = {{651, 1, "colo_1"}, {652, 2, "colo_2"}, {653, 4, "colo_1"}, {654, 3, "missing"}, {655, 0, "colo_1"}};
    for (const auto& r : rows) {
      auto station = row<ColonizeStation>(r.sid);
      station->type = r.type;
      station->path = r.path;
      player.tables->colonizeStation.Add(station);
    }
    plat::GameObject& building = h.engine().CreateObject("ColonizeFactory");
    factory = &building.AddComponent<ColonizeFactoryBehavior>();
    // The order matters: a type is matched to the apron one place before it in the list, so type 1
    // uses index 0 and type 2 index 1. Types 0 and 4 fall outside the three.
    for (const char* name : {"apron1", "apron2", "apron3"}) {
      factory->aprons.emplace_back(&h.engine().CreateObject(name, &building));
    }
  }
  // The hooks and the pool are static and would outlast this stage.
  ~ApronStage() { ResourcesLoader::ResetForTests(); }
};

TEST(ColonizeStage, TheApronShowsTheTypeUnderProductionAndEmptiesOnAnyOtherRow) {
  // One refresh and its result; a null logged means that the log is not checked.
  struct Case {
    std::int16_t sid;
    const char* apron;  // none: every apron empty
    const char* logged;
  };
  const Case cases[] = {{651, "apron1", nullptr},
                        {652, "apron2", nullptr},
                        {0, nullptr, nullptr},
                        {999, nullptr, nullptr},
                        {653, nullptr, "no apron for type 4"},
                        {655, nullptr, "no apron for type 0"},
                        {654, nullptr, "need add in ResourcesPreloader path=missing"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sid);
    ApronStage stage;
    EXPECT_EQ(ColonizeFactoryBehavior::Instance.get(), stage.factory);
    // Each case starts from a filled apron, so an empty result means that the earlier model was
    // removed. The case of 651 itself asks for the same row twice and must still end with one
    // model.
    stage.factory->refreshModel(651);
    stage.h.frames(1);
    // Starts after the first refresh, so what it holds comes from the case's own sid.
    testing_support::LogCapture log;
    stage.factory->refreshModel(c.sid);
    stage.h.frames(1);
    int models = 0;
    for (const auto& apron : stage.factory->aprons) {
      for (std::size_t i = 0; i < apron->childCount(); ++i) {
        plat::GameObject* child = apron->GetChild(i);
        // A model marked for destruction can still be among the children; counting it would make
        // two after a change from 651 to 652.
        if (child->destroying()) continue;
        ++models;
        // No apron is called "none", so a model left behind in an empty case fails here with the
        // name of its apron.
        EXPECT_EQ(apron->name(), c.apron ? c.apron : "none");
        EXPECT_EQ(child->transform().localPosition(), plat::Vector3::zero);
        EXPECT_EQ(child->GetComponent<plat::phys::Rigidbody>()->constraints(), plat::phys::kFreezeAll);
      }
    }
    EXPECT_EQ(models, c.apron ? 1 : 0) << "the earlier model is gone";
    EXPECT_EQ(static_cast<bool>(stage.factory->curModel), c.apron != nullptr);
    if (c.logged) {
      EXPECT_TRUE(log.contains(c.logged));
    }
  }
}

TEST(ColonizeStage, TheApronFollowsThePlayersProductionJobFromItsStart) {
  ApronStage stage;
  // The player is static, so a fresh one keeps a job of an earlier test out.
  Player::player = std::make_shared<Player>();
  auto job = std::make_shared<ColonizeShipProduceEvent>();
  job->shipSid = 652;
  Player::player->ColonizeShipProduceEvent(job);  // before the wiring: the apron reads it at its start
  // The component reads the job in its first frame: 652 is of type 2 with path "colo_2".
  stage.h.frames(1);
  ASSERT_TRUE(stage.factory->curModel);
  EXPECT_EQ(stage.factory->modelPath, "colo_2");

  // From here a job change reaches the apron by itself; without the wiring the null job below
  // would leave the model standing.
  InstallBase();
  testing_support::PlayerFeaturesStub features;
  testing_support::fillBaseFeatures(features);
  Player::player->ColonizeShipProduceEvent(nullptr);
  stage.h.frames(1);
  EXPECT_FALSE(stage.factory->curModel) << "a cleared job empties the apron";
}

// The package's factory building carries the apron component with an apron per type:
// a production of a package row puts that row's model on its type's apron.
TEST(ColonizeStage, ThePackagesFactoryBuildingShowsTheShipInProduction) {
  player_tests::PlayerRig player;
  testing_support::Harness h;
  std::vector<std::string> sounds;
  RegisterServiceComponents();
  RegisterBaseScreens();
  testing_support::RegisterColonizeShipModel();
  testing_support::UseColonizeShipTemplates(sounds);
  // The table keeps shared pointers, so it gets a clone of each row instead of a reference into
  // the list read here.
  for (const ColonizeStation& r : testing_support::readFixtureRows<ColonizeStation>("sample.colonizestation.xml", "package")) {
    player.tables->colonizeStation.Add(std::static_pointer_cast<ColonizeStation>(r.Clone()));
  }
  Player::player = std::make_shared<Player>();
  InstallBase();
  testing_support::PlayerFeaturesStub features;
  testing_support::fillBaseFeatures(features);

  plat::Ref<plat::GameObject> building = ResourcesLoader::loadInstance("bld_colonize_factory");
  ASSERT_TRUE(building);
  // Lets the component start while there is no job, so the model below can't come from its read at
  // the start.
  h.frames(1);
  ColonizeFactoryBehavior* factory = ColonizeFactoryBehavior::Instance.get();
  ASSERT_NE(factory, nullptr);
  EXPECT_EQ(&factory->gameObject(), building.get());
  // Index 1 is read below, so a shorter list has to stop the test here.
  ASSERT_GE(factory->aprons.size(), 2u);

  auto job = std::make_shared<ColonizeShipProduceEvent>();
  job->shipSid = 1201;  // an escort station: type 2
  Player::player->ColonizeShipProduceEvent(job);
  h.frames(1);
  ASSERT_TRUE(factory->curModel);
  // Type 2 stands on the second apron, index 1.
  EXPECT_EQ(factory->curModel->parent(), factory->aprons[1].get());
  EXPECT_NE(factory->curModel->GetComponent<ColonizeShipBehaviour>(), nullptr);
  EXPECT_EQ(factory->modelPath, "colonizeShip_1");

  Player::player->ColonizeShipProduceEvent(nullptr);
  h.frames(1);
  EXPECT_FALSE(factory->curModel);
  // The loader, the component registrations and the process services are static and were set up
  // for this test.
  ResourcesLoader::ResetForTests();
  GameComponent::ResetForTests();
  setProcessServices({});
}

}  // namespace
