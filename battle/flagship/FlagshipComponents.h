#pragma once
// Registers the flagship's template components ("DriveShip", "DriveShipTargetSight",
// "DriveShipFirePumpControl").
void RegisterFlagshipComponents();
