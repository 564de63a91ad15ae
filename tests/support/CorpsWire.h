#pragma once
// Writes the corps wire layouts for tests: the full corps body, the list row, a member,
// a notice line, a queue entry, a production timer, a position's stock share, a
// refusal (flag and text), and the largest corps information reply the server sends.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct CorpsMemberWire {
  std::string userId = "u";
  std::string roleName = "role";
  std::int16_t position = 0;
  std::int16_t level = 10;
  std::int16_t hornorSid = 1;
  std::int32_t rankScore = 0;
  std::int32_t leftTime = 0;
  bool applied = false;
  std::int32_t activity = 50;
  std::int16_t cdTime = 0;
  std::uint8_t iconIndex = 1;
  std::uint8_t gender = 0;
  std::int32_t weekContribution = 0;
  std::int32_t worldSignUp = 0;
};

struct CorpsQueueWire {
  std::int8_t shipType = 5;
  std::int32_t enterTime = 0;
  std::int32_t remain = 60;
  std::int32_t total = 120;
};

struct CorpsStockWire {
  std::int16_t position = 0;
  std::int32_t crystal = 0, metal = 0, coin = 0;
};

// A corps ship of the stock: row id, then the owned-ship body (no equipment, no blueprint).
struct CorpsShipWire {
  std::int16_t sid = 801;
  std::int16_t count = 1;
  std::uint8_t modelLevel = 1;
};

struct CorpsBodyWire {
  std::int16_t levelSid = 1;
  std::string uid = "c1";
  std::uint8_t iconIndex = 2;
  std::int32_t color = 0x11223344;
  std::int32_t exp = 400, honor = 70;
  std::string name = "Nova", info = "about", notice = "board";
  std::uint8_t location = 2, condition = 2;
  std::int16_t levelLimit = 5, honorLimit = 3;
  std::string leaderUser = "lead", leaderRole = "Leader";
  std::uint8_t slgInfo = 1;
  std::int32_t crystal = 100, metal = 200, mineral = 300, coin = 400;
  std::uint8_t tax = 10, debt = 1;
  std::int32_t star = 2, rank = 9, allTech = 3;
  // Empty by default, so that a designated initializer may leave them out.
  std::vector<std::int16_t> techs{};
  std::vector<CorpsMemberWire> members{}, applicants{};
  std::vector<CorpsStockWire> stocks{};
  std::vector<CorpsShipWire> ships{};
  std::vector<CorpsQueueWire> queue{};
};

struct CorpsListRowWire {
  std::int16_t levelSid = 1;
  std::string uid = "c2";
  std::uint8_t iconIndex = 3;
  std::int32_t color = 7;
  std::string name = "Row", info = "row info";
  std::uint8_t location = 1, condition = 1;
  std::int16_t levelLimit = 1, honorLimit = 1, unused = 0, count = 12;
  bool applied = false;
  std::int32_t honor = 5, coin = 6;
  std::uint8_t tax = 4;
  std::int32_t zone = 0;
};

inline Bytes& corpsMember(Bytes& b, const CorpsMemberWire& m) {
  b.text(m.userId).text(m.roleName).i16(m.position).i16(m.level).i16(m.hornorSid).i32(m.rankScore).i32(m.leftTime);
  b.b(m.applied).i32(m.activity).i16(m.cdTime).u8(m.iconIndex).u8(m.gender).i32(m.weekContribution).i32(m.worldSignUp);
  return b;
}

inline Bytes& produceTimer(Bytes& b, std::int32_t remain, std::int32_t total) { return b.timer(remain, total); }

// The ship type, then the enter time and the timer.
inline Bytes& queueEntry(Bytes& b, const CorpsQueueWire& q) {
  b.i8(q.shipType).i32(q.enterTime);
  return produceTimer(b, q.remain, q.total);
}

inline Bytes& positionStock(Bytes& b, const CorpsStockWire& s) {
  return b.i16(s.position).i32(s.crystal).i32(s.metal).i32(s.coin);
}

inline Bytes& noticeLine(Bytes& b, std::int32_t uid, std::uint8_t type, const std::string& msg, std::int32_t time) {
  return b.i32(uid).u8(type).text(msg).i32(time);
}

// A refused reply: the flag false and the text shown.
inline Bytes& refusal(Bytes& b, const std::string& text) { return b.b(false).text(text); }

inline Bytes& corpsBody(Bytes& b, const CorpsBodyWire& c) {
  b.i16(c.levelSid).text(c.uid).u8(c.iconIndex).i32(c.color).i32(c.exp).i32(c.honor).text(c.name).text(c.info);
  b.u8(c.location).u8(c.condition).i16(c.levelLimit).i16(c.honorLimit).text(c.notice).text(c.leaderUser);
  b.text(c.leaderRole).u8(c.slgInfo).i32(c.crystal).i32(c.metal).i32(c.mineral).i32(c.coin).u8(c.tax).u8(c.debt);
  b.i32(c.star).i32(c.rank).i32(c.allTech);
  b.u8(static_cast<std::uint8_t>(c.techs.size()));
  for (std::int16_t id : c.techs) b.i16(id);
  b.i16(static_cast<std::int16_t>(c.members.size()));
  for (const auto& m : c.members) corpsMember(b, m);
  b.i16(static_cast<std::int16_t>(c.applicants.size()));
  for (const auto& m : c.applicants) corpsMember(b, m);
  b.u8(static_cast<std::uint8_t>(c.stocks.size()));
  for (const auto& s : c.stocks) positionStock(b, s);
  b.u8(static_cast<std::uint8_t>(c.ships.size()));
  for (const auto& s : c.ships) b.i16(s.sid).i16(s.count).u8(s.modelLevel).u8(0).b(false);
  b.u8(static_cast<std::uint8_t>(c.queue.size()));
  for (const auto& q : c.queue) queueEntry(b, q);
  return b;
}

inline Bytes& corpsListRow(Bytes& b, const CorpsListRowWire& r) {
  b.i16(r.levelSid).text(r.uid).u8(r.iconIndex).i32(r.color).text(r.name).text(r.info).u8(r.location);
  b.u8(r.condition).i16(r.levelLimit).i16(r.honorLimit).i16(r.unused).i16(r.count).b(r.applied).i32(r.honor);
  return b.i32(r.coin).u8(r.tax).i32(r.zone);
}

// The largest corps information reply (1168): 50 members, 100 applicants, 40 techs,
// 10 ship types and 6 queued ships, over the tech and ship row ids given (cycled).
inline CorpsBodyWire maximalCorpsBody(const std::vector<std::int16_t>& techIds,
                                      const std::vector<std::pair<std::int16_t, std::int8_t>>& ships) {
  CorpsBodyWire c;
  for (int i = 0; i < 40; ++i) c.techs.push_back(techIds[i % techIds.size()]);
  for (int i = 0; i < 50; ++i) {
    c.members.push_back({.userId = "member" + std::to_string(i), .roleName = "Member " + std::to_string(i),
                         .position = static_cast<std::int16_t>(i % 5), .rankScore = i * 7, .weekContribution = i % 9});
  }
  for (int i = 0; i < 100; ++i) c.applicants.push_back({.userId = "applicant" + std::to_string(i)});
  for (int i = 0; i < 5; ++i) c.stocks.push_back({.position = static_cast<std::int16_t>(i), .crystal = i, .metal = i, .coin = i});
  for (int i = 0; i < 10; ++i) c.ships.push_back({.sid = ships[i % ships.size()].first, .count = static_cast<std::int16_t>(i)});
  for (int i = 0; i < 6; ++i) {
    c.queue.push_back({.shipType = ships[i % ships.size()].second, .enterTime = 100 - i, .remain = 60 + i, .total = 600});
  }
  return c;
}

inline Bytes corpsInfoReply(const CorpsBodyWire& c) {
  Bytes b;
  b.i16(1168).b(true);
  return corpsBody(b, c);
}

}  // namespace testing_support
