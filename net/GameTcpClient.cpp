/*
 * Runs one game server connection, from address lookup to sending requests and dispatching
 * replies. PreConect stores a target, Connect opens a socket to it, and Send then frames a payload
 * and starts or queues it. Update has to be called repeatedly: it pushes the request in flight
 * onward, starts the next one and dispatches received messages. connectionMutex_ covers the
 * target, the connection and the attempt number, which DisConnect raises so that a connect still
 * under way is discarded.
 */
#include "net/GameTcpClient.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "net/FrameCodec.h"
#include "net/ProtocolKey.h"
#include "net/TcpConnection.h"
#include "net/TcpSocket.h"
#include "platform/log/Log.h"

namespace Corvane::Net {
namespace {

constexpr std::string_view kSuperseded = "connect superseded";

// The writer holds a bare reference, so callers keep their own shared_ptr to the connection while
// it is in use.
SendQueue::Writer writerFor(TcpConnection& connection) {
  return [&connection](std::span<const std::uint8_t> bytes) { return connection.writeSome(bytes); };
}

// The ids a request goes by: the sender's, or, for a sender that named none (an
// unwatched request), the payload's own (the heartbeat has no sub id).
std::pair<std::int32_t, std::int32_t> requestIds(ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
  if (mainId != 0) return {mainId, subId};
  std::int32_t main = 0;
  std::int32_t sub = 0;
  // The payload belongs to the caller, so its position is put back after the ids have been read
  // from the front.
  const std::int32_t position = payload.position();
  payload.setPosition(0);
  if (payload.remaining() >= 2) main = payload.readShort();
  if (payload.remaining() >= 1) sub = payload.readByte();
  payload.setPosition(position);
  return {main, sub};
}

}  // namespace

GameTcpClient::GameTcpClient(NetHooks hooks, TcpClientSettings settings)
    : hooks_(std::move(hooks)), settings_(settings), dispatcher_(hooks_, waitProtocals_) {}

GameTcpClient::~GameTcpClient() { DisConnect(); }

// Returns a shared_ptr copy, so a caller can go on using the connection after DisConnect has
// dropped it from the client.
std::shared_ptr<TcpConnection> GameTcpClient::current() const {
  std::lock_guard lock(connectionMutex_);
  return connection_;
}

std::uint64_t GameTcpClient::currentAttempt() const {
  std::lock_guard lock(connectionMutex_);
  return attempt_;
}

// Reads the hook's answer as address, "&&", kind, with anything after a second "&&" ignored:
// "host&&ipv6" yields "host" and the IPv6 family. For other kinds, or when the hook throws, the
// given address is kept with IPv4.
std::string GameTcpClient::probeAddress(std::string address, const std::string& port) {
  newAddressFamily_ = AddressFamily::InterNetwork;
  try {
    const std::string answer = hooks_.getIPv6 ? hooks_.getIPv6(address, port) : address + "&&ipv4";
    const auto split = answer.find("&&");
    const auto kindEnd = split == std::string::npos ? split : answer.find("&&", split + 2);
    if (split != std::string::npos && answer.substr(split + 2, kindEnd - (split + 2)) == "ipv6") {
      address = answer.substr(0, split);
      newAddressFamily_ = AddressFamily::InterNetworkV6;
    }
  } catch (const std::exception& e) {
    plat::log::warning(std::string("GetIPv6 error:") + e.what());
  }
  return address;
}

std::optional<std::string> GameTcpClient::PreConect(const std::string& address, const std::string& port) {
  // Ends the old connection and outdates pending connects before the target changes. The target is
  // then cleared, so if resolving fails a later Connect reports "no IP" instead of reaching the
  // previous server.
  DisConnect();
  {
    std::lock_guard lock(connectionMutex_);
    target_.reset();
  }
  m_IP = address;
  m_port = port;
  const std::string probed = probeAddress(address, port);
  const float now = hooks_.realtimeSinceStartup ? hooks_.realtimeSinceStartup() : 0.0f;
  plat::log::info(fmt::format("---->>> newServerIp={},port={},IP Type={}Time:{}", probed, port,
                              addressFamilyName(newAddressFamily_), now));
  const auto resolved = ResolveAddress(probed);
  if (!resolved) return std::string("no IP");
  // Saves the address as it was passed in, not the probed one, and only when no host is stored
  // yet.
  if (hooks_.prefs && !hooks_.prefs->HasKey(HOST)) hooks_.prefs->SetString(HOST, address);
  std::lock_guard lock(connectionMutex_);
  target_ = Target{*resolved, port};
  return std::nullopt;
}

std::optional<IpAddress> GameTcpClient::ResolveAddress(const std::string& address) const {
  return resolveAddress(address, hooks_.lookupName);
}

std::optional<std::string> GameTcpClient::Connect() { return Connect(currentAttempt()); }

// Checks the attempt before opening and again afterwards, because the mutex is not held while the
// socket opens. If attempt 4 is opening and DisConnect raises the number to 5, the new connection
// is closed and "connect superseded" is returned.
std::optional<std::string> GameTcpClient::Connect(std::uint64_t attempt) {
  Target target;
  {
    std::lock_guard lock(connectionMutex_);
    if (attempt != attempt_) return std::string(kSuperseded);
    if (!target_) return std::string("no IP");
    target = *target_;
  }
  const auto port = TcpSocket::parsePort(target.port);
  if (!port) return "invalid port " + target.port;
  const TcpSocket::Options options{settings_.connectTimeoutMs, settings_.socketBufferSize};
  const auto opened = hooks_.openSocket ? hooks_.openSocket(target.address, *port, options)
                                        : TcpSocket::connect(target.address, *port, options);
  if (opened.fd < 0) return opened.error;

  std::shared_ptr<TcpConnection> connection;
  try {
    connection = std::make_shared<TcpConnection>(opened.fd, settings_.maxFrameLength);
  } catch (const std::exception& e) {
    TcpSocket::close(opened.fd);
    return std::string(e.what());
  }
  {
    std::lock_guard lock(connectionMutex_);
    if (attempt == attempt_) {
      connection_ = std::move(connection);
      return std::nullopt;
    }
  }
  // Still set here, as the pointer is moved from only when the attempt matches.
  connection->close();
  return std::string(kSuperseded);
}

void GameTcpClient::DisConnect() {
  std::shared_ptr<TcpConnection> dropped;
  {
    std::lock_guard lock(connectionMutex_);
    ++attempt_;
    // Taken out under the lock but closed after it is released, so close does not hold up other
    // users of the mutex.
    dropped = std::move(connection_);
  }
  sendQueue_.clear();
  waitProtocals_.clear();
  if (dropped) dropped->close();
}

bool GameTcpClient::isConnected() const {
  const auto connection = current();
  return connection && connection->connected();
}

std::size_t GameTcpClient::receivedMessages() const {
  const auto connection = current();
  return connection ? connection->queue().size() : 0;
}

bool GameTcpClient::waitForIncoming(std::chrono::milliseconds limit, std::size_t count) {
  // The local pointer keeps the queue alive during the wait, even if the client drops the
  // connection meanwhile.
  const auto connection = current();
  return connection && connection->queue().waitForIncoming(limit, count);
}

// Without a live connection the request is dropped after the hook is told; it is not kept for a
// later connect. Otherwise it starts at once, or waits its turn if another is in flight.
void GameTcpClient::Send(ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
  if (hooks_.logProtocols && hooks_.logProtocols()) {
    const auto [main, sub] = requestIds(payload, mainId, subId);
    plat::log::info("protocol send " + std::to_string(main) + " " + std::to_string(sub));
  }
  const auto connection = current();
  if (!connection || !connection->connected()) {
    if (hooks_.sentWhileDisconnected) hooks_.sentWhileDisconnected();
    return;
  }
  // The frame is a copy, so the caller's payload is not needed once Send returns.
  NetSendData request{FrameCodec::frame(payload), mainId, subId};
  if (sendQueue_.inFlight()) {
    sendQueue_.enqueue(std::move(request));
  } else {
    SendData(std::move(request));
  }
  reportTouch(payload, mainId, subId);
}

void GameTcpClient::reportTouch(ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
  const auto [main, sub] = requestIds(payload, mainId, subId);
  const std::string key = requestKey(main, sub);
  const bool touch = std::find(touchProtocals.begin(), touchProtocals.end(), key) != touchProtocals.end();
  if (touch && hooks_.sendTouchEvent) hooks_.sendTouchEvent(main, sub);
}

void GameTcpClient::watch(const NetSendData& request) {
  // A main id of 0 marks an unwatched request. An empty answer from the hook means that no reply
  // is awaited.
  if (request.m_protocal == 0 || !hooks_.protocolAccess) return;
  std::string awaited = hooks_.protocolAccess(requestKey(request.m_protocal, request.m_sub));
  if (awaited.empty()) return;
  waitProtocals_.push_back(std::move(awaited));
  if (hooks_.popServerWaiting) hooks_.popServerWaiting(false);
}

void GameTcpClient::SendData(NetSendData request) {
  // Registers the awaited reply before the first byte is written. Queued requests come through
  // here too, so they are watched from when they start, not from when they were queued.
  watch(request);
  const auto connection = current();
  if (!connection) return;
  const std::string error = sendQueue_.start(std::move(request), writerFor(*connection));
  // Stored with the connection rather than returned; Update takes it from there and logs it.
  if (!error.empty()) connection->queue().storeError("write failed: " + error);
}

void GameTcpClient::CheckSend() {
  if (!sendQueue_.inFlight()) return;
  const auto connection = current();
  if (!connection) {
    sendQueue_.clear();
    return;
  }
  std::string error;
  const bool done = sendQueue_.advance(writerFor(*connection), error);
  if (!error.empty()) {
    connection->queue().storeError("write failed: " + error);
    return;
  }
  if (!done) return;
  // The finished request is closed off before the next is taken, so that SendData starts with none
  // in flight.
  sendQueue_.finish();
  if (auto next = sendQueue_.takeNext()) SendData(std::move(*next));
}

// Handles at most one error and one message a call, so ten waiting messages need ten calls. A
// logged error does not keep the message behind it from being dispatched.
void GameTcpClient::Update() {
  CheckSend();
  const auto connection = current();
  if (!connection) return;
  if (auto error = connection->queue().takeError()) plat::log::warning(*error);
  auto message = connection->queue().pop();
  if (!message) return;
  dispatcher_.dispatch(*message);
}

}  // namespace Corvane::Net
