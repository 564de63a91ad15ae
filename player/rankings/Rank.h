#pragma once
// The least of the leaderboard row: the fields a corps boss ranking row shows, read from
// the server's corps progress record.
#include <cstdint>
#include <string>

#include "proto/Object.pb.h"

struct Rank {
  enum RankType : std::int32_t { Type_Corps_Boss = 5 };

  std::int32_t rankType = 0;
  // The row stands for the player.
  bool isPlayer = false;
  std::int32_t index = 0;
  std::string name;
  std::int32_t iconIndex = 0;
  std::int32_t corpsColor = 0;
  std::string bossName;
  std::int32_t level = 0;
  // The member-count column; a corps boss row shows the boss progress there.
  std::int32_t memberCount = 0;
  std::string secondIcon;

  static Rank FromCorpsProgress(const Proto::CorpsProgress& progress);
};
