/*
 * Copies one ranking entry into bound properties once, at construction, and passes the profile
 * button on to a hook that is set from outside.
 */
#include "strategy/boss/AttackBossContriRankItem.h"

#include "core/ResourceDefine.h"
#include "core/WiringInventory.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"

AttackBossContriRankItem::AttackBossContriRankItem(const Proto::PlayerContribution& entry) : m_Data(entry) {
  registerProperty("RankIndex", RankIndexProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("PersonName", PersonNameProperty);
  registerProperty("Contribution", ContributionProperty);
  registerCommand("GetPlayerInfo", [this] { GetPlayerInfo(); });
  RankIndexProperty.set(m_Data.rankid());
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(m_Data.headid()));
  // Escaped so that markup characters in a player's name show as plain text instead of being
  // parsed by the label.
  PersonNameProperty.set(plat::ui::EscapeMarkup(m_Data.name()));
  ContributionProperty.set(m_Data.contribution());
}

void AttackBossContriRankItem::GetPlayerInfo() {
  // Calling an empty std::function would throw, so an unset hook is logged instead.
  if (hooks.lookOverPlayerInfo) {
    hooks.lookOverPlayerInfo(m_Data.username());
  } else {
    plat::log::warning("boss ranking: no profile service, nothing asked");
  }
}

CORVANE_HOOK_TABLE(AttackBossContriRankItem::Hooks, "AttackBossContriRankItem::hooks", AttackBossContriRankItem::hooks, lookOverPlayerInfo);
