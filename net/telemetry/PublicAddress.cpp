#include "net/telemetry/PublicAddress.h"

#include <arpa/inet.h>

#include <string_view>

#include "platform/web/HttpClient.h"

namespace Corvane::Net {

namespace {

// Longer than any IPv6 literal, so a large body is refused without copying it.
constexpr std::size_t kMaxLiteralChars = 64;

bool isIpLiteral(const std::string& text) {
  unsigned char address[sizeof(in6_addr)];
  return ::inet_pton(AF_INET, text.c_str(), address) == 1 || ::inet_pton(AF_INET6, text.c_str(), address) == 1;
}

}  // namespace

std::optional<std::string> publicAddressFrom(const plat::web::HttpRequest& lookup) {
  if (!lookup.isDone() || lookup.failed()) return std::nullopt;
  std::string_view body = lookup.body();
  const auto first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  body = body.substr(first, body.find_last_not_of(" \t\r\n") - first + 1);
  if (body.size() > kMaxLiteralChars) return std::nullopt;
  std::string literal(body);
  if (!isIpLiteral(literal)) return std::nullopt;
  return literal;
}

}  // namespace Corvane::Net
