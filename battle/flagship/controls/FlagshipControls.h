#pragma once
// Registers the piloting controls' template components: "JoystickBehaviour" (MaxRange),
// "JoystickAreaBehaviour", "DriveShipSliderArea", "DrivePanel2CannonButton",
// "DrivePanel2MissileButton" (MissileWeaponIndex) and "DriveShipCameraFollow" (the
// nozzles' control is the flagship template's).
void RegisterFlagshipControls();
