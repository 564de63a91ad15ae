/*
 * Builds the canned replies of a scripted game server and registers them under the two numbers of
 * the request they answer. Helpers in the unnamed namespace make rows, the wire writers turn these
 * into bytes, and install() or installTour() frames the payloads and hands them to the server.
 * Nothing is remembered between requests, so a purchase or a change of challengers does not alter
 * what another reply says. Replies agree with each other only through shared rows and constants
 * such as kUserId, kArenaShip and kArenaRank, so an edit to one value may need a matching edit
 * elsewhere.
 */
#include "tests/support/RankScript.h"

#include <optional>
#include <string>
#include <utility>

#include "proto/CorpsServer.pb.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/RankWire.h"
#include "tests/support/RequestText.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

RankPlayerWire rankPlayer(std::int16_t index, const std::string& userId, const std::string& name, std::int32_t score) {
  RankPlayerWire r;
  // Indexes 1 and 2 get row 2 and later ones row 1, so the three rows of playerRows() carry both
  // values.
  r.rankSid = static_cast<std::int16_t>(index <= 2 ? 2 : 1);
  r.index = index;
  r.userId = userId;
  r.name = name;
  r.rankScore = score;
  return r;
}

RankCorpsWire rankCorps(std::int16_t index, const std::string& name, std::int32_t score, std::int32_t color) {
  RankCorpsWire r;
  r.index = index;
  r.name = name;
  r.rankScore = score;
  r.color = color;
  // Falls as the index grows: 1, 2, 3 give 3, 2, 1. An index above 4 would go negative and wrap in
  // the unsigned byte.
  r.level = static_cast<std::uint8_t>(4 - index);
  return r;
}

// Shared by players() and solo(). The scripted player is second, which ownPlaces() repeats as
// place 2; keep the two in step when reordering.
std::vector<RankPlayerWire> playerRows() {
  return {rankPlayer(1, "u-9", "Vega", 9000), rankPlayer(2, RankScript::kUserId, RankScript::kRole, 7000),
          rankPlayer(3, "u-4", "Orion", 5000)};
}

std::vector<RankCorpsWire> corpsRows() {
  // The colours cover both signs of the int32: -16777216 has the bit pattern 0xFF000000, while the
  // other two leave the top byte zero.
  return {rankCorps(1, "Nova", 40000, 0x00A0E9), rankCorps(2, "Dusk", 30000, -16777216),
          rankCorps(3, "Tide", 20000, 0x123456)};
}

// With player false the writer sends just the rank and the flag, so the name and user id set here
// never reach the bytes.
ArenaChallengerWire challenger(std::int32_t rank, const std::string& name, bool player = true) {
  ArenaChallengerWire c = arenaChallenger(rank, player);
  c.name = name;
  c.userId = "u-" + std::to_string(rank);
  return c;
}

// The tour's arena: its station row (the package's home station), section and offered
// players, people of the friends' script (tests/support/FriendScript.h).
constexpr std::int32_t kTourStationSid = 1101;
// Used twice: as the section in tourPlayer() and as the fallback when a list request names none.
constexpr std::int32_t kTourSection = 2;
constexpr std::int16_t kTourChallenges = 5;

ArenaChallengerWire tourChallenger(std::int32_t rank, const std::string& userId, const std::string& name) {
  ArenaChallengerWire c = challenger(rank, name);
  // Replaces the "u-<rank>" id that challenger() derived.
  c.userId = userId;
  c.stationSid = kTourStationSid;
  return c;
}

ArenaRankRowWire tourRankRow(std::int32_t rank, const std::string& userId, const std::string& name) {
  ArenaRankRowWire r = arenaRankRow(rank, name);
  r.userId = userId;
  r.stationSid = kTourStationSid;
  // The rank doubles as the station uid, which keeps the uids distinct within a list.
  r.stationUid = rank;
  return r;
}

}  // namespace

SnapshotValues RankScript::snapshot() {
  SnapshotValues s;
  s.userId = kUserId;
  s.roleName = kRole;
  s.honorSid = kHonorSid;
  s.score = kScore;
  s.coin = 500;
  // The same uid goes out in arenaPlayer() and arenaRanks(), tying those replies to this station.
  s.stations = {{.sid = kArenaStation, .uid = kArenaShip, .name = "arena"}};
  return s;
}

std::vector<std::uint8_t> RankScript::players(std::uint8_t subType) {
  // The writer puts the label on the wire only for sub-type 2; the empty string passed otherwise
  // is dropped.
  return rankPlayersReply(1092, subType, playerRows(), 0, subType == 2 ? "lan_key" : "").data();
}

// The fifth argument is the change of place. Since it is given, the writer sends a false flag and
// then the 1.
std::vector<std::uint8_t> RankScript::ownPlaces() { return ownPlacesReply(600, 600, 2, 1, 1, 0).data(); }

std::vector<std::uint8_t> RankScript::corps(std::uint8_t subType) {
  return rankCorpsReply(subType, corpsRows(), 0, subType == 2 ? "lan_key" : "").data();
}

std::vector<std::uint8_t> RankScript::mapWar(bool world) {
  // The world form has no tip, so its body ends after the zone. The explicit optional gives both
  // branches of the conditional a common type.
  return rankMapWarReply(world, 1, corpsRows(), 300, 2, 0, world ? std::nullopt : std::optional<std::string>("tip_key"))
      .data();
}

std::vector<std::uint8_t> RankScript::solo() { return rankPlayersReply(1320, 1, playerRows(), 0).data(); }

std::vector<std::uint8_t> RankScript::soloPlace() {
  Bytes out;
  out.i16(1321).i32(120).i32(0).i32(2);
  return out.data();
}

std::vector<std::uint8_t> RankScript::corpsBoss() {
  ::LOGIC_CLIENT_GET_CORPS_BOSS_RANK m;
  m.set_remaintime(900);
  for (const auto& [rank, name] : {std::pair(1, "Nova"), std::pair(2, "Dusk")}) {
    // The message owns the added row, so the pointer must not be deleted.
    Proto::CorpsProgress* row = m.add_corps_rank();
    row->set_rankid(rank);
    row->set_corps_name(name);
    row->set_level(3 - rank);
    // Rank 1 gets level 2 and progress 70, rank 2 gets level 1 and progress 40.
    row->set_progress(100 - 30 * rank);
    row->set_boss_name("boss_1");
  }
  return sizedPayload(7074, m);
}

std::vector<std::uint8_t> RankScript::zone() {
  Bytes out;
  out.i16(3212).i32(0).b(false);
  return out.data();
}

std::vector<std::uint8_t> RankScript::zoneChange() {
  Bytes out;
  out.i16(1380).b(true);
  return out.data();
}

std::vector<std::uint8_t> RankScript::arenaSeason() {
  Bytes out;
  out.i16(2065).append(arenaSeasonBody(true, 600).data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::arenaPlayer() {
  ArenaPlayerWire p;
  p.rank = kArenaRank;
  p.shipUid = kArenaShip;
  // One challenge is left here, and arenaChanged() then reports 0. Wins, losses and recover keep
  // the defaults of ArenaPlayerWire.
  p.left = 1;
  p.zone = static_cast<std::int16_t>(kSection);
  Bytes out;
  out.i16(2064).append(arenaPlayerBody(
      p, {challenger(15, "Lyra"), challenger(16, "", false), challenger(18, "Rigel"), challenger(25, "Sirius")})
                                .data());
  return out.data();
}

// None of these ranks repeats one offered by arenaPlayer(), so a replaced list can be told from
// the old one.
std::vector<std::uint8_t> RankScript::arenaChanged() {
  Bytes out;
  out.i16(2058).append(arenaChangeBody(
      0, 90, {challenger(12, "Deneb"), challenger(14, "Altair"), challenger(17, "", false), challenger(19, "Mira")})
                                .data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::arenaBought() {
  Bytes out;
  out.i16(2059).append(arenaBuyBody(450, 5).data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::arenaRanks() {
  std::vector<ArenaRankRowWire> rows{arenaRankRow(1, "Vega"), arenaRankRow(2, "Lyra"), arenaRankRow(3, "Deneb"),
                                     arenaRankRow(kArenaRank, kRole)};
  // Relies on the player's row being last; a row appended after it would take the user id and
  // station uid instead.
  rows.back().userId = kUserId;
  rows.back().stationUid = kArenaShip;
  Bytes out;
  out.i16(2060).append(arenaRankListBody(kSection, rows).data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::arenaBattle() {
  // Both sides go without ships, and the seed is a constant.
  const BattleScenario battle(kSeed, WithoutShips(NamedSide("raiders")), WithoutShips(NamedSide("outpost")));
  Bytes out;
  out.i16(1545).append(battle.body1545(kBattleMode));
  return out.data();
}

std::vector<std::uint8_t> RankScript::tourSeason() {
  Bytes out;
  // The seconds come to 2591999, one short of 30 days.
  out.i16(2065).append(arenaSeasonBody(true, kTourSeasonSeconds, kTourRobot).data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::tourPlayer(std::int32_t stationUid) {
  ArenaPlayerWire p;
  p.rank = kTourArenaRank;
  p.shipUid = stationUid;
  // Overrides the default of 90.
  p.recover = 0;
  p.left = kTourChallenges;
  p.zone = static_cast<std::int16_t>(kTourSection);
  Bytes out;
  out.i16(2064).append(arenaPlayerBody(p, {tourChallenger(63, "r1", "Hal"), tourChallenger(58, "r2", "Ivy"),
                                           tourChallenger(55, "f2", "Bo"), tourChallenger(52, "f3", "Cy")})
                           .data());
  return out.data();
}

std::vector<std::uint8_t> RankScript::tourChanged() {
  Bytes out;
  // One fewer than tourPlayer() reports: 5 - 1 = 4.
  out.i16(2058).append(arenaChangeBody(kTourChallenges - 1, 0,
                                       {tourChallenger(62, "f4", "Di"), tourChallenger(57, "f1", "Ann"),
                                        tourChallenger(54, "i1", "Ed"), tourChallenger(53, "i2", "Fay")})
                           .data());
  return out.data();
}

// The section is echoed into the reply, while the three rows stay the same whichever section is
// asked.
std::vector<std::uint8_t> RankScript::tourRanks(std::int32_t section) {
  Bytes out;
  out.i16(2060).append(arenaRankListBody(section, {tourRankRow(1, "f2", "Bo"), tourRankRow(2, "f3", "Cy"),
                                                   tourRankRow(3, "r2", "Ivy")})
                           .data());
  return out.data();
}

// These four requests are also scripted by install(), with different replies.
void RankScript::installTour(ScriptedServer& server, std::int32_t stationUid) {
  server.onFrames(3043, 7, {framedPayload(tourSeason())});
  server.onFrames(3043, 9, {framedPayload(tourPlayer(stationUid))});
  server.onFrames(3043, 10, {framedPayload(tourChanged())});
  // A handler instead of fixed frames, because the reply depends on the request body. It captures
  // nothing, so it holds no reference to this call's arguments.
  server.on(3043, 11, [](const ServerRequest& request) {
    // The section asked for; the tour's own when the body holds none.
    return std::vector<Frame>{framedPayload(tourRanks(RequestInt(request, kTourSection)))};
  });
}

void RankScript::install(ScriptedServer& server) {
  // Two frames answer this one request, the list first and then the own places; 3017/6 pairs the
  // solo list with its place likewise.
  server.onFrames(3017, 1, {framedPayload(players(1)), framedPayload(ownPlaces())});
  server.onFrames(3017, 2, {framedPayload(players(2))});
  server.onFrames(3017, 3, {framedPayload(corps(1))});
  server.onFrames(3017, 4, {framedPayload(corps(2))});
  server.onFrames(3017, 5, {framedPayload(mapWar(false))});
  server.onFrames(3017, 6, {framedPayload(solo()), framedPayload(soloPlace())});
  server.onFrames(3017, 8, {framedPayload(mapWar(true))});
  server.onFrames(3063, 2, {framedPayload(corpsBoss())});
  server.onFrames(3015, 16, {framedPayload(zone())});
  server.onFrames(3021, 47, {framedPayload(zoneChange())});
  server.onFrames(3043, 7, {framedPayload(arenaSeason())});
  server.onFrames(3043, 9, {framedPayload(arenaPlayer())});
  server.onFrames(3043, 10, {framedPayload(arenaChanged())});
  server.onFrames(3043, 3, {framedPayload(arenaBought())});
  server.onFrames(3043, 11, {framedPayload(arenaRanks())});
  server.onFrames(3006, 41, {framedPayload(arenaBattle())});
}

}  // namespace testing_support
