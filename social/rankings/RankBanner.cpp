/*
 * Turns one leaderboard entry into the bound values of a row, for either a player or a corps.
 * Refresh stores the entry in m_Rank first, because refreshPlayer, refreshCorps and GetPlayerInfo
 * all read it from there. It then fills the values both kinds share and lets one of the two
 * branches fill the rest, including IsMe.
 */
#include "social/rankings/RankBanner.h"

#include <fmt/format.h>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/matching/SoloSegmentRow.h"

RankBanner::RankBanner(const Rank& row) : m_Rank(row) {
  registerProperty("RankIndex", RankIndex);
  registerProperty("TopColor", TopColor);
  registerProperty("PersonName", PersonName);
  registerProperty("IsPlayer", IsPlayer);
  registerProperty("HeadIcon", HeadIcon);
  registerProperty("MilitaryRankIcon", MilitaryRankIcon);
  registerProperty("Title", Title);
  registerProperty("CorpsColor", CorpsColor);
  registerProperty("CorpsLevel", CorpsLevel);
  registerProperty("MemberCount", MemberCount);
  registerProperty("IsMe", IsMe);
  registerProperty("ShowSecondIcon", ShowSecondIcon);
  registerProperty("SecondIcon", SecondIcon);
  registerProperty("Score", Score);
  registerProperty("ShowThirdIcon", ShowThirdIcon);
  registerProperty("ThirdIcon", ThirdIcon);
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
  Refresh(row);
}

std::string RankBanner::PlaceColor(std::int32_t place) {
  // An empty result means no colour. The bounds are inclusive: place 30 gives the third colour and
  // place 31 the last.
  if (place < 1) return {};
  if (place <= 10) return "#f57a25";
  if (place <= 20) return "#a348cf";
  if (place <= 30) return "#00a0e9";
  return "#b3b3b3";
}

// The cast makes a negative value print as its bit pattern: -1 becomes FFFFFFFF, where the signed
// number would print with a minus sign. Small values are padded, so 255 becomes 000000FF.
std::string RankBanner::ColorHex(std::int32_t color) { return fmt::format("{:08X}", static_cast<std::uint32_t>(color)); }

void RankBanner::Refresh(const Rank& row) {
  m_Rank = row;
  IsPlayer.set(row.isPlayer);
  RankIndex.set(row.index);
  PersonName.set(plat::ui::EscapeMarkup(row.name));
  if (row.isPlayer) {
    refreshPlayer();
  } else {
    refreshCorps();
  }
  ShowSecondIcon.set(!row.secondIcon.empty());
  SecondIcon.set(row.secondIcon);
  // Corps boss rankings show the boss's name in the score's place.
  Score.set(row.rankType == Rank::Type_Corps_Boss ? plat::ui::EscapeMarkup(row.bossName)
                                                  : std::to_string(row.rankScore));
  ShowThirdIcon.set(!row.thirdIcon.empty());
  ThirdIcon.set(row.thirdIcon);
  // A place below 1 keeps the colour set earlier instead of overwriting it with an empty one.
  if (row.index >= 1) TopColor.set(PlaceColor(row.index));
}

void RankBanner::refreshPlayer() {
  const Rank& row = m_Rank;
  HeadIcon.set(ResourceDefine::GetHeadWithIndex(row.iconIndex));
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Null when the tables are not loaded or have no such row; the icon then keeps its earlier
  // value.
  const auto military = tables ? tables->miltaryRank.get(row.rankSid) : nullptr;
  if (military) MilitaryRankIcon.set(military->rankIcon);
  // Solo rankings take the title from the segment table, with its colour as markup: "ffcc00" and
  // "Gold" give "[ffcc00]Gold[-]". Without a segment the title stays as it was and does not fall
  // back to the military rank.
  if (row.rankType == Rank::Type_Solo) {
    if (const auto segment = SoloSegmentRow(row.rankSid)) {
      Title.set(plat::text::Format("[{0}]{1}[-]", segment->color, localizedText(segment->name)));
    }
  } else if (military) {
    Title.set(localizedText(military->name));
  }
  CorpsColor.set("ffffff");
  // Role names repeat: the user id, when the row carries one, tells the player's own row.
  const Player* player = Player::player.get();
  IsMe.set(player && (row.userId.empty() ? row.name == player->roleName : row.userId == player->UserId()));
}

void RankBanner::refreshCorps() {
  const Rank& row = m_Rank;
  HeadIcon.set(ResourceDefine::GetCorpsIcons(row.iconIndex));
  CorpsColor.set(ColorHex(row.corpsColor));
  CorpsLevel.set(plat::text::Format("{0}{1}", localizedText("LV"), row.level));
  MemberCount.set(std::to_string(row.memberCount));
  const auto& corps = CorpsManager::myCorp;
  // Compares the raw names, not PersonName, whose escaped form can differ. Without a corps no row
  // is marked.
  IsMe.set(corps && corps->corpsName == row.name);
}

void RankBanner::GetPlayerInfo() {
  // Corps rows and player rows without a user id have no profile to ask for, so the click does
  // nothing.
  if (m_Rank.isPlayer && !m_Rank.userId.empty()) OtherPlayerInfoManager::SendLookOverPlayerInfo(m_Rank.userId);
}
