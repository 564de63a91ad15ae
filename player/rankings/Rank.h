#pragma once
// One leaderboard row: a player or a corps in one of the lists, read from its wire row or,
// for the corps boss ranking, from the server's corps progress record.
#include <cstdint>
#include <string>

#include "net/ByteBuffer.h"
#include "proto/Object.pb.h"

struct Rank {
  enum RankType : std::int32_t {
    Type_Person = 1,
    Type_Corps = 2,
    Type_Slg = 3,
    Type_Solo = 4,
    Type_Corps_Boss = 5,
    // Asked for on the wire; its rows are stored as Type_Slg.
    Type_World_Slg = 9,
  };

  // Place in the list, from 1.
  std::int32_t index = 0;
  std::int32_t indexOffset = 0;
  std::string userId;
  std::string name;
  // Military rank row (player rows) or solo segment row (solo rows).
  std::int16_t rankSid = 0;
  std::int32_t score = 0;
  std::int32_t scoreMax = 0;
  // Head icon (player rows) or corps emblem (corps rows).
  std::int32_t iconIndex = 0;
  std::int32_t level = 0;
  // The member-count column; a corps boss row shows the boss progress there.
  std::int32_t memberCount = 0;
  std::int16_t indexChange = 0;
  std::int32_t corpsColor = 0;
  std::int32_t rankType = 0;
  std::int16_t headIconBox = 0;
  // Icon beside the score; none for corps boss rows.
  std::string thirdIcon;
  // Icon beside the member count: corps rows only.
  std::string secondIcon;
  // The value the list is ranked by.
  std::int32_t rankScore = 0;
  // The row stands for a player.
  bool isPlayer = false;
  std::string bossName;

  // One wire row of the kind given; kinds without a wire form read nothing and give an
  // empty row. A body cut short throws.
  static Rank bytesRead(Corvane::Net::ByteBuffer& data, std::int32_t kind);
  // The same into a row just made (a list's new element).
  static void bytesRead(Corvane::Net::ByteBuffer& data, std::int32_t kind, Rank& row);
  static Rank FromCorpsProgress(const Proto::CorpsProgress& progress);
};
