#pragma once
// Another player's public profile, as the profile look-up reply carries it.
#include <cstdint>
#include <memory>
#include <string>

#include "net/ByteBuffer.h"

class PlayerInfo {
 public:
  bool isMyself = false;
  std::string userId;
  std::string m_name;
  std::int8_t m_headIcon = 0;
  std::int32_t m_level = 0;
  std::int32_t m_exp = 0;
  bool isJoinCorps = false;
  std::string corpsName;
  std::int32_t corpsIcon = 0;
  std::int32_t corpsIconColor = 0;
  std::int16_t titleSid = 0;
  std::int16_t honorSid = 0;
  std::int32_t rankScore = 0;
  std::int16_t highestHonorSid = 0;
  std::int32_t highestRankScore = 0;
  std::int8_t division = 0;
  std::int32_t ranking = 0;
  std::int16_t soloSid = 0;
  std::int32_t soloScore = 0;
  std::int32_t lastedLoginTime = 0;

  // Reads one profile record; the corps fields only when isJoinCorps is set.
  static std::shared_ptr<PlayerInfo> ByteRead(Corvane::Net::ByteBuffer& buffer);
};
