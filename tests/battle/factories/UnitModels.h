#pragma once
// Unit model templates for the factory, turret, star-ship and ship-mark tests, on the
// battle rig: ships "hull_0N" (body, box, two cannon slots, a laser and a missile slot),
// the flagship "flag", the star ship "star" (pilot controller, four thrusters), the
// target line "targetLink", both rings, turrets "turret_a" (pivot, yaw, pitch, slot),
// "turret_m" (missile slot only) and "turret_n" (no parts), and the mount "mount".
// The unit tables of tests/support are installed beside ship rows 1003 (mosquito, two
// laser weapons), 1004 (three weapons) and 1005 (an aircraft).
#include <memory>
#include <string>
#include <string_view>

#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/BattleRig.h"
#include "tests/support/PackageMaterials.h"
#include "tests/support/UnitTables.h"
#include "ui/services/ResourcesLoader.h"

namespace unit_models {

using plat::ui::TemplateBuilder;

inline TemplateBuilder slot(const std::string& name) { return TemplateBuilder(name); }

inline TemplateBuilder shipModel(const std::string& name, const std::string& behaviour = "ShipBehaviour") {
  return TemplateBuilder(name)
      .component("Renderer")
      .component(behaviour, {{"blueMaterial", "ship_blue"}, {"redMaterial", "ship_red"}})
      .component("Rigidbody", {{"mass", 2.0f}})
      .component("BoxCollider", {{"size", {1.0f, 1.0f, 1.0f}}})
      .child(slot("cannon"))
      .child(slot("cannon"))
      .child(slot("laser"))
      .child(slot("missile"));
}

inline std::shared_ptr<const plat::ui::Template> unitTemplate(std::string_view path) {
  const std::string name(path);
  if (path.rfind("hull", 0) == 0 || path == "flag") return shipModel(name).build(name);
  if (path == "star") {
    TemplateBuilder star = shipModel(name, "StarShipBehavior").component("VX_Spaceship");
    for (int i = 0; i < 4; ++i) star.child(TemplateBuilder("thruster").component("Thruster"));
    return star.build(name);
  }
  // Without a point count, as the sample package's target line.
  if (path == "targetLink") return TemplateBuilder(name).component("LineRenderer").build(name);
  if (path == "ShipRangeMark" || path == "ShipAlertMark") {
    return TemplateBuilder(name).component("LineRenderer").component("LocationMark").build(name);
  }
  if (path == "turret_a") {
    return TemplateBuilder(name)
        .component("TurretBehaviour")
        .component("BoxCollider", {{"size", {1.0f, 1.0f, 1.0f}}})
        .child(TemplateBuilder("pivot").child(
            TemplateBuilder("yaw").child(TemplateBuilder("pitch").child(slot("cannon")).child(slot("missile")))))
        .build(name);
  }
  if (path == "turret_n") {
    return TemplateBuilder(name).component("TurretBehaviour").child(slot("cannon")).child(slot("missile")).build(name);
  }
  if (path == "mount") return TemplateBuilder(name).component("TurretBaseBehaviour", {{"index", 4}}).build(name);
  // A colonize ship with its head and the turret mounts "1" and "2".
  if (path == "colony") {
    auto mount = [](const char* slot) { return TemplateBuilder(slot).component("TurretBaseBehaviour").component("BoxCollider"); };
    return TemplateBuilder(name)
        .component("ColonizeShipBehaviour")
        .child(TemplateBuilder("Head").component("BoxCollider"))
        .child(mount("1"))
        .child(mount("2").position({2.0f, 1.0f, 0.0f}))
        .build(name);
  }
  return nullptr;
}

// The rig with the unit templates and tables.
struct UnitStage {
  testing_support::BattleRig rig;
  // The side and clone materials the models and buffs name are the package's.
  testing_support::PackageMaterials materials;
  std::shared_ptr<SampleFactory> tables;

  // uptime: seconds the process ran before the battle (the battle clock must not care).
  explicit UnitStage(double uptime = 0.0) : rig(uptime) {
    RegisterBattleComponents();
    RegisterUnitComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = unitTemplate;
    hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
    ResourcesLoader::SetHooks(hooks);
    tables = testing_support::unitTables();
    auto mosquito = testing_support::unitShip(1003, Ship::KIND_MOSQUITO, 7);
    mosquito->path = "hull";
    mosquito->weapon = "30011,30011";
    tables->shipSample.Add(mosquito);
    auto armed = testing_support::unitShip(1004, Ship::KIND_NORMAL, 4);
    armed->path = "hull";
    armed->weapon = "30001,30011,30021";
    tables->shipSample.Add(armed);
    auto aircraft = testing_support::unitShip(1005, Ship::KIND_FLIVVER, 6);
    aircraft->path = "hull";
    aircraft->weapon = "30001";
    tables->shipSample.Add(aircraft);
    BattleManager::ResetForTests();
  }
  ~UnitStage() {
    BattleManager::ResetForTests();
  }
  // The hull's material name: "ship_blue" or "ship_red".
  template <class Unit>
  static std::string Colour(const Unit& unit) {
    const plat::Renderer* hull = unit.Render().get();
    return hull && hull->sharedMaterial() ? hull->sharedMaterial()->name : std::string();
  }

  // A ship row of path "hull" (life 1000, range 10, alert 12) with the weapons.
  static std::shared_ptr<Ship> Row(std::int32_t kind = Ship::KIND_NORMAL, std::uint8_t level = 1,
                                   const std::string& weapons = "30001") {
    auto row = testing_support::unitShip(1100, kind, 1);
    row->path = kind == Ship::KIND_FLAG ? "flag" : "hull";
    row->name = "N";
    row->modelLevel(level);
    row->weapon = weapons;
    row->range = 10.0f;
    row->alert = 12.0f;
    row->init();
    return row;
  }
  static std::shared_ptr<Fort> Turret(const std::string& path, const std::string& weapons = "30001") {
    auto row = testing_support::row<Fort>(3001);
    row->path = path;
    row->kind = Ship::KIND_TURRET;
    row->life = 500.0f;
    row->weapon = weapons;
    row->init();
    return row;
  }
};

}  // namespace unit_models
