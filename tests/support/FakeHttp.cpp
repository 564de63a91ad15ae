/*
 * Hands the caller and the recorded call the same request handle, so a test can answer it later.
 */
#include "tests/support/FakeHttp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace testing_support {

using plat::web::HttpRequest;

std::shared_ptr<HttpRequest> FakeHttpClient::Get(std::string url) {
  calls_.push_back({plat::web::newRequest(HttpRequest::Method::Get, std::move(url)), {}});
  return calls_.back().request;
}

std::shared_ptr<HttpRequest> FakeHttpClient::PostForm(std::string url, std::vector<plat::web::FormField> fields) {
  calls_.push_back({plat::web::newRequest(HttpRequest::Method::Post, std::move(url)), std::move(fields)});
  return calls_.back().request;
}

HttpRequest& FakeHttpClient::last() {
  if (calls_.empty()) {
    // ADD_FAILURE records the failure but lets the function run on, so the throw keeps back() from
    // being called on an empty list.
    ADD_FAILURE() << "no HTTP request was made";
    throw std::logic_error("no HTTP request was made");
  }
  return *calls_.back().request;
}

}  // namespace testing_support
