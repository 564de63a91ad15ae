/*
 * Keeps a list of started GETs with their tags and deadlines, and sorts it into ended and still
 * waiting whenever TakeEnded is called. Nothing ends between those calls.
 */
#include "platform/web/TaggedGets.h"

#include <utility>

namespace plat::web {

TaggedGets::TaggedGets(std::shared_ptr<HttpClient> client, std::chrono::milliseconds timeout)
    : client_(std::move(client)), timeoutSeconds_(std::chrono::duration<double>(timeout).count()) {}

void TaggedGets::Get(std::string url, std::uint64_t tag, double now) {
  // The address is passed as a copy, because the fallback below still needs it to report the
  // failure as an ordinary answer.
  std::shared_ptr<HttpRequest> request = client_ ? client_->Get(url) : nullptr;
  if (!request) {
    request = std::make_shared<HttpRequest>(HttpRequest::Method::Get, std::move(url));
    request->complete(0, {}, "no web client");
  }
  waiting_.push_back({std::move(request), tag, now + timeoutSeconds_});
}

std::vector<TaggedAnswer> TaggedGets::TakeEnded(double now) {
  std::vector<TaggedAnswer> ended;
  std::vector<Waiting> still;
  for (Waiting& waiting : waiting_) {
    const HttpRequest& request = *waiting.request;
    // Checked before the deadline, so an answer that is already there counts even when it is
    // collected late.
    if (request.isDone()) {
      ended.push_back({waiting.tag, request.url(), request.status(), request.body(), request.error()});
    } else if (now >= waiting.deadline) {
      ended.push_back({waiting.tag, request.url(), 0, {}, "timed out"});
    } else {
      still.push_back(std::move(waiting));
    }
  }
  waiting_ = std::move(still);
  return ended;
}

}  // namespace plat::web
