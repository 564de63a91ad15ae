/*
 * Tests whether a server accepts TCP connections within a time limit, and supplies the clock for
 * timing it. The host is resolved to an IPv4 or IPv6 address, then a non-blocking connect is
 * started and polled. The socket is closed again on return, as only the outcome matters. Failures
 * before the connect throw; later ones come back as a ProbeResult.
 */
#include "login/LoginManagerProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "net/IpAddress.h"
#include "platform/core/Engine.h"

namespace probe_detail {

namespace {

// Closes the probe socket on every path.
struct SocketGuard {
  int fd = -1;
  ~SocketGuard() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// The limit covers only the wait for the connect; the name lookup comes before it.
ProbeResult tcpProbe(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit) {
  using Corvane::Net::AddressFamily;
  const std::optional<Corvane::Net::IpAddress> address =
      Corvane::Net::resolveAddress(host, Corvane::Net::systemNameLookup);
  if (!address) throw std::runtime_error("no IP for " + host);

  sockaddr_storage storage{};
  socklen_t length = 0;
  if (address->family == AddressFamily::InterNetwork) {
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    std::memcpy(&in->sin_addr, address->bytes.data(), 4);
    length = sizeof(sockaddr_in);
  } else {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    std::memcpy(&in6->sin6_addr, address->bytes.data(), 16);
    length = sizeof(sockaddr_in6);
  }

  SocketGuard socket{::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
  if (socket.fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
  if (::connect(socket.fd, reinterpret_cast<const sockaddr*>(&storage), length) == 0) return ProbeResult::Connected;
  if (errno != EINPROGRESS) return ProbeResult::Refused;

  pollfd waiting{socket.fd, POLLOUT, 0};
  const int ready = ::poll(&waiting, 1, static_cast<int>(limit.count()));
  // Zero means the time ran out and a negative value that poll failed; both count as no answer.
  if (ready <= 0) return ProbeResult::TimedOut;
  int error = 0;
  socklen_t errorLength = sizeof(error);
  // A socket also becomes writable when its connect fails, so only SO_ERROR tells the two apart.
  if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) != 0 || error != 0) {
    return ProbeResult::Refused;
  }
  return ProbeResult::Connected;
}

double engineRealtime() {
  if (plat::Engine* engine = plat::Engine::currentOrNull()) return engine->time().realtimeSinceStartup();
  using Clock = std::chrono::steady_clock;
  // Without an engine, time counts from the first call, so only differences between calls mean
  // anything.
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace probe_detail
