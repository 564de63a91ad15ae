/*
 * Runs the receive loop and ties its end to the shared state: received bytes go through a frame
 * reader, finished frames go to the queue, and a failure marks the connection down before its
 * error is stored. Writes run on the caller's thread, so both sides can clear connected_, which is
 * atomic.
 */
#include "net/TcpConnection.h"

#include <sys/socket.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "net/FrameReader.h"

namespace Corvane::Net {
namespace {

// Bytes read from the socket at a time; a payload at least this large is read
// straight into its own array.
constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

TcpConnection::TcpConnection(int fd, std::int32_t maxFrameLength) : fd_(fd) {
  // Started in the body, when the other members are already initialized, because the loop uses
  // queue_ and connected_ at once.
  thread_ = std::thread([this, maxFrameLength] { receiveLoop(maxFrameLength); });
}

TcpConnection::~TcpConnection() { close(); }

void TcpConnection::close() {
  if (closed_) return;
  closed_ = true;
  markDisconnected();
  queue_.close([this] { TcpSocket::shutdownBoth(fd_); });
  if (thread_.joinable()) thread_.join();
  // Only after the join: a descriptor number freed earlier could be reused while the loop still
  // reads from it.
  TcpSocket::close(fd_);
  fd_ = -1;
}

TcpSocket::WriteResult TcpConnection::writeSome(std::span<const std::uint8_t> bytes) {
  auto result = TcpSocket::writeSome(fd_, bytes);
  if (!result.error.empty()) markDisconnected();
  return result;
}

void TcpConnection::fail(std::string error) {
  markDisconnected();
  queue_.storeError(std::move(error));
}

void TcpConnection::receiveLoop(std::int32_t maxFrameLength) {
  FrameReader reader(maxFrameLength);
  std::vector<std::uint8_t> chunk(kReadChunk);
  std::vector<ByteBuffer> ready;
  for (;;) {
    const auto room = reader.payloadRoom();
    // With 100000 bytes of payload room recv fills the payload itself; with 30000 the bytes pass
    // through chunk.
    const bool direct = room.size() >= kReadChunk;
    const ssize_t n = direct ? ::recv(fd_, room.data(), room.size(), 0) : ::recv(fd_, chunk.data(), chunk.size(), 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(std::error_code(errno, std::generic_category()).message());
      return;
    }
    if (n == 0) {
      fail(reader.midFrame() ? "connection closed in the middle of a frame" : "connection closed by the server");
      return;
    }
    bool ok = true;
    if (direct) {
      reader.commitPayload(static_cast<std::size_t>(n), ready);
    } else {
      ok = reader.feed(std::span(chunk).first(static_cast<std::size_t>(n)), ready);
    }
    // Pushed before ok is checked, so frames that feed() completed ahead of bad data still reach
    // the queue.
    if (!ready.empty() && !queue_.push(ready)) return;  // closed: drop and stop
    if (!ok) {
      fail("protocol error: " + reader.error());
      TcpSocket::shutdownBoth(fd_);
      return;
    }
  }
}

}  // namespace Corvane::Net
