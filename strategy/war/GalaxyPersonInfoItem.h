#pragma once
// GalaxyPersonInfoItem: one row of the camp war result's ranking: a player's
// rank, head, name, corps, contribution, whether the player's camp won, whether
// the row is the player's own, and the awards. A row of a team mate other than
// the player offers a report.
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "strategy/war/GalaxyAwardList.h"

namespace Proto {
class CampPlayerAwardInfo;
}

class GalaxyPersonInfoItem : public plat::ui::ItemContext {
 public:
  // The first row's and the winners' colour, and everyone else's.
  static constexpr const char* kTopColor = "#dcb016";
  static constexpr const char* kPlainColor = "ffffff";

  GalaxyPersonInfoItem();

  void Refresh(const Proto::CampPlayerAwardInfo& info, bool firstRow, bool ownRow);
  // The report pop-up for the row's player.
  void Report();

  plat::bind::Property<int> IndexProperty{0};
  plat::bind::Property<std::string> TopColorProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> TeamNameProperty;
  plat::bind::Property<int> ScoreProperty{0};
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<std::string> TeamNameColorProperty;
  plat::bind::Property<bool> ShowWinProperty{false};
  plat::bind::Property<bool> IsReportProperty{false};
  plat::bind::ObservableList<GalaxyAwardList> AwardList;
  // The row's player, as the report names it.
  std::string useId;
};
