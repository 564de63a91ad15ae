#pragma once
// Registers the formation and defence managers as what the battle session asks of a
// battle's sides (BattleSideManagers), and points the attack-fleet records at the
// battle's station fight block reader.
void InstallFleetBattleSides();
