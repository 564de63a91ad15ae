#pragma once
// UDP senders bound once to a resolved host and port; a report is one
// datagram with no answer and no retry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Net {

// The largest payload one IPv4 datagram carries.
inline constexpr std::size_t kMaxDatagramBytes = 65507;

class UdpSender {
 public:
  virtual ~UdpSender() = default;
  // Never blocks. False when the datagram could not go (too large, or the
  // socket refused it); the first failure of a run is logged as a warning.
  virtual bool Send(std::string_view datagram) = 0;
};

// Null, with a warning, when the host cannot be resolved or no socket opens.
using UdpBinder = std::function<std::unique_ptr<UdpSender>(const std::string& host, std::uint16_t port)>;

// Resolves the host name once (this may wait for the resolver) and sends every
// datagram to the first address found.
std::unique_ptr<UdpSender> bindUdpSender(const std::string& host, std::uint16_t port);

}  // namespace Corvane::Net
