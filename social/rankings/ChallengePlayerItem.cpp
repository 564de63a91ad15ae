/*
 * Fills one challenger slot and handles its two commands. ChangeChallenger sets the shared data
 * and every text from it, or clears the slot when given null; Challenge and GetPlayerInfo then act
 * on whatever data the slot holds.
 */
#include "social/rankings/ChallengePlayerItem.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "platform/ui/Markup.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "strategy/rankings/RankChallengeManager.h"
#include "ui/shell/UITopManager.h"

ChallengePlayerItem::ChallengePlayerItem() {
  registerProperty("Icon", Icon);
  registerProperty("Rank", Rank);
  registerProperty("ColLevel", ColLevel);
  registerProperty("Name", Name);
  registerProperty("IsStopSeason", IsStopSeason);
  registerProperty("CanChallenge", CanChallenge);
  registerCommand("Challenge", [this] { Challenge(); });
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
}

void ChallengePlayerItem::ChangeChallenger(std::shared_ptr<ChallengerData> challenger, std::int32_t playerRank) {
  if (!challenger) {
    ClearChallenger();
    return;
  }
  data = std::move(challenger);
  IsStopSeason.set(!RankChallengeManager::StartSeason);
  if (data->isPlayer) {
    Icon.set(ResourceDefine::GetHeadWithIndex(data->playerIconId));
    ColLevel.set(data->GetColonizeNameAndLevel());
    Name.set(plat::ui::EscapeMarkup(data->userName));
  } else {
    // A computer rank has no profile of its own, so it gets a fixed head, the shared robot name
    // and no station.
    Icon.set(ResourceDefine::GetHeadWithIndex(1));
    ColLevel.set(std::string());
    Name.set(RankChallengeManager::robortName);
  }
  Rank.set(data->GetRankValue());
  // A lower value is a better rank: at rank 9 the player can challenge rank 5, but not 9 or 12.
  CanChallenge.set(data->rankValue < playerRank);
}

void ChallengePlayerItem::ClearChallenger() {
  // IsStopSeason is left as it was.
  data.reset();
  Icon.set(std::string());
  Rank.set(std::string());
  ColLevel.set(std::string());
  Name.set(std::string());
  CanChallenge.set(false);
}

void ChallengePlayerItem::Challenge() {
  // The count is tested before the slot, so the warning appears even on an empty one.
  if (RankChallengeManager::ChallengeCount < 1) {
    Corvane::UI::UITopManager::popWarning("ChallengeCountNotEnough");
    return;
  }
  if (data) RankChallengeManager::ChallengePlayer(data->rankValue);
}

void ChallengePlayerItem::GetPlayerInfo() {
  if (data && data->isPlayer) OtherPlayerInfoManager::SendLookOverPlayerInfo(data->m_UserId);
}
