/*
 * Turns one arena rank record into the bound texts, icons and colour of a list row. The
 * constructor ends in Refresh, so new and reused rows are filled by the same code. Refresh keeps
 * the record in data, where GetPlayerInfo later finds the user id, so a click on a reused row asks
 * for its current holder.
 */
#include "social/rankings/ChallengerRankItem.h"

#include <string>
#include <utility>

#include "core/ResourceDefine.h"
#include "platform/ui/Markup.h"
#include "social/friends/OtherPlayerInfoManager.h"

ChallengerRankItem::ChallengerRankItem(std::shared_ptr<ChallengerRankData> row, std::int32_t playerRank,
                                       std::int32_t shownSection, std::int32_t playerSection) {
  registerProperty("Index", Index);
  registerProperty("militaryRankIcon", militaryRankIcon);
  registerProperty("CorpsIcon", CorpsIcon);
  registerProperty("ColonizeName", ColonizeName);
  registerProperty("Level", Level);
  registerProperty("PlayerIcon", PlayerIcon);
  registerProperty("IsMe", IsMe);
  registerProperty("Reward", Reward);
  registerProperty("TopColor", TopColor);
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
  Refresh(std::move(row), playerRank, shownSection, playerSection);
}

const char* ChallengerRankItem::BandColor(std::int32_t rank) {
  // Upper bounds are inclusive: rank 10 still has the first colour and rank 11 the second.
  // Everything above 30 shares the last one.
  if (rank < 1) return nullptr;
  if (rank <= 10) return "#f57a25";
  if (rank <= 20) return "#a348cf";
  if (rank <= 30) return "#00a0e9";
  return "#b3b3b3";
}

void ChallengerRankItem::Refresh(std::shared_ptr<ChallengerRankData> row, std::int32_t playerRank,
                                 std::int32_t shownSection, std::int32_t playerSection) {
  data = std::move(row);
  if (!data) return;
  ChallengerRankData& r = *data;
  Index.set(std::to_string(r.rankValue));
  const std::string icon = r.GetMilitaryRankIcon();
  militaryRankIcon.set(icon);
  CorpsIcon.set(icon);
  ColonizeName.set(plat::ui::EscapeMarkup(r.userName));
  // Set to empty for other rows rather than skipped, because a reused row would otherwise keep the
  // previous holder's station.
  Level.set(r.isPlayer ? r.GetColonizeNameAndLevel() : std::string());
  PlayerIcon.set(ResourceDefine::GetHeadWithIndex(r.m_head));
  IsMe.set(r.rankValue == playerRank && shownSection == playerSection);
  Reward.set(std::to_string(r.GetAward()));
  // The null test is required, as a string cannot be built from a null pointer; such a row keeps
  // its earlier tint.
  if (const char* color = BandColor(r.rankValue)) TopColor.set(color);
}

void ChallengerRankItem::GetPlayerInfo() {
  if (data && data->isPlayer) OtherPlayerInfoManager::SendLookOverPlayerInfo(data->m_UserId);
}
