#pragma once
// Installs the fleet features: the formation manager's factory and snapshot
// section, and the formation hooks the battle reaches. Before the managers are
// made. Idempotent.
void InstallFleet();
