#pragma once
// The client's one TCP connection: first to a certify server, later to a game
// server (each connect drops the previous connection). It frames requests and
// writes one at a time with later ones queued, receives whole frames on a
// thread of its own, and on each Update (the network pump, once per frame)
// completes the write in flight and dispatches at most one message.
//
// Threads: everything runs on the main thread except Connect, which runs on
// a connect worker, and each connection's receive thread. Every connect
// attempt has a number; a worker whose attempt was superseded (by a later
// PreConect or a DisConnect) closes its own socket and touches nothing else.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/FrameReader.h"
#include "net/IpAddress.h"
#include "net/MessageDispatcher.h"
#include "net/NetHooks.h"
#include "net/NetSendData.h"
#include "net/SendQueue.h"

namespace Corvane::Net {

class TcpConnection;

struct TcpClientSettings {
  // Longest accepted frame payload; a longer or negative length drops the connection.
  std::int32_t maxFrameLength = FrameReader::kDefaultMaxFrameLength;
  int connectTimeoutMs = 5000;
  // Send and receive buffer sizes of the socket.
  int socketBufferSize = 4096;
};

class GameTcpClient {
 public:
  // Stored-settings key of the first server address.
  static constexpr std::string_view HOST = "host";
  // Request keys reported as touch events (the four battle requests).
  static constexpr std::array<std::string_view, 4> touchProtocals = {"3006_14", "3006_27", "3006_2", "3006_1"};

  explicit GameTcpClient(NetHooks hooks = {}, TcpClientSettings settings = {});
  ~GameTcpClient();
  GameTcpClient(const GameTcpClient&) = delete;
  GameTcpClient& operator=(const GameTcpClient&) = delete;

  // Drops the connection, probes and resolves the address and makes it the
  // target of the next attempt. Returns "no IP" when it does not resolve.
  std::optional<std::string> PreConect(const std::string& address, const std::string& port);
  // Connects to the prepared target (worker thread); the error text or nothing.
  std::optional<std::string> Connect();
  // The same for a given attempt: the pump takes currentAttempt() on the main
  // thread when it starts the worker.
  std::optional<std::string> Connect(std::uint64_t attempt);
  std::uint64_t currentAttempt() const;
  std::optional<IpAddress> ResolveAddress(const std::string& address) const;

  // Frames the payload and writes it now, or queues it behind the write in
  // flight. Naming the main id (not 0) lets the protocol-access table watch
  // the request. While disconnected the request is dropped, not queued.
  void Send(ByteBuffer& payload, std::int16_t mainId, std::int32_t subId);
  // Starts writing one framed request. A write error is stored, not thrown.
  void SendData(NetSendData request);
  // Completes the write in flight and starts at most one queued request.
  void CheckSend();
  // CheckSend, then logs a stored error as a warning, then dispatches at most
  // one received message.
  void Update();
  // After it returns no frame of the dropped connection is dispatched and no
  // queued request of it is written.
  void DisConnect();

  bool isConnected() const;
  bool ConnectState() const { return isConnected(); }
  // The awaited reply ids, one entry per watched request.
  const std::vector<std::string>& GetWaitProtocals() const { return waitProtocals_; }
  const std::string& GetIp() const { return m_IP; }
  const std::string& GetPort() const { return m_port; }
  AddressFamily addressFamily() const { return newAddressFamily_; }
  void Release() {}

  // The wiring of the game's tables, screens and telemetry. Main thread, not
  // while a connect worker runs.
  NetHooks& hooks() { return hooks_; }
  const TcpClientSettings& settings() const { return settings_; }
  // Requests waiting behind the write in flight.
  std::size_t queuedRequests() const { return sendQueue_.waiting(); }
  bool writeInFlight() const { return sendQueue_.inFlight(); }
  // Requests written whole to any connection so far: a test's server barrier waits
  // until it has read as many.
  std::size_t requestsWritten() const { return sendQueue_.written(); }
  // Received messages not yet dispatched.
  std::size_t receivedMessages() const;

  // Blocks until `count` messages or an error have arrived, or the limit
  // passes. For tools and tests only: the main loop never waits.
  bool waitForIncoming(std::chrono::milliseconds limit, std::size_t count = 1);

 private:
  struct Target {
    IpAddress address;
    std::string port;
  };

  std::shared_ptr<TcpConnection> current() const;
  void watch(const NetSendData& request);
  void reportTouch(ByteBuffer& payload, std::int16_t mainId, std::int32_t subId);
  std::string probeAddress(std::string address, const std::string& port);

  NetHooks hooks_;
  TcpClientSettings settings_;

  std::string m_IP;
  std::string m_port = "9806";
  AddressFamily newAddressFamily_ = AddressFamily::InterNetwork;

  // Guards the attempt number, the target and the current connection, which
  // a connect worker reads and installs.
  mutable std::mutex connectionMutex_;
  std::uint64_t attempt_ = 0;
  std::optional<Target> target_;
  std::shared_ptr<TcpConnection> connection_;

  SendQueue sendQueue_;
  std::vector<std::string> waitProtocals_;
  MessageDispatcher dispatcher_;
};

}  // namespace Corvane::Net
