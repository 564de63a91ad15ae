#pragma once
// A corps member or applicant, the position row it holds with its permission bits,
// and a position's share of the corps stock.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Sample.h"

class CorpsPosition : public Row<CorpsPosition> {
 public:
  static constexpr std::string_view kClassName = "CorpsPosition";

  static constexpr std::int16_t NORMAL = 0, MASTER = 1, ASSISTANT = 2, COMMANDER = 3, QUARTER = 4;

  // Permission bits of `limits`.
  static constexpr std::int32_t APPOINT_MEMBER = 1, OUT_MEMBER = 2, USE_MONEY = 4, ALLOW_MEMBER_JOIN = 8,
                                UP_LEVEL_TECH = 16, MODIFY_NOTICE = 32, USE_COLONIZE_STATION = 64, MANAGE_FIGHT = 128,
                                MANAGE_MONEY = 256, MODIFY_TAX_ODDS = 512, DECLARE_WAR = 1024, HAVE_STORAGE = 2048,
                                PAY_MAINTAIN_MONEY = 4096, SEND_EMAIL = 8192, AllOCATE_MINERAL = 16384;

  // The position's title icon: "Icon_corps_lv" and the id for ids 0 to 4, else that of 0.
  static std::string GetTitleIcon(std::int16_t positionSid);

  std::string icon;
  std::uint8_t maxMetalRatio = 0, maxCrystalRatio = 0, maxCoinRatio = 0;
  // Rank level and sort weight: the second and first keys of the member order.
  std::int32_t level = 0;
  std::int32_t sortid = 0;
  // Permission bit mask; -1 grants everything to a member holding it.
  std::int32_t limits = 0;
  // Localisation key asking to confirm an appointment to this position.
  std::string info;
  std::int32_t maxCount = 0;

  // The master has every permission; another position has the bits when its mask is
  // positive and holds all of them.
  bool isHasLimit(std::int32_t limit) const;

  static const plat::refl::Fields<CorpsPosition>& fields();
};

class CorpsMember {
 public:
  std::string userId;
  std::string roleName;
  // Set through PositionSid, which also sets title.
  std::int16_t positionSid = 0;
  // A copy of the position row; none when the id is not in the table.
  std::shared_ptr<CorpsPosition> title;
  std::int32_t playerLevel = 0;
  std::int16_t hornorSid = 0;
  std::int32_t rankScore = 0;
  // Seconds since last seen online; 0 or less is now.
  std::int32_t leftTime = 0;
  bool applied = false;
  bool worldApplied = false;
  // Percent.
  std::int32_t activity = 0;
  // Speed-ups bought for the ship now in production.
  std::int16_t cdTime = 0;
  std::uint8_t iconIndex = 0;
  std::uint8_t gender = 0;
  std::int32_t weekContribution = 0;

  std::int16_t PositionSid() const { return positionSid; }
  // Stores the id and a copy of its position row (none when the table lacks it).
  void PositionSid(std::int16_t id);

  // The member body (core/tables/rows/CorpsReaders.h).
  template <class Buffer>
  CorpsMember& bytesRead(Buffer& buffer);

  // Permission tests: false without a title, true with limits -1, else the title's bits.
  bool HasAuthority(std::int32_t limit) const;
  bool canAppoint() const { return HasAuthority(CorpsPosition::APPOINT_MEMBER); }
  bool canTitleMember() const { return HasAuthority(CorpsPosition::APPOINT_MEMBER); }
  bool canDismissal(const CorpsMember& other) const { return canAppoint() && other.positionSid == CorpsPosition::NORMAL; }
  bool canOutMember(const CorpsMember& other) const {
    return HasAuthority(CorpsPosition::OUT_MEMBER) && other.positionSid == CorpsPosition::NORMAL;
  }
  bool canOperatMember() const {
    return HasAuthority(CorpsPosition::APPOINT_MEMBER | CorpsPosition::OUT_MEMBER | CorpsPosition::ALLOW_MEMBER_JOIN);
  }
  bool canALLOWMEMBERJOIN() const { return HasAuthority(CorpsPosition::ALLOW_MEMBER_JOIN); }
  bool canCheckApply() const { return HasAuthority(CorpsPosition::ALLOW_MEMBER_JOIN); }
  bool canUpgradeTech() const { return HasAuthority(CorpsPosition::UP_LEVEL_TECH); }
  bool canModifyNotice() const { return HasAuthority(CorpsPosition::MODIFY_NOTICE); }
  bool canOperation() const {
    return HasAuthority(CorpsPosition::MODIFY_NOTICE) || HasAuthority(CorpsPosition::AllOCATE_MINERAL);
  }
  bool canAllocateShip() const { return HasAuthority(CorpsPosition::USE_COLONIZE_STATION); }
  bool canProduceShip() const { return HasAuthority(CorpsPosition::USE_COLONIZE_STATION); }
  bool canModifyTax() const { return HasAuthority(CorpsPosition::MODIFY_TAX_ODDS); }
  bool canSendEmail() const { return HasAuthority(CorpsPosition::SEND_EMAIL); }
  bool canAllocateMineral() const { return HasAuthority(CorpsPosition::AllOCATE_MINERAL); }
  // The position row is the assistant's.
  bool HasTitle() const { return title && title->sid == CorpsPosition::ASSISTANT; }

  // The member ranks above the other: a greater key of (has a position row, its sortid,
  // its level, rankScore, weekContribution). A member without a row sorts lowest.
  bool RanksAbove(const CorpsMember& other) const;
  // The natural order: the greater weekContribution first, ties by user id.
  bool ContributesBefore(const CorpsMember& other) const;
};

using CorpsMemberList = std::vector<std::shared_ptr<CorpsMember>>;

// Sorts from the highest rank key down by the exchange procedure: for every i and
// every j up to the last but one, the members at i and j exchange when the one at i
// ranks above. Its outcome among equal keys is part of the behaviour.
void SortMemberList(CorpsMemberList& members);
// The colour text of an activity fraction: below 0.4 "c74242", below 0.7 "22ac38",
// else "f2b61b".
std::string GetActivityColor(float fraction);

// A position's share of the corps stock.
struct PositionStock {
  std::int32_t crystal = 0;
  std::int32_t metal = 0;
  std::int32_t coin = 0;
};
