#pragma once
// The challenge arena's records: the player's arena record, one offered challenger and
// one row of a section's rank list. A row id missing from its table (station, military
// rank) gives an empty name, level 0 and the default rank icon; a rank no award row
// covers keeps the award found before (0 the first time).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"

class ColonizeStation;

class PlayerRankData {
 public:
  static constexpr std::int32_t MaxChallengeCount = 10;

  // The defaults of a record before the first player reply.
  PlayerRankData() = default;
  // From the seven values of a player reply; every other field 0 or false.
  explicit PlayerRankData(const std::vector<std::int32_t>& values);

  std::int32_t rankValue = 1001;
  std::int32_t winCount = 0;
  std::int32_t failCount = 0;
  std::int32_t shipId = 3;
  std::int32_t recoverTime = 3000;
  std::int16_t challengeCount = 0;
  std::int32_t rankZone = 4;
  std::int32_t rankId = 4;
  std::int32_t award = 0;
  bool isStartRank = false;
  std::int32_t stopRankTime = 1870309;

  // Rank, wins, losses, station uid, recover seconds, challenges left, section in
  // that order; a shorter list sets the values it has.
  void Refresh(const std::vector<std::int32_t>& values);
  // The player's station whose uid is shipId, or none (also without a player).
  std::shared_ptr<ColonizeStation> Colonize() const;
  std::shared_ptr<ColonizeStation> GetColonize() const { return Colonize(); }
  // "RankChallengeTime" with the days, hours and minutes of stopRankTime.
  std::string RankTime() const;
  // "n/10".
  std::string GetCurrentTimes() const;
  // "RankRecoverTip" with minutes and seconds: below 60 s (0, s); up to 3600 s
  // (s div 60, s mod 60); above, (0, 0).
  std::string GetRecoverTip() const;
  // The icon of the player's military rank.
  std::string GetmilitaryRankIcon() const;
  std::int32_t GetAward();
};

class ChallengerData {
 public:
  std::int32_t rankValue = 0;
  bool isPlayer = false;
  std::string userName;
  std::int32_t colonizeSid = 0;
  std::int32_t playerIconId = 0;
  std::string m_customName;
  std::string m_UserId;
  std::string colonizeName;
  std::int32_t colonizeLevel = 0;

  // The least bytes of one record on the wire (a computer-held rank).
  static constexpr std::int32_t kLeastBytes = 4 + 1;
  // Rank and player flag; the player's fields only for a player.
  static ChallengerData ByteRead(Corvane::Net::ByteBuffer& buffer);
  // "{0} {1} {2}": station name (markup escaped), the localised "Level", station level.
  std::string GetColonizeNameAndLevel();
  // "RankValue" with the rank.
  std::string GetRankValue() const;
};

class ChallengerRankData {
 public:
  // A computer row's station.
  static constexpr std::int32_t ComputerStation = 701;

  std::int32_t rankValue = 30;
  std::string userName;
  std::int32_t colonizeSid = 702;
  std::int32_t colonizeUid = 0;
  std::int32_t wincount = 0;
  std::int32_t failcount = 0;
  std::int32_t militaryRankSid = 4;
  std::string m_customName;
  std::string m_UserId;
  std::int32_t m_head = 1;
  std::int32_t rankZone = 0;
  bool isPlayer = false;
  std::string colonizeName;
  std::int32_t colonizeLevel = 0;
  std::int32_t award = 0;

  // The least bytes of one row on the wire: seven int32 and three empty texts.
  static constexpr std::int32_t kLeastBytes = 7 * 4 + 3;
  // One row of a rank-list reply, without its section.
  static ChallengerRankData ByteRead(Corvane::Net::ByteBuffer& buffer);
  // The computer row of a rank no player holds.
  static ChallengerRankData Computer(std::int32_t rank, std::int32_t section, std::string name);

  std::string GetMilitaryRankIcon() const;
  // The custom name, else the cached name, else the station row's display name.
  std::string GetColonizeName();
  void GetColonizeLevel();
  // "{0} {1}-{2}": station name (markup escaped), the localised "Level", station level.
  std::string GetColonizeNameAndLevel();
  std::int32_t GetAward();
};
