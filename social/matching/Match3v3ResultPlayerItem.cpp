/*
 * Fills one player's row from a shared settlement record and the two team flags the caller passes.
 * Refresh keeps the record, and Report reads it later. A refill also hides the report button, so
 * ShowReport has to come after it.
 */
#include "social/matching/Match3v3ResultPlayerItem.h"

#include <utility>

#include "core/ResourceDefine.h"
#include "core/tools/NumberTexts.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "ui/popups/PopupOpeners.h"

Match3v3ResultPlayerItem::Match3v3ResultPlayerItem(Info info, bool isWinner, bool isOwnTeam) {
  registerProperty("IsMe", IsMeProperty);
  registerProperty("IsMine", IsMineProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("CorpsName", CorpsNameProperty);
  registerProperty("Contribute", ContributeProperty);
  registerProperty("IsReport", IsReportProperty);
  registerProperty("NameColor", NameColorProperty);
  registerCommand("Report", [this] { Report(); });
  Refresh(std::move(info), isWinner, isOwnTeam);
}

void Match3v3ResultPlayerItem::Refresh(Info record, bool isWinner, bool isOwnTeam) {
  if (!record) return;
  m_info = std::move(record);
  const Proto::WarEndPlayerInfo& info = *m_info;
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(info.headicon()));
  // Without a player object the row counts as somebody else's.
  IsMeProperty.set(Player::player && info.userid() == Player::player->UserId());
  IsMineProperty.set(isOwnTeam);
  NameProperty.set(plat::ui::EscapeMarkup(info.rolename()));
  CorpsNameProperty.set(plat::ui::EscapeMarkup(info.corps_name()));
  ContributeProperty.set(NumberTexts::GetNumberAbbreviation(info.contribution()));
  IsReportProperty.set(false);
  NameColorProperty.set(isWinner ? kWinnerColour : kPlainColour);
}

// Relies on the IsMe value of the last Refresh: asked to show on the own row, it still sets false.
void Match3v3ResultPlayerItem::ShowReport(bool shown) { IsReportProperty.set(shown && !IsMeProperty.get()); }

void Match3v3ResultPlayerItem::Report() {
  // The id and name come from the held record, not from NameProperty, whose text is escaped for
  // markup.
  if (m_info) PopupOpeners::CreateReportPage({m_info->userid(), m_info->rolename()});
}
