#pragma once
// Reading the client's public address from the what-is-my-address service.
#include <optional>
#include <string>

namespace plat::web {
class HttpRequest;
}

namespace Corvane::Net {

// The address a finished lookup gives: only from a successful answer whose
// body, blanks around it aside, is one IPv4 or IPv6 literal. An error page or
// any other text gives none, so no server text reaches the reports in its place.
std::optional<std::string> publicAddressFrom(const plat::web::HttpRequest& lookup);

}  // namespace Corvane::Net
