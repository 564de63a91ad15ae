/*
 * Registers the row's bindings once in the constructor and overwrites all of them in Refresh, so
 * one row can be filled again for another player. Report uses the id and name that Refresh stored,
 * so it has to follow a Refresh.
 */
#include "strategy/war/GalaxyPersonInfoItem.h"

#include <memory>

#include "core/ResourceDefine.h"
#include "platform/ui/Markup.h"
#include "proto/SlgObjProto.pb.h"
#include "ui/popups/PopupOpeners.h"

GalaxyPersonInfoItem::GalaxyPersonInfoItem() {
  registerProperty("Index", IndexProperty);
  registerProperty("TopColor", TopColorProperty);
  registerProperty("HeadIcon", HeadIconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("TeamName", TeamNameProperty);
  registerProperty("Score", ScoreProperty);
  registerProperty("IsMe", IsMeProperty);
  registerProperty("TeamNameColor", TeamNameColorProperty);
  registerProperty("ShowWin", ShowWinProperty);
  registerProperty("IsReport", IsReportProperty);
  registerCollection("AwardList", AwardList);
  registerCommand("Report", [this] { Report(); });
}

void GalaxyPersonInfoItem::Refresh(const Proto::CampPlayerAwardInfo& info, bool firstRow, bool ownRow) {
  useId = info.username();
  IndexProperty.set(info.rank());
  TopColorProperty.set(firstRow ? kTopColor : kPlainColor);
  HeadIconProperty.set(ResourceDefine::GetHeadWithIndex(info.portrait()));
  NameProperty.set(plat::ui::EscapeMarkup(info.rolename()));
  TeamNameProperty.set(plat::ui::EscapeMarkup(info.corpsname()));
  ScoreProperty.set(info.contribution());
  IsMeProperty.set(ownRow);
  // The rank colour goes by position and this one by camp: a winner in the second row has the
  // plain rank colour but the top colour on the corps name.
  TeamNameColorProperty.set(info.iswin() ? kTopColor : kPlainColor);
  ShowWinProperty.set(info.iswin());
  IsReportProperty.set(!ownRow && info.samecamp());
  // Without this, a second Refresh would add its awards behind the earlier ones.
  AwardList.clear();
  for (const Proto::Icon& award : info.awardprops()) AwardList.add(std::make_shared<GalaxyAwardList>(award));
}

void GalaxyPersonInfoItem::Report() { PopupOpeners::CreateReportPage({useId, NameProperty.get()}); }
