#pragma once
// Installs the station economy: the building service's and the worker pool's
// factories, and the player model's worker hooks (worker counts from the
// snapshot; every worker-bound job read takes its worker and, for buildings and
// research, gets its completion action). Before the managers are made. Idempotent.
void InstallBase();
