// The package's map models as the march display rents them for the package's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/tables/rows/ColonizeStation.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/map/SlgArmyMarch.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MarchRig.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using testing_support::MarchRig;

// Every icon a colonize station row gives names a colonize ship model the package holds:
// the display, renting from the package alone, shows a ship of that icon standing on a
// cell. A row without an icon names no model.
TEST(PackageMap, EveryColonizeStationIconHasItsMapModel) {
  const auto stations = testing_support::readFixtureRows<ColonizeStation>("sample.colonizestation.xml", "package");
  std::set<std::string> icons;
  for (const ColonizeStation& row : stations) {
    if (!row.icon.empty()) icons.insert(row.icon);
  }
  ASSERT_GT(icons.size(), 1u);

  MarchRig rig;
  ResourcesLoader::SetHooks({});  // the package's templates alone
  Slg& slg = Slg::instance();
  MarchRig::holdCell(4, 4, MarchRig::kCorps);
  std::int32_t uid = 40;
  for (const std::string& icon : icons) {
    SCOPED_TRACE(icon);
    auto station = std::make_shared<ColonizeStation>();
    station->uid = ++uid;
    station->icon = icon;
    auto ship = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, 2), 1);
    MarchRig::leg(*ship, {4, 4}, {4, 4}, 0, 0.0f);
    slg.slgColonMarth.insert_or_assign(uid, ship);
    rig.display().ShowFleetModel();
    plat::Ref<plat::GameObject>* model = rig.display().fleetCOLONModel.find(uid);
    ASSERT_TRUE(model && *model) << std::string(SlgArmyMarch::kColonizeModelPrefix) + icon;
    EXPECT_TRUE((*model)->activeSelf());
  }
}

}  // namespace
