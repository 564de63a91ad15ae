#include "net/telemetry/UdpSender.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace Corvane::Net {

namespace {

class PosixUdpSender final : public UdpSender {
 public:
  PosixUdpSender(int fd, const sockaddr* address, socklen_t length, std::string endpoint)
      : fd_(fd), length_(length), endpoint_(std::move(endpoint)) {
    std::memcpy(&address_, address, length);
  }
  ~PosixUdpSender() override { ::close(fd_); }
  PosixUdpSender(const PosixUdpSender&) = delete;
  PosixUdpSender& operator=(const PosixUdpSender&) = delete;

  bool Send(std::string_view datagram) override {
    if (datagram.size() > kMaxDatagramBytes) return failed("datagram too large");
    const ssize_t sent = ::sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&address_), length_);
    if (sent < 0) return failed(std::strerror(errno));
    failing_ = false;
    return true;
  }

 private:
  bool failed(const char* why) {
    if (!failing_) plat::log::warning(fmt::format("telemetry to {} not sent: {}", endpoint_, why));
    failing_ = true;
    return false;
  }

  int fd_;
  sockaddr_storage address_{};
  socklen_t length_;
  std::string endpoint_;
  bool failing_ = false;
};

}  // namespace

std::unique_ptr<UdpSender> bindUdpSender(const std::string& host, std::uint16_t port) {
  const std::string endpoint = fmt::format("{}:{}", host, port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (status != 0 || found == nullptr) {
    plat::log::warning(fmt::format("telemetry endpoint {} not resolved: {}", endpoint, ::gai_strerror(status)));
    return nullptr;
  }
  std::unique_ptr<UdpSender> sender;
  const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
  if (fd < 0) {
    plat::log::warning(fmt::format("telemetry endpoint {}: no socket: {}", endpoint, std::strerror(errno)));
  } else {
    sender = std::make_unique<PosixUdpSender>(fd, found->ai_addr, found->ai_addrlen, endpoint);
  }
  ::freeaddrinfo(found);
  return sender;
}

}  // namespace Corvane::Net
