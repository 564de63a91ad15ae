/*
 * Registers the unit component types with the template registry under the names that templates
 * use, some with a reader that copies template fields into the component. The turret, mount,
 * airway and box readers ask whether a field exists before reading it, so a template needs to name
 * only the values it changes.
 */
#include "battle/factories/UnitComponents.h"

#include "battle/ai/Airway.h"
#include "battle/behaviours/Kestrion_Thruster.h"
#include "battle/units/StarShip.h"
#include "battle/units/TurretBehaviour.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/ui/template/EngineFields.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "battle/units/TurretBaseBehaviour.h"

namespace {

// The side and hidden materials of a ship model, by material name.
template <class T>
void readShipLooks(T& ship, plat::ui::FieldReader& fields) {
  plat::ui::ReadMaterialField(fields, "blueMaterial", ship.blueMaterial);
  plat::ui::ReadMaterialField(fields, "redMaterial", ship.redMaterial);
  plat::ui::ReadMaterialField(fields, "hideMaterial", ship.hideMaterial);
  plat::ui::ReadMaterialField(fields, "track_red", ship.track_red);
}

}  // namespace

void RegisterUnitComponents() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<ShipBehaviour>("ShipBehaviour", readShipLooks<ShipBehaviour>);
  TemplateRegistry::Register<StarShipBehavior>("StarShipBehavior", readShipLooks<StarShipBehavior>);
  TemplateRegistry::Register<VX_Spaceship>("VX_Spaceship");
  TemplateRegistry::Register<Kestrion_Thruster>("Kestrion_Thruster");
  TemplateRegistry::Register<TurretBehaviour>("TurretBehaviour", [](TurretBehaviour& turret, FieldReader& fields) {
    // A field the template leaves out keeps the value the component already has; yaw and pitch are
    // independent of each other.
    if (fields.has("yawRange")) fields.read("yawRange", turret.yawRange);
    if (fields.has("pitchRange")) fields.read("pitchRange", turret.pitchRange);
  });
  TemplateRegistry::Register<TurretBaseBehaviour>("TurretBaseBehaviour", [](TurretBaseBehaviour& mount, FieldReader& fields) {
    if (fields.has("index")) fields.read("index", mount.index);
  });
  TemplateRegistry::Register<Airway>("Airway", [](Airway& airway, FieldReader& fields) {
    if (fields.has("target")) {
      // The target is read into a local reference and handed over through the Target call, unlike
      // the values below, which are written straight into their members.
      plat::Ref<plat::GameObject> target;
      fields.read("target", target);
      airway.Target(target.get());
    }
    // Each pair ties a field name to the address of its member. A template with only "speed"
    // changes that one and leaves the other four alone.
    for (auto [key, value] : {std::pair{"range", &airway.range}, std::pair{"scanDistance", &airway.scanDistance},
                              std::pair{"speed", &airway.speed}, std::pair{"angleSpeed", &airway.angleSpeed},
                              std::pair{"angleStep", &airway.angleStep}}) {
      if (fields.has(key)) fields.read(key, *value);
    }
  });
  TemplateRegistry::Register<plat::phys::Thruster>("Thruster");
  TemplateRegistry::Register<plat::phys::Rigidbody>("Rigidbody", plat::ui::ReadRigidbodyFields);
  TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider", [](plat::phys::BoxCollider& box, FieldReader& fields) {
    // setSize runs in either case, so a box without a size field becomes 1 by 1 by 1.
    plat::Vector3 size{1.0f, 1.0f, 1.0f};
    if (fields.has("size")) fields.read("size", size);
    box.setSize(size);
  });
}
