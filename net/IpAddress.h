#pragma once
// A resolved server address and the rules for turning an address text into one.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Net {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

// The platform's name for the family, as the connect log line shows it.
const char* addressFamilyName(AddressFamily family);

struct IpAddress {
  AddressFamily family = AddressFamily::InterNetwork;
  std::array<std::uint8_t, 16> bytes{};  // 4 used for InterNetwork

  // A numeric address text (dotted IPv4 or IPv6), or nothing.
  static std::optional<IpAddress> parse(std::string_view text);
  bool isLoopback() const;
  std::string toString() const;
  bool operator==(const IpAddress&) const = default;
};

// Every address a host name resolves to, in the resolver's order; empty when
// the lookup fails.
using NameLookup = std::function<std::vector<IpAddress>(const std::string& host)>;

// The system resolver.
std::vector<IpAddress> systemNameLookup(const std::string& host);

// An empty text gives nothing; a numeric address is taken as it is; a name
// gives the first looked-up address that is not a loopback address, or
// nothing when the lookup fails, throws or finds only loopback addresses.
std::optional<IpAddress> resolveAddress(const std::string& address, const NameLookup& lookup);

}  // namespace Corvane::Net
