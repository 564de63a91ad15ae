/*
 * A blocking TCP server end on the loopback address that serves one client at a time. Static
 * helpers build byte sequences, sendRaw and sendSplit write them, and readSome gathers incoming
 * bytes into a buffer from which receiveFrames cuts length-prefixed payloads. accept must succeed
 * before anything can be sent or read, and it starts each connection with an empty buffer. Waits
 * that take several reads share one deadline, so trickling data does not extend them.
 */
#include "tests/support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {
namespace {

// Clamped at 0 because poll takes a negative timeout as an endless wait.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Waits for the descriptor to become readable; false on time-out.
bool pollReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  for (;;) {
    const int r = ::poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    return r > 0;
  }
}

}  // namespace

LoopbackPeer::LoopbackPeer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("loopback peer: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 lets the system choose a free port; getsockname reads it back after the bind.
  address.sin_port = 0;
  ::inet_pton(AF_INET, kHost, &address.sin_addr);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener_, 8) != 0) {
    ::close(listener_);
    throw std::runtime_error("loopback peer: cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof(address);
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  closeClient();
  if (listener_ >= 0) ::close(listener_);
}

// The old client is closed only once a new one is accepted, so a timed-out wait leaves the current
// connection and its unread bytes untouched.
bool LoopbackPeer::accept(std::chrono::milliseconds limit) {
  if (!pollReadable(listener_, static_cast<int>(limit.count()))) return false;
  const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  closeClient();
  // TCP_NODELAY stops the system from holding back small writes to merge them, which matters for
  // the pieces of sendSplit.
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  client_ = fd;
  clientClosed_ = false;
  received_.clear();
  parsed_ = 0;
  return true;
}

// Little-endian, lowest byte first: 261 becomes 05 01 00 00. The length counts the payload alone,
// not these four bytes.
std::vector<std::uint8_t> LoopbackPeer::header(std::int32_t length) {
  const auto n = static_cast<std::uint32_t>(length);
  return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
          static_cast<std::uint8_t>(n >> 24)};
}

std::vector<std::uint8_t> LoopbackPeer::frame(std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> out = header(static_cast<std::int32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::vector<std::uint8_t> LoopbackPeer::concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::vector<std::uint8_t> LoopbackPeer::reply(std::int16_t id, std::span<const std::uint8_t> body) {
  const auto u = static_cast<std::uint16_t>(id);
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

bool LoopbackPeer::sendRaw(std::span<const std::uint8_t> bytes) {
  if (client_ < 0) return false;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL makes a closed peer show
    // up as an error instead of a SIGPIPE that would end the process.
    const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Cuts are offsets from the start of bytes, in ascending order: ten bytes with cuts 2 and 4 go out
// as 2, 2 and 6. A cut out of order or past the end returns false, but the pieces before it have
// already been sent.
bool LoopbackPeer::sendSplit(std::span<const std::uint8_t> bytes, const std::vector<std::size_t>& cuts) {
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    if (cut < from || cut > bytes.size()) return false;
    if (!sendRaw(bytes.subspan(from, cut - from))) return false;
    from = cut;
  }
  return sendRaw(bytes.subspan(from));
}

void LoopbackPeer::closeClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
}

// True means the connection still counts as open, not that bytes came: a time-out also returns
// true. False means there is no client or it has closed.
bool LoopbackPeer::readSome(std::chrono::milliseconds limit) {
  if (client_ < 0 || clientClosed_) return false;
  if (!pollReadable(client_, static_cast<int>(limit.count()))) return true;
  std::uint8_t chunk[64 * 1024];
  const ssize_t n = ::recv(client_, chunk, sizeof(chunk), MSG_DONTWAIT);
  if (n > 0) {
    received_.insert(received_.end(), chunk, chunk + n);
    return true;
  }
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
  // Reached when recv returns 0, the peer's orderly close, or fails with an error that a retry
  // would not cure.
  clientClosed_ = true;
  return false;
}

std::vector<std::vector<std::uint8_t>> LoopbackPeer::receiveFrames(std::size_t count,
                                                                    std::chrono::milliseconds limit) {
  std::vector<std::vector<std::uint8_t>> frames;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Buffered bytes are parsed before any read, so frames left over from an earlier call are
    // returned even with a limit of zero.
    while (frames.size() < count && received_.size() - parsed_ >= 4) {
      const std::uint8_t* h = received_.data() + parsed_;
      const std::uint32_t n = h[0] | (h[1] << 8) | (h[2] << 16) | (static_cast<std::uint32_t>(h[3]) << 24);
      // An incomplete frame stays in the buffer with parsed_ still at its header: a length of 5
      // with 3 bytes present waits for the other 2.
      if (received_.size() - parsed_ - 4 < n) break;
      frames.emplace_back(h + 4, h + 4 + n);
      parsed_ += 4 + n;
    }
    if (frames.size() >= count) return frames;
    const int left = remainingMs(deadline);
    // On a time-out or a close the caller gets the frames completed so far, which may be fewer
    // than count.
    if (left == 0 || !readSome(std::chrono::milliseconds(left))) return frames;
  }
}

bool LoopbackPeer::waitForClose(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!clientClosed_) {
    const int left = remainingMs(deadline);
    if (left == 0) return false;
    // Bytes that arrive while waiting are kept, so receiveFrames can still return them afterwards.
    readSome(std::chrono::milliseconds(left));
  }
  return true;
}

}  // namespace testing_support
