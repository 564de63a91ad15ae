/*
 * Plays a small stateful server for colonize stations: requests change the stations, stocks and
 * skins held here, and replies report the values after the change. answer() routes by main and sub
 * id to the helpers, which return no frames when a request does not fit the current state.
 * Upgrades and production take two requests, one that starts and charges and one that completes,
 * so their order matters. Skins can also be installed alone, in which case their requests go
 * straight to skins().
 */
#include "tests/support/ColonizeScript.h"

#include <optional>
#include <span>
#include <string>

#include "proto/Client.pb.h"
#include "proto/colonizeshipChangeName.pb.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/StationRecordWire.h"

namespace testing_support {

namespace {

constexpr std::int16_t kColonize = 3012, kBuild = 3009, kRefine = 3010, kSkin = 4010, kBattle = 3006, kArena = 3043;
// Bytes taken by the request's ids; the offsets given to intAt() and byteAt() count from after
// them.
constexpr std::size_t kIds = 3;

Frame framed(std::int16_t id, const Bytes& body) { return ScriptedServer::reply(id, body.data()); }

// The little-endian int32 at the offset of the request's body, when it is there.
std::optional<std::int32_t> intAt(const ServerRequest& request, std::size_t offset) {
  // Four whole bytes must remain, or the value counts as absent. They are joined from the highest
  // down, in an unsigned value so that the shifts stay well defined: 0x39 0x05 0x00 0x00 gives
  // 1337.
  const std::size_t at = kIds + offset;
  if (request.payload.size() < at + 4) return std::nullopt;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | request.payload[at + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(v);
}

std::optional<std::uint8_t> byteAt(const ServerRequest& request, std::size_t offset) {
  const std::size_t at = kIds + offset;
  if (request.payload.size() <= at) return std::nullopt;
  return request.payload[at];
}

// The request's message after its size word; none when it does not parse.
template <class M>
std::optional<M> message(const ServerRequest& request) {
  M m;
  // The size word is skipped without being compared with the number of bytes that follow it.
  const std::size_t at = kIds + 4;
  if (request.payload.size() < at) return std::nullopt;
  if (!m.ParseFromArray(request.payload.data() + at, static_cast<int>(request.payload.size() - at))) return std::nullopt;
  return m;
}

Proto::Skin skinEntry(std::int16_t sid, std::int32_t max, std::int32_t left, std::int32_t price) {
  Proto::Skin s;
  s.set_sid(sid);
  s.set_use_type(1);
  s.set_skin_name("skin " + std::to_string(sid));
  s.set_showicon("skin_" + std::to_string(sid));
  s.set_cost_type(sid == ColonizeUniverseIds::kCoinSkin ? 1 : sid == ColonizeUniverseIds::kRankSkin ? 3 : 0);
  s.set_ub_cost(price);
  s.set_max_count(max);
  s.set_left_count(left);
  return s;
}

}  // namespace

// The default skin starts with one copy, free to be worn; the other two start with none and must
// be bought before they can be put on.
ColonizeScript::ColonizeScript()
    : levels_{{kDefender, kLevel1}, {kSpare, kLevel2}},
      owned_{{kDefaultSkin, {1, 1}}, {kCoinSkin, {0, 0}}, {kRankSkin, {0, 0}}} {}

// The uid must be in levels_, since at() throws otherwise. The state byte follows the current
// defender, but the refineries stay with the station kDefender even after another station takes
// over the defence.
std::vector<std::uint8_t> ColonizeScript::station(std::int32_t uid) const {
  Bytes b;
  b.i16(levels_.at(uid));
  StationRecord record;
  record.uid = uid;
  record.state = static_cast<std::int8_t>(uid == defender_ ? 1 : 0);
  if (uid == kDefender) record.refineries = DefenderRefineries();
  if (const auto worn = worn_.find(uid); worn != worn_.end()) record.skin = worn->second;
  return writeStationRecord(b, record).data();
}

// Charges the price and starts the timer only. The station keeps its kLevel1 row until upgraded()
// runs, which is also what lets a cancel find it there.
std::vector<Frame> ColonizeScript::upgrade(std::int32_t uid) {
  if (!levels_.contains(uid) || levels_.at(uid) != kLevel1) return {};
  metal_ -= 400;
  crystal_ -= 600;
  Bytes b;
  b.b(true).i32(metal_).i32(crystal_).i32(uid).i32(uid).timer(kUpgradeSeconds, kUpgradeSeconds);
  return {framed(1075, b)};
}

std::vector<Frame> ColonizeScript::upgraded(std::int32_t uid, bool finishedNow) {
  if (!levels_.contains(uid) || levels_.at(uid) != kLevel1) return {};
  // Must come before station() is called, because that writes the row held in levels_ and the
  // reply has to show the new level.
  levels_[uid] = kLevel2;
  Bytes b;
  b.b(true);
  // Only the paid finish, 1076, carries the coin balance; 1077 goes from the success flag straight
  // to the station.
  if (finishedNow) {
    coin_ -= kFinishCoin;
    b.i32(coin_);
  }
  b.append(station(uid));
  return {framed(finishedNow ? 1076 : 1077, b)};
}

std::vector<Frame> ColonizeScript::produced() {
  if (producing_ == 0) return {};
  // This is the uid that the 1137 reply announced when production began. It is advanced only now,
  // so both replies name the same station.
  const std::int32_t uid = nextUid_++;
  levels_[uid] = producing_;
  producing_ = 0;
  return {framed(1138, Bytes().b(true)), framed(1142, Bytes().append(station(uid)))};
}

std::vector<Frame> ColonizeScript::skins(const ServerRequest& request) {
  // Lists every skin with its current counts, those with zero copies included, so it has to be
  // called after a case has changed them.
  const auto list = [this](auto& reply) {
    for (const auto& [sid, counts] : owned_)
      *reply.add_player_skin_list() = skinEntry(sid, counts.max, counts.left, skinCoin_);
  };
  switch (request.subId) {
    case 1: {
      const auto asked = message<Proto::CLIENT_LOGIC_PLAYER_BUY_SKIN>(request);
      if (!asked || !owned_.contains(static_cast<std::int16_t>(asked->sid()))) return {};
      Proto::LOGIC_CLIENT_PLAYER_BUY_SKIN m;
      m.mutable_result()->set_is_success(true);
      m.set_sid(asked->sid());
      m.set_cost_type(asked->cost_type());
      // Taken off before the reply's remaining balance is filled in, so that field shows what is
      // left after the purchase.
      coin_ -= skinCoin_;
      m.set_cost_num(skinCoin_);
      m.set_cost_resource_last(coin_);
      Owned& counts = owned_[static_cast<std::int16_t>(asked->sid())];
      ++counts.max;
      ++counts.left;
      return {ScriptedServer::reply(3101, sizedMessage(m).data())};
    }
    case 2: {
      const auto asked = message<Proto::CLIENT_LOGIC_PLAYER_PUT_ON_SKIN>(request);
      const auto sid = asked ? static_cast<std::int16_t>(asked->sid()) : std::int16_t{0};
      // Testing asked first keeps the later conditions from reading a message that did not parse.
      // A skin also needs a free copy, so asking again for one whose only copy is already worn
      // gets no answer.
      if (!asked || !wearsSkins(asked->colo_uid()) || !owned_.contains(sid) || owned_[sid].left < 1) return {};
      // The skin being replaced goes back to the free copies. With one default skin worn and one
      // coin skin free, the change leaves the default at 1 free and the coin skin at 0; the totals
      // do not move.
      if (const auto worn = worn_.find(asked->colo_uid()); worn != worn_.end()) ++owned_[worn->second].left;
      worn_[asked->colo_uid()] = sid;
      --owned_[sid].left;
      Proto::LOGIC_CLIENT_PLAYER_PUT_ON_SKIN m;
      m.mutable_result()->set_is_success(true);
      m.set_sid(sid);
      m.set_colo_uid(asked->colo_uid());
      list(m);
      return {ScriptedServer::reply(3102, sizedMessage(m).data())};
    }
    case 3: {
      const auto asked = message<Proto::CLIENT_LOGIC_PLAYER_PUT_DOWN_SKIN>(request);
      if (!asked || !wearsSkins(asked->colo_uid())) return {};
      // A station wearing nothing still gets a successful reply, with the counts unchanged.
      if (const auto worn = worn_.find(asked->colo_uid()); worn != worn_.end()) {
        ++owned_[worn->second].left;
        worn_.erase(worn);
      }
      Proto::LOGIC_CLIENT_PLAYER_PUT_DOWN_SKIN m;
      m.mutable_result()->set_is_success(true);
      m.set_colo_uid(asked->colo_uid());
      list(m);
      return {ScriptedServer::reply(3103, sizedMessage(m).data())};
    }
    case 4: {
      Proto::LOGIC_CLIENT_GET_PLAYER_SKIN m;
      m.mutable_result()->set_is_success(true);
      list(m);
      return {ScriptedServer::reply(3104, sizedMessage(m).data())};
    }
    case 5: {
      Proto::LOGIC_CLIENT_GET_ALL_SKIN m;
      m.mutable_result()->set_is_success(true);
      list(m);
      // The second list is the catalogue: the same skins and price, but with both counts zero, as
      // the player's own counts are in the first list.
      for (const auto& [sid, counts] : owned_) *m.add_skin_list() = skinEntry(sid, 0, 0, skinCoin_);
      return {ScriptedServer::reply(3105, sizedMessage(m).data())};
    }
    default:
      return {};
  }
}

std::vector<Frame> ColonizeScript::answer(const ServerRequest& request) {
  // Read for every request, including those whose body starts with something else. The value
  // therefore means a station only in the branches that test known, which also guards each
  // dereference.
  const std::optional<std::int32_t> uid = intAt(request, 0);
  const bool known = uid && levels_.contains(*uid);
  if (request.mainId == kColonize) {
    switch (request.subId) {
      case 8:
        return known ? upgrade(*uid) : std::vector<Frame>{};
      case 13:
        metal_ += kHulkMetal;
        coin_ += kHulkCoin;
        return {framed(1111, Bytes().i32(kHulkMetal).i32(metal_).i32(kHulkCoin).i32(coin_))};
      case 16: {
        if (request.payload.size() < kIds + 2) return {};
        const auto sid = static_cast<std::int16_t>(request.payload[kIds] | (request.payload[kIds + 1] << 8));
        // Only a level 1 station can be produced, and one at a time: a second request gets no
        // answer until produced() has cleared producing_.
        if (sid != kLevel1 || producing_ != 0) return {};
        producing_ = sid;
        crystal_ -= kProduceCrystal;
        return {framed(1137, Bytes().b(true).i16(sid).i32(nextUid_).timer(kProduceSeconds, kProduceSeconds).i32(crystal_))};
      }
      case 17: {
        const std::optional<std::uint8_t> change = byteAt(request, 4);
        if (!known || !change) return {};
        // A nonzero byte moves the defence to this station and is answered by 1158; zero is
        // answered by 1544 and leaves defender_ as it was.
        if (*change != 0) defender_ = *uid;
        return {framed(*change != 0 ? 1158 : 1544, Bytes().b(true).i32(*uid))};
      }
      case 19:
        if (!known) return {};
        // Once erased, the uid is no longer known, so later requests that look it up in levels_
        // get no answer.
        levels_.erase(*uid);
        crystal_ += kRefund;
        metal_ += kRefund;
        return {framed(1141, Bytes().b(true).i32(crystal_).i32(metal_))};
      case 25: {
        const auto asked = message<Proto::CLIENT_LOGIC_SEND_COLONIZESHIP_CHANGE_NAME>(request);
        if (!asked || !levels_.contains(asked->colonizeuid())) return {};
        Proto::LOGIC_CLIENT_COLONIZESHIP_CHANGE_NAME_RSP m;
        // An empty name is refused with its own text, yet the reply still returns the station and
        // the name that were asked.
        const bool ok = !asked->colonizename().empty();
        m.mutable_result_info()->set_is_success(ok);
        m.mutable_result_info()->set_err_info(ok ? "rename_success" : kEmptyName);
        m.set_colonizeuid(asked->colonizeuid());
        m.set_colonizename(asked->colonizename());
        return {ScriptedServer::reply(1366, sizedMessage(m).data())};
      }
      default:
        return {};
    }
  }
  if (request.mainId == kBuild) {
    switch (request.subId) {
      case 20:
        return known ? upgraded(*uid, true) : std::vector<Frame>{};
      case 21:
        return known ? upgraded(*uid, false) : std::vector<Frame>{};
      case 22:
        if (!known || levels_.at(*uid) != kLevel1) return {};
        // Gives back exactly what upgrade() charged, so the amounts here and there have to change
        // together.
        metal_ += 400;
        crystal_ += 600;
        return {framed(1078, Bytes().b(true).i32(*uid).i32(metal_).i32(crystal_))};
      case 31:
        return produced();
      default:
        return {};
    }
  }
  if (request.mainId == kRefine && request.subId == 12) {
    const std::optional<std::uint8_t> type = byteAt(request, 4);
    if (!known || !type) return {};
    // The type byte follows the four bytes of the uid. A type that is neither crystal nor metal
    // adds nothing but is still answered with the current stocks.
    if (*type == static_cast<std::uint8_t>(kCrystalType)) crystal_ += kStock;
    if (*type == static_cast<std::uint8_t>(kMetalType)) metal_ += kStock;
    return {framed(1101, Bytes().i8(static_cast<std::int8_t>(*type)).i32(0).i32(crystal_).i32(metal_))};
  }
  if (request.mainId == kSkin) return skins(request);
  if (request.mainId == kBattle && request.subId == 18) return {framed(1148, Bytes().b(false).text(kDrillRefused))};
  return {};
}

// The handlers share this object and its state, so it must stay alive and in place while the
// server can call them.
void ColonizeScript::install(ScriptedServer& server) {
  const auto reply = [this](const ServerRequest& request) { return answer(request); };
  for (const std::int32_t sub : {8, 13, 16, 17, 19, 25}) server.on(kColonize, sub, reply);
  for (const std::int32_t sub : {20, 21, 22, 31}) server.on(kBuild, sub, reply);
  server.on(kRefine, 12, reply);
  for (const std::int32_t sub : {1, 2, 3, 4, 5}) server.on(kSkin, sub, reply);
  server.on(kBattle, 18, reply);
  // answer() has no branch for these requests, so they are registered but produce no frames.
  for (const std::int32_t sub : {1, 8}) server.on(kArena, sub, reply);
}

// Sets the coin balance and the single price used for all skins. Stations are added to those given
// by earlier calls, while the balance and price replace the former ones.
void ColonizeScript::installSkins(ScriptedServer& server, const std::vector<std::int32_t>& stations,
                                  std::int32_t coin, std::int32_t price) {
  wearers_.insert(stations.begin(), stations.end());
  coin_ = coin;
  skinCoin_ = price;
  for (const std::int32_t sub : {1, 2, 3, 4, 5}) server.on(kSkin, sub, [this](const ServerRequest& r) { return skins(r); });
}

}  // namespace testing_support
