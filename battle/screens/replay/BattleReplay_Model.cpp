/*
 * Feeds the replay screen: the defending side is read through OpponentInfo, and the clock is a
 * running count rendered as text by Player::getRemainTime. The clock keeps no time itself, so it
 * advances only when TickClock is called. The close event ends in endBattle, which asks the view
 * before the battle screen is quit.
 */
#include "battle/screens/replay/BattleReplay_Model.h"

#include <cstdint>
#include <string>

#include "battle/screens/BattleReplay_View.h"
#include "battle/screens/ready/OpponentInfo.h"
#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/ResourceNames.h"
#include "player/Player.h"

BattleReplay_Model::BattleReplay_Model(plat::Ref<BattleReplay_View> view) : m_view(std::move(view)) {
  registerProperty("DefendName", DefendNameProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("TimeLast", TimeLastProperty);
  registerProperty("IsGuide", IsGuideProperty);
  registerProperty("InREC", InRECProperty);
}

void BattleReplay_Model::ResetClock() {
  count_ = 0.0;
  TimeLastProperty.set(Player::getRemainTime(0));
}

// Three ticks after ResetClock the count is 3 and the text is that of getRemainTime(3).
void BattleReplay_Model::TickClock() {
  count_ += 1.0;
  TimeLastProperty.set(Player::getRemainTime(static_cast<std::int32_t>(count_)));
}

void BattleReplay_Model::RefreshDefender() {
  const OpponentInfo info = OpponentInfo::Of(BattleManager::defender());
  DefendNameProperty.set(info.roleName);
  // Without a defending side there is no rank row either.
  RankIconProperty.set(info.rankIcon.empty() ? std::string(ResourceNames::Path_DefIcon_Honor) : info.rankIcon);
}

void BattleReplay_Model::endBattle() {
  BattleReplay_View* view = m_view.get();
  // StartReplay must return true before the screen is quit; without a view nothing happens.
  if (view && view->StartReplay()) BattleManager::QuitBattleScreen();
}

void BattleReplay_Model::AddListener() {
  // The handle stays in close_, which RemoveListener resets to end the subscription.
  close_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Close_BattleReplay, this, &BattleReplay_Model::endBattle));
}

void BattleReplay_Model::RemoveListener() { close_.reset(); }
