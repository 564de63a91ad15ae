#pragma once
// Whether the turret or guard satellite a worker job's link names is still owned,
// so that the worker slot jumps to it only while it exists.
#include <cstdint>

#include "base/workers/SCVManager.h"

// TURRET_UP asks the turret service, GUARD_UP the guard service, each over every
// owned unit (idle and installed); any other kind, or a service not registered: false.
bool WorkerJobUnitOwned(SCVEventType kind, std::int32_t uid);
