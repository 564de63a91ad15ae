#pragma once
// PersonInfoItem: one row of the players' ranking on the war victory screen. Made
// from a player's end-of-war record or from none (then hidden), and refreshed in
// place as the reused rows of the list scroll; its award cells are updated in place.
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/cells/ActivityAwardItem.h"

namespace Proto {
class PlayerEndInfo;
}

class PersonInfoItem : public plat::ui::ItemContext {
 public:
  // The rank-1 and winning corps colour, and the colour of everyone else.
  static constexpr const char* kWinnerColor = "F2B61B";
  static constexpr const char* kOtherColor = "DCDCDC";

  explicit PersonInfoItem(const Proto::PlayerEndInfo* info = nullptr);

  // No record hides the row and keeps its former values.
  void Refresh(const Proto::PlayerEndInfo* info);
  // Coin cell first when coin was awarded, then one cell per item; cells reused in
  // place, the surplus removed.
  void RefreshAwardList(const Proto::PlayerEndInfo& info);

  plat::bind::Property<bool> ShowItemProperty{false};
  plat::bind::Property<int> IndexProperty{0};
  plat::bind::Property<std::string> TopColorProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> CorpsNameColorProperty;
  plat::bind::Property<int> ScoreProperty{0};
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<bool> ShowWinProperty{false};
  // Bound by the row's template; nothing sets it.
  plat::bind::Property<std::string> IconProperty;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;
};
