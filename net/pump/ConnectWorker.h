#pragma once
// The worker thread of a connect attempt: it runs only the connection's
// Connect for one attempt number, and the main thread reads its result once it
// has finished. At most one runs at a time; a worker whose attempt was
// superseded closes its own socket (the connection sees to that) and its
// result is dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Corvane::Net {

class GameTcpClient;

class ConnectWorker {
 public:
  ConnectWorker() = default;
  // Waits for a running worker (its connect is bounded by the connect time-out).
  ~ConnectWorker();
  ConnectWorker(const ConnectWorker&) = delete;
  ConnectWorker& operator=(const ConnectWorker&) = delete;

  // Starts Connect(attempt) on a thread of its own; false, starting nothing,
  // while an earlier worker has not been collected.
  bool start(std::shared_ptr<GameTcpClient> connection, std::uint64_t attempt);
  // A worker was started and not yet collected.
  bool busy() const { return thread_.joinable(); }
  // The started worker has its result.
  bool finished() const;
  // Joins a finished worker and gives its error text (none on success);
  // none when nothing was started.
  std::optional<std::string> collect();

  // Blocks until the started worker finishes or the limit passes; true when
  // it has finished. For tools and tests only: the main loop never waits.
  bool waitUntilFinished(std::chrono::milliseconds limit) const;

 private:
  struct Outcome {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::optional<std::string> error;
  };

  std::thread thread_;
  std::shared_ptr<Outcome> outcome_;
};

}  // namespace Corvane::Net
