/*
 * Chains two HTTP requests across frames: Start asks for the address, onAddress appends the answer
 * to url and starts the country request, and onCountry logs its result. Both handlers run from
 * Update, so it must be called until the second request is done.
 */
#include "net/telemetry/GetCountryID.h"

#include <nlohmann/json.hpp>

#include "net/ResponseBody.h"
#include "platform/log/Log.h"
#include "platform/web/HttpClient.h"
#include "platform/web/UrlText.h"

namespace {

// An empty from would make the search endless. The search resumes after the inserted text, so a
// replacement is not scanned again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The service wraps the record in "data"; unwrapping leaves a flat object.
std::optional<Corvane::Net::ResponseBody> readCountry(std::string body) {
  // An answer such as {"code":0,"data":{"country_id":"DE"}} becomes {"code":0,"country_id":"DE"}.
  replaceAll(body, "\"data\":{", "");
  replaceAll(body, "}}", "}");
  // The false argument makes parse return a discarded value instead of throwing, and that value
  // fails is_object.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Corvane::Net::ResponseBody record;
  if (auto found = json.find("country_id"); found != json.end() && found->is_string()) {
    record.country_id = found->get<std::string>();
  }
  return record;
}

}  // namespace

GetCountryID::GetCountryID(const Corvane::Net::TelemetrySettings& settings, std::shared_ptr<plat::web::HttpClient> http)
    : url(settings.ipInfoService.empty() ? std::string() : settings.ipInfoService + kIpInfoQuery),
      http_(std::move(http)),
      addressUrl_(settings.publicAddressUrl) {}

void GetCountryID::Start() {
  if (!http_ || addressUrl_.empty() || url.empty()) return;
  addressRequest_ = http_->Get(addressUrl_);
}

void GetCountryID::Update() {
  if (addressRequest_ && addressRequest_->isDone()) {
    // Moving the handle out empties the member, so an answer is handled only once.
    const auto request = std::move(addressRequest_);
    onAddress(*request);
  }
  if (countryRequest_ && countryRequest_->isDone()) {
    const auto request = std::move(countryRequest_);
    onCountry(*request);
  }
}

void GetCountryID::onAddress(const plat::web::HttpRequest& request) {
  plat::log::info(request.body());
  url += plat::web::percentEncode(request.body());
  countryRequest_ = http_->Get(url);
}

void GetCountryID::onCountry(const plat::web::HttpRequest& request) {
  if (request.failed()) return;
  plat::log::info(request.body());
  if (const auto record = readCountry(request.body())) {
    plat::log::info(record->country_id);
  } else {
    plat::log::warning("country lookup answer is not a JSON object");
  }
}
