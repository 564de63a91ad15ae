/*
 * Builds small requests and passes them to the installed sender, or to ClientRequestSender() while
 * none is installed.
 */
#include "player/GameRequests.h"

#include <utility>

#include "player/PlayerWiring.h"

namespace {
RequestSender& installed() {
  static RequestSender sender;
  return sender;
}
}  // namespace

void SendGameRequest(std::int16_t mainId, std::uint8_t subId, bool watched,
                     const std::function<void(Corvane::Net::ByteBuffer&)>& body) {
  Corvane::Net::ByteBuffer b;
  b.writeShort(mainId);
  b.writeByte(static_cast<std::int8_t>(subId));
  if (body) body(b);
  // The copy stays callable even if the running sender replaces the installed one through
  // SetGameRequestSender.
  const RequestSender sender = installed() ? installed() : ClientRequestSender();
  sender(b, watched ? mainId : std::int16_t{0}, watched ? subId : 0);
}

RequestSender GameRequestSender() { return installed() ? installed() : ClientRequestSender(); }

void SetGameRequestSender(RequestSender sender) { installed() = std::move(sender); }
