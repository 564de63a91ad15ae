/*
 * Checks by table percentEncode, which works byte by byte and keeps only letters, digits and -._~,
 * and isWebUrl, which ignores the case of the scheme but wants it, with "://", from the first
 * character on.
 */
#include "platform/web/UrlText.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlText, PercentEncodeKeepsOnlyUnreserved) {
  // A two-byte UTF-8 letter becomes two escapes. The zero byte needs the constructor with a
  // length, because a plain "\0" literal would make an empty string.
  const std::pair<std::string, std::string> cases[] = {
      {"1.2.3.4", "1.2.3.4"},
      {"::1", "%3A%3A1"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"1.2.3.4\n", "1.2.3.4%0A"},
      {"x/../y?z#w", "x%2F..%2Fy%3Fz%23w"},
      {"-._~AZaz09", "-._~AZaz09"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("\0", 1), "%00"},
      {"", ""},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(plat::web::percentEncode(text), encoded) << text;
}

TEST(UrlText, WebUrlsAreHttpAndHttpsOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1/", true}, {"https://127.0.0.1/", true}, {"HTTPS://127.0.0.1/", true},
      {"file:///etc/passwd", false}, {"ftp://127.0.0.1/", false}, {"httpx://127.0.0.1/", false},
      {"http:/127.0.0.1/", false}, {" http://127.0.0.1/", false}, {"", false},
  };
  for (const auto& [url, web] : cases) EXPECT_EQ(plat::web::isWebUrl(url), web) << url;
}

}  // namespace
