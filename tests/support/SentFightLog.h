#pragma once
// The fight log as the server receives it, read from the recorded requests: the kill
// entries (3006/30) and the destroyed-ship reports (3006/37), in the order sent.
//
//   testing_support::SentRequests sent;
//   ... a unit kills another ...
//   EXPECT_EQ(testing_support::SentKillEntries(sent), {testing_support::KillEntryBody(kill)});
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/fightlog/FightLog.h"
#include "net/ByteBuffer.h"
#include "proto/shipDestoryInfo.pb.h"
#include "tests/support/RequestRecorder.h"

namespace testing_support {

// The sized records of a body (each an int32 byte count, then its bytes), up to the first
// that does not fit.
inline std::vector<std::string> SizedRecords(const std::vector<std::uint8_t>& body) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + 4 <= body.size();) {
    std::int32_t size = 0;
    std::memcpy(&size, body.data() + at, 4);
    at += 4;
    if (size < 0 || at + std::size_t(size) > body.size()) break;
    records.emplace_back(reinterpret_cast<const char*>(body.data() + at), std::size_t(size));
    at += std::size_t(size);
  }
  return records;
}

// The body the fight log sends for the kill record.
inline std::vector<std::uint8_t> KillEntryBody(const BattleDataRecord& kill) {
  Corvane::Net::ByteBuffer body;
  FightLog::EntryFor(kill).WriteTo(body);
  return body.byteArry();
}

// The bodies of the kill entries sent (the battle's opening head left out).
inline std::vector<std::vector<std::uint8_t>> SentKillEntries(const RequestRecorder& requests) {
  const std::vector<std::uint8_t> opening = [] {
    Corvane::Net::ByteBuffer body;
    FightLog::Opening().WriteTo(body);
    return body.byteArry();
  }();
  std::vector<std::vector<std::uint8_t>> entries;
  for (const RecordedRequest& r : requests.sent) {
    if (r.mainId == FightLog::kBattleMain && r.subId == 30 && r.body != opening) entries.push_back(r.body);
  }
  return entries;
}

// One destroyed-ship report: its head and, by the head's form, the cell or the uid body.
struct SentShipDeath {
  Proto::destoryHead head;
  Proto::FleetShipBoomMsg cell;
  Proto::ColoShipBoomMsg byUid;
};

inline std::vector<SentShipDeath> SentShipDeaths(const RequestRecorder& requests) {
  std::vector<SentShipDeath> deaths;
  for (const RecordedRequest& r : requests.sent) {
    if (r.mainId != FightLog::kBattleMain || r.subId != 37) continue;
    const std::vector<std::string> records = SizedRecords(r.body);
    SentShipDeath death;
    if (!records.empty()) death.head.ParseFromString(records[0]);
    if (records.size() > 1 && death.head.formationtype() == 1) death.cell.ParseFromString(records[1]);
    if (records.size() > 1 && death.head.formationtype() == 2) death.byUid.ParseFromString(records[1]);
    deaths.push_back(std::move(death));
  }
  return deaths;
}

}  // namespace testing_support
