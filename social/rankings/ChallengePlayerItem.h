#pragma once
// One challenger slot of the arena's main page: the challenger's head, rank, station
// and name, and its challenge button. A slot without a challenger (fewer offered than
// slots) shows nothing and cannot challenge.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "strategy/rankings/ArenaRecords.h"

class ChallengePlayerItem : public plat::bind::Context {
 public:
  ChallengePlayerItem();

  std::shared_ptr<ChallengerData> data;

  plat::bind::Property<std::string> Icon;
  plat::bind::Property<std::string> Rank;
  plat::bind::Property<std::string> ColLevel;
  plat::bind::Property<std::string> Name;
  plat::bind::Property<bool> IsStopSeason{false};
  // The challenger ranks above the player.
  plat::bind::Property<bool> CanChallenge{false};

  void ChangeChallenger(std::shared_ptr<ChallengerData> challenger, std::int32_t playerRank);
  // Forgets the challenger: every text empty, no challenge.
  void ClearChallenger();
  // 3006/41 for the slot's rank; without challenges left the warning instead.
  void Challenge();
  // The challenger's profile; nothing for a computer rank or an empty slot.
  void GetPlayerInfo();
};
