/*
 * Runs one blocking connect on a thread and passes its error text back through an Outcome shared
 * by both sides. start fills the slot, finished polls it, and collect joins the thread and empties
 * it; until then start refuses another attempt.
 */
#include "net/pump/ConnectWorker.h"

#include <exception>
#include <utility>

#include "net/GameTcpClient.h"

namespace Corvane::Net {

ConnectWorker::~ConnectWorker() {
  if (thread_.joinable()) thread_.join();
}

bool ConnectWorker::start(std::shared_ptr<GameTcpClient> connection, std::uint64_t attempt) {
  if (busy() || !connection) return false;
  auto outcome = std::make_shared<Outcome>();
  // The thread owns its share of the outcome and does not touch this object, so outcome_ can be
  // set after it is already running.
  thread_ = std::thread([outcome, connection = std::move(connection), attempt] {
    std::optional<std::string> error;
    // An exception leaving a thread function would end the process, so it becomes error text here.
    try {
      error = connection->Connect(attempt);
    } catch (const std::exception& e) {
      error = std::string(e.what());
    } catch (...) {
      error = std::string("connect failed");
    }
    std::lock_guard lock(outcome->mutex);
    outcome->error = std::move(error);
    outcome->done = true;
    outcome->changed.notify_all();
  });
  outcome_ = std::move(outcome);
  return true;
}

bool ConnectWorker::finished() const {
  if (!outcome_) return false;
  std::lock_guard lock(outcome_->mutex);
  return outcome_->done;
}

std::optional<std::string> ConnectWorker::collect() {
  if (!thread_.joinable()) return std::nullopt;
  thread_.join();
  // No lock is needed: the join above ended the only writer.
  std::optional<std::string> error = std::move(outcome_->error);
  outcome_.reset();
  return error;
}

bool ConnectWorker::waitUntilFinished(std::chrono::milliseconds limit) const {
  if (!outcome_) return false;
  std::unique_lock lock(outcome_->mutex);
  return outcome_->changed.wait_for(lock, limit, [this] { return outcome_->done; });
}

}  // namespace Corvane::Net
