#pragma once
// What the connection needs from the rest of the game, injected so the
// connection is built and tested alone. Every hook may be left empty: an
// empty lookup finds nothing, an empty notification does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/ByteBuffer.h"
#include "net/IpAddress.h"
#include "net/TcpSocket.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"

namespace Corvane::Net {

// Called with the reply id and the message positioned just after the id.
using ReplyHandler = std::function<void(std::int16_t replyId, ByteBuffer& message)>;
// The stored handler of a reply id, or an empty one.
using HandlerLookup = std::function<ReplyHandler(std::int16_t replyId)>;

struct NetHooks {
  // The reply-handler table.
  HandlerLookup findHandler;
  // The protocol-access table: the awaited reply id (decimal text) of a
  // request key, or the empty text.
  std::function<std::string(const std::string& requestKey)> protocolAccess;
  // The waiting screen: shown in mask mode for a watched request, hidden by
  // every received message.
  std::function<void(bool dropLine)> popServerWaiting;
  std::function<void()> hideServerWaiting;
  // Telemetry: a failed reply handler, and the four battle requests.
  std::function<void(const std::string& condition, const std::string& stackTrace, plat::LogLevel level)> sendError;
  std::function<void(std::int32_t mainId, std::int32_t subId)> sendTouchEvent;
  // A request was dropped because the connection is down.
  std::function<void()> sentWhileDisconnected;
  // The settings switch that logs the ids of every request and reply.
  std::function<bool()> logProtocols;
  // The address probe, answering "address&&kind"; empty: the given address
  // with "&&ipv4".
  std::function<std::string(const std::string& address, const std::string& port)> getIPv6;
  NameLookup lookupName = systemNameLookup;
  // Opens the socket, on the connect worker; empty: TcpSocket::connect.
  std::function<TcpSocket::Opened(const IpAddress& address, std::uint16_t port, const TcpSocket::Options& options)>
      openSocket;
  // Seconds of real time since start, for the connect log line.
  std::function<float()> realtimeSinceStartup;
  // Stored settings: the first server address is kept under "host".
  std::shared_ptr<plat::Prefs> prefs;
};

}  // namespace Corvane::Net
