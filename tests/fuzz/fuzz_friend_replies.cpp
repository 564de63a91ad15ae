// The relation replies: the first byte picks the reply id (1400, 1401, 1405 to 1416,
// 4522), the rest is its body after the id, handed to a fresh friend manager. A bad
// body throws out of its handler and leaves the lists as they were; the lists never
// hold two friends of one id from the acceptances, nor more invites than the limit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <set>
#include <vector>

#include "core/GeneralManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "social/friends/FriendManager.h"

namespace {

constexpr std::array<std::int16_t, 15> kIds{1400, 1401, 1405, 1406, 1407, 1408, 1409, 1410,
                                            1411, 1412, 1413, 1414, 1415, 1416, 4522};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool ready = [] {
    plat::log::setEcho(false);
    FriendManager().RegistNetHandler();
    return true;
  }();
  (void)ready;
  FriendManager::Reset();
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
  const std::int16_t id = kIds[data[0] % kIds.size()];
  std::vector<std::uint8_t> payload{static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8)};
  payload.insert(payload.end(), data + 1, data + size);
  Corvane::Net::ByteBuffer buffer(std::move(payload));
  try {
    if (auto handler = GeneralManager::FindHandler(id)) handler(id, buffer);
  } catch (const std::exception&) {
  }
  if (static_cast<std::int64_t>(FriendManager::inviteList.size()) > FriendManager::MAX_INVITE_NUM) std::abort();
  if (id == 1407 || id == 1410) {
    std::set<std::string> seen;
    for (const auto& p : FriendManager::friendList)
      if (!seen.insert(p->UserId).second) std::abort();
  }
  return 0;
}
