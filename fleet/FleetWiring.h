#pragma once
// Installs the fleet features: the formation manager's factory and snapshot
// section, and the formation hooks the battle and its screens reach. Before the managers are
// made. Idempotent.
void InstallFleet();
