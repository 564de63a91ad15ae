/*
 * Makes the piloting controls known to the template registry under their class names.
 * DriveShipPanel2::Register calls this, so the controls are registered along with their panel.
 */
#include "battle/flagship/controls/FlagshipControls.h"

#include "battle/flagship/controls/DrivePanel2Buttons.h"
#include "battle/flagship/controls/DriveShipCameraFollow.h"
#include "battle/flagship/controls/DriveShipSliderArea.h"
#include "battle/flagship/controls/Joystick.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterFlagshipControls() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<JoystickBehaviour>("JoystickBehaviour", [](JoystickBehaviour& stick, FieldReader& fields) {
    // An absent field leaves the class default of 50 pixels.
    if (fields.has("MaxRange")) fields.read("MaxRange", stick.MaxRange);
  });
  TemplateRegistry::Register<JoystickAreaBehaviour>("JoystickAreaBehaviour");
  TemplateRegistry::Register<DriveShipSliderArea>("DriveShipSliderArea");
  TemplateRegistry::Register<DrivePanel2CannonButton>("DrivePanel2CannonButton");
  TemplateRegistry::Register<DrivePanel2MissileButton>(
      "DrivePanel2MissileButton", [](DrivePanel2MissileButton& button, FieldReader& fields) {
        // The index counts from 1 and selects both the launcher and the amount shown, so buttons
        // sharing an index share a launcher. An absent field leaves it at 1.
        if (fields.has("MissileWeaponIndex")) fields.read("MissileWeaponIndex", button.MissileWeaponIndex);
      });
  TemplateRegistry::Register<DriveShipCameraFollow>("DriveShipCameraFollow");
}
