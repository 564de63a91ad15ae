/*
 * Builds the replies of a scripted map war and picks the one that answers each client request. The
 * static builders fill a protobuf message and have mapReply put the id and size before it, and
 * sometimes a plain tail after it. answer() routes a request by its main and sub id, reads or
 * updates the script's flags, and hands the chosen payload to framed(). The flags are read at
 * answer time, so a setter called after install() still affects later replies. A march check
 * depends on an earlier march request, whose leg is kept in between.
 */
#include "tests/support/MapWarScript.h"

#include <memory>
#include <tuple>
#include <utility>

#include "proto/SlgClient.pb.h"
#include "tests/support/MapWire.h"
#include "tests/support/Match3v3LoadoutWire.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

namespace {

// Sets just the fields every cell here shares. The garrisons and the star gate's remaining time
// are added by entry() on the returned cell.
Proto::SlgGrid mapCell(std::int32_t x, std::int32_t y, const std::string& corps, std::int32_t type) {
  Proto::SlgGrid c;
  c.set_x(x);
  c.set_y(y);
  c.set_corps_id(corps);
  c.set_type(type);
  return c;
}

// The leg is fixed, one cell from (4, 3) to (3, 3) in 30 seconds. Callers vary the id and start
// time, so two pushes with the same id describe one march with new timing.
Proto::SlgMarch foreignMarch(const std::string& id, std::int32_t startTime) {
  Proto::SlgMarch m;
  m.set_march_id(id);
  m.set_role_name("Rival");
  m.set_corps_id(MapWarScript::kEnemy);
  m.set_start_x(4);
  m.set_start_y(3);
  m.set_end_x(3);
  m.set_end_y(3);
  m.set_total_time(30);
  m.set_start_time(startTime);
  return m;
}

// The request's message: the bytes after its ids and the size word.
template <class M>
M requestMessage(const ServerRequest& request) {
  M m;
  // The 7 bytes are a 2-byte main id, a 1-byte sub id and a 4-byte size, so a 12-byte payload
  // leaves 5 bytes of message. With 7 bytes or fewer the message keeps its defaults, and its
  // numbers read as 0.
  if (request.payload.size() > 7) {
    m.ParseFromArray(request.payload.data() + 7, static_cast<int>(request.payload.size() - 7));
  }
  return m;
}

// The part that marchLeg and marchCheck share. Type and uid echo the request, and the caller still
// has to fill in the leg.
Proto::LOGIC_CLIENT_SLG_MARCH marchReply(std::int32_t type, std::int32_t uid) {
  Proto::LOGIC_CLIENT_SLG_MARCH m;
  m.mutable_resultinfo()->set_is_success(true);
  m.set_formation_type(type);
  m.set_uid(uid);
  m.set_need_time(MapWarScript::kMarchSeconds);
  return m;
}

// Splits a builder's payload back into reply id and body, because ScriptedServer::reply takes them
// apart. The id is read low byte first: bytes 183 and 15 give 183 + 15 * 256 = 4023. The payload
// must hold at least those two bytes.
Frame framed(const std::vector<std::uint8_t>& payload) {
  return ScriptedServer::reply(static_cast<std::int16_t>(payload[0] | (payload[1] << 8)),
                               std::span<const std::uint8_t>(payload).subspan(2));
}

}  // namespace

std::vector<std::uint8_t> MapWarScript::warState(bool signedUp) {
  Proto::LOGIC_CLIENT_LOGIN_SLG_WAR m;
  m.mutable_result_info()->set_is_success(true);
  // Three builders answer under id 4023 and differ by this type: 1 here, 0 in warNotBegun and 3 in
  // settledWarState.
  m.set_return_type(1);
  m.set_apply(signedUp);
  return mapReply(4023, m);
}

std::vector<std::uint8_t> MapWarScript::warNotBegun() {
  Proto::LOGIC_CLIENT_LOGIN_SLG_WAR m;
  m.mutable_result_info()->set_is_success(true);
  m.set_return_type(0);
  m.set_all_count(kMembers);
  m.set_apply_count(kSignedUp);
  m.mutable_not_beginning_result()->set_slg_open_time(kOpensIn);
  m.mutable_not_beginning_result()->set_slg_next_open_time_notice(kNextOpening);
  return mapReply(4023, m);
}

std::vector<std::uint8_t> MapWarScript::signedUp() {
  Proto::LOGIC_CLIENT_SLG_APPLY m;
  m.mutable_result_info()->set_is_success(true);
  m.mutable_result_info()->set_err_info("slg_apply_ok");
  m.set_apply_all_count(kMembers);
  // One more than the count warNotBegun gives, so 3. It is a constant, so a repeated sign-up
  // reports 3 again.
  m.set_apply_count(kSignedUp + 1);
  return mapReply(1365, m);
}

std::vector<std::uint8_t> MapWarScript::signUpList() {
  Proto::LOGIC_CLIENT_SIGNED_MEMBERS m;
  m.mutable_result_info()->set_is_success(true);
  m.set_all_count(kMembers);
  m.set_apply_count(kSignedUp);
  // The rows are not in sorted order: the member who has not signed up comes first, and of the two
  // at position 1 the level 10 precedes the level 20. The two signed rows agree with kSignedUp,
  // while kMembers counts 30 though three rows are sent.
  for (const auto& [name, position, level, signedUp] :
       {std::tuple{"Idle", 3, 30, false}, std::tuple{"[ff0000]Red", 1, 10, true}, std::tuple{"pilot", 1, 20, true}}) {
    auto* member = m.add_signed_member();
    member->set_name(name);
    member->set_position(position);
    member->set_level(level);
    member->set_issign(signedUp);
  }
  return mapReply(1367, m);
}

std::vector<std::uint8_t> MapWarScript::settledWarState() {
  Proto::LOGIC_CLIENT_LOGIN_SLG_WAR m;
  m.mutable_result_info()->set_is_success(true);
  m.set_return_type(3);
  m.set_need_play(true);
  m.set_apply(true);
  m.mutable_settlement_result()->set_corpsrank(kSettledRank);
  return mapReply(4023, m);
}

std::vector<std::uint8_t> MapWarScript::awardClaimed() {
  Proto::LOGIC_CLIENT_GET_PLAYER_AWARD m;
  m.mutable_result_info()->set_is_success(true);
  m.set_total_coin(kClaimedCoin);
  m.set_total_contribution(kClaimedContribution);
  return mapReply(4021, m);
}

std::vector<std::uint8_t> MapWarScript::entry(std::int32_t warType, const std::string& selfUser, bool colonizeShip,
                                               const std::string& selfCorps) {
  Proto::LOGIC_CLIENT_PLAYER_ENTER_SLG m;
  m.mutable_result_info()->set_is_success(true);
  m.set_slg_warid(kWarId);
  m.set_slg_wartype(warType);
  // The maxima are the highest coordinates, so 9 and 9 give cells 0 to 9 on each axis.
  m.set_max_x(9);
  m.set_max_y(9);
  m.set_born_x(1);
  m.set_born_y(1);
  m.set_left_time(1800);
  m.set_formation_max_count(5);
  m.set_colonize_max_count(3);
  auto* self = m.add_player();
  self->set_user_name(selfUser);
  self->set_corps_id(selfCorps);
  self->set_role_name("Pilot");
  auto* enemy = m.add_player();
  enemy->set_user_name(kRivalUser);
  enemy->set_corps_id(kEnemy);
  enemy->set_role_name("Rival");
  // c_str() gives both tuples the same type, which the braced list needs. The pointer stays valid
  // because selfCorps outlives the loop.
  for (const auto& [id, x, y] : {std::tuple{selfCorps.c_str(), 1, 1}, std::tuple{kEnemy, 8, 8}}) {
    auto* corps = m.add_corps();
    corps->set_corps_id(id);
    corps->set_corps_name(std::string("corps ") + id);
    corps->set_x(x);
    corps->set_y(y);
  }
  m.add_fing_corps_id(kEnemy);
  // The base holds the second attack fleet; the cell beside it holds the first and a
  // rival's fleet that contests it.
  for (const auto& [x, type, rivals] : {std::tuple{1, 1, 0}, std::tuple{2, 0, 1}}) {
    auto held = mapCell(x, 1, selfCorps, type);
    auto* own = held.add_slggarrison();
    own->set_corps_id(selfCorps);
    own->set_march_count(1);
    if (rivals > 0) {
      auto* rival = held.add_slggarrison();
      rival->set_corps_id(kEnemy);
      rival->set_march_count(rivals);
    }
    *m.add_grid() = held;
  }
  *m.add_grid() = mapCell(2, 2, selfCorps, 2);  // corps fortress
  auto gate = mapCell(1, 2, selfCorps, 4);      // star gate
  // Set before the cell is copied into the message, as a later change to gate would not reach the
  // copy.
  gate.set_remain_time(30);
  *m.add_grid() = gate;
  *m.add_grid() = mapCell(3, 1, selfCorps, 9);  // wormhole entry
  *m.add_grid() = mapCell(6, 6, selfCorps, 9);  // wormhole exit
  *m.add_grid() = mapCell(8, 8, kEnemy, 1);  // enemy base
  *m.add_grid() = mapCell(7, 8, kEnemy, 0);
  *m.add_grid() = mapCell(5, 5, "NPC", 10);  // neutral fortress
  for (const std::int32_t uid : {kFirstFleet, kFirstFleet + 1}) {
    auto* fleet = m.add_slg_formation();
    fleet->set_uid(uid);
    fleet->set_corps_id(selfCorps);
    // Show ids follow from the uids: 11 gives 1 and 12 gives 2. addedFleet keeps to this with uid
    // 13 and show id 3.
    fleet->set_show_id(uid - 10);
    fleet->set_x(uid == kFirstFleet ? 2 : 1);
    fleet->set_y(1);
  }
  // The fleets appear twice, in the message and as plain records after it. The tail keeps the
  // order of the message's fleets, and station records come after the fleets.
  std::vector<std::uint8_t> tail = MapTail().fleet(kFirstFleet).fleet(kFirstFleet + 1).bytes();
  // The message's ship and its tail record are added together, so the tail has a station record
  // just when the message lists a ship.
  if (colonizeShip) {
    auto* ship = m.add_colonize_station();
    ship->set_show_id(3);
    ship->set_x(1);
    ship->set_y(1);
    // Its station's row, then the record as the login's snapshot gives one, without units.
    Bytes station;
    // Plain fields carry no tags, so a reader finds them by order and width alone. Dropping,
    // adding or resizing one shifts everything behind it.
    station.i16(kColonizeStationSid).i32(kColonizeShip).text("").i16(0).i8(0).i32(5).b(false);
    station.i8(0).i8(0).i16(0).i16(0).u8(0).i32(0).i32(0);
    tail.insert(tail.end(), station.data().begin(), station.data().end());
  }
  return mapReply(4001, m, tail);
}

// The content depends on n and the arguments alone. Push 1 gives cell (3, 2) to the own corps with
// 1790 seconds left; push 2 gives it to the enemy with 1780 left. From push 2 on the rival's march
// keeps the same start time.
std::vector<std::uint8_t> MapWarScript::areaPush(std::int32_t n, std::int32_t warType, const std::string& selfCorps) {
  Proto::LOGIC_CLIENT_AOI_INFO m;
  m.set_info_num(n);
  m.set_war_type(warType);
  m.set_march_speed(2.0);
  *m.add_grid_info() = mapCell(3, 2, n % 2 ? selfCorps : std::string(kEnemy), 0);  // changes hands each push
  *m.add_march_info() = foreignMarch("rival_1", n == 1 ? -5 : -12);  // re-timed on the second push
  auto* radar = m.add_radar();
  radar->set_x(7);
  radar->set_y(7);
  radar->set_remain_time(20);
  auto* main = m.mutable_main_info();
  main->set_occupancy(0.25);
  // Counts down from the 1800 seconds that entry() gives as the time left.
  main->set_remain_time(1800 - 10 * n);
  main->set_kill_socre(n);
  return mapReply(4012, m);
}

std::vector<std::uint8_t> MapWarScript::endInfo() {
  Proto::LOGIC_CLIENT_GET_SLG_WAR_END_INFO m;
  m.mutable_result_info()->set_is_success(true);
  // Corps and player get the same prop in different amounts, 5 and 3, so the two lists can be told
  // apart.
  auto* corps = m.add_corpsinfo();
  corps->set_corps_id(kSelf);
  auto* item = corps->add_props();
  item->set_name("IC_stone");
  item->set_counttip("5");
  auto* player = m.add_playerinfo();
  player->set_player_id("pilot");
  player->set_corps_id(kSelf);
  auto* own = player->add_props();
  own->set_name("IC_stone");
  own->set_counttip("3");
  return mapReply(4024, m);
}

std::vector<std::uint8_t> MapWarScript::attackSlots() {
  Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE m;
  m.mutable_result_info()->set_is_success(true);
  m.set_count(kFreeSlots);
  return mapReply(4520, m);
}

// The new uid goes into both the message and the tail record, and the two must match. Every
// request gets the same fleet, so asking twice does not yield a second uid.
std::vector<std::uint8_t> MapWarScript::addedFleet() {
  Proto::LOGIC_CLIENT_PLAYER_ADD_FORMATION m;
  m.mutable_result_info()->set_is_success(true);
  m.set_uid(kAddedFleet);
  m.set_show_id(3);
  return mapReply(4002, m, MapTail().fleet(kAddedFleet).bytes());
}

std::vector<std::uint8_t> MapWarScript::defenderRefused() {
  Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION m;
  // The refusal is a normal reply with the success flag off and the reason in err_info.
  m.mutable_result_info()->set_is_success(false);
  m.mutable_result_info()->set_err_info(kDefenderRefused);
  return mapReply(4010, m);
}

std::vector<std::uint8_t> MapWarScript::loadout() {
  // These bytes do not come from mapReply, but framed() treats them alike, so they too must begin
  // with the reply id.
  return shipsPush3v3(true, kLoadoutPoints, {{.sid = kLoadoutShips[0], .count = 3, .modelLevel = 1, .pieces = {kLoadoutPiece}},
                                             {.sid = kLoadoutShips[1], .count = 1, .modelLevel = 1}})
      .data();
}

std::vector<std::uint8_t> MapWarScript::personalReport(const std::string& selfUser, std::int32_t collectTime) {
  Proto::LOGIC_CLIENT_GET_SLG_REPORT m;
  m.mutable_result_info()->set_is_success(true);
  m.set_contribution(40);
  m.set_win(2.9);
  m.set_get_mineral(300);
  // The player's attack on the rival, each side named by its user id.
  auto* battle = m.add_battle_report();
  battle->set_is_atk(true);
  battle->set_is_win(true);
  battle->set_enemy_name("Rival");
  battle->set_atk_user_name(selfUser);
  battle->set_def_user_name(kRivalUser);
  // Keeps the battle older than the collect report by kReportGap, 60 seconds. The default collect
  // time 1700000060 thus gives 1700000000, which is kBattleTime.
  battle->set_battle_time(collectTime - kReportGap);
  battle->set_atk_show_id(2);
  battle->set_long_uid(77);
  auto* collect = m.add_collect_report();
  collect->set_collect_time(collectTime);
  collect->set_mineral(120);
  return mapReply(4015, m);
}

std::vector<std::uint8_t> MapWarScript::corpsReport() {
  Proto::LOGIC_CLIENT_SLG_CORPS_DATA m;
  m.mutable_result_info()->set_is_success(true);
  m.set_corps_minteral(900);
  m.set_kill_player(4);
  // Both entries share type and cell and differ in their text alone, one with colour markup and
  // one plain.
  for (const char* text : {kCorpsLogText, "held"}) {
    auto* entry = m.add_corpsmessage();
    entry->set_type(1);
    entry->set_x(3);
    entry->set_y(4);
    entry->set_content(text);
  }
  return mapReply(4016, m);
}

std::vector<std::uint8_t> MapWarScript::rankReport() {
  Proto::LOGIC_CLIENT_GET_RANKING_BOARD m;
  m.mutable_result_info()->set_is_success(true);
  m.set_self_rank(2);
  m.set_self_total_con(40);
  for (const auto& [name, position] : {std::pair{kCommander, 1}, std::pair{"Wing", 0}}) {
    auto* row = m.add_rankinfo();
    // The size already includes the row just added, so ranks run from 1: the commander is 1 and
    // Wing is 2.
    row->set_rank(m.rankinfo_size());
    row->set_role_name(name);
    row->set_userid(std::string("id-") + name);
    row->set_position(position);
  }
  return mapReply(4017, m);
}

std::vector<Frame> MapWarScript::marchLeg(const ServerRequest& request) {
  const auto asked = requestMessage<Proto::CLIENT_LOGIC_SLG_MARCH>(request);
  const Leg leg{asked.x(), asked.y(), asked.endx(), asked.endy()};
  // Remembers the leg for marchCheck. A new march of the same type and uid replaces the old leg,
  // and leaving the war does not clear it.
  legs_[{asked.formationtype(), asked.uid()}] = leg;
  // The move time stays unset and so reads as 0, which puts the fleet at the start of its leg.
  Proto::LOGIC_CLIENT_SLG_MARCH m = marchReply(asked.formationtype(), asked.uid());
  m.set_x(leg.x);
  m.set_y(leg.y);
  m.set_endx(leg.endX);
  m.set_endy(leg.endY);
  return {framed(mapReply(4009, m))};
}

std::vector<Frame> MapWarScript::marchCheck(const ServerRequest& request) {
  const auto asked = requestMessage<Proto::CLIENT_LOGIC_GET_MARCH_STATE>(request);
  const auto found = legs_.find({asked.formation_type(), asked.uid()});
  // A check for a fleet that has not been sent gets no reply. A known leg stays stored, so
  // repeated checks get the same answer.
  if (found == legs_.end()) return {};
  Proto::LOGIC_CLIENT_SLG_MARCH m = marchReply(asked.formation_type(), asked.uid());
  m.set_x(found->second.x);
  m.set_y(found->second.y);
  m.set_endx(found->second.endX);
  m.set_endy(found->second.endY);
  m.set_move_time(-kMarchSeconds);  // the whole leg has passed
  return {framed(mapReply(4009, m))};
}

std::vector<Frame> MapWarScript::answer(const ServerRequest& request) {
  if (request.mainId == 5501) {
    switch (request.subId) {
      case 19:
        return {framed(attackSlots())};
      case 7:
        return {framed(addedFleet())};
      case 8:
        return marchLeg(request);
      case 9:
        return marchCheck(request);
      case 20:
        // The ships are sent just between an entry and a leave, and in the drill war. Otherwise
        // the request is left without a reply.
        return entered_ && warType_ == kDrillWar ? std::vector<Frame>{framed(loadout())} : std::vector<Frame>{};
      default:
        return {};
    }
  }
  if (request.mainId == 3006) return request.subId == 27 ? std::vector<Frame>{framed(defenderRefused())} : std::vector<Frame>{};
  if (request.mainId != 5500) return {};
  switch (request.subId) {
    case 9:
      // Tested first, so settle() overrides both waitForOpening() and the sign-up state.
      if (settled_) return {framed(settledWarState())};
      return {framed(opened_ ? warState(signedUp_) : warNotBegun())};
    case 15:
      // Lasting state: once the war is open, the next war state request reports the player as
      // signed up.
      signedUp_ = true;
      return {framed(signedUp())};
    case 16:
      return {framed(signUpList())};
    case 8:
      return {framed(awardClaimed())};
    case 1:
      entered_ = true;
      return {framed(entry(warType_, selfUser_, colonizeShip_, selfCorps_))};
    case 2:
    case 12:
      // Both leave requests get no reply, but they still end the period in which 5501/20 is
      // answered.
      entered_ = false;
      return {};
    case 3:
      // Incremented before use, so the first push is number 1. Entering again does not restart the
      // count.
      return {framed(areaPush(++pushes_, warType_, selfCorps_))};
    case 10:
      return {framed(endInfo())};
    case 5:
      // The newer report is dated one gap before the given time and the battle one gap earlier:
      // 1700001000 gives 1700000940 and 1700000880. Zero or a negative time selects the fixed
      // dates. The subtraction is done in 64 bits and then narrowed to the report's 32-bit time.
      return {framed(personalReport(
          selfUser_, reportsBefore_ > 0 ? static_cast<std::int32_t>(reportsBefore_ - kReportGap) : kCollectTime))};
    case 6:
      return {framed(corpsReport())};
    case 7:
      return {framed(rankReport())};
    default:
      return {};
  }
}

void MapWarScript::install(ScriptedServer& server) {
  // The handler holds a pointer to this script, so the script must outlive the server's use of it
  // and must not be moved after installing.
  const auto answers = [this](const ServerRequest& request) { return answer(request); };
  // These lists mirror the cases in answer(). A new case there also needs its sub id here, or the
  // server will not route that request to the script.
  for (const std::int32_t sub : {9, 8, 1, 2, 3, 10, 12, 15, 16, 5, 6, 7}) server.on(5500, sub, answers);
  for (const std::int32_t sub : {19, 7, 8, 9, 20}) server.on(5501, sub, answers);
  server.on(3006, 27, answers);
}

}  // namespace testing_support
