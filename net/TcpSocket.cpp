/*
 * Opens, writes to and shuts down sockets, reporting failures as text in the returned structs.
 * connect() drives a non-blocking connect under a deadline, then turns the socket back to blocking
 * for the receive thread. Its error paths all go through failed(), so the caller gets a descriptor
 * only on success. writeSome() works on that blocking socket and stays non-blocking through its
 * send flags.
 */
#include "net/TcpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <system_error>

namespace Corvane::Net::TcpSocket {
namespace {

std::string errorText(int code) { return std::error_code(code, std::generic_category()).message(); }

// The error text is an argument, so it is built from errno before ::close can change errno. A
// negative fd means there is nothing to close.
Opened failed(int fd, std::string error) {
  if (fd >= 0) ::close(fd);
  return {-1, std::move(error)};
}

// Waits for the connect to finish; 0 when done, -1 on time-out, else errno.
int awaitConnect(int fd, int timeoutMs) {
  // One fixed deadline, so interrupted polls do not extend the wait: of 5000 ms, a signal after
  // 2000 leaves at most 3000 for the next poll.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return -1;
    pollfd p{fd, POLLOUT, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left.count()));
    if (r == 0) return -1;
    if (r < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    int soError = 0;
    socklen_t len = sizeof(soError);
    // poll also wakes for a refused connect; SO_ERROR tells the two apart, 0 meaning connected.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0) return errno;
    return soError;
  }
}

}  // namespace

Opened connect(const IpAddress& address, std::uint16_t port, const Options& options) {
  const bool v6 = address.family == AddressFamily::InterNetworkV6;
  const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return failed(-1, errorText(errno));
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  if (options.bufferSize > 0) {
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &options.bufferSize, sizeof(options.bufferSize));
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &options.bufferSize, sizeof(options.bufferSize));
  }
  sockaddr_storage storage{};
  socklen_t length = 0;
  if (v6) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(port);
    std::memcpy(&a->sin6_addr, address.bytes.data(), 16);
    length = sizeof(sockaddr_in6);
  } else {
    auto* a = reinterpret_cast<sockaddr_in*>(&storage);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    std::memcpy(&a->sin_addr, address.bytes.data(), 4);
    length = sizeof(sockaddr_in);
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&storage), length) != 0) {
    // EINPROGRESS is the normal answer of a non-blocking connect still under way; an immediate
    // success skips the wait.
    if (errno != EINPROGRESS) return failed(fd, errorText(errno));
    const int result = awaitConnect(fd, options.connectTimeoutMs);
    if (result == -1) return failed(fd, "connect time out");
    if (result != 0) return failed(fd, errorText(result));
  }
  // The receive thread blocks in reads; writes pass MSG_DONTWAIT themselves.
  const int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return failed(fd, errorText(errno));
  return {fd, {}};
}

// Stops with an empty error when the socket is full: if 4096 of 10000 bytes fit, written is 4096
// and the caller has 5904 left to send. An empty span returns at once with nothing written.
WriteResult writeSome(int fd, std::span<const std::uint8_t> bytes) {
  WriteResult result;
  while (result.written < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + result.written, bytes.size() - result.written,
                             MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      result.written += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    result.error = n < 0 ? errorText(errno) : "write made no progress";
    break;
  }
  return result;
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
  unsigned value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Requiring ptr == end turns down trailing text such as "80x". 70000 still parses as unsigned,
  // so the range is checked before the cast, which would make it 4464.
  if (ec != std::errc() || ptr != end || value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

void shutdownBoth(int fd) {
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

void close(int fd) {
  if (fd >= 0) ::close(fd);
}

}  // namespace Corvane::Net::TcpSocket
