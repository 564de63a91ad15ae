#pragma once
// The pushed lines of one list not yet shown, oldest first, at most as many as the
// list keeps: a ring whose entries are written over in place, so a burst of pushes
// reuses the storage of the lines it pushes out instead of making each one anew.
#include <cstddef>
#include <vector>

#include "social/chat/ChatEntry.h"

class ChatPushQueue {
 public:
  // The entry for a new line, newest; when `kept` lines wait already the oldest
  // ones make room. Its fields hold an older line's values: the caller writes them all.
  ChatEntry& push(std::size_t kept);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // 0 is the oldest.
  const ChatEntry& operator[](std::size_t index) const { return slots_[(first_ + index) % slots_.size()]; }
  const ChatEntry& back() const { return (*this)[count_ - 1]; }
  // Forgets the lines; their storage stays for the next ones.
  void clear() {
    first_ = 0;
    count_ = 0;
  }
  void swap(ChatPushQueue& other) noexcept;

 private:
  std::vector<ChatEntry> slots_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};
