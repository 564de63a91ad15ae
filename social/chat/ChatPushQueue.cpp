#include "social/chat/ChatPushQueue.h"

#include <algorithm>
#include <utility>

ChatEntry& ChatPushQueue::push(std::size_t kept) {
  kept = std::max<std::size_t>(kept, 1);
  while (count_ >= kept) {
    first_ = (first_ + 1) % slots_.size();
    --count_;
  }
  if (count_ == slots_.size()) {
    // Every entry is in use: one more, the ring put in order first so it goes last.
    std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_), slots_.end());
    first_ = 0;
    slots_.emplace_back();
  }
  ++count_;
  return slots_[(first_ + count_ - 1) % slots_.size()];
}

void ChatPushQueue::swap(ChatPushQueue& other) noexcept {
  slots_.swap(other.slots_);
  std::swap(first_, other.first_);
  std::swap(count_, other.count_);
}
