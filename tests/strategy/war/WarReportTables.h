#pragma once
// The war reports' test tables and texts: colonize station 601 (kind 1, icon "c601"),
// ship 11, turrets 21 and 22 (one ship type, two levels) and 23 (another type), guard
// satellite 31, ammunition 41, prop 51 and military rank 61, each icon named after its
// row; the localised names the reports show.
#include <memory>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Units.h"
#include "platform/ui/Localization.h"
#include "tests/support/TableRows.h"

namespace testing_support {

inline void installWarReportTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto station = row<ColonizeStation>(601);
  station->type = 1;
  station->icon = "c601";
  t->colonizeStation.Add(station);
  auto ship = row<Ship>(11);
  ship->buildIconPath("s11");
  t->shipSample.Add(ship);
  for (auto [sid, type] : {std::pair{21, 5}, std::pair{22, 5}, std::pair{23, 6}}) {
    auto fort = row<Fort>(static_cast<std::int16_t>(sid));
    fort->type = static_cast<std::int8_t>(type);
    fort->buildIconPath("f" + std::to_string(sid));
    t->fortSample.Add(fort);
  }
  auto guard = row<GuardSatellite>(31);
  guard->type = 7;
  guard->buildIconPath("g31");
  t->guardSatelliteSample.Add(guard);
  auto ammo = row<Ammo>(41);
  ammo->buildIconPath = "a41";
  t->ammoSample.Add(ammo);
  auto prop = row<Props>(51);
  prop->path = "p51";
  t->propsSample.Add(prop);
  auto rank = row<MilitaryRank>(61);
  rank->rankIcon = "r61";
  t->miltaryRank.Add(rank);
  SampleFactoryComponent::setTables(t);
  plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                   {{"star_vagrancy", "Vagrant"},
                                    {"FortressArmy", "Fortress guard"},
                                    {"Base_Defender", "Base guard"},
                                    {"atk_fleet", "Fleet "},
                                    {"colonize_type1_name", "Hauler"},
                                    {"AttackWin", "won attack"},
                                    {"AttackDefeat", "lost attack"},
                                    {"DefenseWin", "held"},
                                    {"DefenseDefeat", "fell"}});
}

}  // namespace testing_support
