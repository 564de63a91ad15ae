#pragma once
// An in-process TCP server on 127.0.0.1 with an ephemeral port, driven step
// by step from the test thread: accept (possibly late), send frames or raw
// bytes (whole, split over several writes, or cut off by a close), stay
// silent, and record everything the client sent. Every wait is bounded, so a
// broken client fails the test instead of hanging it.
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

class LoopbackPeer {
 public:
  static constexpr const char* kHost = "127.0.0.1";
  static constexpr std::chrono::milliseconds kWait{5000};

  LoopbackPeer();
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  std::uint16_t port() const { return port_; }
  std::string portText() const { return std::to_string(port_); }

  // Takes the next waiting client as the current one (closing any earlier
  // one); false when none came within the limit.
  bool accept(std::chrono::milliseconds limit = kWait);
  bool hasClient() const { return client_ >= 0; }

  // A 4-byte little-endian length, any value (bad ones included).
  static std::vector<std::uint8_t> header(std::int32_t length);
  // The header of the payload's length then the payload.
  static std::vector<std::uint8_t> frame(std::span<const std::uint8_t> payload);
  static std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts);
  // A reply payload: the 16-bit id then the body.
  static std::vector<std::uint8_t> reply(std::int16_t id, std::span<const std::uint8_t> body = {});

  // Writes to the current client; false when the write failed.
  bool sendRaw(std::span<const std::uint8_t> bytes);
  bool sendFrame(std::span<const std::uint8_t> payload) { return sendRaw(frame(payload)); }
  // The bytes in separate writes, cut at the given offsets.
  bool sendSplit(std::span<const std::uint8_t> bytes, const std::vector<std::size_t>& cuts);
  // Closes the current client's socket (after a partial frame: a close mid-frame).
  void closeClient();

  // Waits until `count` whole frames have arrived from the client since the
  // last call and returns their payloads; fewer when the limit passes.
  std::vector<std::vector<std::uint8_t>> receiveFrames(std::size_t count, std::chrono::milliseconds limit = kWait);
  // Every byte read from the client so far.
  const std::vector<std::uint8_t>& received() const { return received_; }
  // True when the client closed or shut down its side within the limit.
  bool waitForClose(std::chrono::milliseconds limit = kWait);

 private:
  // Reads what is there, waiting up to the limit for the first byte; false at end of stream.
  bool readSome(std::chrono::milliseconds limit);

  int listener_ = -1;
  int client_ = -1;
  std::uint16_t port_ = 0;
  bool clientClosed_ = false;
  std::vector<std::uint8_t> received_;
  std::size_t parsed_ = 0;  // bytes of received_ already returned as frames
};

}  // namespace testing_support
