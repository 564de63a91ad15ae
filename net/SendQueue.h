#pragma once
// Requests on their way out: one write in flight, later requests waiting in
// order behind it. Main thread only.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "net/NetSendData.h"
#include "net/TcpSocket.h"

namespace Corvane::Net {

class SendQueue {
 public:
  // Writes what the socket takes now (the connection's writeSome).
  using Writer = std::function<TcpSocket::WriteResult(std::span<const std::uint8_t>)>;

  bool inFlight() const { return current_.has_value(); }
  std::size_t waiting() const { return waiting_.size(); }
  // Requests written whole since the queue was made (dropped ones not counted).
  std::size_t written() const { return written_; }

  // Puts a request behind the write in flight.
  void enqueue(NetSendData request) { waiting_.push_back(std::move(request)); }
  // The first waiting request, taken off the queue.
  std::optional<NetSendData> takeNext();

  // Makes the request the write in flight and writes what goes now. Returns
  // the write error (the write is then dropped), or empty.
  std::string start(NetSendData request, const Writer& write);
  // Writes more of the write in flight. True once all its bytes are written.
  // An error drops the write and is returned through `error`.
  bool advance(const Writer& write, std::string& error);
  // Forgets the write in flight, which was written whole.
  void finish() {
    if (current_) ++written_;
    current_.reset();
  }

  void clear();

 private:
  struct InFlight {
    NetSendData request;
    std::size_t written = 0;
  };
  std::string writeMore(const Writer& write);

  std::optional<InFlight> current_;
  std::deque<NetSendData> waiting_;
  std::size_t written_ = 0;
};

}  // namespace Corvane::Net
