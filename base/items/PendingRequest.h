#pragma once
// The one request of a kind whose reply does not name its object: a second
// send while one waits is refused, and the reply (success or failure) takes
// the record back. Main thread only.
#include <optional>

template <class Record>
class PendingRequest {
 public:
  // False, keeping the record that waits, while one is pending.
  bool Begin(const Record& record) {
    if (record_) return false;
    record_ = record;
    return true;
  }
  // The record that waited, now cleared; none when nothing was pending.
  std::optional<Record> Take() {
    std::optional<Record> taken = record_;
    record_.reset();
    return taken;
  }
  bool active() const { return record_.has_value(); }
  const std::optional<Record>& get() const { return record_; }
  void Clear() { record_.reset(); }

 private:
  std::optional<Record> record_;
};
