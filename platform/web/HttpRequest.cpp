/*
 * Holds the state of one request, written by the thread that runs it and read by others. complete
 * claims the request, fills in the results and then publishes them through done_; the getters look
 * at done_ first. Progress changes during the transfer and so has its own mutex.
 */
#include "platform/web/HttpClient.h"

#include <utility>

#include "platform/web/UrlText.h"

namespace plat::web {

namespace {
// Gives the getters something to refer to before the end, without touching strings that complete
// may be writing.
const std::string kEmpty;
}

HttpRequest::HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

const std::string& HttpRequest::body() const { return isDone() ? body_ : kEmpty; }

const std::string& HttpRequest::error() const { return isDone() ? error_ : kEmpty; }

TransferProgress HttpRequest::progress() const {
  std::lock_guard lock(progressMutex_);
  return progress_;
}

void HttpRequest::reportProgress(std::int64_t received, std::int64_t expected) {
  if (claimed_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(progressMutex_);
  progress_ = {received, expected};
}

void HttpRequest::complete(long status, std::string body, std::string error) {
  // The exchange lets just the first caller through, so two competing ends cannot mix their
  // results.
  if (claimed_.exchange(true, std::memory_order_acq_rel)) return;
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  if (error_.empty() && status_ >= 400) error_ = "HTTP " + std::to_string(status_);
  // Stored last: the release pairs with the acquire in isDone, so a thread that sees true also
  // sees the fields above.
  done_.store(true, std::memory_order_release);
}

std::shared_ptr<HttpRequest> newRequest(HttpRequest::Method method, std::string url) {
  auto request = std::make_shared<HttpRequest>(method, std::move(url));
  if (!isWebUrl(request->url())) request->complete(0, {}, "unsupported URL scheme");
  return request;
}

}  // namespace plat::web
