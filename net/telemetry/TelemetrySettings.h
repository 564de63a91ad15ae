#pragma once
// Where the telemetry goes. The hosts and service addresses belong to the
// deployment; left empty, that report or lookup is simply not made.
#include <cstdint>
#include <string>

namespace Corvane::Net {

struct TelemetrySettings {
  // The overseas edition (海外版本 of the settings object): error reports go to
  // the overseas endpoint, and ping statistics and purchase records are sent.
  bool overseas = false;

  std::string IP;   // error-report endpoint
  std::string tIP;  // touch-event endpoint
  std::string pIP;  // overseas report endpoint
  std::uint16_t errorPort = 6060;
  std::uint16_t overseasErrorPort = 13000;
  std::uint16_t overseasInfoPort = 13001;
  std::uint16_t touchPort = 6262;

  // The what-is-my-address service: its body is the client's public address.
  std::string publicAddressUrl;
  // Scheme and host of the IP-information service; the query path is fixed.
  std::string ipInfoService;
};

}  // namespace Corvane::Net
