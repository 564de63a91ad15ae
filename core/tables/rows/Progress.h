#pragma once
// Configuration rows: ranks, awards, missions, achievements, characters and skins.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class MilitaryRank : public Row<MilitaryRank> {
 public:
  static constexpr std::string_view kClassName = "MilitaryRank";
};

class RankAward : public Row<RankAward> {
 public:
  static constexpr std::string_view kClassName = "RankAward";
};

class DailyAward : public Row<DailyAward> {
 public:
  static constexpr std::string_view kClassName = "DailyAward";
};

class Achievement : public Row<Achievement> {
 public:
  static constexpr std::string_view kClassName = "Achievement";
};

class Mission : public Row<Mission> {
 public:
  static constexpr std::string_view kClassName = "Mission";
};

class Character : public Row<Character> {
 public:
  static constexpr std::string_view kClassName = "Character";
};

class Skin : public Row<Skin> {
 public:
  static constexpr std::string_view kClassName = "Skin";
};

class FriendConfig : public Row<FriendConfig> {
 public:
  static constexpr std::string_view kClassName = "FriendConfig";
};
