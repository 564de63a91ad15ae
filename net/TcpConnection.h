#pragma once
// One connected socket and its receive thread. The thread moves whole frames
// into the connection's receive queue and stores its error there; it never
// closes the socket, which stays open until close().
//
// close() never deadlocks and never lets a frame through afterwards: under
// the queue's lock it marks the queue closed and shuts the socket down (which
// wakes a blocked read), releases the lock, joins the thread, then closes.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>

#include "net/ReceiveQueue.h"
#include "net/TcpSocket.h"

namespace Corvane::Net {

class TcpConnection {
 public:
  // Takes the connected socket and starts its receive thread.
  TcpConnection(int fd, std::int32_t maxFrameLength);
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // True until a receive or write error, the peer's close or close().
  bool connected() const { return connected_.load(std::memory_order_acquire); }
  void markDisconnected() { connected_.store(false, std::memory_order_release); }

  // Writes what the socket takes now; an error also marks the connection down.
  TcpSocket::WriteResult writeSome(std::span<const std::uint8_t> bytes);

  ReceiveQueue& queue() { return queue_; }

  // Idempotent; main thread.
  void close();

 private:
  void receiveLoop(std::int32_t maxFrameLength);
  void fail(std::string error);

  int fd_;
  ReceiveQueue queue_;
  std::atomic<bool> connected_{true};
  std::thread thread_;
  bool closed_ = false;
};

}  // namespace Corvane::Net
