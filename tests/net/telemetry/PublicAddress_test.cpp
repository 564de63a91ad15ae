#include "net/telemetry/PublicAddress.h"

#include <gtest/gtest.h>

#include "platform/web/HttpClient.h"

namespace {

TEST(PublicAddress, OnlyAnIpLiteralFromASuccessfulAnswer) {
  struct Case {
    long status;
    std::string body;
    const char* error;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {200, "203.0.113.7", "", "203.0.113.7"},
      {200, " 203.0.113.7\r\n", "", "203.0.113.7"},
      {200, "2001:db8::1\n", "", "2001:db8::1"},
      {200, "203.0.113", "", std::nullopt},
      {200, "203.0.113.7 extra", "", std::nullopt},
      {200, "<html>captive portal</html>", "", std::nullopt},
      {200, "", "", std::nullopt},
      {200, std::string(100, ' ') + "203.0.113.7", "", "203.0.113.7"},
      {200, std::string(4096, '1'), "", std::nullopt},
      {503, "203.0.113.7", "", std::nullopt},
      {0, "", "timed out", std::nullopt},
  };
  for (const Case& c : cases) {
    plat::web::HttpRequest request(plat::web::HttpRequest::Method::Get, "http://127.0.0.1/");
    EXPECT_FALSE(Corvane::Net::publicAddressFrom(request));  // not done yet
    request.complete(c.status, c.body, c.error);
    EXPECT_EQ(Corvane::Net::publicAddressFrom(request), c.address) << c.body.substr(0, 40);
  }
}

}  // namespace
