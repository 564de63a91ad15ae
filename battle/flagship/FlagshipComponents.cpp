#include "battle/flagship/FlagshipComponents.h"

#include "battle/flagship/DriveShip.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterFlagshipComponents() {
  plat::ui::TemplateRegistry::Register<DriveShip>("DriveShip", [](DriveShip& ship, plat::ui::FieldReader& fields) {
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
}
