/*
 * Supplies the boot with functions that attach the pump and the error reporter. Registering only
 * stores a function; the setup is built when the boot runs it, so connection, screen and settings
 * are looked up then and not at registration.
 */
#include "net/wiring/NetBoot.h"

#include <memory>

#include "core/boot/BootComponents.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/ProcessServices.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "net/wiring/ErrorReporterComponent.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/GameObject.h"

namespace Corvane::Net {

ClientSetup gameClientSetup() {
  const std::shared_ptr<ServerWaitOverlay> waiting = processWaitingScreen();
  processPrefs();  // makes the in-memory store when the app gave none
  ClientSetup setup;
  setup.connection = gameConnection();
  setup.waiting = waiting;
  // Must follow processPrefs() above, so that a store it has just made is the one shared by the
  // pump and the connection's hooks.
  setup.prefs = processServices().prefs;
  NetWiring wiring;
  wiring.waiting = waiting;
  wiring.prefs = setup.prefs;
  wireConnection(*setup.connection, wiring);
  return setup;
}

bool RegisterClientBootComponent() {
  return BootComponents::SetAttach("Client",
                                   [](plat::GameObject& object) { object.AddComponent<Client>(gameClientSetup()); });
}

bool RegisterErrorReporterBootComponent() {
  return BootComponents::SetAttach(BootComponents::kErrorReporter, [](plat::GameObject& object) {
    const CommonSetting* setting = CommonSetting::Ins();
    // Without a settings object the reporter still gets attached, with default-built settings.
    object.AddComponent<ErrorReporterComponent>(setting ? telemetrySettingsFrom(*setting) : TelemetrySettings{},
                                                processTelemetrySources());
  });
}

float lastHeartbeatSentAt() {
  const Client* pump = Client::Instance();
  return pump ? pump->realPingTime() : 0.0f;
}

}  // namespace Corvane::Net
