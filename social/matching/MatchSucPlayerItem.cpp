/*
 * Shows one room record as a row of the ready check and writes the ready mark back to that shared
 * record, so a later refill from it shows the same mark. Leaving the room goes out through the
 * matching manager.
 */
#include "social/matching/MatchSucPlayerItem.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "player/Player.h"
#include "social/matching/MatchingManager.h"

namespace {

// Compares the record's user_name with the player's user id. It is false without a player object,
// in which case ExitGroup sends nothing.
bool isOwnRow(const std::string& userId) { return Player::player && Player::player->UserId() == userId; }

}  // namespace

MatchSucPlayerItem::MatchSucPlayerItem(std::shared_ptr<Proto::PlayerMatchInfo> info) {
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("IsMe", IsMeProperty);
  registerProperty("IsReady", IsReadyProperty);
  registerCommand("ExitGroup", [this] { ExitGroup(); });
  Refresh(std::move(info));
}

void MatchSucPlayerItem::Refresh(std::shared_ptr<Proto::PlayerMatchInfo> info) {
  if (!info) return;
  m_info = std::move(info);
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(m_info->portrait()));
  IsMeProperty.set(isOwnRow(m_info->user_name()));
  IsReadyProperty.set(m_info->ready());
}

void MatchSucPlayerItem::SetReady(bool ready) {
  if (m_info) m_info->set_ready(ready);
  IsReadyProperty.set(ready);
}

void MatchSucPlayerItem::ExitGroup() {
  if (!m_info || !isOwnRow(m_info->user_name())) return;
  MatchingManager::SendExitRoom(m_info->user_name());
}
