#pragma once
// Asks the what-is-my-address service for the public address, then the
// IP-information service for its country, and only logs what they say.
#include <memory>
#include <string>

#include "net/telemetry/TelemetrySettings.h"

namespace plat::web {
class HttpClient;
class HttpRequest;
}  // namespace plat::web

class GetCountryID {
 public:
  // Appended to the IP-information service; the address follows it.
  static constexpr const char* kIpInfoQuery = "/service/getIpInfo.php?ip=";

  GetCountryID(const Corvane::Net::TelemetrySettings& settings, std::shared_ptr<plat::web::HttpClient> http);

  // The query address; grows by the looked-up address, percent-encoded.
  std::string url;

  // Starts the address request; does nothing without a client or service address.
  void Start();
  // Once per frame: follows the two requests.
  void Update();

 private:
  void onAddress(const plat::web::HttpRequest& request);
  void onCountry(const plat::web::HttpRequest& request);

  std::shared_ptr<plat::web::HttpClient> http_;
  std::string addressUrl_;
  std::shared_ptr<plat::web::HttpRequest> addressRequest_;
  std::shared_ptr<plat::web::HttpRequest> countryRequest_;
};
