/*
 * Registers the components the flagship template is built from, three of them with a reader that
 * copies authored fields onto the component. A field is read only when the template has it, so an
 * absent one leaves the value the component started with.
 */
#include "battle/flagship/FlagshipComponents.h"

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/controls/DriveShipFirePumpControl.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "platform/phys/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterFlagshipComponents() {
  plat::ui::TemplateRegistry::Register<DriveShip>("DriveShip", [](DriveShip& ship, plat::ui::FieldReader& fields) {
    // The name serves both as the test and as the key of the read, so the strings below must match
    // the template's spelling exactly.
    auto number = [&fields](const char* name, float& value) {
      if (fields.has(name)) fields.read(name, value);
    };
    auto text = [&fields](const char* name, std::string& value) {
      if (fields.has(name)) fields.read(name, value);
    };
    number("MaxZAngle", ship.MaxZAngle);
    number("JumpSpeed", ship.JumpSpeed);
    number("LockDistance", ship.LockDistance);
    number("LockRadius", ship.LockRadius);
    text("BrokenTexture", ship.BrokenTexture);
    text("MeshRootName", ship.MeshRootName);
    text("BoneRootName", ship.BoneRootName);
  });
  plat::ui::TemplateRegistry::Register<DriveShipTargetSight>("DriveShipTargetSight");
  plat::ui::TemplateRegistry::Register<DriveShipFirePumpControl>("DriveShipFirePumpControl");
  // The hull's collider with its authored box (the plain registration elsewhere takes none).
  plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>(
      "BoxCollider", [](plat::phys::BoxCollider& box, plat::ui::FieldReader& fields) {
        plat::Vector3 value;
        // Size and centre are tested separately: a template may author one and leave the other at
        // the collider's own value.
        if (fields.has("size")) {
          fields.read("size", value);
          box.setSize(value);
        }
        if (fields.has("center")) {
          fields.read("center", value);
          box.setCenter(value);
        }
      });
  // The hull: a skinned mesh with one shared material of the given name.
  plat::ui::TemplateRegistry::Register<plat::SkinnedMeshRenderer>(
      "SkinnedMeshRenderer", [](plat::SkinnedMeshRenderer& renderer, plat::ui::FieldReader& fields) {
        if (!fields.has("material")) return;
        std::string name;
        fields.read("material", name);
        // Each read makes a new Material from the name, so two renderers naming the same one start
        // with separate objects.
        renderer.setSharedMaterial(std::make_shared<plat::Material>(name));
      });
}
