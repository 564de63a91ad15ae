/*
 * Builds fixed replies for the boss raid requests, with raid_ choosing between a fresh, an engaged
 * and a tour setup. An incoming request is matched by main and sub id in answer(), which frames
 * one or two payloads for it. The map, the boss info and the destroyed cell come from the same
 * cell builders, so positions and monsters agree between them. Nothing here changes raid_, so a
 * list asked for again after a choice or a fight is the same as before.
 */
#include "tests/support/BossRaidScript.h"

#include <string>

#include "proto/CorpsServer.pb.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

namespace {

void setCell(Proto::CorpsBossGrid& cell, std::int32_t x, std::int32_t y, std::int32_t type) {
  cell.set_x(x);
  cell.set_y(y);
  cell.set_type(type);
}

// The boss's cell, whole or destroyed. Both forms share position and monster, so the later refresh
// names the same cell the map gave.
Proto::CorpsBossGrid bossCell(std::int32_t monster, bool destroyed) {
  Proto::CorpsBossGrid cell;
  setCell(cell, BossRaidScript::kBossX, BossRaidScript::kBossY, 2);
  cell.set_sid(monster);
  cell.set_is_boss(true);
  cell.set_tips("boss_tip");
  cell.set_person_num(1);
  cell.set_is_damage(destroyed);
  return cell;
}

}  // namespace

std::vector<std::uint8_t> BossRaidScript::bossList() const {
  const bool fresh = raid_ == Raid::Fresh;
  ::LOGIC_CLIENT_CORPS_BOSS_GET_BOSSLIST m;
  m.mutable_result()->set_is_success(true);
  m.set_max_level(raid_ == Raid::Engaged ? 3 : kFreshMaxLevel);
  m.set_end_time(kEndTime);
  m.set_all_change_count(5);
  m.set_remain_change_count(2);
  // The tour lists a single boss; the other setups put boss 1, not engaged, ahead of the main one.
  if (raid_ != Raid::Tour) {
    auto* idle = m.add_boss_list();
    idle->set_boss_sid(1);
    idle->set_state(-2);
  }
  auto* engaged = m.add_boss_list();
  engaged->set_boss_sid(raid_ == Raid::Tour ? kTourBoss : kBoss);
  // State -2 stands for a boss not yet engaged and 0 for an engaged one, the value bossEngaged()
  // also sends. A fresh raid therefore lists both its bosses at -2.
  engaged->set_state(fresh ? -2 : 0);
  engaged->set_contribution(40);
  engaged->set_monster_num(2);
  engaged->set_best_corps_name("Vanguard");
  return sizedPayload(7072, m);
}

std::vector<std::uint8_t> BossRaidScript::chosen() {
  ::LOGIC_CLIENT_CHOOSE_CORPS_BOSS m;
  m.mutable_result()->set_is_success(true);
  return sizedPayload(7076, m);
}

std::vector<std::uint8_t> BossRaidScript::bossEngaged() {
  ::LOGIC_CLIENT_SEND_BOSS_STATE_TO_MEMBERS m;
  m.mutable_boss()->set_boss_sid(kBoss);
  m.mutable_boss()->set_state(0);
  m.mutable_boss()->set_monster_num(2);
  m.set_max_level(kFreshMaxLevel);
  m.set_remain_time(kEndTime);
  m.set_remain_change_count(2);
  return sizedPayload(7079, m);
}

std::vector<std::uint8_t> BossRaidScript::bossMap() const {
  ::LOGIC_CLIENT_CORPS_BOSS_GET_MAP m;
  m.mutable_result()->set_is_success(true);
  m.set_maxx(10);
  m.set_maxy(6);
  addCells(*m.mutable_grids());
  return sizedPayload(7073, m);
}

// Adds an empty cell, a member, a destroyed fortress and the boss, types 0, 1, 3 and 2. The tour
// gets a fifth cell, a fortress still standing, and a station for its member.
void BossRaidScript::addCells(google::protobuf::RepeatedPtrField<Proto::CorpsBossGrid>& cells) const {
  const bool tour = raid_ == Raid::Tour;
  setCell(*cells.Add(), 0, 0, 0);
  auto* member = cells.Add();
  setCell(*member, 1, 0, 1);
  member->set_fleet_name("Ada");
  member->set_attacked_count(1);
  // The tour's member flies the package's home station.
  if (tour) member->set_sid(kTourMemberStation);
  auto* fortress = cells.Add();
  setCell(*fortress, 5, 3, 3);
  fortress->set_person_num(5);
  fortress->set_is_damage(true);
  if (tour) {
    auto* standing = cells.Add();
    setCell(*standing, kTourFortX, kTourFortY, 3);
    standing->set_person_num(3);
    standing->set_fleet_level(2);
  }
  *cells.Add() = bossCell(bossMonster(), false);
}

std::vector<std::uint8_t> BossRaidScript::bossInfo() const {
  ::LOGIC_CLIENT_CORPS_BOSS_GET_MAP map;
  // The full cell list is built in a scratch map and then filtered, so this reply cannot drift
  // from bossMap().
  addCells(*map.mutable_grids());
  ::LOGIC_CLIENT_GET_BOSS_INFO m;
  m.mutable_result()->set_is_success(true);
  for (const Proto::CorpsBossGrid& cell : map.grids()) {
    // Keeps the boss and the fortresses: two cells normally, three in the tour.
    if (cell.type() == 2 || cell.type() == 3) *m.add_grids() = cell;
  }
  return sizedPayload(7078, m);
}

std::vector<std::uint8_t> BossRaidScript::bossDestroyed() const {
  ::LOGIC_CLIENT_REFRESH_ONE_MAP_GRID m;
  *m.mutable_grid() = bossCell(bossMonster(), true);
  return sizedPayload(7077, m);
}

std::vector<std::uint8_t> BossRaidScript::endPage() {
  ::LOGIC_CLIENT_SEND_BOSS_END_PAGE m;
  m.set_win(true);
  m.set_bosssid(kBoss);
  // The first element spells out std::pair so that the braced second one can take its type.
  for (const auto& [path, count] : {std::pair{"Icon_Metal", 500}, {"Icon_Crystal", 200}}) {
    auto* icon = m.add_icons();
    icon->set_path(path);
    icon->set_count(count);
  }
  return sizedPayload(7080, m);
}

std::vector<std::uint8_t> BossRaidScript::contributionRank() {
  ::LOGIC_CLIENT_GET_ATTACK_CORPS_BOSS_RANK m;
  m.mutable_result()->set_is_success(true);
  for (const auto& [name, contribution] : {std::pair{"Ada", 120}, {"Bo", 80}}) {
    auto* row = m.add_contribution_rank();
    // The row is already added when the size is read, so ranks start at 1: Ada gets 1 and Bo 2.
    row->set_rankid(m.contribution_rank_size());
    row->set_name(name);
    row->set_contribution(contribution);
  }
  return sizedPayload(7075, m);
}

std::vector<Frame> BossRaidScript::answer(const ServerRequest& request) const {
  if (request.mainId == 3063) {
    switch (request.subId) {
      case 1: return {framedPayload(bossList())};
      case 3: return {framedPayload(contributionRank())};
      case 4: return {framedPayload(bossMap())};
      case 9: return {framedPayload(bossInfo())};
      case 8:
        // In a fresh raid the choice is what engages the boss, so the confirmation is followed by
        // the state message to members. In the other setups the confirmation goes alone.
        if (raid_ == Raid::Fresh) return {framedPayload(chosen()), framedPayload(bossEngaged())};
        return {framedPayload(chosen())};
      default: return {};
    }
  }
  // The order is the cell's destruction first, then the end page.
  if (request.mainId == 3006 && request.subId == 43) return {framedPayload(bossDestroyed()), framedPayload(endPage())};
  return {};
}

void BossRaidScript::install(ScriptedServer& server) const {
  const auto answers = [this](const ServerRequest& request) { return answer(request); };
  // These sub ids must match the cases in answer(): a case added there is not reached until its id
  // is registered here. The handlers hold this, so the script must outlive the server's use of
  // them.
  for (const std::int32_t sub : {1, 3, 4, 8, 9}) server.on(3063, sub, answers);
  server.on(3006, 43, answers);
}

}  // namespace testing_support
