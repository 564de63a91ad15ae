/*
 * Sends the refresh request through SendGameRequest, unless the defence editor is showing, when
 * the call returns without sending.
 */
#include "strategy/colonize/StationRefresh.h"

#include "net/Protocol.h"
#include "player/GameRequests.h"
#include "strategy/colonize/ColonizeManager.h"

namespace {
constexpr std::uint8_t kSubRefreshRes = 11;
}  // namespace

void sendRefreshRes(const ColonizeStation& station) {
  if (ColonizeManager::defendEditIsShow) return;
  // Copied out so that the body writer holds the number and not a reference to the station.
  const std::int32_t uid = station.uid;
  SendGameRequest(Corvane::Net::Protocol::REFRESH_RES_REQ, kSubRefreshRes, false,
                  [uid](Corvane::Net::ByteBuffer& b) { b.writeInt(uid); });
}
