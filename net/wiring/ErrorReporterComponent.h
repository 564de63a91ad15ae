#pragma once
// The error reporter as the settings object attaches it: owns the process's
// ErrorReporter, attached on wake, started before its first frame and updated
// every frame, and gone with the component. It lives on the settings object,
// which survives scene changes, so the reporter does too. While it lives,
// failing timer actions are reported through it.
//
// The endpoints and the overseas switch are read from CommonSetting when the
// component wakes: a scene that sets them does so before the settings object
// becomes active.
#include <memory>
#include <string>
#include <string_view>

#include "net/telemetry/ErrorReporter.h"
#include "platform/core/Behaviour.h"

class CommonSetting;

namespace Corvane::Net {

// The reporter's endpoints as the settings object holds them.
TelemetrySettings telemetrySettingsFrom(const CommonSetting& setting);
// The engine's clocks, the pump's heartbeat and the process's boot values.
TelemetrySources processTelemetrySources();

class ErrorReporterComponent : public plat::Behaviour {
 public:
  ErrorReporterComponent(TelemetrySettings settings, TelemetrySources sources);
  // A copy would be a second reporter of the process: the engine leaves it out.
  ErrorReporterComponent(const ErrorReporterComponent&) = delete;
  ErrorReporterComponent& operator=(const ErrorReporterComponent&) = delete;
  ~ErrorReporterComponent() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The host application's purchase record ("SendAppsFlyerInfo"), through the boot's host router.
  bool ReceiveMessage(std::string_view method, const std::string& text) override;
  void SendAppsFlyerInfo(const std::string& text);

  // Null before waking and once destroyed.
  ErrorReporter* reporter() { return reporter_.get(); }

 private:
  void release();

  TelemetrySettings settings_;
  TelemetrySources sources_;
  std::unique_ptr<ErrorReporter> reporter_;
};

}  // namespace Corvane::Net
