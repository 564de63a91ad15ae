#pragma once
// Mission and achievement wire pieces: server records, mission lists with their
// chapter id, refresh countdown blocks and the mission manager's replies, each
// as its body after the 16-bit reply id (`reply` puts the id in front).
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace mission_wire {

using testing_support::Bytes;

struct Record {
  std::int16_t sid = 0;
  std::int32_t value = 0;
  bool isPick = false;
  std::uint8_t resType = 1;
  bool canRefresh = false;
};

inline Bytes& record(Bytes& b, const Record& r) {
  return b.i16(r.sid).b(r.canRefresh).u8(r.resType).i32(r.value).b(r.isPick);
}

// bool present; the remaining and total seconds.
inline Bytes& countdown(Bytes& b, std::int32_t remain) {
  b.b(remain > 0);
  if (remain > 0) b.timer(remain, remain);
  return b;
}

// int16 count, the records, the int16 chapter row id.
inline Bytes& missionList(Bytes& b, const std::vector<Record>& list, std::int16_t chapterSid = 0) {
  b.i16(static_cast<std::int16_t>(list.size()));
  for (const Record& r : list) record(b, r);
  return b.i16(chapterSid);
}

// The int8 count and records of 1089 (and the tail of 1235).
inline Bytes refresh(const std::vector<Record>& list) {
  Bytes b;
  b.i8(static_cast<std::int8_t>(list.size()));
  for (const Record& r : list) record(b, r);
  return b;
}

inline Bytes claimed(std::int16_t sid, std::int32_t coin, std::int32_t metal, std::int32_t crystal,
                     std::int32_t matchCrystal) {
  Bytes b;
  b.b(true).i16(sid).i32(coin).i32(metal).i32(crystal).i32(matchCrystal);
  return b;
}

// A refusal of 1090 or 1091: the text, the countdown and the whole list.
inline Bytes refused(const std::string& text, std::int32_t countdownSeconds, const std::vector<Record>& list,
                     std::int16_t chapterSid = 0) {
  Bytes b;
  b.b(false).text(text);
  countdown(b, countdownSeconds);
  missionList(b, list, chapterSid);
  return b;
}

inline Bytes replaced(std::int16_t oldSid, const Record& fresh) {
  Bytes b;
  b.b(true).i16(oldSid);
  record(b, fresh);
  return b;
}

inline Bytes chapter(std::int16_t chapterSid, const std::vector<Record>& list) {
  Bytes b;
  b.i16(chapterSid);
  if (chapterSid != 0) b.append(refresh(list).data());
  return b;
}

inline Bytes daily(std::int32_t countdownSeconds, const std::vector<Record>& list, std::int16_t chapterSid = 0) {
  Bytes b;
  countdown(b, countdownSeconds);
  missionList(b, list, chapterSid);
  return b;
}

struct AchieveRecord {
  std::int16_t sid = 0;
  std::int32_t value = 0;
  bool HasGet = false;
};

inline Bytes achievements(const std::vector<AchieveRecord>& list) {
  Bytes b;
  b.i8(static_cast<std::int8_t>(list.size()));
  for (const AchieveRecord& a : list) b.i16(a.sid).i32(a.value).b(a.HasGet);
  return b;
}

inline Bytes achievementClaimed(std::int16_t sid, std::int32_t coin, std::int16_t propSid, std::int32_t count) {
  Bytes b;
  b.b(true).i16(sid).i32(coin).i16(propSid).i32(count);
  return b;
}

struct MonthCardItem {
  std::int16_t propSid = 0;
  std::int32_t count = 0;
};

inline Bytes monthCard(std::int32_t coin, const std::vector<MonthCardItem>& items) {
  Bytes b;
  b.b(true).i32(coin).i32(50);  // coin, military integral
  b.i8(static_cast<std::int8_t>(items.size()));
  for (const MonthCardItem& item : items) b.i16(item.propSid).i32(0).i32(item.count);
  b.i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);  // metal, crystal, mineral, dark matter, boxes, displace coin
  return b;
}

// The chapter awards 1081 (props row id, amount added) and 1097 (equipment row id,
// unique id): an unsigned 8-bit count, then the pairs.
struct RowNumber {
  std::int16_t sid = 0;
  std::int32_t number = 0;
};
inline Bytes chapterAward(const std::vector<RowNumber>& list) {
  Bytes b;
  b.u8(static_cast<std::uint8_t>(list.size()));
  for (const RowNumber& entry : list) b.i16(entry.sid).i32(entry.number);
  return b;
}

inline std::vector<std::uint8_t> reply(std::int16_t id, const Bytes& body) {
  Bytes b;
  b.i16(id).append(body.data());
  return b.data();
}

}  // namespace mission_wire
