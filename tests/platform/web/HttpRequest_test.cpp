/*
 * Drives HttpRequest objects by hand, without a network, to fix what a caller may read from one
 * before and after it ends. The first completion is final: a second one, or a progress report that
 * comes after it, changes nothing. The last case goes through newRequest, where a URL with a
 * refused scheme gives back a request that has already ended with an error.
 */
#include "platform/web/HttpClient.h"

#include <gtest/gtest.h>

namespace {

using plat::web::HttpRequest;

TEST(HttpRequest, StatusFromFourHundredFails) {
  struct Case {
    long status;
    const char* error;
    const char* expected;
  };
  const Case cases[] = {
      {200, "", ""}, {302, "", ""}, {399, "", ""}, {400, "", "HTTP 400"}, {503, "", "HTTP 503"},
      {0, "timed out", "timed out"}, {404, "cancelled", "cancelled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    HttpRequest request(HttpRequest::Method::Get, "http://127.0.0.1/");
    // The body is kept even when the request fails, and a given error text wins over the one made
    // from the status: 404 with "cancelled" reads "cancelled", not "HTTP 404".
    request.complete(c.status, "body", c.error);
    EXPECT_EQ(request.error(), c.expected);
    EXPECT_EQ(request.failed(), *c.expected != '\0');
    EXPECT_EQ(request.body(), "body");
  }
}

TEST(HttpRequest, ReadsNothingUntilDoneAndCompletesOnce) {
  HttpRequest request(HttpRequest::Method::Get, "http://127.0.0.1/");
  EXPECT_FALSE(request.isDone());
  EXPECT_FALSE(request.failed());
  EXPECT_EQ(request.status(), 0);
  request.complete(200, "first", "");
  request.complete(500, "second", "late");
  EXPECT_EQ(request.status(), 200);
  EXPECT_EQ(request.body(), "first");
  EXPECT_FALSE(request.failed());
}

TEST(HttpRequest, ProgressKeepsTheLastCountsBeforeDone) {
  HttpRequest request(HttpRequest::Method::Get, "http://127.0.0.1/");
  EXPECT_EQ(request.progress().received, 0);
  EXPECT_EQ(request.progress().expected, 0);
  request.reportProgress(300, 1200);
  EXPECT_EQ(request.progress().received, 300);
  EXPECT_EQ(request.progress().expected, 1200);
  request.reportProgress(1200, 1200);
  request.complete(200, "body", "");
  request.reportProgress(5, 0);  // a late report from the worker
  EXPECT_EQ(request.progress().received, 1200);
  EXPECT_EQ(request.progress().expected, 1200);
}

TEST(HttpRequest, NewRequestRefusesOtherSchemesAtOnce) {
  EXPECT_FALSE(plat::web::newRequest(HttpRequest::Method::Get, "https://127.0.0.1/a")->isDone());
  const auto refused = plat::web::newRequest(HttpRequest::Method::Post, "file:///etc/passwd");
  // A refusal comes back through the request itself and not as a null pointer, so a caller handles
  // it like any other failed request.
  ASSERT_TRUE(refused->isDone());
  EXPECT_EQ(refused->error(), "unsupported URL scheme");
}

}  // namespace
