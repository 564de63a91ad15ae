/*
 * Sets up a small live world for dredger tests and takes it down again. The constructor registers
 * the template components, points the resource loader at the package templates and fills the
 * refinery scene hooks with lambdas that read the stage's own public fields, so a test steers the
 * code by changing a field or placing an object. The placing helpers put asteroids, hulks and
 * ships into the lists that those hooks or the shown colonize ship hand out. The destructor resets
 * the scene hooks before the engine goes.
 */
#include "tests/base/refinery/DredgerStage.h"

#include "base/refinery/RefineryComponents.h"
#include "battle/session/BattleManager.h"
#include "core/boot/CommonSetting.h"
#include "scene/camera/CameraComponents.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "tests/support/PackageTemplates.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/ResourcesLoader.h"

namespace testing_support {

DredgerStage::DredgerStage(double uptime) : rig_(std::make_unique<BattleRig>(uptime)) {
  RegisterRefineryComponents();
  // The models' orbit adapters and the refinery's box, as the client registers them.
  RegisterCameraComponents();
  // The registry is static and outlives a stage, so each name below is checked first and
  // registered once per run, however many stages are built.
  if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
    plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
  }
  if (!plat::ui::TemplateRegistry::Has("Rigidbody")) {
    plat::ui::TemplateRegistry::Register<plat::phys::Rigidbody>(
        "Rigidbody", [](plat::phys::Rigidbody& body, plat::ui::FieldReader& fields) {
          // The locals start with the value that stands if the read leaves them alone: gravity on,
          // and below it the body's own drag.
          bool gravity = true;
          fields.read("useGravity", gravity);
          body.setUseGravity(gravity);
          float drag = body.drag();
          fields.read("drag", drag);
          body.setDrag(drag);
        });
  }
  // The hulk models' parts, bare: their template values beyond the body are the defaults.
  if (!plat::ui::TemplateRegistry::Has("SphereCollider")) {
    plat::ui::TemplateRegistry::Register<plat::phys::SphereCollider>("SphereCollider");
  }
  if (!plat::ui::TemplateRegistry::Has("DebrisBehaviour")) plat::ui::TemplateRegistry::Register<DebrisBehaviour>("DebrisBehaviour");
  ResourcesLoader::Hooks hooks;
  hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
    // Both templates are looked up once, on the first request for whatever path, and shared by
    // later stages. Hulk models are looked up on each request, and a path outside these kinds gets
    // null.
    static const auto dredger = PackageTemplateOrNone(DredgerBehaviour::kTemplate);
    static const auto refinery = PackageTemplateOrNone(kRefineryTemplate);
    if (path == DredgerBehaviour::kTemplate) return dredger;
    if (path == kRefineryTemplate) return refinery;
    return path.starts_with("debris_") ? PackageTemplateOrNone(path) : nullptr;
  };
  hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
  ResourcesLoader::SetHooks(hooks);

  RefineryScene& scene = RefineryScene::hooks();
  // The hooks capture the stage and read its fields when called, so a test may change panel,
  // collecting or hasDefender between steps and the next call sees it.
  scene.currentPanel = [this] { return panel; };
  scene.collectingHulks = [this] { return collecting; };
  scene.collectHulk = [this](DebrisBehaviour& hulk) { collected.emplace_back(hulk); };
  scene.defenderFightShips = [this]() -> const std::vector<plat::Ref<ShipBehaviour>>* {
    // Null stands for no defender at all, which differs from a defender whose list of ships is
    // empty.
    return hasDefender ? &fightShips : nullptr;
  };
  scene.nearestAsteroid = [this](const plat::Vector3& position) -> Asteroid* {
    Asteroid* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& held : asteroids) {
      Asteroid* rock = held.get();
      // A destroyed asteroid stays in the list as an empty reference, so it is passed over here.
      // With none left the hook returns null.
      if (!rock) continue;
      const float d = plat::Vector3::Distance(position, rock->transform().position());
      // The first live asteroid is taken whatever its distance. After that the strict comparison
      // keeps the earlier one on a tie.
      if (!best || d < bestDistance) {
        best = rock;
        bestDistance = d;
      }
    }
    return best;
  };
  // The settings object carries the dredgers' turning speed.
  harness().engine().CreateObject("settings").AddComponent<CommonSetting>();
  home_ = harness().engine().CreateObject("StartPoint");
}

DredgerStage::~DredgerStage() {
  // These hooks hold a pointer to this stage, so they are replaced with empty ones while the rig
  // and its objects still exist.
  RefineryScene::hooks() = RefineryScene{};
  RepairMarks::Clear();
  ColonizeShipBehaviour::current = nullptr;
  rig_.reset();
}

DredgerBehaviour& DredgerStage::Dredger(const std::string& name) {
  DredgerBehaviour* dredger = DredgerBehaviour::loadDredger(home_);
  // The helper returns a reference, so a failed load ends the test here with a message.
  if (!dredger) throw std::runtime_error("no dredger");
  dredger->gameObject().setName(name);
  dredger->transform().setPosition(home_->transform().position());
  return *dredger;
}

Asteroid& DredgerStage::AsteroidAt(const plat::Vector3& position, std::int32_t hp) {
  auto& object = harness().engine().CreateObject("asteroid" + std::to_string(asteroids.size()));
  object.transform().setPosition(position);
  object.AddComponent<plat::phys::SphereCollider>().setRadius(0.2f);
  auto& rock = object.AddComponent<Asteroid>();
  rock.HP = hp;
  // Being in this list is what lets the nearestAsteroid hook find the rock.
  asteroids.emplace_back(rock);
  return rock;
}

DebrisBehaviour& DredgerStage::HulkAt(const plat::Vector3& position, std::int32_t hp) {
  // Asking for the list's size makes the shown ship if there is none yet, so the ship exists
  // before its first hulk, which is named "hulk0".
  auto& object = harness().engine().CreateObject("hulk" + std::to_string(shownShip().debrisList.size()));
  object.transform().setPosition(position);
  object.AddComponent<plat::phys::SphereCollider>().setRadius(0.2f);
  auto& hulk = object.AddComponent<DebrisBehaviour>();
  hulk.isMove = false;
  return placeHulk(hulk, hp);
}

DebrisBehaviour& DredgerStage::PackageHulkAt(std::string_view name, const plat::Vector3& position, std::int32_t hp) {
  plat::GameObject* object = ResourcesLoader::loadInstance(name, position, plat::Quaternion::identity).get();
  DebrisBehaviour* hulk = object ? object->GetComponent<DebrisBehaviour>() : nullptr;
  // A model that did not load and a model without the hulk component both end here.
  if (!hulk) throw std::runtime_error("no hulk template " + std::string(name));
  return placeHulk(*hulk, hp);
}

ColonizeShipBehaviour& DredgerStage::shownShip() {
  // The reference is also empty once the ship has been destroyed, and then a new ship is made and
  // becomes the current one.
  if (!colonizeShip_.get()) {
    auto& ship = harness().engine().CreateObject("colonizeShip");
    ship.transform().setPosition({0, 0, -50});
    colonizeShip_ = ship.AddComponent<ColonizeShipBehaviour>();
    ColonizeShipBehaviour::current = colonizeShip_;
  }
  return *colonizeShip_;
}

DebrisBehaviour& DredgerStage::placeHulk(DebrisBehaviour& hulk, std::int32_t hp) {
  hulk.hulk.HP = hp;
  shownShip().debrisList.emplace_back(hulk.gameObject());
  return hulk;
}

TestShip& DredgerStage::FightShip(const std::string& name, const plat::Vector3& position, float lifeShare) {
  UnitSetup setup;
  setup.life = 100.0f;
  setup.position = position;
  setup.box = {0.1f, 0.1f, 0.1f};
  TestShip& ship = rig_->Ship(name, BattleCamp::Defender, setup);
  // Full life is 100, so a lifeShare of 0.3 leaves the ship with 30.
  ship.record->setCurrentLife(100.0f * lifeShare);
  fightShips.emplace_back(ship);
  return ship;
}

void DredgerStage::Steps(int count) {
  if (BattleManager::sceneState == BattleState::BATTLE_IN_BATTLE) {
    rig_->Steps(count);
  } else {
    harness().fixedSteps(count);
  }
}

}  // namespace testing_support
