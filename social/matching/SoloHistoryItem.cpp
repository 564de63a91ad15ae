/*
 * Turns one war record into the bound fields of a history row. The constructor registers the
 * properties and then fills them through RefreshSolo, which also serves to refill an existing row
 * with another war.
 */
#include "social/matching/SoloHistoryItem.h"

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tools/DateTexts.h"
#include "platform/ui/Markup.h"

const std::string& SoloHistoryTexts::noCorps() {
  // Looked up at the first opponent without a corps and then kept, so later rows reuse the text.
  if (!noCorps_) noCorps_ = localizedText("No_Corps");
  return *noCorps_;
}

SoloHistoryItem::SoloHistoryItem(const Proto::ClientSoloEndInfo& war, SoloHistoryTexts& texts) {
  registerProperty("Enemyname", Enemyname);
  registerProperty("EnemyCorp", EnemyCorp);
  registerProperty("EnemyIcon", EnemyIcon);
  registerProperty("IsWin", IsWin);
  registerProperty("EnemyScore", EnemyScore);
  registerProperty("StartTime", StartTime);
  registerProperty("Time", Time);
  RefreshSolo(war, texts);
}

void SoloHistoryItem::RefreshSolo(const Proto::ClientSoloEndInfo& war, SoloHistoryTexts& texts) {
  // Names from the wire are escaped so that markup in them shows as plain text; the localised
  // fallback below is not.
  Enemyname.set(plat::ui::EscapeMarkup(war.opponent_rolename()));
  EnemyCorp.set(war.opponent_corpsname().empty() ? texts.noCorps()
                                                 : plat::ui::EscapeMarkup(war.opponent_corpsname()));
  EnemyIcon.set(ResourceDefine::GetHeadWithIndex(war.opponent_portrait()));
  IsWin.set(war.result());
  EnemyScore.set(war.change_score());
  StartTime.set(texts.startTimes.UnixToDatetime(war.start_time()));
  Time.set(texts.durations.Text(war.duration()));
}
