#pragma once
// Shipyard queue records as the server writes them: 19-byte entries, queue records
// (int8 count, entries) and shipyard queue records (int8 index, int8 building type,
// queue record).
#include <cstdint>
#include <vector>

#include "tests/support/SnapshotWriter.h"

namespace testing_support {

struct QueueEntry {
  std::int8_t type = 0;
  std::int16_t count = 0;
  std::int32_t order = 0, buildTime = 0, passTime = 0, allTime = 0;
};

inline Bytes& writeQueueEntry(Bytes& out, const QueueEntry& e) {
  return out.i8(e.type).i16(e.count).i32(e.order).i32(e.buildTime).i32(e.passTime).i32(e.allTime);
}

inline Bytes& writeShipyardQueue(Bytes& out, std::int8_t index, std::int8_t buildingType,
                                 const std::vector<QueueEntry>& entries) {
  out.i8(index).i8(buildingType).i8(static_cast<std::int8_t>(entries.size()));
  for (const QueueEntry& e : entries) writeQueueEntry(out, e);
  return out;
}

struct ShipyardQueue {
  std::int8_t index = 0;
  std::int8_t buildingType = 2;
  std::vector<QueueEntry> entries{};
};

inline Bytes& writeShipyardQueueSet(Bytes& out, const std::vector<ShipyardQueue>& queues) {
  out.i8(static_cast<std::int8_t>(queues.size()));
  for (const ShipyardQueue& q : queues) writeShipyardQueue(out, q.index, q.buildingType, q.entries);
  return out;
}

}  // namespace testing_support
