#pragma once
// Parsing of the texts the login road receives from settings, servers and the
// host application: "host:port" server texts and comma-joined callback
// texts. Every parser refuses a malformed text instead of throwing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace login_text {

struct ServerAddress {
  std::string host;
  std::string port;
  std::uint16_t portNumber = 0;
};

// The parts between commas, empty parts kept ("a,,b" has three).
std::vector<std::string> splitCommas(std::string_view text);
// A decimal port 1..65535 with no sign, space or other character.
std::optional<std::uint16_t> parsePort(std::string_view text);
// "host:port" with a non-empty host and a valid port; split at the last colon.
std::optional<ServerAddress> parseServer(std::string_view server);
// "host:port" joined; none when the host is empty or the port is not valid.
std::optional<std::string> joinServer(std::string_view host, std::string_view port);

}  // namespace login_text
