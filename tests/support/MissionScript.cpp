/*
 * Supplies a consistent mission world for tests: a login snapshot, the table rows it refers to,
 * the reply payloads, and two installers that attach those replies to a fake server. The numbers
 * are linked across the three parts, so a goal or reward changed in the rows usually needs the
 * matching snapshot or reply changed too. The payload builders are stateless and send fixed totals
 * rather than computing them from the player. One installer answers claims by their order, the
 * other by the mission named in the request.
 */
#include "tests/support/MissionScript.h"

#include <string>
#include <utility>

#include "tests/support/MissionWire.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/StoreWire.h"
#include "tests/support/TableRows.h"

namespace testing_support {

namespace {

// One line of the mission table in addRows; amount is a single number whose currency is decided by
// resType.
struct MissionRow {
  std::int16_t sid;
  std::int8_t type;
  std::int32_t needValue;
  std::uint8_t resType;
  std::int32_t amount;
};

}  // namespace

SnapshotValues MissionScript::snapshot() {
  SnapshotValues s;
  s.userId = kUserId;
  s.roleName = "Me";
  s.coin = 100;
  s.metal = 1000;
  s.crystal = 1000;
  s.honorSid = 1;
  // The order is kept in the snapshot's list. Both chapter missions come before the daily ones.
  addRecords(s, {kChapterMission, 13, kDailyMission, kRefreshedMission});
  return s;
}

// Overwrites the missions, chapter and achievements already in the snapshot instead of adding to
// them, so call it once with the full list.
void MissionScript::addRecords(SnapshotValues& s, std::vector<std::int16_t> missions) {
  s.missionRefresh = true;
  // Each record as the snapshot writes it: 3 of its goal, reward kind 1, refreshable.
  s.missions = std::move(missions);
  s.chapterSid = 1;
  s.achievements = {801};
}

void MissionScript::addRows(SampleFactory& tables) {
  // Goals are chosen against the snapshot's progress of 3: mission 12 needs 2 and can be claimed
  // at once, 13 needs 5 and cannot, and 120 needs 10 and waits for progress().
  for (const MissionRow& r : {MissionRow{kChapterMission, 5, 2, 3, 50}, MissionRow{13, 5, 5, 3, 60},
                              MissionRow{14, 5, 4, 2, 70}, MissionRow{kDailyMission, 4, 10, 3, 12500},
                              MissionRow{kRefreshedMission, 4, 10, 1, 300}, MissionRow{kNewMission, 4, 5, 3, 9}}) {
    auto m = row<Mission>(r.sid);
    m->type = r.type;
    m->needValue = r.needValue;
    // The kind selects the one reward field that gets the amount: 1 metal, 2 crystal, anything
    // else coin. Mission 14 with kind 2 therefore gives 70 crystal and leaves the other two
    // untouched.
    m->resType = r.resType;
    (r.resType == 1 ? m->metal : r.resType == 2 ? m->crystal : m->coin) = r.amount;
    m->name = "mission_" + std::to_string(r.sid);
    m->info = "info_" + std::to_string(r.sid);
    tables.missionSample.Add(m);
  }
  for (std::int16_t sid : {1, 2}) {
    auto chapter = row<Chapter>(sid);
    chapter->name = "chapter_" + std::to_string(sid);
    // Awards scale with the chapter: 500 crystal and 20 coin for chapter 1, 1000 and 40 for
    // chapter 2.
    chapter->crystal = 500 * sid;
    chapter->coin = 20 * sid;
    chapter->awardMaterial = sid == 1 ? "101:3" : "101:1";
    tables.chapterSample.Add(chapter);
  }
  // The cast on 801 is needed: the braced list must have one element type, and a plain int beside
  // the int16 constant would not compile.
  for (std::int16_t sid : {std::int16_t{801}, kAchievement}) {
    auto a = row<Achievement>(sid);
    a->type = 1;
    a->needValue = 4;
    a->coin = sid == 801 ? 5 : 0;
    a->propSid = 101;
    a->propNums = 2;
    a->name = "achieve_" + std::to_string(sid);
    a->info = "achieve_info_" + std::to_string(sid);
    tables.achievmentSample.Add(a);
  }
  // The item both achievements award through propSid 101.
  auto props = row<Props>(101);
  props->path = "IC_props_101";
  props->type = 1;
  tables.propsSample.Add(props);
  // The snapshot's honorSid 1 points at the first of these.
  for (std::int16_t sid : {1, 2}) {
    auto rank = row<MilitaryRank>(sid);
    rank->name = "rank_" + std::to_string(sid);
    rank->rankIcon = "IC_rank_" + std::to_string(sid);
    rank->level = sid;
    tables.miltaryRank.Add(rank);
  }
}

std::vector<std::uint8_t> MissionScript::chapterClaimed() {
  // The totals are balances after the claim, not gains: the snapshot's 100 coin plus mission 12's
  // 50 makes 150, with metal and crystal unchanged at 1000.
  return mission_wire::reply(1090, mission_wire::claimed(kChapterMission, 150, 1000, 1000, 0));
}

std::vector<std::uint8_t> MissionScript::nextChapter() {
  // Mission 14 arrives at 1 of its goal of 4, not yet claimed, so the new chapter opens with
  // nothing to collect.
  return mission_wire::reply(1235, mission_wire::chapter(2, {{14, 1, false, 2}}));
}

std::vector<std::uint8_t> MissionScript::replaced() {
  return mission_wire::reply(1091, mission_wire::replaced(kRefreshedMission, {kNewMission, 1, false, 3}));
}

std::vector<std::uint8_t> MissionScript::progress() {
  // Lifts mission 120 from 3 to 12, past its goal of 10. It belongs before the daily claim, and no
  // installer sends it.
  return mission_wire::reply(1089, mission_wire::refresh({{kDailyMission, 12, false, 3}}));
}

std::vector<std::uint8_t> MissionScript::dailyClaimed() {
  return mission_wire::reply(1090, mission_wire::claimed(kDailyMission, 150, 1000, 13500, 0));
}

std::vector<std::uint8_t> MissionScript::achievementReady() {
  return mission_wire::reply(1071, mission_wire::achievements({{kAchievement, 4, false}}));
}

std::vector<std::uint8_t> MissionScript::achievementClaimed() {
  // Achievement 802 gives no coin, so the balance stays at 150; the 2 of prop 101 match propNums
  // in its row.
  return mission_wire::reply(1069, mission_wire::achievementClaimed(kAchievement, 150, 101, 2));
}

std::vector<std::uint8_t> MissionScript::achievementDone() {
  // Same progress as achievementReady(); only the claimed flag differs.
  return mission_wire::reply(1071, mission_wire::achievements({{kAchievement, 4, true}}));
}

std::vector<std::uint8_t> MissionScript::rewardTip() {
  Bytes b;
  b.i16(1207).u8(3).text("Guide done: [b]200[/b] crystal");
  return b.data();
}

std::vector<std::uint8_t> MissionScript::raisedLevel() {
  constexpr std::int32_t kExpIntoLevel = 100;
  Bytes b;
  // The first value is the level reached and the second the highest level, both 2 here, followed
  // by the experience into that level.
  b.i16(kRaisedLevel).i16(kRaisedLevel).i32(kExpIntoLevel);
  return bytesPayload(1049, b);
}

std::vector<std::uint8_t> MissionScript::levelUp() {
  Bytes b;
  // The awards are written as crystal, metal, coin, while a mission claim writes coin, metal,
  // crystal.
  b.u8(1).i16(kRaisedLevel).i32(kLevelUpCrystal).i32(kLevelUpMetal).i32(kLevelUpCoin);
  return bytesPayload(1234, b);
}

void MissionScript::install(ScriptedServer& server) {
  // Claims are told apart by order alone: the first gets the chapter answer and each later one the
  // daily answer, whatever mission is named. A test must claim 12 before 120.
  auto claims = std::make_shared<int>(0);
  server.on(3016, 1, [claims](const ServerRequest&) {
    if ((*claims)++ == 0) return std::vector<Frame>{framedPayload(chapterClaimed()), framedPayload(nextChapter())};
    return std::vector<Frame>{framedPayload(dailyClaimed()), framedPayload(achievementReady())};
  });
  server.onFrames(3016, 2, {framedPayload(replaced())});
  server.onFrames(3014, 1, {framedPayload(achievementClaimed()), framedPayload(achievementDone())});
}

void MissionScript::installTour(ScriptedServer& server) {
  server.on(3016, 1, [](const ServerRequest& request) {
    // Choosing by the requested row lets the tour claim in either order and repeat a claim. The
    // next guide mission is sent with default progress 0, unclaimed.
    if (requestedRow(request) == kGuideMission) {
      return std::vector<Frame>{
          framedPayload(mission_wire::reply(1090, mission_wire::claimed(kGuideMission, 200, 1000, 1000, 0))),
          framedPayload(mission_wire::reply(1089, mission_wire::refresh({{.sid = kNextGuideMission, .resType = 3}}))),
          framedPayload(raisedLevel()), framedPayload(levelUp())};
    }
    // Any row other than the guide mission lands here, so another mission's claim is still
    // answered as that of 12.
    return std::vector<Frame>{framedPayload(chapterClaimed()), framedPayload(nextChapter()),
                              framedPayload(achievementReady()), framedPayload(rewardTip())};
  });
  server.onFrames(3014, 1, {framedPayload(achievementClaimed()), framedPayload(achievementDone())});
}

}  // namespace testing_support
