#pragma once
// Plain socket calls for the connection: a connect with a time-out and
// writes that never block and never raise SIGPIPE.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/IpAddress.h"

namespace Corvane::Net::TcpSocket {

struct Options {
  int connectTimeoutMs = 5000;
  // Send and receive buffer sizes of the socket.
  int bufferSize = 4096;
};

struct Opened {
  int fd = -1;
  std::string error;  // empty on success
};

// A connected blocking socket with no-delay on, or the error text
// ("connect time out" when the time-out passes).
Opened connect(const IpAddress& address, std::uint16_t port, const Options& options);

struct WriteResult {
  std::size_t written = 0;  // less than asked when the socket's buffer is full
  std::string error;        // empty unless the write failed
};
WriteResult writeSome(int fd, std::span<const std::uint8_t> bytes);

// A decimal port 1..65535, or nothing.
std::optional<std::uint16_t> parsePort(std::string_view text);

void shutdownBoth(int fd);
void close(int fd);

}  // namespace Corvane::Net::TcpSocket
