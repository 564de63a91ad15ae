#pragma once
// Everything the reporter reads from the rest of the client, injected so that
// tests drive it with fake clocks, senders and values. Every source has a
// harmless default.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/telemetry/TelemetryRecords.h"
#include "net/telemetry/UdpSender.h"

namespace plat::web {
class HttpClient;
}

namespace Corvane::Net {

struct TelemetrySources {
  UdpBinder bindUdp = bindUdpSender;
  // None: no public-address lookup is made.
  std::shared_ptr<plat::web::HttpClient> http;

  // Seconds since start: the game clock is scaled, the real-time clock is not.
  std::function<float()> gameTime = [] { return 0.0f; };
  std::function<float()> realTime = [] { return 0.0f; };
  // Real time at which the network pump sent its last heartbeat.
  std::function<float()> lastHeartbeatSentAt = [] { return 0.0f; };

  DeviceDescription device;
  std::function<std::optional<PlayerIdentity>()> player = [] { return std::optional<PlayerIdentity>(); };
  std::function<std::string()> platformName = [] { return std::string("None"); };
  std::function<std::string()> accountPlatformName = [] { return std::string(); };
  // The first finger on the screen, in pixels; none when no finger is down.
  std::function<std::optional<TouchPoint>()> firstTouch = [] { return std::optional<TouchPoint>(); };

  // A packaged text asset by name; empty when missing.
  std::function<std::string(std::string_view)> textAsset = [](std::string_view) { return std::string(); };
  // A stored setting's text by key; empty when absent.
  std::function<std::string(std::string_view)> storedText = [](std::string_view) { return std::string(); };
};

}  // namespace Corvane::Net
