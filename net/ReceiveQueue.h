#pragma once
// What one connection's receive thread hands to the main thread: whole
// messages in arrival order under the queue's lock, and the last error under
// a lock of its own. Once closed, nothing more is queued.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

namespace Corvane::Net {

class ReceiveQueue {
 public:
  // Moves every message in; returns false (queueing nothing) once closed.
  bool push(std::vector<ByteBuffer>& messages);
  // The oldest message, or nothing.
  std::optional<ByteBuffer> pop();
  std::size_t size() const;

  // Replaces the stored error; ignored once closed.
  void storeError(std::string error);
  // The stored error, cleared.
  std::optional<std::string> takeError();

  // Under the queue's lock: marks the queue closed, drops queued messages and
  // the stored error, then runs `whileLocked` (the caller shuts its socket
  // there, so a receive thread that waits for this lock gives up).
  template <typename F>
  void close(F&& whileLocked) {
    std::lock_guard queueLock(queueMutex_);
    closed_ = true;
    messages_.clear();
    {
      std::lock_guard errorLock(errorMutex_);
      error_.reset();
    }
    whileLocked();
    changed_.notify_all();
  }
  bool closed() const;

  // Blocks until `count` messages or an error are there, the queue closes or
  // the limit passes; true when they are. For tools and tests only: the main
  // loop never waits.
  bool waitForIncoming(std::chrono::milliseconds limit, std::size_t count = 1);

 private:
  mutable std::mutex queueMutex_;
  std::condition_variable changed_;
  std::deque<ByteBuffer> messages_;
  bool closed_ = false;

  // Taken inside queueMutex_ where both are held, never the other way round.
  mutable std::mutex errorMutex_;
  std::optional<std::string> error_;
};

}  // namespace Corvane::Net
