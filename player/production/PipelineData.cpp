/*
 * Computes what is left of a queue entry and reads entries from the wire.
 */
#include "player/production/PipelineData.h"

#include "net/ByteBuffer.h"

void PipelineData::copyof(const PipelineData& other) {
  m_allTime = other.m_allTime;
  m_buildTime = other.m_buildTime;
  m_buildCount = other.m_buildCount;
}

std::int64_t PipelineData::lastSeconds() const {
  // Widened before multiplying, so large counts cannot overflow. Three units of 60 s with 20
  // passed leave 160.
  return static_cast<std::int64_t>(m_buildCount) * m_buildTime - m_passTime;
}

float PipelineData::getLastTime() const { return static_cast<float>(lastSeconds()); }

void PipelineData::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  // The reads follow the record's field order.
  m_type = buffer.readByte();
  m_buildCount = buffer.readShort();
  m_timeOrder = buffer.readInt();
  m_buildTime = buffer.readInt();
  m_passTime = buffer.readInt();
  m_allTime = buffer.readInt();
}
