#pragma once
// Ships of the test model on the battle rig: a ship behaviour on each model, with a ship
// record, its side and the model's materials, listed on its side.
#include <memory>
#include <string>
#include <vector>

#include "battle/units/ShipBehaviour.h"
#include "platform/sim/DrawCheck.h"
#include "tests/support/BattleRig.h"
#include "tests/support/ShipTemplate.h"

namespace testing_support {

struct ShipStage {
  BattleRig rig;
  std::vector<std::unique_ptr<ShipTemplate>> models;

  ShipBehaviour& Ship(const std::string& name, BattleCamp camp, const plat::Vector3& position,
                      const plat::Vector3& euler = {}, ShipModelSetup setup = {}) {
    setup.position = position;
    setup.euler = euler;
    models.push_back(std::make_unique<ShipTemplate>(rig.harness().engine(), name, setup));
    ShipTemplate& model = *models.back();
    auto& ship = model.root().AddComponent<ShipBehaviour>();
    model.Dress(ship);
    ship.m_colider = &model.box();
    auto row = std::make_shared<::Ship>();
    row->name = name;
    row->life = 1000.0f;
    row->setCurrentLife(1000.0f);
    ship.record = row;
    ship.setBattleCamp(camp);
    // A fixture state that stays: the stage moves its ships by hand.
    bool running = plat::sim::DrawCheck::battleRunning();
    plat::sim::DrawCheck::setBattleRunning(false);
    ship.mAIState = std::make_shared<AIState>();
    plat::sim::DrawCheck::setBattleRunning(running);
    (ship.IsAttacker() ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders).emplace_back(ship);
    return ship;
  }
  ShipTemplate& model(std::size_t index) { return *models.at(index); }
};

}  // namespace testing_support
