#pragma once
// Web requests whose completion the main thread observes by polling: a client
// starts a GET or a form POST and hands back a request handle; a worker runs
// the transfer, and the handle reads done once the answer (or the failure) is
// complete, and reads the bytes received so far while it runs. A handle stays
// valid however long it is kept, also after its client is gone (the request
// then ends as cancelled).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace plat::web {

// One field of a multipart form.
struct FormField {
  std::string name;
  std::string value;    // any bytes
  bool binary = false;  // sent as a file part of type application/octet-stream
};

// How far an answer's body has come.
struct TransferProgress {
  std::int64_t received = 0;
  std::int64_t expected = 0;  // the announced body size; 0 while none is known
};

class HttpRequest {
 public:
  enum class Method { Get, Post };

  HttpRequest(Method method, std::string url);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  Method method() const { return method_; }
  const std::string& url() const { return url_; }

  // Safe from any thread; the results below read as empty until it is true.
  bool isDone() const noexcept { return done_.load(std::memory_order_acquire); }
  // Done with an error: no answer, a refused scheme, a time-out, an answer
  // over the size limit, or an HTTP status of 400 or more.
  bool failed() const { return isDone() && !error_.empty(); }
  // The HTTP status, 0 when no answer arrived.
  long status() const { return isDone() ? status_ : 0; }
  // The answer's body, also for a status of 400 or more.
  const std::string& body() const;
  // Empty on success.
  const std::string& error() const;
  // Safe from any thread; the last counts the client reported, also once done.
  TransferProgress progress() const;

  // Reports the body's counts while the transfer runs; called by the client
  // that runs it, from any thread, and ignored once the request is done.
  void reportProgress(std::int64_t received, std::int64_t expected);

  // Ends the request; called once by the client that runs it, later calls are
  // ignored. A status of 400 or more with no error of its own fails as "HTTP <status>".
  void complete(long status, std::string body, std::string error);

 private:
  Method method_;
  std::string url_;
  long status_ = 0;
  std::string body_;
  std::string error_;
  mutable std::mutex progressMutex_;  // guards progress_
  TransferProgress progress_;
  std::atomic<bool> claimed_{false};
  std::atomic<bool> done_{false};
};

// A new request for a client to run; already failed as "unsupported URL
// scheme" when the scheme is not http or https, so nothing is sent for it.
std::shared_ptr<HttpRequest> newRequest(HttpRequest::Method method, std::string url);

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Never null. A URL whose scheme is not http or https ends at once as failed.
  virtual std::shared_ptr<HttpRequest> Get(std::string url) = 0;
  virtual std::shared_ptr<HttpRequest> PostForm(std::string url, std::vector<FormField> fields) = 0;
};

}  // namespace plat::web
