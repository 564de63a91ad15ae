#pragma once
// The HTTP client over libcurl: one worker thread runs every transfer at once
// (a multi handle), so a slow server delays only its own request.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/HttpClient.h"

namespace plat::web {

struct HttpSettings {
  // Whole request, connect and redirects included.
  std::chrono::milliseconds timeout{30'000};
  std::chrono::milliseconds connectTimeout{10'000};
  // Answers the client reads are small texts; a larger body fails the request.
  std::size_t maxResponseBytes = 4 * 1024 * 1024;
  long maxRedirects = 5;
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpSettings settings = {});
  // Ends every unfinished request as "cancelled" and joins the worker.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(std::string url) override;
  std::shared_ptr<HttpRequest> PostForm(std::string url, std::vector<FormField> fields) override;

 private:
  struct Worker;
  std::shared_ptr<HttpRequest> submit(HttpRequest::Method method, std::string url, std::vector<FormField> fields);

  std::unique_ptr<Worker> worker_;
};

}  // namespace plat::web
