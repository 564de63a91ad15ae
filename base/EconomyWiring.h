#pragma once
// Installs the refinery, storage and warehouse services and the storage
// screen's component; the hub calls it once at start, before the managers are made.
void InstallStationEconomy();
