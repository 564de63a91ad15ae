/*
 * Binds a UDP socket to a port the system picks and stores each datagram it reads as its own byte
 * vector. Nothing reads in the background: waitFor and drain pull datagrams in through readOne, on
 * the calling thread.
 */
#include "tests/support/UdpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {

UdpSink::UdpSink() {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("udp sink: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ::inet_pton(AF_INET, kHost, &address.sin_addr);
  // The zeroed address leaves the port at 0, which asks the system for a free one. A constructor
  // that throws never gets its destructor run, so the failure branch closes the descriptor itself.
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd_);
    throw std::runtime_error("udp sink: cannot bind 127.0.0.1");
  }
  socklen_t length = sizeof(address);
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

UdpSink::~UdpSink() {
  if (fd_ >= 0) ::close(fd_);
}

bool UdpSink::readOne(int timeoutMs) {
  pollfd p{fd_, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeoutMs);
  } while (r < 0 && errno == EINTR);
  if (r <= 0) return false;
  // 64 KiB exceeds the largest UDP payload over IPv4 (65507 bytes), so no datagram is cut short.
  std::vector<std::uint8_t> datagram(64 * 1024);
  const ssize_t n = ::recv(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT);
  if (n < 0) return false;
  // A length of 0 is a valid empty datagram, not an end of stream, and is recorded as an empty
  // vector.
  datagram.resize(static_cast<std::size_t>(n));
  datagrams_.push_back(std::move(datagram));
  return true;
}

// Counts everything recorded since the last clear, so datagrams read earlier can satisfy it at
// once. The deadline is shared by all reads: with 5000 ms and a first datagram after 2000, the
// next poll gets about 3000.
bool UdpSink::waitFor(std::size_t count, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (datagrams_.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !readOne(static_cast<int>(left.count()))) return datagrams_.size() >= count;
  }
  return true;
}

void UdpSink::drain() {
  while (readOne(0)) {
  }
}

}  // namespace testing_support
