/*
 * Checks how address texts are parsed and how a host becomes one address to connect to. Numeric
 * text is taken directly, even loopback; a name goes through the supplied lookup, and its first
 * non-loopback result wins. Failures come back as an empty optional, not as exceptions.
 */
#include "net/IpAddress.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Corvane::Net;

// Only for texts that parse: the optional is dereferenced without a check.
IpAddress ip(const char* text) { return *IpAddress::parse(text); }

TEST(IpAddress, ParsesNumericFormsAndKnowsLoopback) {
  struct Case {
    const char* text;
    bool parses;
    AddressFamily family;
    bool loopback;
  };
  // All of 127.x.x.x counts as loopback, and so does its IPv4-mapped form, which keeps the IPv6
  // family. Rows that do not parse are compared no further.
  const Case cases[] = {
      {"127.0.0.1", true, AddressFamily::InterNetwork, true},
      {"127.9.8.7", true, AddressFamily::InterNetwork, true},
      {"203.0.113.5", true, AddressFamily::InterNetwork, false},
      {"::1", true, AddressFamily::InterNetworkV6, true},
      {"::ffff:127.0.0.1", true, AddressFamily::InterNetworkV6, true},
      {"2001:db8::1", true, AddressFamily::InterNetworkV6, false},
      {"game.example", false, AddressFamily::InterNetwork, false},
      {"", false, AddressFamily::InterNetwork, false},
      {"1.2.3.4.5", false, AddressFamily::InterNetwork, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = IpAddress::parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.parses);
    if (!parsed) continue;
    EXPECT_EQ(parsed->family, c.family);
    EXPECT_EQ(parsed->isLoopback(), c.loopback);
    EXPECT_EQ(IpAddress::parse(parsed->toString()), parsed);
  }
}

TEST(IpAddress, ResolveTakesNumbersAsTheyAreAndTheFirstNonLoopbackName) {
  int lookups = 0;
  const NameLookup lookup = [&](const std::string& host) -> std::vector<IpAddress> {
    ++lookups;
    if (host == "mixed.example") return {ip("127.0.0.1"), ip("::1"), ip("203.0.113.7"), ip("203.0.113.8")};
    if (host == "local.example") return {ip("127.0.0.1")};
    if (host == "throws.example") throw std::runtime_error("resolver down");
    return {};
  };
  EXPECT_EQ(resolveAddress("127.0.0.1", lookup), ip("127.0.0.1"));
  EXPECT_EQ(lookups, 0);
  EXPECT_EQ(resolveAddress("mixed.example", lookup), ip("203.0.113.7"));
  EXPECT_FALSE(resolveAddress("local.example", lookup));
  EXPECT_FALSE(resolveAddress("missing.example", lookup));
  EXPECT_FALSE(resolveAddress("throws.example", lookup));
  EXPECT_FALSE(resolveAddress("", lookup));
  // The four names reached the lookup, including the one that threw; the numeric and the empty
  // host did not.
  EXPECT_EQ(lookups, 4);
  // An empty function gives no address; calling it would throw std::bad_function_call.
  EXPECT_FALSE(resolveAddress("mixed.example", NameLookup{}));
}

}  // namespace
