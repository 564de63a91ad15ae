#pragma once
// Installs the station economy: the factories of the building service, the worker
// pool and the turret and guard services (with their snapshot sections and gains),
// and the player model's worker hooks (worker counts from the snapshot; every
// worker-bound job read takes its worker and, for buildings and research, gets its
// completion action). Before the managers are made. Idempotent.
void InstallBase();
