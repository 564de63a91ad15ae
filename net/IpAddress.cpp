/*
 * Converts address text to a 4- or 16-byte address and back with the socket library's converters.
 * resolveAddress tries the numeric form first and calls the supplied lookup only for other text,
 * so a numeric address costs no name query. systemNameLookup reports a failed query as an empty
 * list, which resolveAddress treats like a list of loopback addresses.
 */
#include "net/IpAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace Corvane::Net {

const char* addressFamilyName(AddressFamily family) {
  return family == AddressFamily::InterNetworkV6 ? "InterNetworkV6" : "InterNetwork";
}

std::optional<IpAddress> IpAddress::parse(std::string_view text) {
  // inet_pton needs a terminated string, which a string_view does not promise.
  const std::string s(text);
  IpAddress out;
  // Fills only the first 4 bytes; the other 12 stay zero, so comparing two IPv4 addresses over the
  // whole array is sound.
  if (inet_pton(AF_INET, s.c_str(), out.bytes.data()) == 1) return out;
  out.family = AddressFamily::InterNetworkV6;
  if (inet_pton(AF_INET6, s.c_str(), out.bytes.data()) == 1) return out;
  return std::nullopt;
}

bool IpAddress::isLoopback() const {
  // The whole 127.x.x.x block counts, not just 127.0.0.1.
  if (family == AddressFamily::InterNetwork) return bytes[0] == 127;
  static constexpr std::array<std::uint8_t, 16> v6Loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  if (bytes == v6Loopback) return true;
  // An IPv4-mapped loopback address.
  const bool mapped = std::all_of(bytes.begin(), bytes.begin() + 10, [](std::uint8_t b) { return b == 0; }) &&
                      bytes[10] == 0xFF && bytes[11] == 0xFF;
  return mapped && bytes[12] == 127;
}

std::string IpAddress::toString() const {
  char text[INET6_ADDRSTRLEN] = {};
  const int af = family == AddressFamily::InterNetwork ? AF_INET : AF_INET6;
  if (inet_ntop(af, bytes.data(), text, sizeof(text)) == nullptr) return {};
  return text;
}

std::vector<IpAddress> systemNameLookup(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type the resolver may list the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<IpAddress> out;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return out;
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    IpAddress ip;
    if (a->ai_family == AF_INET) {
      std::memcpy(ip.bytes.data(), &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, 4);
    } else if (a->ai_family == AF_INET6) {
      ip.family = AddressFamily::InterNetworkV6;
      std::memcpy(ip.bytes.data(), &reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr, 16);
    } else {
      continue;
    }
    out.push_back(ip);
  }
  freeaddrinfo(found);
  return out;
}

std::optional<IpAddress> resolveAddress(const std::string& address, const NameLookup& lookup) {
  if (address.empty()) return std::nullopt;
  // A numeric loopback address is accepted here; only looked-up addresses are filtered below.
  if (auto numeric = IpAddress::parse(address)) return numeric;
  if (!lookup) return std::nullopt;
  std::vector<IpAddress> found;
  try {
    found = lookup(address);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  for (const auto& ip : found) {
    if (!ip.isLoopback()) return ip;
  }
  return std::nullopt;
}

}  // namespace Corvane::Net
