/*
 * Turns server texts into checked addresses and back, and cuts comma-joined texts apart. Both
 * parseServer and joinServer put the port through parsePort, which rests on parseDecimal, so one
 * rule decides which ports are valid. Nothing is kept between calls.
 */
#include "login/LoginManagerText.h"

#include <charconv>

namespace login_text {

namespace {

std::optional<unsigned long> parseDecimal(std::string_view text, unsigned long low, unsigned long high) {
  // The length limit comes before the value: "00080" gives 80, but "000080" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters; without it "80x" would pass as 80.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> splitCommas(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // A trailing comma yields a last empty part, and an empty text yields one empty part, so the
    // result is never empty.
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
  const std::optional<unsigned long> value = parseDecimal(text, 1, 65535);
  if (!value) return std::nullopt;
  return static_cast<std::uint16_t>(*value);
}

std::optional<ServerAddress> parseServer(std::string_view server) {
  const std::size_t colon = server.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view port = server.substr(colon + 1);
  const std::optional<std::uint16_t> number = parsePort(port);
  if (!number) return std::nullopt;
  // The port text stays as written, so "host:0080" keeps "0080" beside the number 80.
  return ServerAddress{std::string(server.substr(0, colon)), std::string(port), *number};
}

std::optional<std::string> joinServer(std::string_view host, std::string_view port) {
  if (host.empty() || !parsePort(port)) return std::nullopt;
  std::string joined(host);
  joined += ':';
  joined += port;
  return joined;
}

}  // namespace login_text
