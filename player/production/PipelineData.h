#pragma once
// One entry of a production queue: all units of one type queued in one factory,
// with its 19-byte wire record (int8 type, int16 units, int32 order, seconds per
// unit, seconds passed, whole-entry seconds; little-endian).
#include <cstdint>

namespace Corvane::Net {
class ByteBuffer;
}

struct PipelineData {
  static constexpr int kRecordSize = 19;

  std::int8_t m_type = 0;
  // Units still to finish, the running one included.
  std::int32_t m_buildCount = 0;
  std::int32_t m_timeOrder = 0;
  std::int32_t m_buildTime = 0;
  // Seconds spent on the running unit when the record was made; 0 once its timer started.
  std::int32_t m_passTime = 0;
  std::int32_t m_allTime = 0;

  // Takes the other entry's whole-entry time, unit time and count; type, order and
  // passed time stay.
  void copyof(const PipelineData& other);
  // Seconds left in the entry: count x unit time - passed time, summed in 64 bits.
  float getLastTime() const;
  // count x unit time - passed time, in 64 bits (the queue sums these).
  std::int64_t lastSeconds() const;
  // Reads one record; throws EndOfDataError when it is cut short.
  void bytesRead(Corvane::Net::ByteBuffer& buffer);
};
