#pragma once
// SlgContributionInfo: one row of the war's contribution ranking, with the camp-war
// commander's actions on it: handing a share of the energy to the player, and handing
// the commander role over.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class SlgPlayerRankInfo;
}

class SlgContributionInfo : public plat::ui::ItemContext {
 public:
  explicit SlgContributionInfo(const Proto::SlgPlayerRankInfo& record);

  // The rank colour: gold to 3 (0 and below too), purple 4-5, blue 6-9, grey after.
  static const char* RankColor(std::int32_t rank);

  // Opens the allocation pop-up for this player.
  void Assign();
  // Asks to confirm, then hands the commander role to this player.
  void Transfer();

  std::string userId;
  // The role name as sent (the bound name is escaped).
  std::string roleName;

  plat::bind::Property<int> SlgTypeProperty{0};
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<bool> IsCommanderProperty{false};
  plat::bind::Property<std::string> PlayerNameProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<int> AllcontributionProperty{0};
  plat::bind::Property<int> CostUbProperty{0};
  plat::bind::Property<int> CombatcontributionProperty{0};
  plat::bind::Property<int> CollectcontributionProperty{0};
  plat::bind::Property<int> IndexProperty{0};
  plat::bind::Property<std::string> ColorProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> CanTransferProperty{false};
};
