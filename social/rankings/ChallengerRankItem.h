#pragma once
// One row of the arena's rank list: the holder's rank, icons, name, station and season
// reward, tinted by bands of ten ranks; the player's own row in the player's own
// section is marked.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "strategy/rankings/ArenaRecords.h"

class ChallengerRankItem : public plat::bind::Context {
 public:
  ChallengerRankItem(std::shared_ptr<ChallengerRankData> row, std::int32_t playerRank, std::int32_t shownSection,
                     std::int32_t playerSection);

  std::shared_ptr<ChallengerRankData> data;

  plat::bind::Property<std::string> Index;
  plat::bind::Property<std::string> militaryRankIcon;
  plat::bind::Property<std::string> CorpsIcon;
  plat::bind::Property<std::string> ColonizeName;
  plat::bind::Property<std::string> Level;
  plat::bind::Property<std::string> PlayerIcon;
  plat::bind::Property<bool> IsMe{false};
  plat::bind::Property<std::string> Reward;
  plat::bind::Property<std::string> TopColor;

  // The band colour of a rank; none below rank 1.
  static const char* BandColor(std::int32_t rank);

  void Refresh(std::shared_ptr<ChallengerRankData> row, std::int32_t playerRank, std::int32_t shownSection,
               std::int32_t playerSection);
  // The holder's profile; nothing for a computer row.
  void GetPlayerInfo();
};
