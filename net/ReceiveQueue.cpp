/*
 * Passes batches of messages between threads and keeps only the latest error beside them. The
 * closed flag is tested under the queue's lock, so after close neither push nor storeError changes
 * anything.
 */
#include "net/ReceiveQueue.h"

#include <utility>

namespace Corvane::Net {

bool ReceiveQueue::push(std::vector<ByteBuffer>& messages) {
  {
    std::lock_guard lock(queueMutex_);
    if (closed_) return false;
    for (auto& message : messages) messages_.push_back(std::move(message));
  }
  messages.clear();
  changed_.notify_all();
  return true;
}

std::optional<ByteBuffer> ReceiveQueue::pop() {
  std::lock_guard lock(queueMutex_);
  if (messages_.empty()) return std::nullopt;
  std::optional<ByteBuffer> message(std::move(messages_.front()));
  messages_.pop_front();
  return message;
}

std::size_t ReceiveQueue::size() const {
  std::lock_guard lock(queueMutex_);
  return messages_.size();
}

void ReceiveQueue::storeError(std::string error) {
  {
    // Held across both the test and the store, so close cannot run in between and leave an error
    // behind.
    std::lock_guard queueLock(queueMutex_);
    if (closed_) return;
    std::lock_guard errorLock(errorMutex_);
    error_ = std::move(error);
  }
  changed_.notify_all();
}

std::optional<std::string> ReceiveQueue::takeError() {
  std::lock_guard lock(errorMutex_);
  return std::exchange(error_, std::nullopt);
}

bool ReceiveQueue::closed() const {
  std::lock_guard lock(queueMutex_);
  return closed_;
}

bool ReceiveQueue::waitForIncoming(std::chrono::milliseconds limit, std::size_t count) {
  std::unique_lock lock(queueMutex_);
  const auto hasError = [&] {
    // The wait runs this with queueMutex_ held, which keeps the lock order.
    std::lock_guard errorLock(errorMutex_);
    return error_.has_value();
  };
  changed_.wait_for(lock, limit, [&] { return closed_ || messages_.size() >= count || hasError(); });
  // Checked again because the wait also ends on a timeout or a close.
  return messages_.size() >= count || hasError();
}

}  // namespace Corvane::Net
