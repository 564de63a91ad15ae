#pragma once
// An HTTP client that only records what it is asked; the test ends each
// request with complete() on its handle when it wants the answer to arrive.
#include <memory>
#include <string>
#include <vector>

#include "platform/web/HttpClient.h"

namespace testing_support {

class FakeHttpClient : public plat::web::HttpClient {
 public:
  struct Call {
    std::shared_ptr<plat::web::HttpRequest> request;
    std::vector<plat::web::FormField> fields;
  };

  std::shared_ptr<plat::web::HttpRequest> Get(std::string url) override;
  std::shared_ptr<plat::web::HttpRequest> PostForm(std::string url, std::vector<plat::web::FormField> fields) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The latest request; fails the test when there is none.
  plat::web::HttpRequest& last();

 private:
  std::vector<Call> calls_;
};

}  // namespace testing_support
