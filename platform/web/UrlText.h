#pragma once
// Small helpers for the URLs the client builds.
#include <string>
#include <string_view>

namespace plat::web {

// Whether the URL starts with "http://" or "https://" (in any case).
bool isWebUrl(std::string_view url);

// Every byte outside the unreserved set (letters, digits, "-._~") as %XX, so
// that outside text appended to a query stays one value.
std::string percentEncode(std::string_view text);

}  // namespace plat::web
