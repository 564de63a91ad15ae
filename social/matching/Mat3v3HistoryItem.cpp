/*
 * Turns one settled game into bound texts and two head lists. The constructor registers the
 * bindings first and then fills them through RefreshMat3v3, the same path a reused history line
 * takes later. Look reads the uid back from the game held since the last refresh.
 */
#include "social/matching/Mat3v3HistoryItem.h"

#include <utility>

#include <fmt/format.h>

#include "core/tools/DateTexts.h"
#include "player/Player.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/ListRefresh.h"

Mat3v3HistoryItem::Mat3v3HistoryItem(Game game) {
  registerProperty("IsWin", IsWinProperty);
  registerProperty("StartTime", StartTimeProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("Score", ScoreProperty);
  registerCollection("OurHeadList", OurHeadList);
  registerCollection("OtherHeadList", OtherHeadList);
  registerCommand("Look", [this] { Look(); });
  RefreshMat3v3(std::move(game));
}

// fmt writes the minus itself, so only the other branch adds a sign: -12 gives "-12", 0 gives "+0"
// and 15 gives "+15".
std::string Mat3v3HistoryItem::ScoreText(std::int32_t change) {
  return change < 0 ? fmt::format("{}", change) : fmt::format("+{}", change);
}

void Mat3v3HistoryItem::RefreshMat3v3(Game entry) {
  if (!entry) return;
  m_data = std::move(entry);
  const Proto::WarEndSettleInfo& game = *m_data;
  ScoreProperty.set(ScoreText(game.change_score()));
  StartTimeProperty.set(DateTexts::UnixToDatetime(game.starttime()));
  TimeProperty.set(Player::getRemainTime(game.duration()));
  IsWinProperty.set(game.result());
  RefreshOurList(game.ourlist());
  RefreshEnemyList(game.enemylist());
}

// Serves both teams. The first callback makes a head for a player, the second refills an existing
// head from the player's icon index.
void Mat3v3HistoryItem::RefreshHeads(plat::bind::ObservableList<HeadIcon>& heads, const Players& players) {
  RefreshListInPlace(
      heads, players, [](const Proto::WarEndPlayerInfo& p) { return std::make_shared<HeadIcon>(p.headicon()); },
      [](HeadIcon& head, const Proto::WarEndPlayerInfo& p) { head.Refresh(p.headicon()); });
}

void Mat3v3HistoryItem::Look() {
  if (m_data) MatchingManager::LookOneHistory(m_data->uid());
}
