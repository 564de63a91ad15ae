#pragma once
// One leaderboard row on the leaderboard screen: place and its colour band, name, the
// player's head, military rank or solo segment, or the corps' emblem, colour, level and
// members, the score with its icons, and whether the row is the player's own. Names are
// escaped before they reach the game's markup. A row of a player opens his profile.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/rankings/Rank.h"

class RankBanner : public plat::ui::ItemContext {
 public:
  explicit RankBanner(const Rank& row);

  Rank m_Rank;

  plat::bind::Property<std::int32_t> RankIndex{0};
  plat::bind::Property<std::string> TopColor;
  plat::bind::Property<std::string> PersonName;
  plat::bind::Property<bool> IsPlayer{false};
  plat::bind::Property<std::string> HeadIcon;
  plat::bind::Property<std::string> MilitaryRankIcon;
  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::string> CorpsColor;
  plat::bind::Property<std::string> CorpsLevel;
  plat::bind::Property<std::string> MemberCount;
  plat::bind::Property<bool> IsMe{false};
  plat::bind::Property<bool> ShowSecondIcon{false};
  plat::bind::Property<std::string> SecondIcon;
  plat::bind::Property<std::string> Score;
  plat::bind::Property<bool> ShowThirdIcon{false};
  plat::bind::Property<std::string> ThirdIcon;

  // Refills the properties from the row. A rank or segment row that does not exist
  // leaves Title and MilitaryRankIcon as they were; a place below 1 leaves TopColor.
  void Refresh(const Rank& row);
  // A player row with a user id asks for his profile; other rows do nothing.
  void GetPlayerInfo();

  // The colour band of a place: "#f57a25" to 10, "#a348cf" to 20, "#00a0e9" to 30,
  // "#b3b3b3" beyond; empty below 1.
  static std::string PlaceColor(std::int32_t place);
  // A 32-bit colour number as eight upper-case hexadecimal digits (negatives as unsigned).
  static std::string ColorHex(std::int32_t color);

 private:
  void refreshPlayer();
  void refreshCorps();
};
