#pragma once
// Registers the piloting controls' template components: "JoystickBehaviour" (MaxRange),
// "JoystickAreaBehaviour", "DriveShipSliderArea", "DrivePanel2CannonButton",
// "DrivePanel2MissileButton" (MissileWeaponIndex), "DriveShipCameraFollow" and
// "DriveShipFirePumpControl".
void RegisterFlagshipControls();
