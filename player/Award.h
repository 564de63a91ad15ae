#pragma once
// A set of resource amounts under one flag word: a battle's gains or losses,
// or the absolute values of the resource refresh push.
#include <cstdint>
#include <optional>

#include "net/ByteBuffer.h"

class Player;

class Award {
 public:
  static constexpr std::int32_t A_COIN = 1;
  static constexpr std::int32_t A_METAL = 2;
  static constexpr std::int32_t A_CRYSTAL = 4;
  static constexpr std::int32_t A_RANKSCORE = 8;
  static constexpr std::int32_t A_MERIT = 16;
  static constexpr std::int32_t A_ENERGY = 32;
  static constexpr std::int32_t A_MILITARYINTEGRAL = 128;
  static constexpr std::int32_t A_TECHNOLOGYINTEGRAL = 256;
  static constexpr std::int32_t A_ALLOCAATEMINERAL = 512;
  static constexpr std::int32_t A_CONTRIBUTE = 1024;
  static constexpr std::int32_t A_SOLO = 2048;
  static constexpr std::int32_t A_BLUEPROP = 4096;
  static constexpr std::int32_t A_BlueprintDisplaceCoin = 8192;
  static constexpr std::int32_t A_BlueprintSkillDisplaceCoin = 16384;
  static constexpr std::int32_t A_BossCoin = 131072;
  static constexpr std::int32_t A_BlueprintAttrDisplaceCoin = 262144;

  std::int32_t awardType = 0;
  std::int32_t coin = 0, metal = 0, crystal = 0, rankScore = 0, merit = 0, energy = 0, militaryntegral = 0,
               technologyIntegral = 0, mineral = 0, contribute = 0, soloScore = 0, bluePropNum = 0, bossCoin = 0;
  std::int16_t honorSid = 0, soloSegmentSid = 0;
  std::int32_t blueprintDisplaceCoin = 0, blueprintSkillDisplaceCoin = 0, blueprintAttrDisplaceCoin = 0;

  Award() = default;
  // A map war award item: its type becomes the flag word.
  Award(std::int32_t type, std::int32_t count);

  // None when the flag word is 0 (then only the four bytes are read).
  static std::optional<Award> bytesRead(Corvane::Net::ByteBuffer& buffer);

  bool has(std::int32_t bit) const { return (awardType & bit) != 0; }
  void setCoin(std::int32_t v) { coin = v; awardType |= A_COIN; }
  void setMetal(std::int32_t v) { metal = v; awardType |= A_METAL; }
  void setCrystal(std::int32_t v) { crystal = v; awardType |= A_CRYSTAL; }

  // Applies the amounts as absolute values to the held record; nothing without one.
  void RefreshPlayerRes() const;
  // Applies a battle's award as gains to the given record, ranks to the held one.
  void ReportRefreshPlayerRes(Player& player) const;
};
