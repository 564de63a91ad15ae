#include "social/matching/SoloHistoryItem.h"

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/DateTexts.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"

SoloHistoryItem::SoloHistoryItem(const Proto::ClientSoloEndInfo& war) {
  registerProperty("Enemyname", Enemyname);
  registerProperty("EnemyCorp", EnemyCorp);
  registerProperty("EnemyIcon", EnemyIcon);
  registerProperty("IsWin", IsWin);
  registerProperty("EnemyScore", EnemyScore);
  registerProperty("StartTime", StartTime);
  registerProperty("Time", Time);
  RefreshSolo(war);
}

void SoloHistoryItem::RefreshSolo(const Proto::ClientSoloEndInfo& war) {
  Enemyname.set(plat::ui::EscapeMarkup(war.opponent_rolename()));
  EnemyCorp.set(war.opponent_corpsname().empty() ? localizedText("No_Corps")
                                                 : plat::ui::EscapeMarkup(war.opponent_corpsname()));
  EnemyIcon.set(ResourceDefine::GetHeadWithIndex(war.opponent_portrait()));
  IsWin.set(war.result());
  EnemyScore.set(war.change_score());
  StartTime.set(DateTexts::UnixToDatetime(war.start_time()));
  Time.set(Player::getRemainTime(war.duration()));
}
