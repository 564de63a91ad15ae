#pragma once
// GETs whose answers are handed over on the main thread, each carrying the tag
// its asker gave (a selection number, say), so that an answer that arrives
// after the asker moved on can be told apart and dropped. A request that has
// no answer when its time-out passes ends as "timed out"; the body cap is the
// client's (HttpSettings::maxResponseBytes). Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/HttpClient.h"

namespace plat::web {

struct TaggedAnswer {
  std::uint64_t tag = 0;
  std::string url;
  long status = 0;
  std::string body;
  // Empty on success.
  std::string error;

  bool ok() const { return error.empty(); }
};

class TaggedGets {
 public:
  explicit TaggedGets(std::shared_ptr<HttpClient> client, std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // Starts a GET of the address; now is the caller's clock in seconds (real
  // time, so a pause does not stretch the time-out).
  void Get(std::string url, std::uint64_t tag, double now);
  // The requests ended by now (answered, failed or timed out), in the order
  // they were asked; each is handed over once.
  std::vector<TaggedAnswer> TakeEnded(double now);
  bool pending() const { return !waiting_.empty(); }

 private:
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    std::uint64_t tag = 0;
    double deadline = 0;
  };

  std::shared_ptr<HttpClient> client_;
  double timeoutSeconds_;
  std::vector<Waiting> waiting_;
};

}  // namespace plat::web
