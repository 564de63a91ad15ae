#pragma once
// Records the UDP datagrams sent to it on 127.0.0.1 at an ephemeral port.
// Waits are bounded.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class UdpSink {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr std::chrono::milliseconds kWait{5000};

  UdpSink();
  ~UdpSink();
  UdpSink(const UdpSink&) = delete;
  UdpSink& operator=(const UdpSink&) = delete;

  std::uint16_t port() const { return port_; }

  // Reads datagrams until `count` are recorded in all or the limit passes;
  // true when they are.
  bool waitFor(std::size_t count, std::chrono::milliseconds limit = kWait);
  // Records whatever has already arrived without waiting.
  void drain();
  const std::vector<std::vector<std::uint8_t>>& datagrams() const { return datagrams_; }
  void clear() { datagrams_.clear(); }

 private:
  bool readOne(int timeoutMs);

  int fd_ = -1;
  std::uint16_t port_ = 0;
  std::vector<std::vector<std::uint8_t>> datagrams_;
};

}  // namespace testing_support
