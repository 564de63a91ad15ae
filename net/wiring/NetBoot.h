#pragma once
// The network pump as the boot attaches it: the fifth boot component, on the
// process's connection wired to the game, with the waiting screen and the
// stored settings of the process.
#include "net/pump/Client.h"

namespace Corvane::Net {

// Replaces the boot's "Client" entry; call once before the "login" scene loads.
// False (logged by the boot) once the boot has attached its components.
bool RegisterClientBootComponent();

// Replaces the boot's "ErrorReporter" entry with the reporter of this
// process (ErrorReporterComponent), its endpoints read from CommonSetting;
// same rules as the Client entry.
bool RegisterErrorReporterBootComponent();

// The pump's setup for this process: the connection wired (wireConnection)
// with the process's waiting screen and stored settings.
ClientSetup gameClientSetup();

// Real time of the last heartbeat sent, for the telemetry; 0 without a pump.
float lastHeartbeatSentAt();

}  // namespace Corvane::Net
