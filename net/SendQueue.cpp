/*
 * Carries one request through partial writes by counting the bytes already taken. A completed
 * request stays current until finish counts it and frees the place.
 */
#include "net/SendQueue.h"

namespace Corvane::Net {

std::optional<NetSendData> SendQueue::takeNext() {
  if (waiting_.empty()) return std::nullopt;
  std::optional<NetSendData> next(std::move(waiting_.front()));
  waiting_.pop_front();
  return next;
}

std::string SendQueue::writeMore(const Writer& write) {
  const auto bytes = current_->request.m_data.buffer().first(static_cast<std::size_t>(current_->request.m_data.length()));
  // With 60 of 100 bytes written, this offers the last 40.
  auto result = write(bytes.subspan(current_->written));
  current_->written += result.written;
  if (!result.error.empty()) current_.reset();
  return result.error;
}

std::string SendQueue::start(NetSendData request, const Writer& write) {
  // Replaces the current request, so call it only when nothing is in flight.
  current_.emplace(InFlight{std::move(request), 0});
  return writeMore(write);
}

bool SendQueue::advance(const Writer& write, std::string& error) {
  if (!current_) return false;
  const auto total = static_cast<std::size_t>(current_->request.m_data.length());
  if (current_->written < total) {
    error = writeMore(write);
    // writeMore has reset current_ after an error, so it must not be read below.
    if (!current_) return false;
  }
  return current_->written >= total;
}

void SendQueue::clear() {
  current_.reset();
  waiting_.clear();
}

}  // namespace Corvane::Net
